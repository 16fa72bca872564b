// The yardstick of engine_bench: the system's pow in the place of the engine's
// PortablePow, to measure what the portable power costs a calculation. Built into a
// second engine library in place of engine/portable_pow.cpp (CMakeLists.txt here).
#include <cmath>

#include "portable_pow.h"

namespace seismic {

double PortablePow(double x, double y) {
    return std::pow(x, y);
}

}  // namespace seismic
