#include "spectrum_table.h"

#include <algorithm>

#include "code_tables.h"
#include "design_spectrum.h"
#include "precision.h"

namespace seismic {

namespace {

// Where the rising line B1 = S0 + ((S - S0) + 1) × (T / T0) starts, at T = 0.
DesignSpectrum SpectrumAtZero(const SpectrumParameters& soil) {
    return {soil.S0, 1.0, Single(soil.S0)};
}

}  // namespace

Outcome<SpectrumRow> ComputeSpectrumRow(float T, const SpectrumChoices& choices) {
    if (!(T >= 0.0f)) return Refusal::NegativePeriod;
    const SpectrumParameters& soil = SoilType.lookup(choices.soil);
    DesignSpectrum spectrum = SpectrumAtZero(soil);
    if (T > 0.0f) {
        const Outcome<DesignSpectrum> computed =
            ComputeDesignSpectrum(T, soil, choices.hazardLevel);
        if (!computed) return computed.refusal();
        spectrum = *computed;
    }
    const float Sa = DesignAcceleration(spectrum.B, HazardZone.lookup(choices.zone).A,
                                        ImportanceGroup.lookup(choices.importance).I,
                                        LateralSystem.lookup(choices.lateralSystem).Ru);
    return SpectrumRow{T, spectrum.B1, spectrum.N, spectrum.B, Sa};
}

Outcome<std::vector<SpectrumRow>> ComputeSpectrumTable(const SpectrumTableInputs& in) {
    if (!(in.lastPeriod >= 0.0f && in.lastPeriod <= kLongestTablePeriod)) {
        return Refusal::LastPeriodOutOfRange;
    }
    if (std::find(kStepsPerSecond.begin(), kStepsPerSecond.end(), in.stepsPerSecond) ==
        kStepsPerSecond.end()) {
        return Refusal::UnsupportedPeriodStep;
    }

    std::vector<SpectrumRow> rows;
    rows.reserve(static_cast<std::size_t>(in.lastPeriod * in.stepsPerSecond) + 2);
    for (int k = 0;; ++k) {
        const float T = Single(static_cast<double>(k) / in.stepsPerSecond);
        if (T > in.lastPeriod) break;
        const Outcome<SpectrumRow> row = ComputeSpectrumRow(T, in.choices);
        if (!row) return row.refusal();
        rows.push_back(*row);
    }
    return rows;
}

}  // namespace seismic
