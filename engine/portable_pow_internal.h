// The parts of PortablePow that its tests reach: each of its three ways of computing the
// power on its own, and the fast power's tables with the functions that generated them.
#pragma once

#include <array>
#include <optional>

#include "double_double.h"

namespace seismic::pow_internal {

// The ways of computing the power, quickest first. Each answers only when it can tell
// the correctly rounded result; otherwise the next one is asked. The series always
// answers.
enum class Path { Fast, Quick, Series };

// x^y with the special cases of std::pow, asking `first` and then the ways after it.
// PortablePow(x, y) is PowerFrom(Path::Fast, x, y).
double PowerFrom(Path first, double x, double y);

// The fast power alone: x^y correctly rounded, or nothing when x is not a positive normal
// number, |y| >= 64, |y ln x| >= 700, or the result lies too near a rounding boundary.
std::optional<double> FastPower(double x, double y);

// A row of the fast logarithm's table: c, a number of 12 significant bits near 1/z for
// the z of one interval, and -ln c = minusLogHigh + minusLogLow with minusLogHigh a
// multiple of 2^-42.
struct LogTableRow {
    double c;
    double minusLogHigh;
    double minusLogLow;
};
// A row of the fast exponential's table: 2^(j/128) = high + middle + low, with high a
// multiple of 2^-17 (18 significant bits) and middle + low the rest as a double-double.
struct Exp2TableRow {
    double high;
    double middle;
    double low;
};
constexpr int kFastIntervals = 128;

const std::array<LogTableRow, kFastIntervals>& FastLogTable();
const std::array<Exp2TableRow, kFastIntervals>& FastExp2Table();

// The rows as computed by the series; the tables hold these bits.
LogTableRow MakeLogTableRow(int i);
Exp2TableRow MakeExp2TableRow(int j);

}  // namespace seismic::pow_internal
