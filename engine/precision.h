// Rounding to single precision, as the code's arithmetic prescribes: every step runs
// in double and only the values the formulas mark as single are rounded to float.
#pragma once

#include <cmath>

namespace seismic {

inline float Single(double value) {
    return static_cast<float>(value);
}

inline bool IsFinite(float value) {
    return std::isfinite(value);
}
inline bool IsFinite(double value) {
    return std::isfinite(value);
}

template <class... Values>
bool AllFinite(Values... values) {
    return (IsFinite(values) && ...);
}

}  // namespace seismic
