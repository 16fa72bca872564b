#include "form_pahnebandi.h"

#include "controls.h"
#include "twips.h"
#include "zoning_map.h"

namespace ui {

Form_PAHNEBANDI::Form_PAHNEBANDI(QWidget* opener)
    : FixedWindow(opener, QStringLiteral("Form_PAHNEBANDI"),
                  QStringLiteral("نقشه پهنه بندي خطر نسبي زلزله"), TwipsSize(14415, 10680),
                  kMapBackground) {
    // The picture is taller than the window: its lower edge is cut off.
    auto* map = new ZoningMap(this);
    map->setObjectName(QStringLiteral("Image1"));
    PlaceAt(map, TwipsRect(0, 0, 14325, 11025));

    AddLabel(this, {"Label5",
                    {3960, 9720, 3735, 375},
                    {desktop::Face::ArialUnicode, 8.25, true},
                    kLightGrey,
                    kMapBackground,
                    QStringLiteral("Made with Natural Earth"),
                    kAlignCentre,
                    false,
                    QMargins(),
                    TextDirection::LeftToRight});
}

}  // namespace ui
