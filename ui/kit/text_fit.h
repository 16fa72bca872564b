// Fitting the boxes the windows were laid out for to their texts. A text keeps the size
// its window asks for (zoom.h) at every zoom; where a zoom brought down by a small
// screen leaves its box too small, the control adapts, not the text: a caption or a
// button wraps onto a second line where its box has room, a box or caption too narrow
// grows into the free space beside it, and a list shows fewer, whole rows. These
// functions run once a control is built, after each change of zoom and after each new
// text; the checkers measure the control with its own font and rectangle, so that a
// test can walk a window and assert that nothing is cut off.
#pragma once

#include <QFont>
#include <QString>

#include "text_direction.h"

class QListWidget;
class QRect;
class QWidget;

namespace ui {

// The faces the windows were drawn with set a line kOriginalLineHeight times their
// em size: 1.15 × points × 96 / 72 pixels.
inline constexpr double kOriginalLineHeight = 1.15;
// The width of the focus frame drawn on the edge of a list's row; a row's text keeps
// clear of it.
inline constexpr int kRowFrame = 1;
// The fewest rows a list shows, so that a scroll shows where a row leads on; a yes/no
// list shows both.
inline constexpr int kFewestRowsShown = 2;

// Tool tips longer than this run onto further lines.
inline constexpr int kToolTipWidth = 420;

// The rows a list's rectangle held in the face asked for at `requestedPoints`, as a
// fraction: the same at every zoom. A row of a wrapping list counts as many lines as
// its longest row takes.
double RowsHeld(const QListWidget* list, double requestedPoints);

// The rows a list means to show: all of them when the last one was at least half
// inside its rectangle, as those lists showed it; otherwise, since the list scrolled
// anyway, the rows it held whole. Never more than the list has, never fewer than one.
int IntendedRows(const QListWidget* list, double requestedPoints);

// Gives the list its requested face at the window's text scale and the intended rows
// an equal share of its height, each row's text wholly inside its row; where the rows
// are too low for that, it shows fewer, taller rows, but never fewer than
// kFewestRowsShown: a list too low for those grows into the free space beside it,
// downward first. The list scrolls a row at a time.
void FitListRows(QListWidget* list, double requestedPoints);

// True when the text of the list's row lies wholly inside `rowBox`, clear of the focus
// frame, its descenders and accents included: what FitListRows fits every row to.
bool RowInkFits(const QListWidget* list, int row, const QRect& rowBox);

// Gives a label, button or line edit the face `font` and its laid-out rectangle, then,
// where its text does not fit (TextFits), lets the control adapt: a caption or button
// wraps where it did not, and a control still too small grows into the free space
// beside it, away from the side its text is anchored to, then downward. The face is set
// only where it differs from the control's: a text that fits leaves the control alone.
// A text that still does not fit grows its window where the screen allows
// (GrowForTexts).
void FitText(QWidget* control, const QFont& font);

// Marks `control`, fitted other than by FitText and FitListRows, as cut or not: it
// then counts in CountCutTexts.
void MarkTextCut(QWidget* control, bool cut);

// The controls of `window` whose last fitting left their text cut, or a list with fewer
// rows than it must show: where there are any, the window has too little room for its
// texts at their size. Hidden controls count: a page or a note shown later needs its
// room as well.
int CountCutTexts(const QWidget* window);

// True when the control's text lies wholly inside the box it is drawn in: a label
// (single line or word-wrapped), a button (word-wrapped when its "wordWrap" property
// is true), a check box or option button beside its indicator, or a line edit. Other
// widgets have no text to cut.
bool TextFits(const QWidget* control);
// The same, were the control's text drawn in `font`.
bool TextFitsIn(const QWidget* control, const QFont& font);

// A tool tip that runs onto further lines of at most kToolTipWidth pixels: rich text
// with the base `direction`. A tip that fits on one line is returned as it is.
QString WrappedToolTip(const QString& tip, TextDirection direction = TextDirection::RightToLeft);

// Replaces the control's tool tip by its wrapped form, in the control's direction.
void FitToolTip(QWidget* control);

}  // namespace ui
