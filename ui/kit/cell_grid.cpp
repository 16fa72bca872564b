#include "cell_grid.h"

#include <algorithm>
#include <memory>
#include <string>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include "controls.h"
#include "number_text.h"
#include "pasted_table.h"
#include "refusals.h"
#include "utf8_text.h"

namespace ui {

namespace {

const QString kNothingChanged = QStringLiteral("\nهيچ خانه اي تغيير نکرد.");
// What a row that holds no storey, or a row of an empty column, is set to.
const QString kEmptyCell = QStringLiteral("0");

// A text that a spreadsheet copies as more than one cell.
bool IsBlock(const QString& text) {
    return text.contains(u'\n') || text.contains(u'\r') || text.contains(u'\t');
}

// A first cell that names its row: it holds a letter and is not a number ("1e5" is a
// number, "Story12" and "طبقه ۳" are names; "12" with a stray hidden character is
// neither and is refused as a number would be).
bool IsRowName(const QString& cell) {
    const QString text = cell.trimmed();
    if (seismic::ReadSingle(text.toStdString())) return false;
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// The titles of a table's columns ("Story", "Weight", "Height"), which an analysis
// program copies as the table's first line: no cell of it is a number.
bool IsHeading(const QStringList& cells) {
    return std::all_of(
               cells.begin(), cells.end(),
               [](const QString& cell) { return cell.trimmed().isEmpty() || IsRowName(cell); }) &&
           std::any_of(cells.begin(), cells.end(), IsRowName);
}

}  // namespace

QAction* PasteActionOf(const QMenu& menu) {
    // The menu shows each action's keys after a tab, in the words of the program's
    // language, as QKeySequence writes them.
    const QString keys = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* action : menu.actions()) {
        const QString text = action->text();
        if (text.contains(u'\t') && text.section(u'\t', -1) == keys) return action;
    }
    return nullptr;
}

CellGrid::CellGrid(QWidget* window, std::vector<std::vector<QLineEdit*>> columns,
                   std::optional<NamedLines> named)
    : QObject(window), window_(window), columns_(std::move(columns)), named_(std::move(named)) {
    for (const auto& column : columns_) {
        for (QLineEdit* cell : column) {
            cell->installEventFilter(this);
        }
    }
}

CellGrid::Place CellGrid::PlaceOf(const QLineEdit* cell) const {
    for (std::size_t column = 0; column < columns_.size(); ++column) {
        const auto& cells = columns_[column];
        for (std::size_t row = 0; row < cells.size(); ++row) {
            if (cells[row] == cell) return {column, row};
        }
    }
    return {columns_.size(), 0};
}

std::optional<CellGrid::Placement> CellGrid::Arrange(std::vector<seismic::PastedLine> block,
                                                     Place focus, QString& misfit) const {
    // ETABS copies a title line ("TABLE:  Story Forces") above its column titles.
    if (block.size() > 1) seismic::DropTableTitle(block);
    // Each line with its cells as the boxes would show them, numbered as it was copied.
    std::vector<Line> lines;
    for (const seismic::PastedLine& pasted : block) {
        Line line{{}, pasted.number, QString()};
        for (std::string_view cell : pasted.cells) line.cells << desktop::Utf8(cell);
        lines.push_back(std::move(line));
    }
    if (named_ && lines.size() > 1 && IsHeading(lines.front().cells)) lines.erase(lines.begin());
    const bool named = named_ && IsRowName(lines.front().cells.front());
    const QString rowWord = named ? named_->rowWord : QString();
    const auto lineCaption = [&](const Line& line) {
        const QString caption = QStringLiteral("سطر %1 متن کپي شده").arg(line.number);
        return line.name.isEmpty() ? caption : caption + QStringLiteral("، ") + line.name;
    };

    Placement placement;
    placement.named = named;
    for (Line& line : lines) {
        if (named) {
            const QString name = line.cells.front().trimmed();
            if (!IsRowName(name)) {
                misfit = QStringLiteral(
                             "سطر اول متن کپي شده با نام %1 شروع مي شود ولي سطر %2 "
                             "نامي ندارد؛ در جدولي که نام %1 ها را دارد هر سطر با نام "
                             "%1 شروع مي شود.")
                             .arg(rowWord)
                             .arg(line.number);
                return std::nullopt;
            }
            const bool notRow = std::any_of(named_->notRows.begin(), named_->notRows.end(),
                                            [&](const QString& skipped) {
                                                return !name.compare(skipped, Qt::CaseInsensitive);
                                            });
            if (notRow) continue;
            line.name = name;
            line.cells.removeFirst();
        }
        placement.lines.push_back(std::move(line));
    }
    if (placement.lines.empty()) {
        misfit = QStringLiteral("متن کپي شده هيچ سطر %1 ندارد.").arg(rowWord);
        return std::nullopt;
    }

    const std::size_t width = static_cast<std::size_t>(placement.lines.front().cells.size());
    for (const Line& line : placement.lines) {
        if (line.cells.isEmpty()) {
            misfit = QStringLiteral("«%1»: پس از نام %2 عددي نيامده است.")
                         .arg(lineCaption(line), rowWord);
            return std::nullopt;
        }
        if (static_cast<std::size_t>(line.cells.size()) != width) {
            misfit = QStringLiteral("سطرهاي متن کپي شده تعداد ستون يکسان ندارند (سطر %1).")
                         .arg(line.number);
            return std::nullopt;
        }
    }

    const std::size_t rowCount = columns_.front().size();
    placement.at = focus;
    // A named line with a cell for every column fills its whole row.
    if (named && width == columns_.size()) placement.at.column = 0;
    const std::size_t columnsLeft = columns_.size() - placement.at.column;
    if (width > columnsLeft) {
        misfit = QStringLiteral("متن کپي شده %1 ستون دارد و از اين خانه به بعد فقط %2 ستون هست.")
                     .arg(width)
                     .arg(columnsLeft);
        return std::nullopt;
    }
    if (named) {
        if (placement.lines.size() > rowCount) {
            misfit = QStringLiteral("جدول کپي شده %1 %2 دارد و اين جدول فقط %3 %2 جا دارد.")
                         .arg(placement.lines.size())
                         .arg(rowWord)
                         .arg(rowCount);
            return std::nullopt;
        }
        // Listed from the top row down: the last line is the grid's first row.
        std::reverse(placement.lines.begin(), placement.lines.end());
        placement.at.row = 0;
        placement.emptied = rowCount - placement.lines.size();
    } else if (const std::size_t rowsLeft = rowCount - focus.row;
               placement.lines.size() > rowsLeft) {
        misfit =
            QStringLiteral("متن کپي شده %1 سطر دارد و از اين خانه تا پايين جدول فقط %2 خانه هست.")
                .arg(placement.lines.size())
                .arg(rowsLeft);
        return std::nullopt;
    }

    for (const Line& line : placement.lines) {
        for (const QString& cell : line.cells) {
            // Checked here as the box checks a paste: a text the box could not hold
            // whole is never put in.
            if (cell.size() > kLongestBoxText) {
                misfit = TooLongText(lineCaption(line), cell.size());
                return std::nullopt;
            }
            const auto value = seismic::ReadSingle(cell.toStdString());
            if (!value) {
                misfit = BoxRefusalText(lineCaption(line), value.refusal(), cell);
                return std::nullopt;
            }
        }
    }
    return placement;
}

void CellGrid::Paste(QLineEdit* cell, const QString& text) {
    if (!IsBlock(text)) {
        cell->insert(text);
        return;
    }
    const std::string pasted = text.toStdString();
    std::vector<seismic::PastedLine> block =
        seismic::SplitPastedTable(pasted, seismic::CellGaps::Tabs);
    if (block.size() == 1 && block.front().cells.size() == 1) {
        cell->insert(desktop::Utf8(block.front().text));
        return;
    }
    QString misfit;
    const std::optional<Placement> placement = Arrange(std::move(block), PlaceOf(cell), misfit);
    if (!placement) {
        TellRefusal(window_, misfit + kNothingChanged, QStringLiteral("جايگذاري انجام نشد"));
        return;
    }
    const Place at = placement->at;
    for (std::size_t row = 0; row < placement->lines.size(); ++row) {
        const QStringList& cells = placement->lines[row].cells;
        for (std::size_t column = 0; column < static_cast<std::size_t>(cells.size()); ++column) {
            columns_[at.column + column][at.row + row]->setText(
                cells[static_cast<qsizetype>(column)]);
        }
    }
    const std::size_t filled = at.row + placement->lines.size();
    for (std::size_t row = filled; row < filled + placement->emptied; ++row) {
        for (const auto& column : columns_) column[row]->setText(kEmptyCell);
    }
    if (tell_) tell_({at.row, placement->lines.size(), placement->named, placement->emptied});
}

void CellGrid::ShowMenu(QLineEdit* cell, const QPoint& where) {
    const std::unique_ptr<QMenu> menu(cell->createStandardContextMenu());
    // The menu's Paste pastes as the keys do, a block into as many cells as it has.
    if (QAction* paste = PasteActionOf(*menu)) {
        disconnect(paste, &QAction::triggered, nullptr, nullptr);
        connect(paste, &QAction::triggered, this,
                [this, cell] { Paste(cell, QGuiApplication::clipboard()->text()); });
    }
    menu->exec(where);
}

bool CellGrid::eventFilter(QObject* watched, QEvent* event) {
    auto* cell = qobject_cast<QLineEdit*>(watched);
    if (cell == nullptr) return false;
    switch (event->type()) {
        case QEvent::ContextMenu:
            ShowMenu(cell, static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        case QEvent::Drop: {
            // A block dragged from a spreadsheet goes where a paste would put it.
            auto* drop = static_cast<QDropEvent*>(event);
            const QString text = drop->mimeData()->text();
            if (!IsBlock(text)) return false;
            drop->acceptProposedAction();
            Paste(cell, text);
            return true;
        }
        case QEvent::MouseButtonRelease: {
            // The middle button pastes the selection on systems that have one.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            QClipboard* clipboard = QGuiApplication::clipboard();
            if (mouse->button() != Qt::MiddleButton || !clipboard->supportsSelection()) {
                return false;
            }
            const QString text = clipboard->text(QClipboard::Selection);
            if (!IsBlock(text)) return false;
            Paste(cell, text);
            return true;
        }
        case QEvent::KeyPress:
            break;
        default:
            return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Paste)) {
        Paste(cell, QGuiApplication::clipboard()->text());
        return true;
    }
    const bool up = key->key() == Qt::Key_Up;
    if ((!up && key->key() != Qt::Key_Down) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    const Place at = PlaceOf(cell);
    const auto& column = columns_[at.column];
    const std::size_t row =
        up ? (at.row == 0 ? 0 : at.row - 1) : std::min(at.row + 1, column.size() - 1);
    // As Tab does, the text of the cell moved to is selected, so typing replaces it.
    column[row]->setFocus(Qt::TabFocusReason);
    return true;
}

}  // namespace ui
