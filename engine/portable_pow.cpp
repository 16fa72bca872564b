#include "portable_pow.h"

#include <array>
#include <cmath>
#include <limits>

namespace seismic {

namespace {

// A value hi + lo with |lo| at most half an ulp of hi.
struct DoubleDouble {
    double hi;
    double lo;
};

// The exact sum and product of two doubles as double-doubles (Knuth, Dekker).
DoubleDouble TwoSum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}
DoubleDouble FastTwoSum(double a, double b) {  // |a| >= |b|
    const double s = a + b;
    return {s, b - (s - a)};
}
DoubleDouble Split(double a) {
    const double c = 134217729.0 * a;  // 2^27 + 1
    const double hi = c - (c - a);
    return {hi, a - hi};
}
DoubleDouble TwoProduct(double a, double b) {
    const double p = a * b;
    const DoubleDouble x = Split(a);
    const DoubleDouble y = Split(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

DoubleDouble Add(DoubleDouble a, DoubleDouble b) {
    DoubleDouble s = TwoSum(a.hi, b.hi);
    const DoubleDouble t = TwoSum(a.lo, b.lo);
    s = FastTwoSum(s.hi, s.lo + t.hi);
    return FastTwoSum(s.hi, s.lo + t.lo);
}
DoubleDouble Multiply(DoubleDouble a, DoubleDouble b) {
    const DoubleDouble p = TwoProduct(a.hi, b.hi);
    return FastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}
DoubleDouble Divide(DoubleDouble a, DoubleDouble b) {
    const double q1 = a.hi / b.hi;
    DoubleDouble r = Add(a, Multiply(b, {-q1, 0.0}));
    const double q2 = r.hi / b.hi;
    r = Add(r, Multiply(b, {-q2, 0.0}));
    const double q3 = r.hi / b.hi;
    return Add(FastTwoSum(q1, q2), {q3, 0.0});
}

constexpr DoubleDouble kLn2{0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56};

// ln x for a finite x > 0: x = m 2^k with m in [sqrt(1/2), sqrt(2)), and
// ln m = 2 atanh(s) = 2 (s + s^3/3 + s^5/5 + ...) with s = (m - 1) / (m + 1), |s| < 0.172;
// 24 terms leave less than 1e-36.
DoubleDouble Log(double x) {
    int k = 0;
    double m = std::frexp(x, &k);  // exact: m in [0.5, 1)
    if (m < 0.70710678118654752) {
        m *= 2.0;
        k -= 1;
    }
    const DoubleDouble s = Divide({m - 1.0, 0.0}, TwoSum(m, 1.0));  // m - 1 is exact
    const DoubleDouble s2 = Multiply(s, s);
    constexpr int kTerms = 24;
    DoubleDouble series = Divide({1.0, 0.0}, {2.0 * kTerms + 1.0, 0.0});
    for (int n = kTerms - 1; n >= 0; --n) {
        series = Add(Multiply(series, s2), Divide({1.0, 0.0}, {2.0 * n + 1.0, 0.0}));
    }
    const DoubleDouble lnM = Multiply(Multiply(s, series), {2.0, 0.0});
    return Add(Multiply(kLn2, {static_cast<double>(k), 0.0}), lnM);
}

// e^t for |t.hi| < 746: t = n ln2 + r with |r| <= ln2 / 2, e^r from its Taylor series
// on r / 256 (16 terms leave less than 1e-40), squared 8 times, then scaled by 2^n.
double Exp(DoubleDouble t) {
    const double n = std::floor(t.hi / kLn2.hi + 0.5);
    DoubleDouble r = Add(t, Multiply(kLn2, {-n, 0.0}));
    r = {r.hi / 256.0, r.lo / 256.0};  // exact
    constexpr int kTerms = 16;
    DoubleDouble e{1.0, 0.0};
    for (int k = kTerms; k >= 1; --k) {
        e = Add({1.0, 0.0}, Divide(Multiply(e, r), {static_cast<double>(k), 0.0}));
    }
    for (int i = 0; i < 8; ++i) e = Multiply(e, e);
    return std::ldexp(e.hi, static_cast<int>(n));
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

    const DoubleDouble lnX = Log(std::fabs(x));
    const DoubleDouble t = Multiply(lnX, {y, 0.0});
    if (t.hi > 710.0) return sign * kInfinity;
    if (t.hi < -746.0) return sign * 0.0;
    return sign * Exp(t);
}

}  // namespace seismic
