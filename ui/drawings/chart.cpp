/*
 * Paints a line chart onto any painter in a fixed order inside one save/restore clipped to the
 * target. The steps are paper, plot area, grid and frame, axes with their labels, clipped curves
 * with their tags, markers, and caption. The plot area is what is left of the target after margins
 * measured with the chart's fonts on the painter's own device, so text sizes and line widths
 * follow that device's logical dpi and the ChartScale. ToPixel and ToValue map linearly between
 * axis units and the plot area. ChartWidget recomputes its plot area from its current size on
 * every call, so its mappings agree with what it last painted.
 */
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

// The chart's faces at their sizes, never below the smallest legible one, times the
// text scale.
QFont ChartFont(double points, bool bold, const ChartScale& scale) {
    return desktop::FaceFont(desktop::Face::ArialUnicode, LegiblePoints(points) * scale.text, bold);
}
// The three faces differ only in size and weight: tick labels 9 pt, axis titles 10 pt bold,
// caption 11 pt bold.
QFont TickFont(const ChartScale& scale) {
    return ChartFont(9, false, scale);
}
QFont TitleFont(const ChartScale& scale) {
    return ChartFont(10, true, scale);
}
QFont CaptionFont(const ChartScale& scale) {
    return ChartFont(11, true, scale);
}

// Line widths are given for a 96 dpi screen and scaled to the device, so that a
// printed page gets lines as heavy as the window's, and with the chart's own scale.
double LineScale(const QPaintDevice* device, const ChartScale& scale) {
    return device->logicalDpiY() / 96.0 * scale.lines;
}

double TextHeight(const QFont& font, const QPaintDevice* device) {
    return QFontMetricsF(font, device).height();
}

// The values at the axis's grid lines, from `from` to `to` inclusive.
std::vector<double> Ticks(const ChartAxis& axis) {
    std::vector<double> ticks;
    // A zero, negative or NaN step gives no ticks, since the negated comparison is also true for
    // NaN.
    if (!(axis.step > 0.0)) return ticks;
    // The count is rounded so that division error cannot drop the last tick, and each value is
    // computed from `from` rather than by adding step after step. For example, 0 to 4.5 in steps
    // of 0.5 gives count 9 and ten ticks.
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

Margins ChartMargins(const ChartData& data, const QPaintDevice* device, const ChartScale& scale) {
    const QFontMetricsF tick(TickFont(scale), device);
    // The gap is 0.4 of a tick label's line height; with a 15 px line it is 6 px.
    const double gap = tick.height() * 0.4;
    double widestY = 0.0;
    for (double value : Ticks(data.y)) {
        widestY = std::max(widestY, tick.horizontalAdvance(TickText(data.y, value)));
    }
    const double lastX = tick.horizontalAdvance(TickText(data.x, data.x.to));
    const double title = TextHeight(TitleFont(scale), device);
    const double caption = data.caption.isEmpty() ? 0.0 : TextHeight(CaptionFont(scale), device);
    // The left margin holds the widest y label and two gaps. The top margin holds the y title
    // above the plot, or half a y label centred on the top line. The right margin holds half of
    // the last x label, which is centred on the right edge. The bottom margin holds the x labels,
    // the x title and the caption. Changing any of these placements in PaintAxes or PaintChart
    // needs a matching margin here.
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
    // The box is measured on the painter's device, so it has the same proportions on a printed
    // page as on screen.
    QRectF box(0, 0, metrics.horizontalAdvance(text), metrics.height());
    // AlignCenter contains both AlignHCenter and AlignVCenter, so it centres on both axes. A
    // missing horizontal flag means left and a missing vertical flag means top.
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
    // The layout direction is set from the text's own direction so that right-to-left text is
    // shaped and ordered correctly. Save and restore hand the painter back to the caller
    // unchanged.
    painter.setLayoutDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    // TextDontClip lets glyphs that run past the measured box still be drawn.
    painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, text);
    painter.restore();
    return box;
}

// A label on paper-coloured ground, so that grid lines do not run through it, standing
// on the `side` of `at` (AlignLeft or AlignRight, AlignTop or AlignBottom).
void DrawTag(QPainter& painter, const QString& text, QPointF at, Qt::Alignment side,
             const QColor& colour, const QColor& paper) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    // The pad is 0.15 of the line height, 3 px for a 20 px line. It widens the paper behind the
    // text and keeps the tag clear of the point.
    const double pad = metrics.height() * 0.15;
    QRectF box(0, 0, metrics.horizontalAdvance(text) + 2 * pad, metrics.height());
    // Only AlignLeft puts the tag to the left and only AlignBottom puts it below; any other flags
    // put it to the right and above. Device y grows downward, which is why "below" adds to y.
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
    // The first segment whose x range holds `x` gives the value, so the points need x in ascending
    // order. Fewer than two points give no value. A vertical segment gives its end's y. For
    // example, points (1,2) and (3,6) give 4 at x = 2.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const QPointF& a = points[i - 1];
        const QPointF& b = points[i];
        if (x < a.x() || x > b.x()) continue;
        if (b.x() == a.x()) return b.y();
        return a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x());
    }
    return std::nullopt;
}

void PaintGrid(QPainter& painter, const ChartData& data, const QRectF& plot, double lines) {
    // Grid lines go across the whole plot at every tick. The frame is drawn after them in ink with
    // no brush, so it is not filled over the grid.
    painter.setPen(QPen(data.grid, lines));
    for (double x : Ticks(data.x)) {
        const double px = ToPixel(data, plot, {x, data.y.from}).x();
        painter.drawLine(QPointF(px, plot.top()), QPointF(px, plot.bottom()));
    }
    for (double y : Ticks(data.y)) {
        const double py = ToPixel(data, plot, {data.x.from, y}).y();
        painter.drawLine(QPointF(plot.left(), py), QPointF(plot.right(), py));
    }
    painter.setPen(QPen(data.ink, lines));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);
}

void PaintAxes(QPainter& painter, const ChartData& data, const QRectF& plot,
               const ChartScale& scale) {
    painter.setFont(TickFont(scale));
    painter.setPen(QPen(data.ink, LineScale(painter.device(), scale)));
    // The tick length is a quarter of a tick label's height. X labels hang from the end of their
    // tick. Y labels end 1.5 tick lengths left of the axis, half a tick length clear of it.
    const double tickLength = TextHeight(TickFont(scale), painter.device()) * 0.25;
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

    painter.setFont(TitleFont(scale));
    const double tickHeight = TextHeight(TickFont(scale), painter.device());
    // The x title sits below the x labels at plot bottom + tick length + one tick-label height.
    // The y title is centred on the left edge, just above the plot.
    DrawTextAt(painter, data.x.title,
               QPointF(plot.center().x(), plot.bottom() + tickLength + tickHeight),
               Qt::AlignHCenter | Qt::AlignTop);
    DrawTextAt(painter, data.y.title, QPointF(plot.left(), plot.top() - tickLength),
               Qt::AlignHCenter | Qt::AlignBottom);
}

void PaintCurves(QPainter& painter, const ChartData& data, const QRectF& plot,
                 const ChartScale& scale) {
    const double lines = LineScale(painter.device(), scale);
    painter.save();
    // The clip is intersected with the target's clip, so curve segments beyond the axis ranges
    // stay out of the margins. The restore lifts it again before the labels, which may stand
    // outside the plot.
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
        // Curves are twice the grid's width, with flat caps and round joins at their sample
        // points.
        painter.setPen(QPen(curve.colour, 2 * lines, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        painter.drawPath(path);
    }
    painter.restore();

    painter.setFont(TitleFont(scale));
    for (const ChartCurve& curve : data.curves) {
        if (curve.label.isEmpty()) continue;
        // A label whose labelAt lies outside the curve's x range is not drawn.
        const auto value = CurveValueAt(curve.points, curve.labelAt);
        if (!value) continue;
        DrawTag(painter, curve.label, ToPixel(data, plot, {curve.labelAt, *value}), curve.labelSide,
                curve.colour, data.paper);
    }
}

void PaintMarkers(QPainter& painter, const ChartData& data, const QRectF& plot,
                  const ChartScale& scale) {
    painter.setFont(TickFont(scale));
    const double radius = 3.5 * LineScale(painter.device(), scale);
    for (const ChartMarker& marker : data.markers) {
        const QPointF at = ToPixel(data, plot, marker.point);
        painter.setPen(Qt::NoPen);
        painter.setBrush(marker.colour);
        painter.drawEllipse(at, radius, radius);
        if (!marker.label.isEmpty()) {
            // The tag's corner is moved one radius diagonally toward its side, so the text clears
            // the dot.
            const QPointF clear(marker.labelSide & Qt::AlignLeft ? -radius : radius,
                                marker.labelSide & Qt::AlignBottom ? radius : -radius);
            DrawTag(painter, marker.label, at + clear, marker.labelSide, marker.colour, data.paper);
        }
    }
}

}  // namespace

QRectF PlotArea(const ChartData& data, const QRectF& target, const QPaintDevice* device,
                const ChartScale& scale) {
    const Margins margins = ChartMargins(data, device, scale);
    return target.adjusted(margins.left, margins.top, -margins.right, -margins.bottom);
}

QPointF ToPixel(const ChartData& data, const QRectF& plot, QPointF value) {
    // Each value becomes its fraction of the axis range, and y is measured up from the plot's
    // bottom because device y grows downward. On a 0 to 4.5 axis the value 2.25 lands in the
    // middle of the plot's width.
    const double fx = (value.x() - data.x.from) / (data.x.to - data.x.from);
    const double fy = (value.y() - data.y.from) / (data.y.to - data.y.from);
    return {plot.left() + fx * plot.width(), plot.bottom() - fy * plot.height()};
}

QPointF ToValue(const ChartData& data, const QRectF& plot, QPointF pixel) {
    // This is the inverse of ToPixel: the pixel's fraction of the plot, scaled back into the axis
    // range.
    const double fx = (pixel.x() - plot.left()) / plot.width();
    const double fy = (plot.bottom() - pixel.y()) / plot.height();
    return {data.x.from + fx * (data.x.to - data.x.from),
            data.y.from + fy * (data.y.to - data.y.from)};
}

void PaintChart(QPainter& painter, const QRectF& target, const ChartData& data,
                const ChartScale& scale) {
    painter.save();
    // Intersecting with any clip already set keeps the chart inside both that clip and the target.
    painter.setClipRect(target, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(target, data.paper);

    // The plot is measured with the same device and scale the drawing uses. The order of the steps
    // puts the curves over the grid and the markers over the curves.
    const QRectF plot = PlotArea(data, target, painter.device(), scale);
    PaintGrid(painter, data, plot, LineScale(painter.device(), scale));
    PaintAxes(painter, data, plot, scale);
    PaintCurves(painter, data, plot, scale);
    PaintMarkers(painter, data, plot, scale);

    if (!data.caption.isEmpty()) {
        painter.setFont(CaptionFont(scale));
        painter.setPen(data.ink);
        // The caption's gap is built from the tick font's height, as in ChartMargins, so the
        // caption fills the last part of the reserved bottom margin.
        const double gap = TextHeight(TickFont(scale), painter.device()) * 0.4;
        DrawTextAt(painter, data.caption, QPointF(target.center().x(), target.bottom() - gap),
                   Qt::AlignHCenter | Qt::AlignBottom);
    }
    painter.restore();
}

ChartWidget::ChartWidget(QWidget* parent, ChartData data)
    : QWidget(parent), data_(std::move(data)) {}

void ChartWidget::SetData(ChartData data) {
    data_ = std::move(data);
    // update() schedules a repaint with the new data.
    update();
}

ChartScale ChartWidget::Scale() const {
    return {.text = TextScale(this), .lines = ZoomOf(this)};
}

QRectF ChartWidget::PlotRect() const {
    // The widget itself is the paint device here, as in paintEvent, so PlotRect, ToPixel and
    // ToValue agree with the painted chart at the widget's current size and scale.
    return PlotArea(data_, QRectF(rect()), this, Scale());
}

QPointF ChartWidget::ToPixel(QPointF value) const {
    return ui::ToPixel(data_, PlotRect(), value);
}

QPointF ChartWidget::ToValue(QPointF pixel) const {
    return ui::ToValue(data_, PlotRect(), pixel);
}

void ChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintChart(painter, QRectF(rect()), data_, Scale());
}

}  // namespace ui
