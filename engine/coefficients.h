// The seismic coefficients of a building: from its period, the reflection factor B,
// the seismic coefficient C with its lower bound, the base shear V, the exponent K
// of the vertical force distribution and the factors of its lateral system.
#pragma once

#include "calculation_steps.h"
#include "code_tables.h"
#include "outcome.h"

namespace seismic {

// List choices are 0-based row positions, -1 for no row.
struct EmpiricalInputs {
    float H;  // building height, m
    float W;  // building weight, ton
    int infill = -1;
    int zone = -1;
    int soil = -1;
    int importance = -1;
    int periodSystem = -1;
    int lateralSystem = -1;
    int increase = -1;
    int hazardLevel = -1;
};

struct AnalyticalInputs {
    float T;  // period from a structural analysis, s
    float W;  // building weight, ton
    int zone = -1;
    int soil = -1;
    int importance = -1;
    int lateralSystem = -1;
    int hazardLevel = -1;
};

struct CoefficientResult {
    float T;      // period used for B and K, s
    double B1;    // spectrum shape factor
    double N;     // spectrum correction factor
    float B;      // reflection factor
    float C;      // seismic coefficient, never below Cmin
    double Cmin;  // lower bound of C (LowerBoundOfC)
    float V;      // base shear, ton
    float K;      // exponent of the vertical distribution
    float Ru;
    float Omega0;
    float Cd;
    float Hmax;  // m
};

// The lower bound of the seismic coefficient C for a zone's A and an importance
// factor I: 0.12 · A · I, in double precision.
double LowerBoundOfC(float A, float I);

// What the chosen rows stood for: the values the calculation looked up, the tables'
// values for no row included.
struct CodeValues {
    float A;
    float I;
    SpectrumParameters soil;
    HazardLevelValues level;
    LateralSystemValues system;
    // The empirical period's rows; the analytical calculation leaves them as the
    // tables give them for no row and uses none of them.
    PeriodSystemValues period;
    InfillValues infill;
    PeriodIncreaseValues increase;
};

// A calculation's results with its account: the code values and every step.
struct ExplainedCoefficients {
    CoefficientResult result;
    CodeValues code;
    Steps steps;
};

// T from the code's empirical formula (with the infill factor and the optional
// 25 percent increase), then the coefficients. Refused for H <= 0 when a building
// type is chosen, and when a result leaves the single range.
Outcome<CoefficientResult> ComputeEmpiricalCoefficients(const EmpiricalInputs& in);

// The same coefficients from a period typed as the analysis gave it. Refused for
// T <= 0 and when a result leaves the single range.
Outcome<CoefficientResult> ComputeAnalyticalCoefficients(const AnalyticalInputs& in);

// The same calculations with their account, for the calculation sheet: the results
// are those of the calls above, bit for bit.
Outcome<ExplainedCoefficients> ExplainEmpiricalCoefficients(const EmpiricalInputs& in);
Outcome<ExplainedCoefficients> ExplainAnalyticalCoefficients(const AnalyticalInputs& in);

}  // namespace seismic
