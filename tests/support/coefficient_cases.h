// Buildings the tests of the coefficients, of their steps and of their printed sheets
// share: each one a case the code's arithmetic treats its own way.
#pragma once

#include "coefficients.h"
#include "lateral_systems.h"

namespace testing_cases {

// No row chosen in any list: the tables' values for no row.
inline constexpr seismic::EmpiricalInputs kWindowDefaults{.H = 20.0f, .W = 2500.0f};
inline const seismic::EmpiricalInputs kSpecialSteelMomentFrame{
    .H = 20.0f,
    .W = 2500.0f,
    .infill = 0,
    .zone = 0,
    .soil = 1,
    .importance = 2,
    .periodSystem = 0,
    .lateralSystem = lateral::kSpecialSteelMomentFrame,
    .increase = 0,
    .hazardLevel = 0};
// 0.05 * 16^0.75 = 0.4, and 1.25 times that is Ts = 0.5.
inline const seismic::EmpiricalInputs kIncreasedPeriodOnTs{
    .H = 16.0f,
    .W = 1000.0f,
    .zone = 2,
    .soil = 1,
    .importance = 2,
    .periodSystem = 3,
    .lateralSystem = lateral::kOrdinarySteelConcentricBraces,
    .increase = 1,
    .hazardLevel = 1};
inline const seismic::EmpiricalInputs kTallBuilding{
    .H = 200.0f,
    .W = 20000.0f,
    .infill = 1,
    .zone = 0,
    .soil = 0,
    .importance = 2,
    .periodSystem = 1,
    .lateralSystem = lateral::kSpecialConcreteMomentFrame,
    .hazardLevel = 0};
inline const seismic::EmpiricalInputs kCantilever{.H = 6.0f,
                                                  .W = 300.0f,
                                                  .zone = 0,
                                                  .soil = 0,
                                                  .importance = 2,
                                                  .periodSystem = 3,
                                                  .lateralSystem = lateral::kCantilever};

// The analytical period on the descending branch, where the lower bound governs.
inline const seismic::AnalyticalInputs kAnalyticalLowerBound{
    .T = 4.5f,
    .W = 3000.0f,
    .zone = 3,
    .soil = 0,
    .importance = 3,
    .lateralSystem = lateral::kSpecialConcreteMomentFrame,
    .hazardLevel = 1};

}  // namespace testing_cases
