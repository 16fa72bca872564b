// x raised to the power y, the same bits on every system.
//
// std::pow comes from the system's maths library, and the libraries differ: MinGW-w64's
// pow and glibc's disagree in the last bit for about one argument pair in 400, periods
// and storey forces included. PortablePow uses only additions, multiplications and
// divisions, which IEEE 754 rounds the same everywhere (the engine is compiled without
// fused multiply-adds): ln x and e^t are carried in double-double arithmetic, about 100
// significant bits, so the one rounding at the end gives the correctly rounded power
// for all but astronomically rare arguments. glibc's own pow is off by just over half
// an ulp for about one engine argument pair in 1300; those results take the correctly
// rounded value. A fast table-driven power in plain doubles and a few exact sums and
// products (about 70 correct bits, with a proven error bound) answers first for positive
// bases; where it cannot tell which way to round (about one call in 40,000 for the
// engine's arguments) a quick power with about 76 correct bits is asked, and the series
// is summed only when that too lies near a rounding boundary. The special cases (zeros,
// infinities, NaN, negative bases) are those of std::pow.
#pragma once

namespace seismic {

double PortablePow(double x, double y);

}  // namespace seismic
