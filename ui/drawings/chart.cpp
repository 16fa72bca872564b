#include "chart.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include "fonts.h"
#include "numbers.h"
#include "zoom.h"

namespace ui {

namespace {

QFont TickFont() {
    return desktop::FaceFont(desktop::Face::ArialUnicode, 9);
}
QFont TitleFont() {
    return desktop::FaceFont(desktop::Face::ArialUnicode, 10, true);
}
QFont CaptionFont() {
    return desktop::FaceFont(desktop::Face::ArialUnicode, 11, true);
}

// Line widths are given for a 96 dpi screen and scaled to the device, so that a
// printed page gets lines as heavy as the window's.
double LineScale(const QPaintDevice* device) {
    return device->logicalDpiY() / 96.0;
}

double TextHeight(const QFont& font, const QPaintDevice* device) {
    return QFontMetricsF(font, device).height();
}

// The values at the axis's grid lines, from `from` to `to` inclusive.
std::vector<double> Ticks(const ChartAxis& axis) {
    std::vector<double> ticks;
    if (!(axis.step > 0.0)) return ticks;
    const auto count = static_cast<int>(std::lround((axis.to - axis.from) / axis.step));
    for (int i = 0; i <= count; ++i) ticks.push_back(axis.from + i * axis.step);
    return ticks;
}

QString TickText(const ChartAxis& axis, double value) {
    return Rounded(value, axis.decimals);
}

struct Margins {
    double left, top, right, bottom;
};

Margins ChartMargins(const ChartData& data, const QPaintDevice* device) {
    const QFontMetricsF tick(TickFont(), device);
    const double gap = tick.height() * 0.4;
    double widestY = 0.0;
    for (double value : Ticks(data.y)) {
        widestY = std::max(widestY, tick.horizontalAdvance(TickText(data.y, value)));
    }
    const double lastX = tick.horizontalAdvance(TickText(data.x, data.x.to));
    const double title = TextHeight(TitleFont(), device);
    const double caption = data.caption.isEmpty() ? 0.0 : TextHeight(CaptionFont(), device);
    return {
        .left = widestY + 2 * gap,
        .top = std::max(title + gap, tick.height() / 2 + gap),
        .right = lastX / 2 + 2 * gap,
        .bottom = gap + tick.height() + title + caption + gap,
    };
}

// Draws `text` so that the point of its box named by `anchor` (e.g. AlignHCenter |
// AlignTop: the middle of its upper edge) lies on `at`, in the text's own direction.
// Returns the box.
QRectF DrawTextAt(QPainter& painter, const QString& text, QPointF at, Qt::Alignment anchor) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    QRectF box(0, 0, metrics.horizontalAdvance(text), metrics.height());
    if (anchor & Qt::AlignHCenter) {
        box.moveLeft(at.x() - box.width() / 2);
    } else if (anchor & Qt::AlignRight) {
        box.moveRight(at.x());
    } else {
        box.moveLeft(at.x());
    }
    if (anchor & Qt::AlignVCenter) {
        box.moveTop(at.y() - box.height() / 2);
    } else if (anchor & Qt::AlignBottom) {
        box.moveBottom(at.y());
    } else {
        box.moveTop(at.y());
    }
    painter.save();
    painter.setLayoutDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, text);
    painter.restore();
    return box;
}

// A label on paper-coloured ground, so that grid lines do not run through it, standing
// on the `side` of `at` (AlignLeft or AlignRight, AlignTop or AlignBottom).
void DrawTag(QPainter& painter, const QString& text, QPointF at, Qt::Alignment side,
             const QColor& colour, const QColor& paper) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double pad = metrics.height() * 0.15;
    QRectF box(0, 0, metrics.horizontalAdvance(text) + 2 * pad, metrics.height());
    if (side & Qt::AlignLeft) {
        box.moveRight(at.x() - pad);
    } else {
        box.moveLeft(at.x() + pad);
    }
    if (side & Qt::AlignBottom) {
        box.moveTop(at.y() + pad);
    } else {
        box.moveBottom(at.y() - pad);
    }
    painter.fillRect(box, paper);
    painter.setPen(colour);
    DrawTextAt(painter, text, box.center(), Qt::AlignCenter);
}

// The curve's value at x, by straight lines between its points; none outside them.
std::optional<double> CurveValueAt(const std::vector<QPointF>& points, double x) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const QPointF& a = points[i - 1];
        const QPointF& b = points[i];
        if (x < a.x() || x > b.x()) continue;
        if (b.x() == a.x()) return b.y();
        return a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x());
    }
    return std::nullopt;
}

void PaintGrid(QPainter& painter, const ChartData& data, const QRectF& plot, double scale) {
    painter.setPen(QPen(data.grid, scale));
    for (double x : Ticks(data.x)) {
        const double px = ToPixel(data, plot, {x, data.y.from}).x();
        painter.drawLine(QPointF(px, plot.top()), QPointF(px, plot.bottom()));
    }
    for (double y : Ticks(data.y)) {
        const double py = ToPixel(data, plot, {data.x.from, y}).y();
        painter.drawLine(QPointF(plot.left(), py), QPointF(plot.right(), py));
    }
    painter.setPen(QPen(data.ink, scale));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);
}

void PaintAxes(QPainter& painter, const ChartData& data, const QRectF& plot, double scale) {
    painter.setFont(TickFont());
    painter.setPen(QPen(data.ink, scale));
    const double tickLength = TextHeight(TickFont(), painter.device()) * 0.25;
    for (double x : Ticks(data.x)) {
        const QPointF at = ToPixel(data, plot, {x, data.y.from});
        painter.drawLine(at, at + QPointF(0, tickLength));
        DrawTextAt(painter, TickText(data.x, x), at + QPointF(0, tickLength),
                   Qt::AlignHCenter | Qt::AlignTop);
    }
    for (double y : Ticks(data.y)) {
        const QPointF at = ToPixel(data, plot, {data.x.from, y});
        painter.drawLine(at, at - QPointF(tickLength, 0));
        DrawTextAt(painter, TickText(data.y, y), at - QPointF(tickLength * 1.5, 0),
                   Qt::AlignRight | Qt::AlignVCenter);
    }

    painter.setFont(TitleFont());
    const double tickHeight = TextHeight(TickFont(), painter.device());
    DrawTextAt(painter, data.x.title,
               QPointF(plot.center().x(), plot.bottom() + tickLength + tickHeight),
               Qt::AlignHCenter | Qt::AlignTop);
    DrawTextAt(painter, data.y.title, QPointF(plot.left(), plot.top() - tickLength),
               Qt::AlignHCenter | Qt::AlignBottom);
}

void PaintCurves(QPainter& painter, const ChartData& data, const QRectF& plot, double scale) {
    painter.save();
    painter.setClipRect(plot, Qt::IntersectClip);
    painter.setBrush(Qt::NoBrush);
    for (const ChartCurve& curve : data.curves) {
        QPainterPath path;
        for (std::size_t i = 0; i < curve.points.size(); ++i) {
            const QPointF at = ToPixel(data, plot, curve.points[i]);
            if (i == 0) {
                path.moveTo(at);
            } else {
                path.lineTo(at);
            }
        }
        painter.setPen(QPen(curve.colour, 2 * scale, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        painter.drawPath(path);
    }
    painter.restore();

    painter.setFont(TitleFont());
    for (const ChartCurve& curve : data.curves) {
        if (curve.label.isEmpty()) continue;
        const auto value = CurveValueAt(curve.points, curve.labelAt);
        if (!value) continue;
        DrawTag(painter, curve.label, ToPixel(data, plot, {curve.labelAt, *value}), curve.labelSide,
                curve.colour, data.paper);
    }
}

void PaintMarkers(QPainter& painter, const ChartData& data, const QRectF& plot, double scale) {
    painter.setFont(TickFont());
    const double radius = 3.5 * scale;
    for (const ChartMarker& marker : data.markers) {
        const QPointF at = ToPixel(data, plot, marker.point);
        painter.setPen(Qt::NoPen);
        painter.setBrush(marker.colour);
        painter.drawEllipse(at, radius, radius);
        if (!marker.label.isEmpty()) {
            const QPointF clear(marker.labelSide & Qt::AlignLeft ? -radius : radius,
                                marker.labelSide & Qt::AlignBottom ? radius : -radius);
            DrawTag(painter, marker.label, at + clear, marker.labelSide, marker.colour, data.paper);
        }
    }
}

}  // namespace

QRectF PlotArea(const ChartData& data, const QRectF& target, const QPaintDevice* device) {
    const Margins margins = ChartMargins(data, device);
    return target.adjusted(margins.left, margins.top, -margins.right, -margins.bottom);
}

QPointF ToPixel(const ChartData& data, const QRectF& plot, QPointF value) {
    const double fx = (value.x() - data.x.from) / (data.x.to - data.x.from);
    const double fy = (value.y() - data.y.from) / (data.y.to - data.y.from);
    return {plot.left() + fx * plot.width(), plot.bottom() - fy * plot.height()};
}

QPointF ToValue(const ChartData& data, const QRectF& plot, QPointF pixel) {
    const double fx = (pixel.x() - plot.left()) / plot.width();
    const double fy = (plot.bottom() - pixel.y()) / plot.height();
    return {data.x.from + fx * (data.x.to - data.x.from),
            data.y.from + fy * (data.y.to - data.y.from)};
}

void PaintChart(QPainter& painter, const QRectF& target, const ChartData& data) {
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(target, data.paper);

    const double scale = LineScale(painter.device());
    const QRectF plot = PlotArea(data, target, painter.device());
    PaintGrid(painter, data, plot, scale);
    PaintAxes(painter, data, plot, scale);
    PaintCurves(painter, data, plot, scale);
    PaintMarkers(painter, data, plot, scale);

    if (!data.caption.isEmpty()) {
        painter.setFont(CaptionFont());
        painter.setPen(data.ink);
        const double gap = TextHeight(TickFont(), painter.device()) * 0.4;
        DrawTextAt(painter, data.caption, QPointF(target.center().x(), target.bottom() - gap),
                   Qt::AlignHCenter | Qt::AlignBottom);
    }
    painter.restore();
}

ChartWidget::ChartWidget(QWidget* parent, ChartData data)
    : QWidget(parent), data_(std::move(data)) {}

void ChartWidget::SetData(ChartData data) {
    data_ = std::move(data);
    update();
}

QRectF ChartWidget::PlotRect() const {
    // Laid out at the design size and scaled as a whole, texts included.
    const double zoom = ZoomOf(this);
    const QRectF plot = PlotArea(data_, QRectF(QPointF(0, 0), QSizeF(size()) / zoom), this);
    return QRectF(plot.topLeft() * zoom, plot.size() * zoom);
}

QPointF ChartWidget::ToPixel(QPointF value) const {
    return ui::ToPixel(data_, PlotRect(), value);
}

QPointF ChartWidget::ToValue(QPointF pixel) const {
    return ui::ToValue(data_, PlotRect(), pixel);
}

void ChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double zoom = ZoomOf(this);
    painter.scale(zoom, zoom);
    PaintChart(painter, QRectF(QPointF(0, 0), QSizeF(size()) / zoom), data_);
}

}  // namespace ui
