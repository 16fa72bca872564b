#include "user_settings.h"

#include <QSettings>

namespace desktop {

std::unique_ptr<QSettings> UserSettings() {
    return std::make_unique<QSettings>(QStringLiteral("Seismic2800"),
                                       QStringLiteral("seismic2800"));
}

}  // namespace desktop
