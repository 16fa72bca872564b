// The engineer's remembered choices (the print dialog's fields, the window zoom), kept
// in the system's usual place for a user's settings.
#pragma once

#include <memory>

class QSettings;

namespace desktop {

std::unique_ptr<QSettings> UserSettings();

}  // namespace desktop
