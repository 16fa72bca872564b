#include "form_des.h"

#include "controls.h"
#include "picture.h"
#include "twips.h"
#include "zoom.h"

namespace ui {

Form_des::Form_des(QWidget* opener)
    : FixedWindow(opener, QStringLiteral("Form_des"), QStringLiteral("Bamdor"),
                  TwipsSize(7830, 9105), kCharityRed) {
    setWindowIcon(BundledIcon(QStringLiteral("companion-icon")));

    // The picture at its own size (zoomed with the window) from the box's corner.
    auto* picture = new Picture(this, QStringLiteral("companion"), {500, 605});
    picture->setObjectName(QStringLiteral("Picture1"));
    PlaceAt(picture, TwipsRect(120, 120, 7575, 8895));

    // The contact line stays empty: the program names no contact.
    AddLabel(this, {"Label1",
                    {-840, 8640, 7695, 735},
                    {desktop::Face::ArialBlack, 14.25},
                    Qt::white,
                    QColor(),
                    QString(),
                    kAlignCentre});
}

}  // namespace ui
