// Double-double arithmetic: a value carried as hi + lo, about 106 significant bits, from
// IEEE additions and multiplications alone (Knuth's and Dekker's error-free sums and
// products), so that it rounds the same on every system built without fused
// multiply-adds. Everything is constexpr, so constants can be derived at compile time
// with the same roundings.
#pragma once

namespace seismic {

// A value hi + lo with |lo| at most half an ulp of hi.
struct DoubleDouble {
    double hi;
    double lo;
};

// The exact sum and product of two doubles.
constexpr DoubleDouble TwoSum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}
constexpr DoubleDouble FastTwoSum(double a, double b) {  // |a| >= |b|
    const double s = a + b;
    return {s, b - (s - a)};
}
constexpr DoubleDouble Split(double a) {
    const double c = 134217729.0 * a;  // 2^27 + 1
    const double hi = c - (c - a);
    return {hi, a - hi};
}
constexpr DoubleDouble TwoProduct(double a, double b) {
    const double p = a * b;
    const DoubleDouble x = Split(a);
    const DoubleDouble y = Split(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

// a times a power of two (or its negative), which is exact.
constexpr DoubleDouble ScaleExactly(DoubleDouble a, double powerOfTwo) {
    return {a.hi * powerOfTwo, a.lo * powerOfTwo};
}

constexpr DoubleDouble Add(DoubleDouble a, DoubleDouble b) {
    DoubleDouble s = TwoSum(a.hi, b.hi);
    const DoubleDouble t = TwoSum(a.lo, b.lo);
    s = FastTwoSum(s.hi, s.lo + t.hi);
    return FastTwoSum(s.hi, s.lo + t.lo);
}
constexpr DoubleDouble Multiply(DoubleDouble a, DoubleDouble b) {
    const DoubleDouble p = TwoProduct(a.hi, b.hi);
    return FastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}
constexpr DoubleDouble Divide(DoubleDouble a, DoubleDouble b) {
    const double q1 = a.hi / b.hi;
    DoubleDouble r = Add(a, Multiply(b, {-q1, 0.0}));
    const double q2 = r.hi / b.hi;
    r = Add(r, Multiply(b, {-q2, 0.0}));
    const double q3 = r.hi / b.hi;
    return Add(FastTwoSum(q1, q2), {q3, 0.0});
}

}  // namespace seismic
