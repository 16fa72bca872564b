#include "portable_pow.h"

#include <array>
#include <cmath>
#include <limits>

#include "double_double.h"

namespace seismic {

namespace {

constexpr DoubleDouble kLn2{0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56};

// ---- The series: slow, about 100 correct bits, used to build the tables and when the
// ---- quick power cannot tell which way to round.

constexpr int kLogTerms = 24;
constexpr int kExpTerms = 16;

// 1/(2n + 1) for the logarithm's series and 1/k for the exponential's Horner scheme.
struct Reciprocals {
    std::array<DoubleDouble, kLogTerms + 1> oddNumbers;
    std::array<DoubleDouble, kExpTerms + 1> counting;
};
const Reciprocals& SeriesReciprocals() {
    static const Reciprocals reciprocals = [] {
        Reciprocals r{};
        for (int n = 0; n <= kLogTerms; ++n) {
            r.oddNumbers[n] = Divide({1.0, 0.0}, {2.0 * n + 1.0, 0.0});
        }
        for (int k = 1; k <= kExpTerms; ++k) {
            r.counting[k] = Divide({1.0, 0.0}, {static_cast<double>(k), 0.0});
        }
        return r;
    }();
    return reciprocals;
}

// ln x for a finite x > 0: x = m 2^k with m in [sqrt(1/2), sqrt(2)), and
// ln m = 2 atanh(s) = 2 (s + s^3/3 + s^5/5 + ...) with s = (m - 1) / (m + 1), |s| < 0.172;
// 24 terms leave less than 1e-36.
DoubleDouble SeriesLog(double x) {
    const Reciprocals& reciprocals = SeriesReciprocals();
    int k = 0;
    double m = std::frexp(x, &k);  // exact: m in [0.5, 1)
    if (m < 0.70710678118654752) {
        m *= 2.0;
        k -= 1;
    }
    const DoubleDouble s = Divide({m - 1.0, 0.0}, TwoSum(m, 1.0));  // m - 1 is exact
    const DoubleDouble s2 = Multiply(s, s);
    DoubleDouble series = reciprocals.oddNumbers[kLogTerms];
    for (int n = kLogTerms - 1; n >= 0; --n) {
        series = Add(Multiply(series, s2), reciprocals.oddNumbers[n]);
    }
    const DoubleDouble lnM = ScaleExactly(Multiply(s, series), 2.0);
    return Add(Multiply(kLn2, {static_cast<double>(k), 0.0}), lnM);
}

// e^r for |r| < 1: the Taylor series on r / 256 (16 terms leave less than 1e-40),
// squared 8 times.
DoubleDouble SeriesExp(DoubleDouble r) {
    const Reciprocals& reciprocals = SeriesReciprocals();
    r = ScaleExactly(r, 1.0 / 256);
    DoubleDouble e{1.0, 0.0};
    for (int k = kExpTerms; k >= 1; --k) {
        e = Add({1.0, 0.0}, Multiply(Multiply(e, r), reciprocals.counting[k]));
    }
    for (int i = 0; i < 8; ++i) e = Multiply(e, e);
    return e;
}

// |x|^y for a finite x != 0 by the series; |y ln|x|| must stay below 709.
double SeriesPow(double x, double y) {
    const DoubleDouble t = Multiply(SeriesLog(std::fabs(x)), {y, 0.0});
    const double n = std::floor(t.hi / kLn2.hi + 0.5);  // t = n ln2 + r, |r| <= ln2 / 2
    const DoubleDouble r = Add(t, Multiply(kLn2, {-n, 0.0}));
    return std::ldexp(SeriesExp(r).hi, static_cast<int>(n));
}

// ---- The quick power: table-driven, about 76 correct bits, with a test that the one
// ---- rounding at the end cannot go the wrong way.

// ln x = k ln2 - ln c + ln(1 + r), where x = m 2^k with m in [1, 2), m falls in one of
// 128 intervals, c is near 1/m for that interval and r = m c - 1, |r| < 2^-8.
// e^t = 2^k 2^(j/128) e^r, where t = (128 k + j) ln2/128 + r, |r| <= ln2/256.
constexpr int kIntervals = 128;
struct PowTables {
    std::array<double, kIntervals> inverse;                // c
    std::array<DoubleDouble, kIntervals> minusLogInverse;  // -ln c
    std::array<DoubleDouble, kIntervals> powersOfTwo;      // 2^(j/128)
};
const PowTables& Tables() {
    static const PowTables tables = [] {
        PowTables t{};
        for (int i = 0; i < kIntervals; ++i) {
            t.inverse[i] = 1.0 / (1.0 + (i + 0.5) / kIntervals);
            t.minusLogInverse[i] = ScaleExactly(SeriesLog(t.inverse[i]), -1.0);
            t.powersOfTwo[i] =
                SeriesExp(Multiply(kLn2, {static_cast<double>(i) / kIntervals, 0.0}));
        }
        return t;
    }();
    return tables;
}

// Bounds on the quick power's errors, with a wide margin over what its truncated series
// and roundings leave (about 2^-76 absolutely in ln x, 2^-78 relatively in e^t).
constexpr double kLogError = 0x1p-72;
constexpr double kExpError = 0x1p-72;

// The coefficients of the series' tails: (-1)^(n+1)/n for ln(1 + r), n = 3 ... 10,
// and 1/n! for e^r, n = 3 ... 8.
constexpr std::array<double, 8> kLogTail{1.0 / 3, -1.0 / 4, 1.0 / 5, -1.0 / 6,
                                         1.0 / 7, -1.0 / 8, 1.0 / 9, -1.0 / 10};
constexpr std::array<double, 6> kExpTail{1.0 / 6,   1.0 / 24,   1.0 / 120,
                                         1.0 / 720, 1.0 / 5040, 1.0 / 40320};

// c[0] q^3 + c[1] q^4 + ..., by Horner's scheme in plain double.
template <std::size_t N>
double SeriesTail(const std::array<double, N>& c, double q) {
    double sum = 0.0;
    for (auto coefficient = c.rbegin(); coefficient != c.rend(); ++coefficient) {
        sum = sum * q + *coefficient;
    }
    return sum * (q * q * q);
}

// ln x for a finite x > 0, to about 2^-76 absolutely.
DoubleDouble QuickLog(double x, const PowTables& tables) {
    int k = 0;
    const double m = 2.0 * std::frexp(x, &k);  // exact: m in [1, 2)
    const int i = static_cast<int>((m - 1.0) * kIntervals);
    // r = m c - 1 exactly: the product's leading part is within 2^-8 of 1, so the
    // subtraction is exact and the product's rounding error joins r's low part.
    const DoubleDouble product = TwoProduct(m, tables.inverse[i]);
    const DoubleDouble r = TwoSum(product.hi - 1.0, product.lo);
    // ln(1 + r) = r - r^2/2 + r^3/3 - ... + r^10/10 (the next term is below 2^-83); from
    // r^3 on the terms are summed in plain double on r's leading part.
    const double tail = SeriesTail(kLogTail, r.hi);
    const DoubleDouble square = Multiply(r, r);
    const DoubleDouble log1p = Add(Add(r, ScaleExactly(square, -0.5)), {tail, 0.0});
    const DoubleDouble exponentPart = Multiply(kLn2, {static_cast<double>(k - 1), 0.0});
    return Add(Add(exponentPart, tables.minusLogInverse[i]), log1p);
}

// e^t for |t.hi| < 700, to a relative 2^-78: the value returned times 2^powerOfTwo.
DoubleDouble QuickExp(DoubleDouble t, int& powerOfTwo, const PowTables& tables) {
    const double n = std::floor(t.hi * (kIntervals / kLn2.hi) + 0.5);
    const DoubleDouble step = ScaleExactly(kLn2, 1.0 / kIntervals);
    const DoubleDouble r = Add(t, Multiply(step, {-n, 0.0}));
    // e^r = 1 + r + r^2/2 + r^3/6 + ... + r^8/8! (the next term is below 2^-85); from
    // r^3 on in plain double.
    const double tail = SeriesTail(kExpTail, r.hi);
    const DoubleDouble square = Multiply(r, r);
    const DoubleDouble expR = Add(Add({1.0, 0.0}, r), Add(ScaleExactly(square, 0.5), {tail, 0.0}));
    const int whole = static_cast<int>(n);
    const int j = ((whole % kIntervals) + kIntervals) % kIntervals;
    powerOfTwo = (whole - j) / kIntervals;
    return Multiply(tables.powersOfTwo[j], expR);
}

bool IsOddInteger(double y) {
    return std::fabs(y) < 0x1p53 && std::floor(y) == y && std::fmod(y, 2.0) != 0.0;
}

}  // namespace

double PortablePow(double x, double y) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    if (y == 0.0 || x == 1.0) return 1.0;
    if (std::isnan(x) || std::isnan(y)) return std::numeric_limits<double>::quiet_NaN();
    const bool negativeResult = std::signbit(x) && IsOddInteger(y);
    const double sign = negativeResult ? -1.0 : 1.0;
    if (std::isinf(y)) {
        const double size = std::fabs(x);
        if (size == 1.0) return 1.0;
        return (size > 1.0) == (y > 0.0) ? kInfinity : 0.0;
    }
    if (x == 0.0 || std::isinf(x)) {
        const bool large = (x != 0.0) == (y > 0.0);
        return sign * (large ? kInfinity : 0.0);
    }
    if (x < 0.0 && std::floor(y) != y) return std::numeric_limits<double>::quiet_NaN();

    const PowTables& tables = Tables();
    const DoubleDouble t = Multiply(QuickLog(std::fabs(x), tables), {y, 0.0});
    if (t.hi > 710.0) return sign * kInfinity;
    if (t.hi < -746.0) return sign * 0.0;
    if (std::fabs(t.hi) < 700.0) {
        int powerOfTwo = 0;
        const DoubleDouble power = QuickExp(t, powerOfTwo, tables);
        // The exact power lies within the error bound of hi + lo; when rounding both
        // ends of that interval gives hi, hi is the correctly rounded power.
        const double error = (kExpError + std::fabs(y) * kLogError) * power.hi;
        if (power.hi + (power.lo + error) == power.hi &&
            power.hi + (power.lo - error) == power.hi) {
            return sign * std::ldexp(power.hi, powerOfTwo);
        }
    }
    return sign * SeriesPow(x, y);
}

}  // namespace seismic
