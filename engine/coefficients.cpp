#include "coefficients.h"

#include <cmath>

#include "design_spectrum.h"
#include "number_text.h"
#include "portable_pow.h"
#include "precision.h"
#include "shown_decimals.h"

namespace seismic {

namespace {

// Cmin as a share of A · I.
constexpr double kLowerBoundShare = 0.12;

// The lower bound's formula as the calculation sheet prints it, with the share above.
std::string_view LowerBoundFormula() {
    static const std::string formula = ShortestText(kLowerBoundShare) + " × {A} × {I}";
    return formula;
}

CodeValues LookUp(int zone, int soil, int importance, int lateralSystem, int hazardLevel) {
    return {.A = HazardZone.lookup(zone).A,
            .I = ImportanceGroup.lookup(importance).I,
            .soil = SoilType.lookup(soil),
            .level = HazardLevel.lookup(hazardLevel),
            .system = LateralSystem.lookup(lateralSystem),
            .period = PeriodSystem.none,
            .infill = InfillRestraint.none,
            .increase = PeriodIncrease.none};
}

Term PeriodTerm(std::string_view symbol, float T) {
    return {symbol, T, Precision::Single, shown::kPeriod, "s"};
}

// T = c × H^e, times F where the building type takes the infill into account, or the
// table's fixed period when no type is chosen; then the 25 percent increase.
float EmpiricalPeriod(float H, const CodeValues& code, Steps* steps) {
    const PeriodSystemValues& system = code.period;
    const bool increased = code.increase.increased;
    // Before the increase the period is T1, so that the sheet tells the two apart.
    const std::string_view first = increased ? "T1" : "T";
    float T = system.fixedPeriod;
    if (system.hasFormula) {
        double t = PowerOfSingle(H, system.e) * system.c;
        if (system.timesInfill) t = t * code.infill.F;
        T = Single(t);
        if (steps != nullptr) {
            Step step{StepKind::EmpiricalPeriod,
                      "",
                      system.timesInfill ? "{c} × {H}^{e} × {F}" : "{c} × {H}^{e}",
                      {{"c", system.c, Precision::Double},
                       {"H", H, Precision::Single, shown::kHeight, "m"},
                       {"e", system.e, Precision::Double}},
                      PeriodTerm(first, T)};
            if (system.timesInfill)
                step.operands.push_back({"F", code.infill.F, Precision::Single});
            steps->push_back(std::move(step));
        }
    } else if (steps != nullptr) {
        steps->push_back({StepKind::FixedPeriod, "", "", {}, PeriodTerm(first, T)});
    }
    if (increased) {
        const float before = T;
        T = Single(T * kPeriodIncreaseFactor);
        if (steps != nullptr) {
            steps->push_back({StepKind::IncreasedPeriod,
                              "",
                              "1.25 × {T1}",
                              {PeriodTerm("T1", before)},
                              PeriodTerm("T", T)});
        }
    }
    return T;
}

// K = 0.5 T + 0.75, held between 1 (T < 0.5 s) and 2 (T > 2.5 s); the formula itself
// gives 1 and 2 at the ends, so K is continuous. K is a result of this calculation like
// T, B, C and V, so it is rounded to single like them. The storey distribution computes
// the same line as DistributionExponentAsDouble, limiting the period instead of K and
// keeping K in double, because there K is only the power the storey elevations are
// raised to: between 0.5 s and 2.5 s the two differ by this rounding, outside they agree.
float DistributionExponentAsSingle(float T, Steps* steps) {
    float K = Single(T * 0.5 + 0.75);
    std::string_view condition = "0.5 ≤ {T} ≤ 2.5";
    std::string_view formula = "0.5 × {T} + 0.75";
    if (T < 0.5f) {
        K = 1.0f;
        condition = "{T} < 0.5";
        formula = "1";
    }
    if (T > 2.5f) {
        K = 2.0f;
        condition = "{T} > 2.5";
        formula = "2";
    }
    if (steps != nullptr) {
        steps->push_back({StepKind::DistributionExponent,
                          condition,
                          formula,
                          {PeriodTerm("T", T)},
                          {"K", K, Precision::Single, shown::kExponent}});
    }
    return K;
}

// C = A·B·I / Ru, never below Cmin (LowerBoundOfC).
void DescribeCoefficient(const CodeValues& code, const CoefficientResult& r, float formulaC,
                         Steps* steps) {
    if (steps == nullptr) return;
    const Term A{"A", code.A, Precision::Single};
    const Term I{"I", code.I, Precision::Single};
    const Term C{"C", formulaC, Precision::Single, shown::kCoefficient};
    const Term Cmin{"Cmin", r.Cmin, Precision::Double, shown::kCoefficient};
    steps->push_back({StepKind::SeismicCoefficient,
                      "",
                      "{A} × {B} × {I} / {Ru}",
                      {A,
                       {"B", r.B, Precision::Single, shown::kReflection},
                       I,
                       {"Ru", code.system.Ru, Precision::Single}},
                      C});
    steps->push_back({StepKind::LowerBound, "", LowerBoundFormula(), {A, I}, Cmin});
    const bool bounded = formulaC < r.Cmin;
    steps->push_back({StepKind::GoverningCoefficient,
                      bounded ? "{C} < {Cmin}" : "{C} ≥ {Cmin}",
                      "max({C}, {Cmin})",
                      {C, Cmin},
                      {"C", r.C, Precision::Single, shown::kCoefficient}});
}

// Everything that follows once the period is known; shared by both calculations.
Outcome<CoefficientResult> CoefficientsForPeriod(float T, float W, const CodeValues& code,
                                                 Steps* steps) {
    if (!IsFinite(T)) return Refusal::ResultOutOfRange;
    const Outcome<DesignSpectrum> spectrum = ComputeDesignSpectrum(T, code.soil, code.level, steps);
    if (!spectrum) return spectrum.refusal();

    CoefficientResult r{};
    r.T = T;
    r.B1 = spectrum->B1;
    r.N = spectrum->N;
    r.B = spectrum->B;
    const float formulaC = DesignAcceleration(r.B, code.A, code.I, code.system.Ru);
    r.C = formulaC;
    r.Cmin = LowerBoundOfC(code.A, code.I);
    if (r.C < r.Cmin) r.C = Single(r.Cmin);
    DescribeCoefficient(code, r, formulaC, steps);
    r.V = Single(static_cast<double>(W) * r.C);
    if (steps != nullptr) {
        steps->push_back({StepKind::BaseShear,
                          "",
                          "{C} × {W}",
                          {{"C", r.C, Precision::Single, shown::kCoefficient},
                           {"W", W, Precision::Single, kUnrounded, "ton"}},
                          {"V", r.V, Precision::Single, shown::kBaseShear, "ton"}});
    }
    r.K = DistributionExponentAsSingle(T, steps);
    r.Ru = code.system.Ru;
    r.Omega0 = code.system.Omega0;
    r.Cd = code.system.Cd;
    r.Hmax = code.system.Hmax;
    if (!AllFinite(r.C, r.V, r.K)) return Refusal::ResultOutOfRange;
    return r;
}

Outcome<CoefficientResult> Empirical(const EmpiricalInputs& in, const CodeValues& code,
                                     Steps* steps) {
    if (code.period.hasFormula && !(in.H > 0.0f)) return Refusal::NonPositiveHeight;
    return CoefficientsForPeriod(EmpiricalPeriod(in.H, code, steps), in.W, code, steps);
}

CodeValues EmpiricalCodeValues(const EmpiricalInputs& in) {
    CodeValues code = LookUp(in.zone, in.soil, in.importance, in.lateralSystem, in.hazardLevel);
    code.period = PeriodSystem.lookup(in.periodSystem);
    code.infill = InfillRestraint.lookup(in.infill);
    code.increase = PeriodIncrease.lookup(in.increase);
    return code;
}

Outcome<CoefficientResult> Analytical(const AnalyticalInputs& in, const CodeValues& code,
                                      Steps* steps) {
    if (!(in.T > 0.0f)) return Refusal::NonPositivePeriod;
    return CoefficientsForPeriod(in.T, in.W, code, steps);
}

CodeValues AnalyticalCodeValues(const AnalyticalInputs& in) {
    return LookUp(in.zone, in.soil, in.importance, in.lateralSystem, in.hazardLevel);
}

Outcome<ExplainedCoefficients> Explained(const Outcome<CoefficientResult>& result,
                                         const CodeValues& code, Steps steps) {
    if (!result) return result.refusal();
    return ExplainedCoefficients{*result, code, std::move(steps)};
}

}  // namespace

double LowerBoundOfC(float A, float I) {
    return (A * kLowerBoundShare) * I;
}

Outcome<CoefficientResult> ComputeEmpiricalCoefficients(const EmpiricalInputs& in) {
    return Empirical(in, EmpiricalCodeValues(in), nullptr);
}

Outcome<CoefficientResult> ComputeAnalyticalCoefficients(const AnalyticalInputs& in) {
    return Analytical(in, AnalyticalCodeValues(in), nullptr);
}

Outcome<ExplainedCoefficients> ExplainEmpiricalCoefficients(const EmpiricalInputs& in) {
    const CodeValues code = EmpiricalCodeValues(in);
    Steps steps;
    const Outcome<CoefficientResult> result = Empirical(in, code, &steps);
    return Explained(result, code, std::move(steps));
}

Outcome<ExplainedCoefficients> ExplainAnalyticalCoefficients(const AnalyticalInputs& in) {
    const CodeValues code = AnalyticalCodeValues(in);
    Steps steps;
    const Outcome<CoefficientResult> result = Analytical(in, code, &steps);
    return Explained(result, code, std::move(steps));
}

}  // namespace seismic
