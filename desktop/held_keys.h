// A key held down repeats. A press by a held key must not press a button again, and a
// question the program asks (the print dialog, "save as PDF?", the file dialog) must be
// answered by a key pressed for it, not by the repeats of one held since before it
// opened: without this, holding Enter on Print sends a job on every repeat.
//
// The window system does not always say which presses are repeats. On X11 a repeat
// arrives as a release and a press, and the toolkit flags the pair only when it finds
// both in the same read of the event queue; otherwise they come unflagged (measured:
// 5 of 16 repeats in 1.2 s under Xvfb). Both events of such a pair carry the same time
// stamp, which no hand can do, and that is how they are told apart here.
#pragma once

class QKeyEvent;
class QWidget;

namespace desktop {

// Starts following the keyboard for IsKeyRepeat; call once the application exists.
void WatchKeyRepeats();

// Whether the key press `event` repeats a key held down.
bool IsKeyRepeat(const QKeyEvent& event);

// From now until `dialog` is destroyed, the repeats of a key that was not pressed
// again since this call are dropped before any widget sees them. Keys pressed while
// the dialog is open work as usual, repeats included.
void IgnoreKeysHeldBeforeOpening(QWidget* dialog);

}  // namespace desktop
