// The one way the windows and the reports tell the engineer something: a Persian
// warning box over the window, which never ends the program.
#pragma once

#include <QString>

class QWidget;

namespace desktop {

// Shows `message` under `title` in a warning box over `window`, named `name` so that
// it can be found, without waiting for it to close.
void Tell(QWidget* window, const QString& title, const QString& message, const QString& name);

}  // namespace desktop
