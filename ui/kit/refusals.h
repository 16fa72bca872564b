// What the engineer is told, in Persian, when a press cannot produce results. The
// message never ends the program and the window's outputs stay as they were.
#pragma once

#include <optional>

#include <QString>

#include "outcome.h"

class QLineEdit;
class QWidget;

namespace ui {

// The reason a calculation was refused, as a sentence for the engineer.
QString RefusalText(seismic::Refusal reason);

// Shows `message` in a warning box over `window`, without waiting for it to close.
// The box's title says the calculation was not done, unless another is given.
void TellRefusal(QWidget* window, const QString& message, const QString& title = QString());

// Why the box named by `caption` (its Persian caption) could not be read.
QString BoxRefusalText(const QString& caption, seismic::Refusal reason);

// The same for the text `typed` in that box, which was refused for `reason`: a hidden
// character (a half-space, a no-break space, ...) is also placed at the start, in the
// middle or at the end of the number.
QString BoxRefusalText(const QString& caption, seismic::Refusal reason, const QString& typed);

// Reads a typed number from `box` as a single. When the text cannot be read, tells
// the engineer which box (named by `caption`, its Persian caption) is at fault and
// returns nothing.
std::optional<float> ReadBox(QWidget* window, const QLineEdit* box, const QString& caption);

}  // namespace ui
