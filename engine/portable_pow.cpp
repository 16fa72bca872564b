#include "portable_pow.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "double_double.h"
#include "portable_pow_internal.h"

namespace seismic {

using pow_internal::Exp2TableRow;
using pow_internal::kFastIntervals;
using pow_internal::LogTableRow;
using pow_internal::Path;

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

// ---- The fast power: plain doubles and a few exact sums and products, about 70 correct
// ---- bits, for a positive normal x; the quick power takes over where it cannot decide.
//
// ln x = k ln2 - ln c + ln(1 + r), where x = z 2^k with z in [0.705, 1.410), z falls in
// one of 128 intervals (equal steps of z's bit pattern), c is the interval's table value
// near 1/z and r = z c - 1. Then t = y ln x and x^y = e^t = 2^(n/128) e^s with
// t = n ln2/128 + s.
//
// No step needs a fused multiply-add: c has at most 12 significant bits and z is cut
// into zHigh (its leading 21 bits) and zLow (the other 32 at most), so zHigh c (33 bits)
// and zLow c (44 bits) are exact, zHigh c - 1 is exact (Sterbenz: zHigh c is within
// 2^-7.9 of 1), and r = rHigh + rLow exactly. rHigh is a multiple of 2^-32 below 2^-7.9,
// so it has at most 25 bits and rHigh^2 / 2 is exact too. ln2 and -ln c are split into a
// multiple of 2^-42 and a remainder, so k ln2High + (-ln c)High is exact (|k| <= 1024).

// The bit pattern at which the intervals start: 0x1.69p-1 = 0.705078125. 1 lies in the
// middle of interval 75, [1 - 2^-9, 1 + 2^-8), where c is 1 and -ln c is 0.
constexpr std::uint64_t kIntervalStart = 0x3fe6900000000000;
constexpr int kIndexShift = 52 - 7;  // the top 7 of z's 52 fraction bits pick the interval
constexpr int kIntervalOfOne =
    static_cast<int>((std::bit_cast<std::uint64_t>(1.0) - kIntervalStart) >> kIndexShift);

// v rounded to the nearest multiple of a power of two, |v / grid| < 2^51: adding and
// removing 1.5 * 2^52 rounds to an integer.
constexpr double RoundToMultiple(double v, double grid) {
    return (v / grid + 0x1.8p52 - 0x1.8p52) * grid;
}

constexpr double kLn2High = RoundToMultiple(kLn2.hi, 0x1p-42);            // 42 bits
constexpr double kLn2Low = (kLn2.hi - kLn2High) + kLn2.lo;                // |.| < 2^-43
constexpr double kStepHigh = RoundToMultiple(kLn2.hi / 128, 0x1p-42);     // ln2/128, 35 bits
constexpr double kStepLow = (kLn2.hi / 128 - kStepHigh) + kLn2.lo / 128;  // |.| < 2^-43
constexpr double kInverseStep = 128 / kLn2.hi;

// The tables, generated by MakeLogTableRow and MakeExp2TableRow below (the tests check
// every bit). c and -ln c as high + low for each interval of z:
constexpr std::array<LogTableRow, kFastIntervals> kFastLog{{
    {0x1.6a2p+0, -0x1.6322b01ee6p-2, -0x1.bfc1acfb0cffbp-46},
    {0x1.682p+0, -0x1.5d76dd9a78p-2, 0x1.cbf6c326244f5p-44},
    {0x1.662p+0, -0x1.57c2f53b05p-2, -0x1.0494c017c2a52p-45},
    {0x1.642p+0, -0x1.5206dfd186p-2, -0x1.c58cfd28f3cd8p-44},
    {0x1.624p+0, -0x1.4c9f09e153p-2, 0x1.e1dde70e02dep-45},
    {0x1.606p+0, -0x1.472fdbe4fdp-2, -0x1.f9364c53f821fp-45},
    {0x1.5e8p+0, -0x1.41b941cce1p-2, 0x1.0469013e43fc9p-44},
    {0x1.5cap+0, -0x1.3c3b2736b4p-2, 0x1.3e5d1e9d3ddf9p-47},
    {0x1.5acp+0, -0x1.36b5776bc1p-2, -0x1.169785a9c223fp-46},
    {0x1.58ep+0, -0x1.31281d5f11p-2, 0x1.6e10e6a8b7abcp-48},
    {0x1.572p+0, -0x1.2bf287cc41p-2, -0x1.b0f4f549d8ecfp-45},
    {0x1.556p+0, -0x1.26b620935p-2, -0x1.8f08bb3f17379p-44},
    {0x1.53ap+0, -0x1.2172d5c2acp-2, 0x1.115594223fc7p-44},
    {0x1.51ep+0, -0x1.1c2895218fp-2, -0x1.5ff09640395a7p-45},
    {0x1.502p+0, -0x1.16d74c2e8bp-2, 0x1.cd0784d2e5077p-45},
    {0x1.4e6p+0, -0x1.117ee81dfep-2, -0x1.30f778a2e8cbdp-44},
    {0x1.4cap+0, -0x1.0c1f55d88bp-2, 0x1.d7d9ef6c0426bp-44},
    {0x1.4bp+0, -0x1.071b85fcd6p-2, 0x1.bcb8ba3e01a11p-44},
    {0x1.496p+0, -0x1.021164a929p-2, -0x1.ba287f3b5dd98p-47},
    {0x1.47ap+0, -0x1.f939c4e72ep-3, 0x1.4c5fc35fe2798p-44},
    {0x1.46p+0, -0x1.ef0adcbdc6p-3, 0x1.b26b79c86af24p-45},
    {0x1.446p+0, -0x1.e4ceeda61ep-3, 0x1.2ccbe398170f7p-46},
    {0x1.42ep+0, -0x1.db50da24bep-3, 0x1.9bcb7d201aba8p-44},
    {0x1.414p+0, -0x1.d0fb7f2256p-3, 0x1.af52b20633b29p-47},
    {0x1.3fcp+0, -0x1.c765b9e4d6p-3, -0x1.1ab6b36976f6cp-44},
    {0x1.3e2p+0, -0x1.bcf6736f7ep-3, 0x1.271e894f591e4p-44},
    {0x1.3cap+0, -0x1.b34885022ep-3, -0x1.03ba859924374p-44},
    {0x1.3b2p+0, -0x1.a98ed238b8p-3, -0x1.126ffb47b9acp-48},
    {0x1.39ap+0, -0x1.9fc93e540ap-3, 0x1.e78b994e84c43p-46},
    {0x1.382p+0, -0x1.95f7ac2b3cp-3, 0x1.615d77a1ffe43p-44},
    {0x1.36ap+0, -0x1.8c19fe2982p-3, -0x1.5e01e0d7c912bp-49},
    {0x1.352p+0, -0x1.8230164c1ap-3, -0x1.98dd68a5d0b48p-46},
    {0x1.33ap+0, -0x1.7839d62024p-3, 0x1.55cc584009f24p-44},
    {0x1.324p+0, -0x1.6f0d28ae56p-3, -0x1.69737c93373dap-44},
    {0x1.30ep+0, -0x1.65d5e99cc4p-3, 0x1.dc4348e559bc8p-46},
    {0x1.2f6p+0, -0x1.5bbc05f14p-3, -0x1.21892c55da347p-45},
    {0x1.2ep+0, -0x1.526e5e3a1cp-3, 0x1.790ba37fc5238p-44},
    {0x1.2cap+0, -0x1.4915d832fcp-3, 0x1.53cee006bcf62p-44},
    {0x1.2b4p+0, -0x1.3fb25a5952p-3, -0x1.195be6b358ff7p-44},
    {0x1.29ep+0, -0x1.3643cad058p-3, -0x1.1e18f2132dfd5p-44},
    {0x1.288p+0, -0x1.2cca0f5f6p-3, 0x1.b5ef191aff12p-44},
    {0x1.274p+0, -0x1.2423113ba6p-3, 0x1.e3a0078ee9d9cp-44},
    {0x1.25ep+0, -0x1.1a93b7d43p-3, 0x1.3debbf4ec55f3p-44},
    {0x1.24ap+0, -0x1.11d8e5e29p-3, -0x1.1c6fa52eaa55bp-45},
    {0x1.234p+0, -0x1.08338affa2p-3, -0x1.0533cac823e27p-44},
    {0x1.22p+0, -0x1.fec9131dcp-4, 0x1.54555d1ae6607p-44},
    {0x1.20cp+0, -0x1.ed1794e838p-4, 0x1.fd143749d0484p-46},
    {0x1.1f8p+0, -0x1.db5270187cp-4, -0x1.9277856ae181fp-44},
    {0x1.1e2p+0, -0x1.c7af7a8474p-4, 0x1.289ae375f8578p-44},
    {0x1.1dp+0, -0x1.b78c82bb1p-4, 0x1.25ef7bc3987e7p-44},
    {0x1.1bcp+0, -0x1.a58b60c2b4p-4, 0x1.cdc735c5c9f2ap-44},
    {0x1.1a8p+0, -0x1.9375e55594p-4, -0x1.eddc37380c364p-44},
    {0x1.194p+0, -0x1.814be23f8cp-4, -0x1.b2381da82fdfdp-51},
    {0x1.182p+0, -0x1.70e12b325cp-4, -0x1.0530d95714cd1p-45},
    {0x1.16ep+0, -0x1.5e8fa4d858p-4, -0x1.1c6fce08d711p-44},
    {0x1.15cp+0, -0x1.4e01108a34p-4, -0x1.ae5cfdf2c5ae5p-44},
    {0x1.148p+0, -0x1.3b87598b1cp-4, 0x1.2241594aca313p-45},
    {0x1.136p+0, -0x1.2ad449eff4p-4, 0x1.cea3ae5f05b87p-44},
    {0x1.124p+0, -0x1.1a0fba1bf8p-4, -0x1.4a3fcc319d6dcp-45},
    {0x1.112p+0, -0x1.0939853a1cp-4, -0x1.91761e583dc8fp-45},
    {0x1.0fep+0, -0x1.ecdf0f87b8p-5, 0x1.e97bceb5803f8p-45},
    {0x1.0ecp+0, -0x1.cae72fb96p-5, 0x1.efabf2025b1bep-44},
    {0x1.0dcp+0, -0x1.ac9722171p-5, -0x1.f8d3ef013222cp-45},
    {0x1.0cap+0, -0x1.8a5a9cc618p-5, 0x1.9ae2900180e9ap-44},
    {0x1.0b8p+0, -0x1.67f94f0948p-5, -0x1.ecc1f3e7e4ed7p-44},
    {0x1.0a6p+0, -0x1.4572e981c8p-5, -0x1.6c7eaf9b37d75p-44},
    {0x1.096p+0, -0x1.26a32a86dp-5, -0x1.7b8f856a4077p-44},
    {0x1.084p+0, -0x1.03d5d85e7p-5, -0x1.f778960ed29cfp-44},
    {0x1.074p+0, -0x1.c98d18d01p-6, 0x1.bf6150589df0fp-45},
    {0x1.062p+0, -0x1.83624fba8p-6, -0x1.deb9c96b40046p-45},
    {0x1.052p+0, -0x1.44c28d451p-6, -0x1.98b0a50467942p-44},
    {0x1.042p+0, -0x1.05e547827p-6, 0x1.0dbde21f5e1f8p-44},
    {0x1.03p+0, -0x1.7dc475f82p-7, 0x1.eb1245b5da1f5p-44},
    {0x1.02p+0, -0x1.fe02a6b1p-8, -0x1.9e23f0dda40e4p-46},
    {0x1.01p+0, -0x1.ff00aa2bp-9, -0x1.0bc04a086b56ap-45},
    {0x1p+0, 0x0p+0, -0x0p+0},
    {0x1.fcp-1, 0x1.010157588p-7, 0x1.bce251998b506p-44},
    {0x1.f8p-1, 0x1.020565893p-6, 0x1.611d27c8e8417p-44},
    {0x1.f44p-1, 0x1.7c61b1cf6p-6, -0x1.08fc8f849a447p-45},
    {0x1.f08p-1, 0x1.f7a9b1678p-6, 0x1.42ad9271be7d7p-45},
    {0x1.eccp-1, 0x1.39f07ba0e8p-5, 0x1.eb129d642e577p-44},
    {0x1.e9p-1, 0x1.788595a358p-5, -0x1.08b0d083b3a4cp-46},
    {0x1.e58p-1, 0x1.b35dd9b588p-5, 0x1.d5674d6cf558ep-44},
    {0x1.e2p-1, 0x1.eea31c0068p-5, 0x1.c3dd83606d891p-44},
    {0x1.de4p-1, 0x1.174f76ab08p-4, 0x1.1710317ee2e48p-44},
    {0x1.dbp-1, 0x1.333d7f8184p-4, -0x1.692b6a81b8848p-49},
    {0x1.d78p-1, 0x1.518874226p-4, 0x1.30a1d96258b3ep-44},
    {0x1.d4p-1, 0x1.700d30aeacp-4, 0x1.c1e8da99ded32p-49},
    {0x1.d0cp-1, 0x1.8c985e9bap-4, -0x1.37c377e430036p-44},
    {0x1.cd8p-1, 0x1.a956d3ecacp-4, 0x1.e63794c02c4afp-44},
    {0x1.ca4p-1, 0x1.c6494a2e4p-4, 0x1.8a5e8ab20c4e6p-44},
    {0x1.c7p-1, 0x1.e3707ee304p-4, 0x1.0f684e6766abdp-45},
    {0x1.c4p-1, 0x1.fe89139dbcp-4, 0x1.56594d82f7a82p-44},
    {0x1.c1p-1, 0x1.0ce7ecdcccp-3, 0x1.4652dabff5447p-46},
    {0x1.bdcp-1, 0x1.1bc8af2144p-3, -0x1.2994d823555d4p-44},
    {0x1.bacp-1, 0x1.299d30c606p-3, 0x1.d4d0079dc08d9p-44},
    {0x1.b7cp-1, 0x1.3789c4c042p-3, -0x1.992c2eecb3868p-44},
    {0x1.b5p-1, 0x1.4462b9dc9cp-3, -0x1.84858a711b062p-44},
    {0x1.b2p-1, 0x1.527e5e4a1cp-3, -0x1.4e60b8d4b411dp-44},
    {0x1.af4p-1, 0x1.5f830a1a5cp-3, 0x1.5226898ffc1bcp-44},
    {0x1.ac4p-1, 0x1.6dcf0165f8p-3, 0x1.b95669a33e4c6p-46},
    {0x1.a98p-1, 0x1.7b00916516p-3, -0x1.ae75fcb067e57p-44},
    {0x1.a6cp-1, 0x1.884807ce56p-3, 0x1.c77cef4a8712cp-46},
    {0x1.a4p-1, 0x1.95a5adcf7p-3, 0x1.7f22858a0ff6fp-47},
    {0x1.a18p-1, 0x1.a1dfc40f1cp-3, -0x1.01e0f004f3781p-44},
    {0x1.9ecp-1, 0x1.af6895610ep-3, -0x1.148288bf7a937p-45},
    {0x1.9c4p-1, 0x1.bbca696b08p-3, -0x1.7fdd0ae06ceep-47},
    {0x1.998p-1, 0x1.c97f8079d4p-3, 0x1.3b161a8c6e6c5p-45},
    {0x1.97p-1, 0x1.d60a17f904p-3, -0x1.5d6e06fc20d39p-44},
    {0x1.948p-1, 0x1.e2a877a6b2p-3, 0x1.823817787081ap-44},
    {0x1.92p-1, 0x1.ef5ade4ddp-3, -0x1.a211565bb8e11p-51},
    {0x1.8f8p-1, 0x1.fc218be62p-3, 0x1.4bba46f1cf6ap-44},
    {0x1.8d4p-1, 0x1.03d95a1d67p-2, 0x1.a17880f236109p-44},
    {0x1.8acp-1, 0x1.0a504e97bbp-2, 0x1.03094e6690c44p-44},
    {0x1.888p-1, 0x1.102ac0a35dp-2, -0x1.f1fbddfdfd686p-45},
    {0x1.86p-1, 0x1.16b5ccbadp-2, -0x1.23299042d74bfp-44},
    {0x1.83cp-1, 0x1.1ca28c64bbp-2, -0x1.ac4f842f5566bp-46},
    {0x1.818p-1, 0x1.22981fbef8p-2, -0x1.a1421609580dap-44},
    {0x1.7f4p-1, 0x1.2896a13e08p-2, 0x1.a8ed027e16952p-44},
    {0x1.7dp-1, 0x1.2e9e2bce12p-2, 0x1.4300c128d1dc2p-45},
    {0x1.7acp-1, 0x1.34aedad5b1p-2, 0x1.a2aacf2be1fddp-44},
    {0x1.78cp-1, 0x1.3a1ac802f3p-2, 0x1.98ecf399abd8dp-44},
    {0x1.768p-1, 0x1.403d086ceap-2, 0x1.e6ef574487308p-44},
    {0x1.744p-1, 0x1.4668bf41fp-2, -0x1.9af1762c5a8f7p-44},
    {0x1.724p-1, 0x1.4becf95d98p-2, -0x1.bb33b20023a7p-44},
    {0x1.704p-1, 0x1.5178d9ab55p-2, 0x1.5c1530fe963b3p-44},
    {0x1.6ep-1, 0x1.57bf753c8dp-2, 0x1.fadedee5d40efp-46},
    {0x1.6cp-1, 0x1.5d5bddf596p-2, -0x1.a0b2a08a465dcp-47},
}};

// 2^(j/128) = high + middle + low:
constexpr std::array<Exp2TableRow, kFastIntervals> kFastExp2{{
    {0x1p+0, 0x0p+0, 0x0p+0},
    {0x1.0164p+0, -0x1.2b026665493dbp-19, 0x1.9ab8cda8p-74},
    {0x1.02c98p+0, 0x1.1f3bc0307737cp-19, -0x1.a9ad846cp-75},
    {0x1.04318p+0, -0x1.0bc8c03da1464p-19, 0x1.f3441ac48p-73},
    {0x1.059bp+0, 0x1.a62b0ae875cf9p-21, -0x1.5b8a4c17p-75},
    {0x1.07068p+0, 0x1.94eefb6ee36e2p-19, 0x1.d4ec2dcp-79},
    {0x1.08748p+0, -0x1.73c5321bfb9e5p-19, -0x1.b44d7b3p-77},
    {0x1.09e4p+0, -0x1.35390c7cbade2p-20, 0x1.8315f7bp-78},
    {0x1.0b558p+0, 0x1.b3e6243d8a62ep-22, 0x1.2b71823p-76},
    {0x1.0cc9p+0, 0x1.15b923fba03dcp-19, -0x1.f48ed86ep-73},
    {0x1.0e3fp+0, -0x1.e696172efefc6p-19, 0x1.727c56bcp-75},
    {0x1.0fb68p+0, -0x1.50012ce50dcdfp-20, -0x1.b889d797p-74},
    {0x1.113p+0, 0x1.d0125b50a4ebcp-20, -0x1.ca24da3p-77},
    {0x1.12acp+0, -0x1.1fc9e71a0236ap-19, -0x1.4b36caep-74},
    {0x1.14298p+0, 0x1.575496efd9a08p-19, 0x1.943b26bp-76},
    {0x1.15a98p+0, 0x1.914b1ca24901bp-21, -0x1.4611563ap-75},
    {0x1.172b8p+0, 0x1.e3ea8bd6e6fbep-23, 0x1.18a1d45p-77},
    {0x1.18af8p+0, 0x1.388c8de9bbbf7p-20, 0x1.73477ffp-77},
    {0x1.1a358p+0, 0x1.f5b7e5ba9e5b5p-19, -0x1.c25b4c3p-74},
    {0x1.1bbep+0, 0x1.0808b9a73563dp-21, -0x1.a977ac2p-77},
    {0x1.1d488p+0, -0x1.9d2e8cab0ff49p-21, 0x1.44c66ap-83},
    {0x1.1ed5p+0, 0x1.17e6c8e5c40dp-23, -0x1.3ddc02p-81},
    {0x1.20638p+0, 0x1.c431466b1dc77p-19, 0x1.6052a13fp-73},
    {0x1.21f48p+0, 0x1.917ddc962553p-20, -0x1.6b6b5adap-75},
    {0x1.23878p+0, 0x1.373ab11c3361p-19, -0x1.4938faa8p-74},
    {0x1.251dp+0, -0x1.b04d59c0ca7d5p-20, -0x1.2085855ap-74},
    {0x1.26b48p+0, -0x1.4d0ec1916d42dp-19, 0x1.cca074f6p-74},
    {0x1.284ep+0, -0x1.e0a9c7f6930eap-24, -0x1.87e1b92p-79},
    {0x1.29eap+0, -0x1.0570108f69ed1p-19, -0x1.d414bb1bp-73},
    {0x1.2b88p+0, -0x1.79293380110aep-23, 0x1.94e3e56p-78},
    {0x1.2d288p+0, -0x1.2c8dfe7a5ffb7p-19, -0x1.56497a6cp-75},
    {0x1.2ecbp+0, -0x1.5b0742a7b8d7cp-22, -0x1.7455ba48p-77},
    {0x1.307p+0, -0x1.f5ce48ead2173p-20, 0x1.6918c0f1p-74},
    {0x1.3217p+0, 0x1.f899b0626a73ap-21, -0x1.c79fec6cp-77},
    {0x1.33c08p+0, 0x1.64c82dfe99391p-21, -0x1.ef269afp-76},
    {0x1.356c8p+0, -0x1.5036b0079b5cfp-19, 0x1.a3b1babp-75},
    {0x1.371a8p+0, -0x1.918aac6ab1d75p-21, -0x1.7e85d89p-75},
    {0x1.38cbp+0, -0x1.92fa279a7a563p-20, -0x1.3c9904d4p-74},
    {0x1.3a7d8p+0, 0x1.9a72cffb750dep-19, 0x1.2533c13ap-73},
    {0x1.3c33p+0, -0x1.1e762b8dbdfffp-19, -0x1.bae954dp-77},
    {0x1.3dea8p+0, -0x1.b3edcbddca4bfp-20, 0x1.11f09f18p-75},
    {0x1.3fa48p+0, -0x1.7da9bff22fa04p-19, -0x1.fcab7ce5p-73},
    {0x1.41608p+0, 0x1.10fb9714fc219p-19, 0x1.6e3cf5c8p-74},
    {0x1.431f8p+0, -0x1.1357abb491c7ep-19, 0x1.0e5042ap-74},
    {0x1.44e08p+0, 0x1.818624b40c4dcp-22, -0x1.7ec426p-77},
    {0x1.46a4p+0, 0x1.ed1d005772513p-20, -0x1.74dbacp-77},
    {0x1.486ap+0, 0x1.5ae09e6809e0dp-19, 0x1.db482fb4p-75},
    {0x1.4a328p+0, 0x1.786be9ef3396cp-19, 0x1.79e8df2p-73},
    {0x1.4bfd8p+0, 0x1.6a9b15138ea1dp-19, -0x1.0a027768p-73},
    {0x1.4dcbp+0, 0x1.4cfeee86b1d9bp-19, 0x1.de353bf7p-73},
    {0x1.4f9bp+0, 0x1.3b4e96535699fp-19, -0x1.d2595724p-74},
    {0x1.516d8p+0, 0x1.5167b320e0898p-19, -0x1.5a6f656bp-73},
    {0x1.53428p+0, 0x1.ab4ea7c0ef854p-19, 0x1.e24ec37ep-75},
    {0x1.551a8p+0, -0x1.9ad136f89d68ap-19, 0x1.88090cep-74},
    {0x1.56f48p+0, -0x1.9295b04b3226ap-21, 0x1.1d92fep-82},
    {0x1.58d1p+0, 0x1.6a4be3fe9295ep-19, 0x1.5b9a1e5p-75},
    {0x1.5ab08p+0, -0x1.15bd5eb539b68p-23, 0x1.5191f3p-80},
    {0x1.5c928p+0, -0x1.75a6b948fe3b5p-20, 0x1.b816971p-76},
    {0x1.5e77p+0, -0x1.d4a5bd6f22c83p-21, -0x1.9efe372ap-75},
    {0x1.605ep+0, 0x1.b976dc08b076fp-20, 0x1.64a920ap-74},
    {0x1.6248p+0, -0x1.4fc5aa7b4e0fp-20, -0x1.7e40b52cp-74},
    {0x1.64348p+0, -0x1.cb333ce038908p-20, 0x1.c5313b5cp-74},
    {0x1.66238p+0, 0x1.04aa4449224fbp-21, 0x1.e29b8da8p-76},
    {0x1.68158p+0, -0x1.15d9ab467bf1dp-19, -0x1.1bb08c0d6p-73},
    {0x1.6a0ap+0, -0x1.9980c4336f74dp-20, -0x1.3b2641cp-78},
    {0x1.6c01p+0, 0x1.3a85ed5f76bb5p-19, 0x1.33001e84p-73},
    {0x1.6dfbp+0, 0x1.1e328d1779107p-19, 0x1.65f0dc1p-75},
    {0x1.6ff8p+0, -0x1.035735be183c1p-19, 0x1.b4f3e05p-76},
    {0x1.71f78p+0, -0x1.0b89d046116e4p-19, -0x1.e1a21ec1p-73},
    {0x1.73f98p+0, 0x1.2452c0b9deae5p-19, -0x1.6c65d688p-74},
    {0x1.75fe8p+0, 0x1.ab2133e45fb75p-19, -0x1.57316e34p-74},
    {0x1.78068p+0, 0x1.4fde5d3f619aep-20, 0x1.4042c04p-79},
    {0x1.7a118p+0, -0x1.c60a7f3c94157p-19, -0x1.fb81268cp-73},
    {0x1.7c1fp+0, -0x1.7f679f66c1db6p-19, -0x1.9774d92cp-73},
    {0x1.7e2fp+0, 0x1.9b67a731082e8p-19, 0x1.5d0abc5p-75},
    {0x1.80428p+0, -0x1.5783cbdc93e43p-21, -0x1.89b65dp-76},
    {0x1.82588p+0, 0x1.994cce128acf9p-20, -0x1.d4153308p-74},
    {0x1.84718p+0, 0x1.2311e3d667298p-19, -0x1.28d07465p-73},
    {0x1.868d8p+0, 0x1.9b4492ec80e42p-20, -0x1.37a9ee88p-75},
    {0x1.88ac8p+0, -0x1.33accb34cd67ap-23, -0x1.906967ep-79},
    {0x1.8ace8p+0, -0x1.5eeaaf92522c2p-19, 0x1.56864b9ap-74},
    {0x1.8cf3p+0, 0x1.0b5aa245f7955p-19, 0x1.cd161c88p-76},
    {0x1.8f1bp+0, -0x1.66ea88c9d467ep-20, 0x1.d171cc1cp-74},
    {0x1.91458p+0, 0x1.85c8ffe2c4531p-19, -0x1.2e5826c2p-74},
    {0x1.93738p+0, -0x1.3cc8e86c2ebf9p-22, 0x1.f929e1cp-79},
    {0x1.95a48p+0, -0x1.9a1bd6f88b25cp-19, 0x1.b4ad0808p-75},
    {0x1.97d8p+0, 0x1.4fef2727c5cf5p-19, -0x1.be0dc3a3p-73},
    {0x1.9a0fp+0, 0x1.70ca07b9ba311p-20, -0x1.91cee58p-74},
    {0x1.9c49p+0, 0x1.82a3f0901c7c4p-20, 0x1.ac1c7c43cp-74},
    {0x1.9e86p+0, 0x1.8cf191918c126p-19, 0x1.4f1cc957p-73},
    {0x1.a0c68p+0, -0x1.84a21a9b4d652p-20, -0x1.5d1cd51cp-74},
    {0x1.a3098p+0, 0x1.f6251699ac60cp-19, -0x1.c111e554p-73},
    {0x1.a55p+0, 0x1.d91f12ae45a12p-19, 0x1.2472bbdcp-74},
    {0x1.a79ap+0, -0x1.eccf4ca790d2p-20, -0x1.353a9d7p-74},
    {0x1.a9e68p+0, 0x1.aabcfedfa1f59p-19, 0x1.0ef7fcf8p-74},
    {0x1.ac368p+0, 0x1.dfe9f9bce06ddp-19, -0x1.32b9dbc1p-73},
    {0x1.ae8ap+0, -0x1.9a94b14a85e33p-22, 0x1.a2ee5edp-77},
    {0x1.b0e08p+0, -0x1.ace49334def7bp-21, 0x1.66fe34d8p-75},
    {0x1.b33ap+0, 0x1.5c278afd7b5ffp-19, -0x1.e3084dcap-73},
    {0x1.b597p+0, 0x1.46f2ac9cc71c4p-19, 0x1.11164848p-76},
    {0x1.b7f78p+0, -0x1.0d04a1b915585p-20, 0x1.03569c4p-77},
    {0x1.ba5bp+0, 0x1.8508324c2065ap-23, -0x1.ca8551p-79},
    {0x1.bcc2p+0, -0x1.6fb43e2ddb846p-20, 0x1.e8b667cp-77},
    {0x1.bf2cp+0, 0x1.2deb8f0442047p-19, -0x1.1fb5ce538p-73},
    {0x1.c1998p+0, 0x1.eec2a94e11106p-19, 0x1.625412538p-73},
    {0x1.c40a8p+0, 0x1.afffe83d368a7p-19, -0x1.f7c3a6cp-78},
    {0x1.c67fp+0, 0x1.2e57d14b4a213p-20, 0x1.ff483bdp-74},
    {0x1.c8f7p+0, -0x1.35fc8c257729ap-19, -0x1.dbbfd1b4p-75},
    {0x1.cb72p+0, 0x1.b9df20d22a079p-21, 0x1.e8f4a14p-75},
    {0x1.cdf08p+0, 0x1.aaaee1fce227cp-19, 0x1.2b1f5869p-73},
    {0x1.d073p+0, -0x1.5afc3b4239787p-19, 0x1.790d0bep-75},
    {0x1.d2f88p+0, -0x1.efe4ec1cea43ep-21, 0x1.1cc4f1dp-75},
    {0x1.d5818p+0, 0x1.b9f7490e4bb41p-21, -0x1.28a4c85p-75},
    {0x1.d80ep+0, 0x1.8b64c1cbddc28p-19, -0x1.8bede048p-74},
    {0x1.da9e8p+0, -0x1.fc24cd7a8f74p-20, 0x1.a5b6d11cp-76},
    {0x1.dd32p+0, 0x1.f301b4604b696p-20, -0x1.0e1fd038p-75},
    {0x1.dfc98p+0, -0x1.9908c9428d2e7p-21, 0x1.61cf64ep-75},
    {0x1.e2648p+0, -0x1.eb0a5ed75ed8ap-20, 0x1.fa17a7f8p-76},
    {0x1.e503p+0, -0x1.1874c009d8c2fp-20, 0x1.80a9ca4p-75},
    {0x1.e7a5p+0, 0x1.fbc74c834b549p-20, -0x1.35f372d4p-74},
    {0x1.ea4bp+0, -0x1.756dbc99e9c23p-22, -0x1.79c285ap-78},
    {0x1.ecf48p+0, 0x1.6c733f846d819p-23, -0x1.a08d726p-77},
    {0x1.efa18p+0, 0x1.f730ad13bb8ffp-19, -0x1.bcada4b7p-73},
    {0x1.f2528p+0, 0x1.9bb5dd4ba7435p-19, -0x1.20793908p-73},
    {0x1.f5078p+0, -0x1.a491babf98b08p-20, 0x1.2dd8a078p-74},
    {0x1.f7cp+0, -0x1.2931a0f63b762p-19, -0x1.68031acbp-73},
    {0x1.fa7cp+0, 0x1.819e90d82e90ap-20, 0x1.f9d2c8e4p-74},
    {0x1.fd3cp+0, 0x1.15c7b8f884baep-19, -0x1.6d335336p-74},
}};

// Bounds on the fast power's errors, relative to the result: kFastExpError for e^t from
// t, kFastLogError per unit of |y| for what ln x and t = y ln x leave. The derivation,
// with |r| < 2^-7.9 in the logarithm, |y| < 64 and |s| < 2^-8.5 in the exponential:
//   ln x = logHigh + logLow: r^2/2 and everything before it is exact; the tail r^3/3 -
//   ... + r^9/9 (its truncation < 2^-82) is summed in plain doubles on r rounded (< 2^-75
//   with the rounding of r); the low parts (the sums' errors, -rHigh rLow - rLow^2/2, the
//   tail, the tables' low parts) stay below 2^-24, so their seven sums and the product
//   rHigh rLow err by less than 2^-75.1; the tables' remainders add < 2^-86. Together
//   < 2^-73.9 absolutely.
//   t = y logHigh + y logLow with y logHigh = p + pe exactly; y logLow and its sum with pe
//   err by less than |y| 2^-76 (+ 2^-97).
//   e^t: n from p; s = t - n ln2/128 with p - n ln2High/128 exact; n ln2Low/128 and its
//   sums with the rest (|n| < 2^17) add < 2^-78. |s| < ln2/256 + 2^-18 < 2^-8.5. e^s =
//   1 + s + s^2/2 + s^3/6 + ... + s^6/720 with s^2/2 rounded (< 2^-72) and the truncation
//   < 2^-71.8; the tail's sums and products, the product with 2^(n/128) and the last sums
//   add < 2^-76. Together < 2^-70.8 relatively.
// Each bound below is more than twice those, which also covers taking the bound relative
// to the table's 2^(n/128) (the result differs from it by a factor within 2^-8.4 of 1)
// and the rounding of the test.
constexpr double kFastExpError = 0x1p-69;
constexpr double kFastLogError = 0x1p-72;

// Writes x^y correctly rounded to `result` and returns true; false when it cannot tell.
inline bool FastPowerInto(double x, double y, double& result) {
    const std::uint64_t ix = std::bit_cast<std::uint64_t>(x);
    // Positive normal finite x only, and |y| < 64 (false for NaN too).
    if (ix - 0x0010000000000000 >= 0x7fe0000000000000 || !(std::fabs(y) < 64.0)) {
        return false;
    }

    // x = z 2^k, z in [0.705, 1.410): the interval, k, and z with k removed from the
    // exponent field (k is the two's complement top 12 bits of ix - kIntervalStart).
    const std::uint64_t offset = ix - kIntervalStart;
    const LogTableRow& row = kFastLog[(offset >> kIndexShift) % kFastIntervals];
    const double k = static_cast<double>(static_cast<std::int64_t>(offset) >> 52);
    const std::uint64_t iz = ix - (offset & 0xfff0000000000000);
    const double z = std::bit_cast<double>(iz);
    const double zHigh = std::bit_cast<double>(iz & ~std::uint64_t{0xffffffff});
    const double zLow = z - zHigh;
    const double rHigh = zHigh * row.c - 1.0;
    const double rLow = zLow * row.c;
    const double r = rHigh + rLow;

    // ln x = [k ln2High + (-ln c)High] + rHigh - rHigh^2/2 + rLow + low, summed exactly
    // into sum3.hi + the sums' errors. Each sum may be the fast one (the first term's
    // exponent is at least the second's, or the first is 0):
    //   - in the interval of 1 (k = 0, c = 1) the first term is 0, then rHigh, whose
    //     square is smaller, then rHigh - rHigh^2/2, which is 0 or at least the 2^-20
    //     (z >= 1) or 2^-21 (z < 1) that rLow = zLow stays below;
    //   - elsewhere |k ln2High + (-ln c)High| > 1.9 |rHigh| (k = 0: the tests check each
    //     row; k != 0: it is above 0.33), and |ln x| > 2^-9.1 is far above rHigh^2/2 <
    //     2^-16.8 and rLow < 2^-19.5.
    const DoubleDouble sum1 = FastTwoSum(k * kLn2High + row.minusLogHigh, rHigh);
    const DoubleDouble sum2 = FastTwoSum(sum1.hi, -0.5 * (rHigh * rHigh));
    const DoubleDouble sum3 = FastTwoSum(sum2.hi, rLow);
    const double r2 = r * r;
    const double tail = (r2 * r) * ((1.0 / 3 + r * -0.25) + r2 * (0.2 + r * (-1.0 / 6)) +
                                    (r2 * r2) * ((1.0 / 7 + r * -0.125) + r2 * (1.0 / 9)));
    const double logLow = ((sum1.lo + sum2.lo) + sum3.lo) +
                          ((tail - rHigh * rLow) - 0.5 * (rLow * rLow)) +
                          (row.minusLogLow + k * kLn2Low);

    // t = y ln x = p + pe + y logLow, with p + pe = y sum3.hi exactly.
    const DoubleDouble product = TwoProduct(y, sum3.hi);
    if (!(std::fabs(product.hi) < 700.0)) return false;  // far from the subnormal results

    // t = n ln2/128 + s; e^t = 2^(n >> 7) 2^((n & 127)/128) e^s.
    const double shifted = product.hi * kInverseStep + 0x1.8p52;  // rounds to an integer
    const double n = shifted - 0x1.8p52;
    const std::int64_t whole = static_cast<std::int64_t>(n);
    const Exp2TableRow& power = kFastExp2[static_cast<std::size_t>(whole & 127)];
    const double error = (kFastExpError + std::fabs(y) * kFastLogError) * power.high;
    const DoubleDouble s =
        TwoSum(product.hi - n * kStepHigh, (product.lo + y * logLow) - n * kStepLow);
    // e^s - 1 = e.hi + eLow: s + s^2/2 exactly as a sum, the rest in plain doubles;
    // s.lo enters as s.lo (1 + s.hi).
    const DoubleDouble e = FastTwoSum(s.hi, 0.5 * (s.hi * s.hi));
    const double s2 = s.hi * s.hi;
    const double expTail =
        (s2 * s.hi) * ((1.0 / 6 + s.hi * (1.0 / 24)) + s2 * (1.0 / 120 + s.hi * (1.0 / 720)));
    const double eLow = e.lo + (expTail + (s.lo + s.lo * s.hi));
    // 2^(j/128) (1 + e): high times e.hi's leading 35 bits is exact (18 + 35 bits).
    const double eLead =
        std::bit_cast<double>(std::bit_cast<std::uint64_t>(e.hi) & ~std::uint64_t{0x3ffff});
    const DoubleDouble sum = FastTwoSum(power.high, power.high * eLead);
    const DoubleDouble total = FastTwoSum(sum.hi, power.middle);
    const double low = (sum.lo + total.lo) + (power.middle * (e.hi + eLow) +
                                              (power.high * ((e.hi - eLead) + eLow) + power.low));

    // The exact power lies within `error` of total.hi + low; when both ends of that range
    // round to the same double, it is the correctly rounded power.
    const double up = total.hi + (low + error);
    if (up != total.hi + (low - error)) return false;
    // 2^(n >> 7) with n >> 7 in [-1011, 1010]: a normal power of two, the product exact.
    const std::uint64_t exponent = static_cast<std::uint64_t>(1023 + (whole >> 7));
    result = up * std::bit_cast<double>(exponent << 52);
    return true;
}

}  // namespace

namespace pow_internal {

double PowerFrom(Path first, double x, double y) {
    if (first == Path::Fast) {
        double result = 0.0;
        if (FastPowerInto(x, y, result)) return result;
    }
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

    if (first != Path::Series) {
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
    }
    return sign * SeriesPow(x, y);
}

std::optional<double> FastPower(double x, double y) {
    double result = 0.0;
    if (FastPowerInto(x, y, result)) return result;
    return std::nullopt;
}

const std::array<LogTableRow, kFastIntervals>& FastLogTable() {
    return kFastLog;
}
const std::array<Exp2TableRow, kFastIntervals>& FastExp2Table() {
    return kFastExp2;
}

LogTableRow MakeLogTableRow(int i) {
    const std::uint64_t start = kIntervalStart + (static_cast<std::uint64_t>(i) << kIndexShift);
    const double low = std::bit_cast<double>(start);
    const double high = std::bit_cast<double>(start + (std::uint64_t{1} << kIndexShift));
    // 1 / the interval's midpoint on a grid of 2^-11.
    const double c = i == kIntervalOfOne ? 1.0 : RoundToMultiple(2.0 / (low + high), 0x1p-11);
    const DoubleDouble minusLog = ScaleExactly(SeriesLog(c), -1.0);
    const double minusLogHigh = RoundToMultiple(minusLog.hi, 0x1p-42);
    return {c, minusLogHigh, (minusLog.hi - minusLogHigh) + minusLog.lo};
}

Exp2TableRow MakeExp2TableRow(int j) {
    const DoubleDouble power = SeriesExp(Multiply(kLn2, {j / 128.0, 0.0}));
    const double high = RoundToMultiple(power.hi, 0x1p-17);
    const DoubleDouble rest = TwoSum(power.hi - high, power.lo);
    return {high, rest.hi, rest.lo};
}

}  // namespace pow_internal

double PortablePow(double x, double y) {
    double result = 0.0;
    if (FastPowerInto(x, y, result)) return result;
    return pow_internal::PowerFrom(Path::Quick, x, y);
}

}  // namespace seismic
