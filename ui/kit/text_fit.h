// Fitting texts to the boxes the windows were laid out for. The bundled faces have a
// larger line height than the faces the windows were drawn with, so a list rectangle
// that held five rows holds three and a half, and a caption that filled its box is cut
// at its edge. These functions, called once a control is built, shrink a control's
// face just enough, never below kMinimumPoints, and the checkers measure the control
// with its own font and rectangle, so a test can walk a window and assert that nothing
// is cut off.
#pragma once

#include <QString>

#include "text_direction.h"

class QListWidget;
class QWidget;

namespace ui {

// The faces the windows were drawn with set a line kOriginalLineHeight times their
// em size: 1.15 × points × 96 / 72 pixels.
inline constexpr double kOriginalLineHeight = 1.15;
inline constexpr double kMinimumPoints = 6.0;
// The step in which a face is shrunk.
inline constexpr double kPointStep = 0.25;
// Tool tips longer than this run onto further lines.
inline constexpr int kToolTipWidth = 420;

// The rows a list's rectangle held in the face asked for at `requestedPoints`: a row
// counts when at least half of it was inside, as those lists showed it; never more than
// the list has.
int IntendedRows(const QListWidget* list, double requestedPoints);

// Gives every intended row of the list an equal share of its height (less a horizontal
// scroll bar when a row is wider than the list) and shrinks the face until each row's
// text lies wholly inside the height of its row.
void FitListRows(QListWidget* list, double requestedPoints);

// The rows shown whole, their text included: a row whose descender or accent is cut
// does not count.
int VisibleRows(const QListWidget* list);

// Shrinks the face of a label, button or line edit until its text fits its box
// (TextFits); a text that fits keeps its face.
void FitText(QWidget* control);

// True when the control's text lies wholly inside the box it is drawn in: a label
// (single line or word-wrapped), a button (word-wrapped when its "wordWrap" property
// is true), a check box or option button beside its indicator, or a line edit. Other
// widgets have no text to cut.
bool TextFits(const QWidget* control);

// A tool tip that runs onto further lines of at most kToolTipWidth pixels: rich text
// with the base `direction`. A tip that fits on one line is returned as it is.
QString WrappedToolTip(const QString& tip, TextDirection direction = TextDirection::RightToLeft);

// Replaces the control's tool tip by its wrapped form, in the control's direction.
void FitToolTip(QWidget* control);

}  // namespace ui
