#include "user_settings.h"

#include <QSettings>

namespace desktop {

std::unique_ptr<QSettings> UserSettings() {
    // A plain file in the user's settings folder on every system (on Windows too,
    // rather than the registry), so that a test can put it in a folder of its own.
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Seismic2800"),
                                       QStringLiteral("seismic2800"));
}

}  // namespace desktop
