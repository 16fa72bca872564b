// A line chart painted by one routine onto any QPainter: a window, an image or a
// printed page. Values are in axis units; the painter maps them into the plotting
// area that is left inside the target rectangle once room is made for the tick
// labels, the axis titles and the caption along the lower edge.
#pragma once

#include <vector>

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

class QPainter;
class QPaintDevice;

namespace ui {

struct ChartAxis {
    double from = 0.0;
    double to = 1.0;
    double step = 0.5;  // between grid lines, each one labelled
    int decimals = 1;   // of the tick labels
    QString title;
};

struct ChartCurve {
    QString label;  // written beside the curve at x = labelAt; none when empty
    QColor colour;
    std::vector<QPointF> points;  // a polyline in axis units
    double labelAt = 0.0;
    // The side of the curve's point on which the label stands.
    Qt::Alignment labelSide = Qt::AlignRight | Qt::AlignTop;
};

// A point picked out on the chart, with its value written beside it.
struct ChartMarker {
    QPointF point;  // axis units
    QString label;
    QColor colour;
    // The side of the point on which the label stands.
    Qt::Alignment labelSide = Qt::AlignRight | Qt::AlignTop;
};

struct ChartData {
    ChartAxis x;
    ChartAxis y;
    std::vector<ChartCurve> curves;  // painted in order, the last on top
    QString caption;                 // along the lower edge
    std::vector<ChartMarker> markers;
    QColor paper = Qt::white;
    QColor ink = Qt::black;
    QColor grid = QColor(200, 200, 200);
};

// How much larger than the device's resolution alone a chart draws: its texts, at
// the size they ask for (never below the smallest legible size), by `text`, and its
// lines by `lines`. A window draws its texts at its text scale and its lines with its
// zoom, so that the texts keep their size at every zoom (zoom.h).
struct ChartScale {
    double text = 1.0;
    double lines = 1.0;
};

// The plotting area (the rectangle of the axes) for `data` painted into `target` on
// `device`, whose resolution and `scale` set the size of the texts and the margins.
QRectF PlotArea(const ChartData& data, const QRectF& target, const QPaintDevice* device,
                const ChartScale& scale = {});

// Axis units to device coordinates within `plot`, and back.
QPointF ToPixel(const ChartData& data, const QRectF& plot, QPointF value);
QPointF ToValue(const ChartData& data, const QRectF& plot, QPointF pixel);

// Paints the whole chart into `target`; nothing is drawn outside it.
void PaintChart(QPainter& painter, const QRectF& target, const ChartData& data,
                const ChartScale& scale = {});

// A widget that shows one chart filling its rectangle.
class ChartWidget : public QWidget {
  public:
    explicit ChartWidget(QWidget* parent, ChartData data = {});

    void SetData(ChartData data);
    const ChartData& Data() const { return data_; }

    // The plotting area in widget coordinates, and the mappings into it.
    QRectF PlotRect() const;
    QPointF ToPixel(QPointF value) const;
    QPointF ToValue(QPointF pixel) const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The window's text scale and zoom.
    ChartScale Scale() const;

    ChartData data_;
};

}  // namespace ui
