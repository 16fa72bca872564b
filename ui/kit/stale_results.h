// Results that belong to their inputs. Once a compute has written a window's results,
// changing any of its inputs (a box's text, a list's row) marks every result as out
// of date: the results are drawn in a muted colour and a short note tells the
// engineer to compute again. The texts of the results never change by the marking;
// the next compute that writes results clears it, a refused compute keeps it.
// The kit finds the inputs and results by their roles.
#pragma once

#include "controls.h"

class QWidget;

namespace ui {

// Where a window shows its note: a free spot near its compute button that covers no
// control. The note is hidden while the results are current.
struct StaleNote {
    Twips box;
    Font font = {desktop::Face::Mehr, 9, true};
    Qt::Alignment alignment = kAlignRight;
};

// Switches the marking on for `window`; call once every input and result is built.
void MarkStaleResults(QWidget* window, const StaleNote& note);

// Whether `window` shows results computed from other inputs than those it shows now.
// False before the first compute and for windows without the marking.
bool ResultsAreStale(const QWidget* window);

// Shows `text` in a result field built by AddResultWidget (see SetControlText).
// Results are written only by a compute that has read every input, so writing one
// makes the window's results current again.
void SetResultText(QWidget* field, const QString& text);

// Shows `text` for a while in the window's note spot, in the colour of the windows'
// notes: what the window did without asking (a quick print). The next change of an
// input or compute hides it; it never covers the out-of-date note, which only an
// input change shows.
void ShowBriefNote(QWidget* window, const QString& text);

// The guard in front of printing a window: when its results are out of date, asks
// the engineer whether to compute first (the default) or cancel, and on the first
// answer runs the window's compute. True when printing may go ahead: the results
// are current, or there are none yet. False when the engineer cancelled or the
// compute was refused (the refusal tells why).
bool EnsureCurrentResults(QWidget* window);

}  // namespace ui
