// Fitting texts to the boxes the windows were laid out for. At the default zoom every
// text fits its box at the size its window asks for; these functions, called once a
// control is built and after each change of zoom, make sure of it, shrinking a face
// only where a text still does not fit, and the checkers measure the control with its
// own font and rectangle, so that a test can walk a window and assert that nothing is
// cut off.
#pragma once

#include <QFont>
#include <QString>

#include "text_direction.h"

class QListWidget;
class QWidget;

namespace ui {

// The faces the windows were drawn with set a line kOriginalLineHeight times their
// em size: 1.15 × points × 96 / 72 pixels.
inline constexpr double kOriginalLineHeight = 1.15;
// The width of the focus frame drawn on the edge of a list's row; a row's text keeps
// clear of it.
inline constexpr int kRowFrame = 1;
// The step in which a face is shrunk.
inline constexpr double kPointStep = 0.25;
// The smallest size a face now drawn at `drawnPoints`, asked for at `requestedPoints`,
// may be shrunk to: as far below its drawn size as kSmallestLegiblePoints is below the
// size asked, so never below that size at the default zoom, and not at all for a face
// asked at that size or smaller.
double SmallestFittedPoints(double drawnPoints, double requestedPoints);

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

// The rows the list's rectangle held whole: the fewest a fitted list shows.
int WholeRowsHeld(const QListWidget* list, double requestedPoints);

// Gives the intended rows of the list an equal share of its height, each row's text
// wholly inside its row in the list's requested face at the window's text scale, or,
// where the rows are too low for that, in a face shrunk no further than
// kSmallestLegiblePoints would be at the default zoom. Where even that does not fit,
// the list shows fewer, taller rows in the requested face (a list too low for a
// single row shrinks its face as far as it may). The list scrolls a row at a time.
void FitListRows(QListWidget* list, double requestedPoints);

// The rows shown whole, their text included: a row whose descender or accent is cut,
// or runs under the focus frame or past the list's width, does not count.
int VisibleRows(const QListWidget* list);

// Gives a label, button or line edit the face `from`, shrunk a step at a time until its
// text fits its box (TextFitsIn), but not below `smallestPoints`. The face is worked out
// before the control is touched, and set only where it differs from the control's: a
// text that fits the face the control has leaves it alone.
void FitText(QWidget* control, QFont from, double smallestPoints);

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
