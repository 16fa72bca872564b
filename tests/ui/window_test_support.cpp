/*
 * Helpers for the UI tests: they point the test application's settings at a folder of its own,
 * answer dialogs and context menus by polling for them, fill a window from "name=value" entries,
 * and report texts a window draws too small or cuts. AddWalkRows supplies data rows of a factory,
 * entries and a compute flag; OpenWalkRow shows such a window, enters the entries and may press
 * its one compute button; CutTexts and ReadingSummary then inspect the shown window. Controls
 * inside a message box are left out of every text check. WhenModalOpens and WhenMenuOpens must be
 * called before the action that opens the dialog or menu, since they only start a timer.
 */
#include "window_test_support.h"

#include <algorithm>
#include <cmath>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "application.h"
#include "cell_grid.h"
#include "controls.h"
#include "form_eq.h"
#include "form_tarvo.h"
#include "form_tarvotahlili.h"
#include "form_tarvozb.h"
#include "form_teif.h"
#include "heavy_storeys.h"
#include "lateral_systems.h"
#include "program_windows.h"
#include "text_direction.h"
#include "text_fit.h"
#include "zoom.h"

namespace testing_ui {

// Expects the running instance to be a QApplication; the static folder lasts for the whole run, so
// every case in one process shares it.
void ConfigureTestApplication() {
    // Settings in a folder of this test's own, so that no test reads or changes the
    // engineer's, nor another test's (the window zoom among them).
    static QTemporaryDir settings;
    // Set first, so that INI user settings opened afterwards, including any opened by
    // ConfigureApplication, are read from and written to the temporary folder.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    ui::ConfigureApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

namespace {

// A refusal message is a child of the window but not one of its controls.
bool InMessageBox(const QWidget* widget) {
    // The walk starts at the widget itself, so a message box counts as inside itself.
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (qobject_cast<const QMessageBox*>(w) != nullptr) return true;
    }
    return false;
}

}  // namespace

// A box of that name wins over a label; only a label's text has its direction marks removed.
QString TextOf(const QWidget* window, const QString& name) {
    if (auto* box = window->findChild<QLineEdit*>(name)) return box->text();
    return ui::WithoutDirectionMarks(Find<QLabel>(window, name)->text());
}

// Boxes come before labels, each as "name=text", in the order findChildren returns them; label
// texts keep their direction marks here.
QStringList AllTexts(const QWidget* window) {
    QStringList texts;
    for (const QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (!InMessageBox(box)) texts << box->objectName() + "=" + box->text();
    }
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!InMessageBox(label)) texts << label->objectName() + "=" + label->text();
    }
    return texts;
}

// Polls every 10 ms. The modal already open at the call is remembered, so only a newly opened one
// is handled; that one is closed once `inside` returns. The timer deletes itself only after a new
// modal appears.
void WhenModalOpens(std::function<void(QWidget*)> inside) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QWidget* before = QApplication::activeModalWidget();
    QObject::connect(poll, &QTimer::timeout, [poll, inside, before] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == before) return;
        poll->stop();
        poll->deleteLater();
        inside(modal);
        modal->close();
    });
    poll->start();
}

// Any active popup that is a QMenu is taken. It is closed afterwards only if it is still shown,
// because choosing an action may already have closed it.
void WhenMenuOpens(std::function<void(QMenu*)> inside) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, inside] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return;
        poll->stop();
        poll->deleteLater();
        inside(menu);
        if (menu->isVisible()) menu->close();
    });
    poll->start();
}

// Sends a mouse context-menu event at the box's centre. Returns true only if a menu showed an
// enabled paste action and it was chosen within 1000 ms; it returns false when paste is missing or
// disabled.
bool PasteFromMenu(QLineEdit* box) {
    bool chosen = false;
    WhenMenuOpens([&chosen](QMenu* menu) {
        QAction* paste = ui::PasteActionOf(*menu);
        if (paste == nullptr || !paste->isEnabled()) return;
        menu->setActiveAction(paste);
        QTest::keyClick(menu, Qt::Key_Return);
        chosen = true;
    });
    const QPoint inside = box->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, inside, box->mapToGlobal(inside));
    QApplication::sendEvent(box, &click);
    // A box's own menu opens without waiting; a grid cell's waits for the choice.
    return QTest::qWaitFor([&chosen] { return chosen; }, 1000);
}

QString TooLongNumber() {
    // 2 + 102397 + 1 characters, so the text is 102400 long.
    return QStringLiteral("0.") + QString(102397, u'0') + QStringLiteral("1");
}

// Each factory is called once here, only to read the window's object name for the row.
QList<NamedWindow> EveryWindow() {
    QList<NamedWindow> windows;
    for (const ui::ProgramWindow& window : ui::ProgramWindows()) {
        windows.append({window.make()->objectName(), window.make});
    }
    return windows;
}

// Boxes are filled first, then list rows are chosen, then buttons are pressed, in the order given.
// Each entry is split at '=' into a control name and a value, and a row value is read as an
// integer.
void Enter(QWidget* window, const Entries& entries) {
    for (const QString& entry : entries.boxes) {
        const QStringList pair = entry.split('=');
        Find<QLineEdit>(window, pair[0])->setText(pair[1]);
    }
    for (const QString& entry : entries.rows) {
        const QStringList pair = entry.split('=');
        Find<QListWidget>(window, pair[0])->setCurrentRow(pair[1].toInt());
    }
    for (const QString& button : entries.presses) {
        QTest::mouseClick(Find<QPushButton>(window, button), Qt::LeftButton);
    }
}

// One row per program window opened with no entries, two after-analysis rows that press a command
// page, then rows whose entries are meant to drive a compute. The last row is not computed,
// because its period is refused.
void AddWalkRows() {
    const QString longestSystem = QString::number(testing_cases::LongestLateralSystemRow());
    QTest::addColumn<WindowFactory>("make");
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<bool>("compute");
    for (const NamedWindow& window : EveryWindow()) {
        QTest::newRow(qPrintable(window.name)) << window.make << Entries{} << false;
    }
    for (const char* page : {"CommandPage(1)", "CommandPage(2)"}) {
        QTest::addRow("after analysis, %s", page)
            << Make<ui::Form_Kontrol>() << Entries{{}, {}, {page}} << false;
    }
    QTest::newRow("empirical, tall heavy building")
        << Make<ui::Form_Tarvo>()
        << Entries{{"Text1=187.654", "Text2=987654.3"},
                   {"List1=0", "List5=1", "List7=1", "List2=0", "List8=0", "List4=0", "List3=4",
                    "List6=" + longestSystem}}
        << true;
    QTest::newRow("analytical, long period and heavy building")
        << Make<ui::Form_Tarvotahlili>()
        << Entries{{"Text2=987654.3", "Text1=0.0123"},
                   {"List1=1", "List6=1", "List2=0", "List8=0", "List4=0", "List3=4",
                    "List7=" + longestSystem}}
        << true;
    QTest::newRow("spectral, soil IV")
        << Make<ui::Form_Tarvozb>() << Entries{{"Text1=0.0123"}, {"List3=4"}} << true;
    QTest::newRow("storeys, 35 of 12345.67 t")
        << Make<ui::Form_EQ>() << Entries{testing_cases::HeavyStoreys(), {}} << true;
    QTest::newRow("whole spectrum, refused last period")
        << Make<ui::Form_Teif>()
        << Entries{{"Text1=12345.67", "Text2=abc"},
                   {"List1=4", "List2=0", "List3=0", "List4=0", "List5=" + longestSystem}}
        << false;
}

// On any failure this records a test failure and returns null, so the caller must stop on a null
// window. With `compute` set, the window needs exactly one compute button.
std::unique_ptr<QWidget> OpenWalkRow(const WindowFactory& make, const Entries& entries,
                                     bool compute, bool fitToScreen) {
    std::unique_ptr<QWidget> window = make();
    if (fitToScreen) ui::FitToScreen(window.get());
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        QTest::qFail("the window was not shown", __FILE__, __LINE__);
        return nullptr;
    }
    Enter(window.get(), entries);
    if (!compute) return window;
    const QList<QWidget*> buttons = ui::ControlsWithRole(window.get(), ui::Role::Compute);
    if (buttons.size() != 1) {
        QTest::qFail("not one compute button", __FILE__, __LINE__);
        return nullptr;
    }
    QTest::mouseClick(buttons.front(), Qt::LeftButton);
    // The compute was taken: every result box holds a text.
    for (const QWidget* output : ui::ControlsWithRole(window.get(), ui::Role::Output)) {
        const auto* box = qobject_cast<const QLineEdit*>(output);
        if (box != nullptr && box->text().isEmpty()) {
            QTest::qFail(qPrintable(box->objectName() + " was not written"), __FILE__, __LINE__);
            return nullptr;
        }
    }
    return window;
}

// A row counts only when its whole rectangle lies inside the viewport and its ink fits the row as
// RowInkFits judges it.
int VisibleRows(const QListWidget* list) {
    const QRect viewport = list->viewport()->rect();
    int visible = 0;
    for (int row = 0; row < list->count(); ++row) {
        const QRect rowBox = list->visualItemRect(list->item(row));
        const bool whole = rowBox.top() >= viewport.top() && rowBox.bottom() <= viewport.bottom() &&
                           rowBox.left() >= viewport.left() && rowBox.right() <= viewport.right();
        if (whole && ui::RowInkFits(list, row, rowBox)) ++visible;
    }
    return visible;
}

int WholeRowsHeld(const QListWidget* list, double requestedPoints) {
    const int whole = static_cast<int>(std::floor(ui::RowsHeld(list, requestedPoints)));
    return std::clamp(whole, 1, std::max(1, list->count()));
}

namespace {

// The titles of a table's columns, or rows, each wider than its section as the header
// draws it: inside the style's margin at either side.
QStringList CutSectionTitles(const QHeaderView* header) {
    // The room is the section's size less the header margin on both sides, with half a pixel of
    // slack. For a section of 80 pixels and a margin of 3, titles up to 74.5 pixels wide pass.
    QStringList cut;
    const QFontMetricsF metrics(header->font());
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section)) continue;
        const QString title =
            header->model()->headerData(section, header->orientation()).toString();
        const double room = header->sectionSize(section) - 2.0 * margin;
        if (metrics.horizontalAdvance(title) > room + 0.5) {
            cut << QStringLiteral("%1: title %2 \"%3\" in %4 pixels")
                       .arg(header->parentWidget()->objectName())
                       .arg(section)
                       .arg(title)
                       .arg(header->sectionSize(section));
        }
    }
    return cut;
}

// Whether a drop-down's chosen text lies inside its field.
bool ChoiceFits(const QComboBox* combo) {
    // The option is filled from the combo so that the style reports the edit field it would draw
    // for this combo's state.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    return QFontMetricsF(combo->font()).horizontalAdvance(combo->currentText()) <=
           field.width() + 0.5;
}

}  // namespace

// Reports each visible control that is drawn below its asked size, drawn below the smallest
// legible size, or too narrow for its text. A header reports each cut title, a drop-down its
// chosen text, a list showing too few whole rows, and any other control a text that does not fit.
QStringList CutTexts(const QWidget* window) {
    // 11 logical pixels: points are the desktop's, 96 logical pixels to the inch.
    constexpr double kSmallestPixels = 11.0;
    QStringList cut;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisible() || InMessageBox(control)) continue;
        const double asked =
            ui::LegiblePoints(ui::RequestedFont(control).pointSizeF()) * ui::TextScale(control);
        const double drawn = control->font().pointSizeF();
        // The 1e-6 slack absorbs rounding. A face drawn at 8 points is 8 × 96 / 72 ≈ 10.67 pixels,
        // so it is reported even when it was asked for at 8.
        if (drawn < asked - 1e-6 || drawn * 96 / 72 < kSmallestPixels - 1e-6) {
            cut << QStringLiteral("%1: drawn at %2 of %3 points")
                       .arg(control->objectName())
                       .arg(drawn)
                       .arg(asked);
        }
        if (const auto* header = qobject_cast<const QHeaderView*>(control)) {
            cut << CutSectionTitles(header);
        } else if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
            if (!ChoiceFits(combo)) {
                cut << QStringLiteral("%1: choice cut at %2 points")
                           .arg(combo->objectName())
                           .arg(combo->font().pointSizeF());
            }
        } else if (const auto* list = qobject_cast<const QListWidget*>(control)) {
            // A list with fewer items than kFewestRowsShown only needs to show all of its items.
            const int fewest = std::min(ui::kFewestRowsShown, list->count());
            const int visible = VisibleRows(list);
            if (visible < fewest) {
                cut << QStringLiteral("%1: %2 of %3 rows visible")
                           .arg(list->objectName())
                           .arg(visible)
                           .arg(list->count());
            }
        } else if (!ui::TextFits(control)) {
            cut << QStringLiteral("%1: text cut at %2 points")
                       .arg(control->objectName())
                       .arg(control->font().pointSizeF());
        }
    }
    return cut;
}

// Builds one line for a test message: the window's zoom and widening, the smallest text among
// named text-bearing controls and its name, and each list's visible rows against its count.
QString ReadingSummary(const QWidget* window) {
    double smallest = 0;
    QString smallestName;
    QStringList rows;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisible() || InMessageBox(control)) continue;
        const auto* list = qobject_cast<const QListWidget*>(control);
        const bool hasText = list != nullptr || qobject_cast<const QLabel*>(control) != nullptr ||
                             qobject_cast<const QAbstractButton*>(control) != nullptr ||
                             qobject_cast<const QLineEdit*>(control) != nullptr ||
                             qobject_cast<const QComboBox*>(control) != nullptr ||
                             qobject_cast<const QHeaderView*>(control) != nullptr;
        if (!hasText || control->objectName().isEmpty()) continue;
        const double pixels = control->font().pointSizeF() * 96 / 72;
        // An empty name marks that no control has been seen yet, so the first one always sets the
        // smallest size.
        if (smallestName.isEmpty() || pixels < smallest) {
            smallest = pixels;
            smallestName = control->objectName();
        }
        if (list != nullptr) {
            rows << QStringLiteral("%1 %2/%3")
                        .arg(list->objectName())
                        .arg(VisibleRows(list))
                        .arg(list->count());
        }
    }
    // The last arg fills both %4 and %5, giving "none" when no list is shown.
    return QStringLiteral("zoom %1 widening %2, smallest text %3 px (%4), rows %5")
        .arg(ui::ZoomOf(window), 0, 'f', 3)
        .arg(ui::WideningOf(window), 0, 'f', 3)
        .arg(smallest, 0, 'f', 1)
        .arg(smallestName, rows.isEmpty() ? QStringLiteral("none") : rows.join(u' '));
}

}  // namespace testing_ui
