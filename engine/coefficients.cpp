#include "coefficients.h"

#include <cmath>

#include "code_tables.h"
#include "design_spectrum.h"
#include "portable_pow.h"
#include "precision.h"

namespace seismic {

namespace {

struct CodeChoices {
    int zone;
    int soil;
    int importance;
    int lateralSystem;
    int hazardLevel;
};

float EmpiricalPeriod(const EmpiricalInputs& in) {
    const PeriodSystemValues& system = PeriodSystem.lookup(in.periodSystem);
    float T = system.fixedPeriod;
    if (system.hasFormula) {
        double t = PortablePow(static_cast<double>(in.H), system.e) * system.c;
        if (system.timesInfill) t = t * InfillRestraint.lookup(in.infill).F;
        T = Single(t);
    }
    if (PeriodIncrease.lookup(in.increase).increased) T = Single(T * kPeriodIncreaseFactor);
    return T;
}

// K = 0.5 T + 0.75, held between 1 (T < 0.5 s) and 2 (T > 2.5 s); the formula itself
// gives 1 and 2 at the ends, so K is continuous. K is a result of this calculation like
// T, B, C and V, so it is rounded to single like them. The storey distribution computes
// the same line as DistributionExponentAsDouble, limiting the period instead of K and
// keeping K in double, because there K is only the power the storey elevations are
// raised to: between 0.5 s and 2.5 s the two differ by this rounding, outside they agree.
float DistributionExponentAsSingle(float T) {
    float K = Single(T * 0.5 + 0.75);
    if (T < 0.5f) K = 1.0f;
    if (T > 2.5f) K = 2.0f;
    return K;
}

// Everything that follows once the period is known; shared by both calculations.
Outcome<CoefficientResult> CoefficientsForPeriod(float T, float W, const CodeChoices& choice) {
    if (!IsFinite(T)) return Refusal::ResultOutOfRange;
    const float A = HazardZone.lookup(choice.zone).A;
    const float I = ImportanceGroup.lookup(choice.importance).I;
    const LateralSystemValues& system = LateralSystem.lookup(choice.lateralSystem);

    const Outcome<DesignSpectrum> spectrum =
        ComputeDesignSpectrum(T, SoilType.lookup(choice.soil), choice.hazardLevel);
    if (!spectrum) return spectrum.refusal();

    CoefficientResult r{};
    r.T = T;
    r.B1 = spectrum->B1;
    r.N = spectrum->N;
    r.B = spectrum->B;
    r.C = DesignAcceleration(r.B, A, I, system.Ru);
    r.Cmin = (A * 0.12) * I;
    if (r.C < r.Cmin) r.C = Single(r.Cmin);
    r.V = Single(static_cast<double>(W) * r.C);
    r.K = DistributionExponentAsSingle(T);
    r.Ru = system.Ru;
    r.Omega0 = system.Omega0;
    r.Cd = system.Cd;
    r.Hmax = system.Hmax;
    if (!AllFinite(r.C, r.V, r.K)) return Refusal::ResultOutOfRange;
    return r;
}

}  // namespace

Outcome<CoefficientResult> ComputeEmpiricalCoefficients(const EmpiricalInputs& in) {
    if (PeriodSystem.lookup(in.periodSystem).hasFormula && !(in.H > 0.0f)) {
        return Refusal::NonPositiveHeight;
    }
    return CoefficientsForPeriod(
        EmpiricalPeriod(in), in.W,
        {in.zone, in.soil, in.importance, in.lateralSystem, in.hazardLevel});
}

Outcome<CoefficientResult> ComputeAnalyticalCoefficients(const AnalyticalInputs& in) {
    if (!(in.T > 0.0f)) return Refusal::NonPositivePeriod;
    return CoefficientsForPeriod(
        in.T, in.W, {in.zone, in.soil, in.importance, in.lateralSystem, in.hazardLevel});
}

}  // namespace seismic
