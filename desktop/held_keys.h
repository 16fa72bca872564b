// A question the program asks (the print dialog, "save as PDF?", the file dialog)
// must be answered by a key pressed for it. A key that was already held down when the
// question opened keeps sending repeats; without this, the first repeat of a held
// Enter would accept the default answer before the engineer has read the question.
#pragma once

class QWidget;

namespace desktop {

// From now until `dialog` is destroyed, the repeats of a key that was not pressed
// again since this call are dropped before any widget sees them. Keys pressed while
// the dialog is open work as usual, repeats included.
void IgnoreKeysHeldBeforeOpening(QWidget* dialog);

}  // namespace desktop
