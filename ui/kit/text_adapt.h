// How a control adapts to its text once its face is set: the work of FitText and
// FitListRows (text_fit.h), which fit_controls.cpp hands on to, so that a benchmark can
// build the windows with that file replaced and the fitting left out.
#pragma once

class QListWidget;
class QWidget;

namespace ui {

// The control as laid out, its text wrapping and aligned as built; then, where its text
// does not fit, its one line moved within its box, else wrapping where its box holds the
// lines, else growing into the free space beside it. A text still cut marks the control
// (CountCutTexts) and grows its window where the screen allows.
void AdaptToText(QWidget* control);

// FitListRows.
void AdaptListRows(QListWidget* list, double requestedPoints);

}  // namespace ui
