#include "form_des.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include "controls.h"
#include "twips.h"
#include "zoom.h"

namespace ui {

namespace {

// A picture box that shows its picture at the picture's own size from its top-left
// corner, cut off where the box is smaller.
class UnscaledPicture : public QWidget {
  public:
    UnscaledPicture(QWidget* parent, const QString& resource, QSize size)
        : QWidget(parent), picture_(resource), size_(size) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const double zoom = ZoomOf(this);
        painter.scale(zoom, zoom);
        painter.drawPixmap(QRect(QPoint(0, 0), size_), picture_);
    }

  private:
    QPixmap picture_;
    QSize size_;
};

}  // namespace

Form_des::Form_des(QWidget* opener)
    : FixedWindow(opener, QStringLiteral("Form_des"), QStringLiteral("Bamdor"),
                  TwipsSize(7830, 9105), kCharityRed) {
    setWindowIcon(QIcon(QStringLiteral(":/images/companion-icon.png")));

    auto* picture = new UnscaledPicture(this, QStringLiteral(":/images/companion.png"), {500, 605});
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
