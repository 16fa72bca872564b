// x raised to the power y, the same bits on every system.
//
// std::pow comes from the system's maths library, and the libraries differ: MinGW-w64's
// pow and glibc's disagree in the last bit for about one argument pair in 400, periods
// and storey forces included. PortablePow uses only additions, multiplications and
// divisions, which IEEE 754 rounds the same everywhere (the engine is compiled without
// fused multiply-adds): ln x and e^t are carried in double-double arithmetic, about 100
// significant bits, so the one rounding at the end gives the correctly rounded power
// for all but astronomically rare arguments, and agrees with glibc's pow wherever that
// is correctly rounded too. The special cases (zeros, infinities, NaN, negative bases)
// are those of std::pow.
#pragma once

namespace seismic {

double PortablePow(double x, double y);

}  // namespace seismic
