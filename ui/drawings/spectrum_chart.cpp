#include "spectrum_chart.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QMouseEvent>

#include "spectrum_text.h"

namespace ui {

namespace {

const QColor kGuideColour(150, 150, 150);

// The period axis: the finest of these steps that needs at most ten intervals.
ChartAxis PeriodAxis(double lastPeriod) {
    constexpr std::array<double, 4> kSteps{0.1, 0.2, 0.5, 1.0};
    double step = kSteps.back();
    for (double candidate : kSteps) {
        if (lastPeriod <= 10 * candidate) {
            step = candidate;
            break;
        }
    }
    const double intervals = std::max(1.0, std::ceil(lastPeriod / step - 1e-9));
    return {.from = 0.0,
            .to = intervals * step,
            .step = step,
            .decimals = step < 1.0 ? 1 : 0,
            .title = QStringLiteral("زمان تناوب T (ثانيه)")};
}

// The value axis in halves, with room above the highest B (which A·B·I/Ru never
// reaches: A·I/Ru is below 1 for every row of the code tables).
ChartAxis ValueAxis(double highest) {
    constexpr double kStep = 0.5;
    return {.from = 0.0,
            .to = (std::floor(highest / kStep) + 1) * kStep,
            .step = kStep,
            .decimals = 1,
            .title = QString()};
}

template <class Value>
std::vector<QPointF> Curve(const std::vector<seismic::SpectrumRow>& rows, Value value) {
    std::vector<QPointF> points;
    points.reserve(rows.size());
    for (const seismic::SpectrumRow& row : rows) points.emplace_back(row.T, value(row));
    return points;
}

}  // namespace

ChartData SpectrumChartData(const std::vector<seismic::SpectrumRow>& rows, bool withAcceleration,
                            const std::optional<seismic::SpectrumRow>& marker) {
    // An empty chart, while its table waits for the engineer's choices, keeps the
    // axes of the opening range and of a B of 2.5, so that it reads as a chart to fill.
    const double last = rows.empty() ? seismic::SpectrumTableInputs{}.lastPeriod : rows.back().T;
    double highest = rows.empty() ? 2.5 : 0.0;
    for (const seismic::SpectrumRow& row : rows) highest = std::max<double>(highest, row.B);

    ChartData chart;
    chart.x = PeriodAxis(last);
    chart.y = ValueAxis(highest);
    // With two curves their own labels name them.
    if (!withAcceleration) chart.y.title = QStringLiteral("B");
    chart.caption = withAcceleration
                        ? QStringLiteral("طيف طرح: ضريب بازتاب B و شتاب طيفي طرح A·B·I/Ru")
                        : QStringLiteral("طيف طرح: ضريب بازتاب ساختمان B");
    // The curves' labels on the falling branch, on the side away from the marker.
    const double middle = (chart.x.from + chart.x.to) / 2;
    const bool markerOnRight = marker && marker->T > middle;
    const double labelAt = last * (markerOnRight ? 0.3 : 0.6);
    if (marker) {
        chart.curves.push_back({.label = QString(),
                                .colour = kGuideColour,
                                .points = {{marker->T, chart.y.from}, {marker->T, chart.y.to}}});
    }
    if (withAcceleration) {
        chart.curves.push_back(
            {.label = QStringLiteral("A·B·I/Ru"),
             .colour = kAccelerationColour,
             .points = Curve(rows, [](const seismic::SpectrumRow& row) { return row.Sa; }),
             .labelAt = labelAt});
    }
    chart.curves.push_back(
        {.label = QStringLiteral("B"),
         .colour = kSpectrumColour,
         .points = Curve(rows, [](const seismic::SpectrumRow& row) { return row.B; }),
         .labelAt = labelAt});

    if (marker) {
        // Its labels stand on the side of the guide with more room.
        const Qt::Alignment side = (markerOnRight ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop;
        chart.markers.push_back({.point = {marker->T, marker->B},
                                 .label = QStringLiteral("T = %1   B = %2")
                                              .arg(CellText(*marker, SpectrumColumn::T),
                                                   CellText(*marker, SpectrumColumn::B)),
                                 .colour = kMarkerColour,
                                 .labelSide = side});
        if (withAcceleration) {
            chart.markers.push_back(
                {.point = {marker->T, marker->Sa},
                 .label = QStringLiteral("A·B·I/Ru = ") + CellText(*marker, SpectrumColumn::Sa),
                 .colour = kAccelerationColour,
                 .labelSide = side});
        }
    }
    return chart;
}

SpectrumChart::SpectrumChart(QWidget* parent) : ChartWidget(parent) {
    setMouseTracking(true);
}

void SpectrumChart::mouseMoveEvent(QMouseEvent* event) {
    if (!hover_) return;
    const QPointF at = event->position();
    if (PlotRect().contains(at)) {
        hover_(ToValue(at).x());
    } else {
        hover_(std::nullopt);
    }
}

void SpectrumChart::leaveEvent(QEvent*) {
    if (hover_) hover_(std::nullopt);
}

}  // namespace ui
