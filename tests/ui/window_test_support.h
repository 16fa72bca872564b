// Helpers shared by the window tests.
#pragma once

#include <functional>
#include <memory>

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

namespace testing_ui {

// Makes a fresh window with no opener, for tables of windows.
using WindowFactory = std::function<std::unique_ptr<QWidget>()>;

template <class Window>
WindowFactory Make() {
    return [] { return std::make_unique<Window>(nullptr); };
}

// Configures the test's application as the program configures its own.
void ConfigureTestApplication();

// Every window of the program (program_windows.h), by its object name, for the tests
// that walk them all.
struct NamedWindow {
    QString name;
    WindowFactory make;
};
QList<NamedWindow> EveryWindow();

// What is typed and chosen before a compute: "box=text" and "list=row" pairs, then the
// buttons pressed, by name (a page of a window with pages).
struct Entries {
    QStringList boxes;
    QStringList rows;
    QStringList presses = {};
};

// Types and chooses `entries` in `window`.
void Enter(QWidget* window, const Entries& entries);

// The rows of a walk over every window, in the columns make (WindowFactory), entries
// (Entries) and compute (bool): every window as it opens, every further page of a
// window with pages, then the calculators with the longest results they write (a tall
// heavy building, 35 storeys of 12345.67 t) and a refused input.
void AddWalkRows();

// Opens the window a walk row makes (fitted to the primary screen first when
// `fitToScreen`), enters its entries and, when the row says so, presses its compute
// button and checks that every result box was written; null when that failed (the test
// has been told why).
std::unique_ptr<QWidget> OpenWalkRow(const WindowFactory& make, const Entries& entries,
                                     bool compute, bool fitToScreen = false);

// The rows of `list` shown whole, their text included: a row whose descender or accent
// is cut, or runs under the focus frame or past the list's width, does not count.
int VisibleRows(const QListWidget* list);

// The rows the list's rectangle held whole in the face asked for at `requestedPoints`:
// the fewest a fitted list shows.
int WholeRowsHeld(const QListWidget* list, double requestedPoints);

// Every text of `window` that is cut by its box, drawn smaller than its window asks
// (at its zoom's text scale) or smaller than 11 logical pixels, every column title of a
// table and every drop-down's choice wider than its place, and every list that shows
// fewer than two whole rows (both rows of a yes/no list), as "name: why" lines.
QStringList CutTexts(const QWidget* window);

// One line on how `window` reads: its zoom and widening, its smallest text in logical
// pixels and the control that has it, and the whole rows each list shows.
QString ReadingSummary(const QWidget* window);

// The child of `window` with this objectName; fails the test when there is none.
template <class Widget>
Widget* Find(const QWidget* window, const QString& name) {
    auto* widget = window->findChild<Widget*>(name);
    if (widget == nullptr) qFatal("no control named %s", qPrintable(name));
    return widget;
}

// The text of the box or, when there is no box of that name, the label named `name`,
// as the reader sees it (without directional marks); fails the test when there is
// neither.
QString TextOf(const QWidget* window, const QString& name);

// The texts of every QLineEdit and QLabel of `window` (a refusal message's own
// labels aside), as "name=text" lines, to show that a refused press changed nothing.
QStringList AllTexts(const QWidget* window);

// Runs `inside` once the next modal window has opened over the current one, then
// closes that window. Use before the click that opens it; calls may nest.
void WhenModalOpens(std::function<void(QWidget*)> inside);

// Runs `inside` once a pop-up menu has opened, then closes the menu if `inside` left
// it open. Use before the event that opens it.
void WhenMenuOpens(std::function<void(QMenu*)> inside);

// Chooses Paste in the right-click menu of `box`, as the engineer would. False when
// the menu had no Paste to choose.
bool PasteFromMenu(QLineEdit* box);

// "0." with 102,397 zeros and a 1: 102,400 characters, a number that a box which cut
// its text at 32,767 characters would read as 0.
QString TooLongNumber();

}  // namespace testing_ui

Q_DECLARE_METATYPE(testing_ui::WindowFactory)
Q_DECLARE_METATYPE(testing_ui::Entries)
