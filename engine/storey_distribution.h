// Distribution of the base shear over up to 35 storeys, F_i proportional to
// W_i * E_i^K, and the overturning check of the whole building.
#pragma once

#include <array>

#include "outcome.h"

namespace seismic {

inline constexpr int kStoreyRows = 35;

struct StoreyRecord {
    float weight;  // ton
    float height;  // m, above the storey below (storey 1: above the base level)
};

struct DistributionInputs {
    float C;   // seismic coefficient
    float T;   // fundamental period, s
    float L;   // base dimension, m
    float Wf;  // weight of the foundation and the soil on it, ton
    // storeys[0] is storey 1, the lowest; rows above the building hold 0 and 0.
    std::array<StoreyRecord, kStoreyRows> storeys;
};

struct DistributionResult {
    double K;                           // exponent of the vertical distribution
    float W;                            // sum of the storey weights, ton
    float Wt;                           // W plus the foundation, ton
    float V;                            // base shear, ton
    std::array<double, kStoreyRows> F;  // lateral force of each row, ton
    int n;                              // storeys counted in the overturning moment
    double Mo;                          // overturning moment, t.m
    double Mr;                          // resisting moment, t.m
    double ratio;                       // Mr / Mo
    bool stable;                        // ratio >= 1.75
};

// The safety factor against overturning that the resisting moment must reach.
inline constexpr double kRequiredOverturningRatio = 1.75;

Outcome<DistributionResult> ComputeStoreyDistribution(const DistributionInputs& in);

}  // namespace seismic
