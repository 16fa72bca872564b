// A map of Iran's outline and province borders, with the legend of the four seismic
// hazard zones of the code and their design base accelerations. It shows no zone
// boundaries: a site's zone is read from the code's official map and list of towns,
// and the map says so.
#pragma once

#include <QRectF>
#include <QWidget>

class QPainter;

namespace ui {

// The colours the map is drawn in, for tests and for the window that shows it.
inline const QColor kMapBackground(0, 0, 64);
inline const QColor kMapLand(16, 24, 96);
inline const QColor kMapOutline(224, 224, 224);
inline const QColor kMapProvinceBorder(112, 144, 208);

// Draws the whole map into `target`, keeping its proportions: on a widget, an image
// or a printed page alike. Its texts grow and shrink with it, but never below 11 of
// the target's pixels.
void DrawZoningMap(QPainter& painter, const QRectF& target);

// A widget that shows the map over its whole area.
class ZoningMap : public QWidget {
  public:
    explicit ZoningMap(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace ui
