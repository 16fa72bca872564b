// The two charts of the spectrum shape factor B1 against the period, one per group of
// hazard levels, plotted from the design spectrum itself. The groups differ only in
// the soil type IV row they show: its S and S0 depend on the site's hazard.
#pragma once

#include <vector>

#include <QPointF>

#include "chart.h"
#include "code_tables.h"

namespace ui {

enum class HazardGroup { HighAndVeryHigh, LowAndMedium };

// B1 of a soil from just above 0 s (where it starts at S0) to `end` seconds, densely
// sampled and with its corners T0 and Ts among the samples.
std::vector<QPointF> ShapeFactorCurve(const seismic::SpectrumParameters& soil, double end);

// The chart for one group: a labelled curve for each soil type I to IV.
ChartData ShapeFactorChart(HazardGroup group);

}  // namespace ui
