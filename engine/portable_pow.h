// x raised to the power y, the same bits on every system.
//
// std::pow comes from the system's maths library, and the libraries differ: MinGW-w64's
// pow and glibc's disagree in the last bit for about one argument pair in 400, periods
// and storey forces included. PortablePow uses only additions, multiplications and
// divisions, which IEEE 754 rounds the same everywhere (the engine is compiled without
// fused multiply-adds): ln x and e^t are carried in double-double arithmetic, about 100
// significant bits, and rounded once at the end.
//
// Correctly rounded where the engine raises: a base that is a single (24 significant
// bits) and an exponent from 0.5 to 2. There no power is an exact tie between two
// doubles (x^(p/q) exact has at most 2 × 24 bits, fewer than a tie's 54), none is
// subnormal, and the tests find no wrong result among millions of such pairs, every
// single from 1 to 256 among them, where glibc's own pow is off by just over half an ulp
// about once in 1300. Outside that domain PortablePow gives the same bits everywhere but
// is not always correctly rounded: an exact tie (0x1.428fe05620000p+3 ^ 1.5) or a power
// within about 2^-105 of one (0x1.fffffffffffffp-1 ^ 0.5) may round the wrong way, and
// a subnormal result is rounded twice. The engine calls PowerOfSingle, which keeps to
// the domain. A fast table-driven power in plain doubles and a few exact sums and
// products (about 70 correct bits, with a proven error bound) answers first for positive
// bases; where it cannot tell which way to round (about one call in 40,000 for the
// engine's arguments) a quick power with about 76 correct bits is asked, and the series
// is summed only when that too lies near a rounding boundary. The special cases (zeros,
// infinities, NaN, negative bases) are those of std::pow.
#pragma once

#include <limits>

namespace seismic {

double PortablePow(double x, double y);

// The exponents PowerOfSingle takes: the period formulas' 0.75 and 0.9 and the storey
// distribution's K between 1 and 2 lie within them.
inline constexpr double kLowestSingleExponent = 0.5;
inline constexpr double kHighestSingleExponent = 2.0;

// x^y, correctly rounded, for a single x of 0 or above and y from 0.5 to 2; outside
// that domain, where the rounding is not assured, NaN, which every calculation refuses
// as a result out of range. Inline, so that a build with another PortablePow (the
// benchmarks' yardstick, bench/system_pow.cpp) keeps the same domain.
inline double PowerOfSingle(float x, double y) {
    if (!(x >= 0.0f) || !(y >= kLowestSingleExponent && y <= kHighestSingleExponent)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return PortablePow(x, y);
}

}  // namespace seismic
