#include "shape_factor_charts.h"

#include <algorithm>
#include <array>
#include <limits>

#include "design_spectrum.h"

namespace ui {

namespace {

constexpr double kSampleStep = 0.01;  // seconds
constexpr double kLongestPeriod = 4.5;

// The soil rows a chart shows, in the order they are painted: the softer soils first,
// so that where two plateaus coincide the stiffer soil's line stays on top.
struct SoilCurve {
    int row;
    const char* label;
    QColor colour;
    double labelAt;  // seconds, on the falling branch where the curves stand apart
    Qt::Alignment labelSide;
};

constexpr Qt::Alignment kAbove = Qt::AlignRight | Qt::AlignTop;

std::array<SoilCurve, 4> SoilCurves(HazardGroup group) {
    const int typeIV = group == HazardGroup::HighAndVeryHigh ? 4 : 3;
    return {{
        {typeIV, "نوع IV", QColor(192, 0, 0), 2.5, kAbove},
        {2, "نوع III", QColor(208, 112, 0), 1.5, kAbove},
        {1, "نوع II", QColor(0, 128, 0), 1.0, kAbove},
        // Soil I lies lowest: its label goes under it, clear of soil II close above.
        {0, "نوع I", QColor(0, 64, 192), 1.0, Qt::AlignLeft | Qt::AlignBottom},
    }};
}

}  // namespace

std::vector<QPointF> ShapeFactorCurve(const seismic::SpectrumParameters& soil, double end) {
    // The spectrum is defined for T > 0 only; the smallest positive period stands for
    // the start of the rising line, where B1 tends to S0.
    std::vector<float> periods{std::numeric_limits<float>::min(), static_cast<float>(soil.T0),
                               static_cast<float>(soil.Ts)};
    for (int i = 1; i * kSampleStep <= end + kSampleStep / 2; ++i) {
        periods.push_back(static_cast<float>(i * kSampleStep));
    }
    std::sort(periods.begin(), periods.end());
    periods.erase(std::unique(periods.begin(), periods.end()), periods.end());

    std::vector<QPointF> points;
    for (float T : periods) {
        // B1 does not depend on the hazard level; any row serves.
        const auto spectrum = seismic::ComputeDesignSpectrum(T, soil, 0);
        if (spectrum) points.emplace_back(T, spectrum->B1);
    }
    return points;
}

ChartData ShapeFactorChart(HazardGroup group) {
    const bool high = group == HazardGroup::HighAndVeryHigh;
    ChartData chart;
    chart.x = {.from = 0.0,
               .to = kLongestPeriod,
               .step = 0.5,
               .decimals = 1,
               .title = QStringLiteral("زمان تناوب T (ثانيه)")};
    chart.y = {.from = 0.0,
               .to = high ? 3.0 : 3.5,
               .step = 0.5,
               .decimals = 1,
               .title = QStringLiteral("B1")};
    chart.caption =
        high ? QStringLiteral("ضريب شکل طيف B1 براي زمين هاي با خطر نسبي زياد و خيلي زياد")
             : QStringLiteral("ضريب شکل طيف B1 براي زمين هاي با خطر نسبي کم و متوسط");
    for (const SoilCurve& soil : SoilCurves(group)) {
        chart.curves.push_back(
            {.label = QString::fromUtf8(soil.label),
             .colour = soil.colour,
             .points = ShapeFactorCurve(seismic::SoilType.lookup(soil.row), kLongestPeriod),
             .labelAt = soil.labelAt,
             .labelSide = soil.labelSide});
    }
    return chart;
}

}  // namespace ui
