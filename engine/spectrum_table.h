// The whole design spectrum as a table for a response-spectrum analysis: B1, N and B at
// every period from 0 s to a last period in equal steps, with the design spectral
// acceleration A·B·I/Ru of the chosen zone, importance group and lateral system.
#pragma once

#include <array>
#include <vector>

#include "outcome.h"

namespace seismic {

// List choices are 0-based row positions, -1 for no row (the tables' "none" values).
struct SpectrumChoices {
    int soil = -1;
    int hazardLevel = -1;
    int zone = -1;
    int importance = -1;
    int lateralSystem = -1;
};

// The steps a table may go in, as steps per second: 0.01, 0.02, 0.05 or 0.1 s.
inline constexpr std::array<int, 4> kStepsPerSecond{100, 50, 20, 10};

struct SpectrumTableInputs {
    SpectrumChoices choices;
    float lastPeriod = 4.5f;   // s, from 0 to kLongestTablePeriod
    int stepsPerSecond = 100;  // one of kStepsPerSecond
};

struct SpectrumRow {
    float T;    // period, s
    double B1;  // spectrum shape factor
    double N;   // spectrum correction factor
    float B;    // reflection factor
    float Sa;   // design spectral acceleration A·B·I/Ru, as a fraction of g
};

// The longest last period a table may have, s.
inline constexpr float kLongestTablePeriod = 10.0f;

// The row of one period. For T > 0 it is the design spectrum of the coefficient
// calculations, bit for bit; at T = 0 it is where the rising line starts: B1 = S0,
// N = 1, B = S0. Sa is the DesignAcceleration of that B, the seismic coefficient's
// arithmetic without its lower bound. Refused for a negative period or one that is not
// a number.
Outcome<SpectrumRow> ComputeSpectrumRow(float T, const SpectrumChoices& choices);

// The rows of T_k = single(k / stepsPerSecond), k = 0, 1, ..., while T_k does not pass
// the last period: the periods are the singles of the decimals an engineer would type
// (0.1, 0.5, 4), so a last period typed as 0.3 includes 0.3 itself. Refused for a last
// period outside 0 to 10 s and for a step other than the four.
Outcome<std::vector<SpectrumRow>> ComputeSpectrumTable(const SpectrumTableInputs& in);

}  // namespace seismic
