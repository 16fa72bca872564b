// The labels of the four factors of the chosen lateral system, as the coefficient
// windows name them and the printed reports read them: for Ru, Omega0, Cd and Hmax,
// the label of the factor's name and the label of its value.
#pragma once

#include <array>

namespace desktop {

struct FactorLabels {
    const char* name;
    const char* value;
};

inline constexpr std::array<FactorLabels, 4> kFactorLabels{{
    {"Label1(14)", "Label1(19)"},  // Ru
    {"Label1(15)", "Label1(22)"},  // Omega0
    {"Label1(16)", "Label1(21)"},  // Cd
    {"Label1(17)", "Label1(20)"},  // Hmax
}};

}  // namespace desktop
