#include "design_spectrum.h"

#include "precision.h"

namespace seismic {

namespace {

// The rising stretch of N ends at 4 s.
constexpr double kEndOfRise = 4.0;

double RisingN(double t, double Ts, double slope) {
    // The quotient is formed first, then scaled by T - Ts, then 1 is added.
    return 1.0 + (t - Ts) * (slope / (kEndOfRise - Ts));
}

double RisingB1(double t, const SpectrumParameters& p) {
    return p.S0 + ((p.S - p.S0) + 1.0) * (t / p.T0);
}

double FallingB1(double t, const SpectrumParameters& p) {
    return (p.S + 1.0) * (p.Ts / t);
}

Outcome<DesignSpectrum> Combine(double B1, double N) {
    const float B = Single(N * B1);
    if (!AllFinite(B1, N, B)) return Refusal::ResultOutOfRange;
    return DesignSpectrum{B1, N, B};
}

}  // namespace

Outcome<DesignSpectrum> ComputeDesignSpectrum(float T, const SpectrumParameters& soil,
                                              int hazardLevelRow) {
    if (!(T > 0.0f)) return Refusal::NonPositivePeriod;
    const double t = T;
    const HazardLevelValues& level = HazardLevel.lookup(hazardLevelRow);

    double B1;
    if (t < soil.T0) {
        B1 = RisingB1(t, soil);
    } else if (t <= soil.Ts) {
        B1 = soil.S + 1.0;
    } else {
        B1 = FallingB1(t, soil);
    }

    double N;
    if (t <= soil.Ts) {
        N = 1.0;
    } else if (t < kEndOfRise) {
        N = RisingN(t, soil.Ts, level.slope);
    } else {
        N = level.cap;
    }
    return Combine(B1, N);
}

float DesignAcceleration(float B, float A, float I, float Ru) {
    return Single(((static_cast<double>(B) * A) * I) / Ru);
}

Outcome<DesignSpectrum> ComputeSpectralCoefficient(float T, int soilRow) {
    constexpr SpectrumParameters kNoSoil{0.0, 0.0, 0.0, 0.0};
    const SpectrumParameters& soil =
        SoilType.contains(soilRow) ? SoilType.lookup(soilRow) : kNoSoil;
    const HazardLevelValues& level = HazardLevel.lookup(0);
    const double t = T;

    double B1;
    if (t <= soil.T0 && t >= 0.0) {
        if (soil.T0 == 0.0 && t == 0.0) return Refusal::NoSoilAtZeroPeriod;
        B1 = RisingB1(t, soil);
    } else if (t > soil.T0 && t <= soil.Ts) {
        B1 = soil.S + 1.0;
    } else {
        B1 = FallingB1(t, soil);
    }

    double N;
    if (t <= soil.Ts) {
        N = 1.0;
    } else if (t <= kEndOfRise && t > soil.Ts) {
        N = RisingN(t, soil.Ts, level.slope);
    } else {
        N = level.cap;
    }
    return Combine(B1, N);
}

}  // namespace seismic
