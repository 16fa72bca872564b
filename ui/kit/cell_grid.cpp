#include "cell_grid.h"

#include <memory>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include "number_text.h"
#include "refusals.h"

namespace ui {

namespace {

const QString kNothingChanged = QStringLiteral("\nهيچ خانه اي تغيير نکرد.");

// A text that a spreadsheet copies as more than one cell.
bool IsBlock(const QString& text) {
    return text.contains(u'\n') || text.contains(u'\r') || text.contains(u'\t');
}

// The rows of a block copied from a spreadsheet, each split into its cells at the
// tabs. Rows end at "\n" or "\r\n"; the line end a spreadsheet puts after the last
// row makes no empty row.
std::vector<QStringList> SplitBlock(const QString& text) {
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (lines.endsWith(u'\n')) lines.chop(1);
    std::vector<QStringList> rows;
    for (const QString& line : lines.split(u'\n')) rows.push_back(line.split(u'\t'));
    return rows;
}

}  // namespace

CellGrid::CellGrid(QWidget* window, std::vector<std::vector<QLineEdit*>> columns)
    : QObject(window), window_(window), columns_(std::move(columns)) {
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

QString CellGrid::Misfit(const std::vector<QStringList>& block, Place at) const {
    const std::size_t width = static_cast<std::size_t>(block.front().size());
    for (const QStringList& row : block) {
        if (static_cast<std::size_t>(row.size()) != width) {
            return QStringLiteral("سطرهاي متن کپي شده تعداد ستون يکسان ندارند.");
        }
    }
    const std::size_t columnsLeft = columns_.size() - at.column;
    if (width > columnsLeft) {
        return QStringLiteral("متن کپي شده %1 ستون دارد و از اين خانه به بعد فقط %2 ستون هست.")
            .arg(width)
            .arg(columnsLeft);
    }
    const std::size_t rowsLeft = columns_.front().size() - at.row;
    if (block.size() > rowsLeft) {
        return QStringLiteral(
                   "متن کپي شده %1 سطر دارد و از اين خانه تا پايين جدول فقط %2 خانه هست.")
            .arg(block.size())
            .arg(rowsLeft);
    }
    for (std::size_t row = 0; row < block.size(); ++row) {
        for (const QString& text : block[row]) {
            const auto value = seismic::ReadSingle(text.toStdString());
            if (!value) {
                return BoxRefusalText(QStringLiteral("سطر %1 متن کپي شده").arg(row + 1),
                                      value.refusal());
            }
        }
    }
    return QString();
}

void CellGrid::Paste(QLineEdit* cell, const QString& text) {
    if (!IsBlock(text)) {
        cell->insert(text);
        return;
    }
    const std::vector<QStringList> block = SplitBlock(text);
    if (block.size() == 1 && block.front().size() == 1) {
        cell->insert(block.front().front());
        return;
    }
    const Place at = PlaceOf(cell);
    if (const QString misfit = Misfit(block, at); !misfit.isEmpty()) {
        TellRefusal(window_, misfit + kNothingChanged, QStringLiteral("جايگذاري انجام نشد"));
        return;
    }
    for (std::size_t row = 0; row < block.size(); ++row) {
        for (std::size_t column = 0; column < static_cast<std::size_t>(block[row].size());
             ++column) {
            columns_[at.column + column][at.row + row]->setText(
                block[row][static_cast<qsizetype>(column)].trimmed());
        }
    }
}

void CellGrid::ShowMenu(QLineEdit* cell, const QPoint& where) {
    const std::unique_ptr<QMenu> menu(cell->createStandardContextMenu());
    for (QAction* action : menu->actions()) {
        if (action->objectName() != QStringLiteral("edit-paste")) continue;
        disconnect(action, &QAction::triggered, cell, nullptr);
        connect(action, &QAction::triggered, this,
                [this, cell] { Paste(cell, QGuiApplication::clipboard()->text()); });
    }
    menu->exec(where);
}

bool CellGrid::eventFilter(QObject* watched, QEvent* event) {
    auto* cell = qobject_cast<QLineEdit*>(watched);
    if (cell == nullptr) return false;
    if (event->type() == QEvent::ContextMenu) {
        ShowMenu(cell, static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    if (event->type() != QEvent::KeyPress) return false;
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
