#include "portable_pow.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "double_double.h"
#include "portable_pow_internal.h"

namespace seismic {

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
// every bit): c, -ln c as high + low for each interval of z.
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

// 2^(j/128) = hi + lo.
constexpr std::array<DoubleDouble, kFastIntervals> kFastExp2{{
    {0x1p+0, 0x0p+0},
    {0x1.0163da9fb3335p+0, 0x1.b61299ab8cda8p-54},
    {0x1.02c9a3e778061p+0, -0x1.19083535b08d8p-56},
    {0x1.04315e86e7f85p+0, -0x1.0a31c1977ca77p-54},
    {0x1.059b0d3158574p+0, 0x1.d73e2a475b3e9p-55},
    {0x1.0706b29ddf6dep+0, -0x1.c91dfe2b13d24p-55},
    {0x1.0874518759bc8p+0, 0x1.186be4bb284dp-57},
    {0x1.09e3ecac6f383p+0, 0x1.1487818315f7bp-54},
    {0x1.0b5586cf9890fp+0, 0x1.8a62e4adc608cp-54},
    {0x1.0cc922b7247f7p+0, 0x1.01edc16e24f24p-54},
    {0x1.0e3ec32d3d1a2p+0, 0x1.03a1727c56bcp-59},
    {0x1.0fb66affed31bp+0, -0x1.b9bedc44ebcb8p-57},
    {0x1.11301d0125b51p+0, -0x1.6c51039449b46p-54},
    {0x1.12abdc06c31ccp+0, -0x1.1b514b36caep-58},
    {0x1.1429aaea92dep+0, -0x1.32fbf9af13654p-54},
    {0x1.15a98c8a58e51p+0, 0x1.2406ab9eea9c6p-55},
    {0x1.172b83c7d517bp+0, -0x1.19041b9d78aecp-55},
    {0x1.18af9388c8deap+0, -0x1.11023d1971002p-54},
    {0x1.1a35beb6fcb75p+0, 0x1.e5b4c7b4967ap-55},
    {0x1.1bbe084045cd4p+0, -0x1.95386352ef584p-54},
    {0x1.1d4873168b9aap+0, 0x1.e016e00a26335p-54},
    {0x1.1ed5022fcd91dp+0, -0x1.1df98027bb804p-54},
    {0x1.2063b88628cd6p+0, 0x1.dc775814a84fcp-55},
    {0x1.21f49917ddc96p+0, 0x1.2a97e9494a526p-55},
    {0x1.2387a6e756238p+0, 0x1.9b07eb6c70558p-54},
    {0x1.251ce4fb2a63fp+0, 0x1.ac155bef4f54cp-55},
    {0x1.26b4565e27cddp+0, 0x1.2bd339940e9ecp-55},
    {0x1.284dfe1f56381p+0, -0x1.a4c3a8c3f0dc9p-54},
    {0x1.29e9df51fdee1p+0, 0x1.612e8afad1394p-55},
    {0x1.2b87fd0dad99p+0, -0x1.10adcd638354p-59},
    {0x1.2d285a6e4030bp+0, 0x1.0024754db42cap-54},
    {0x1.2ecafa93e2f56p+0, 0x1.1ca0f45d522dcp-56},
    {0x1.306fe0a31b715p+0, 0x1.6f46ad23181e2p-55},
    {0x1.32170fc4cd831p+0, 0x1.a9ce78e1804e5p-55},
    {0x1.33c08b26416ffp+0, 0x1.3272184365944p-54},
    {0x1.356c55f929ff1p+0, -0x1.b5cee5c4e455p-55},
    {0x1.371a7373aa9cbp+0, -0x1.63aeabf42ec48p-54},
    {0x1.38cae6d05d866p+0, -0x1.e958d3c9904d4p-54},
    {0x1.3a7db34e59ff7p+0, -0x1.5e436d661f63p-56},
    {0x1.3c32dc313a8e5p+0, -0x1.efff8375d2a9ap-54},
    {0x1.3dea64c123422p+0, 0x1.ada0911f09f18p-55},
    {0x1.3fa4504ac801cp+0, -0x1.7d023f956f9cap-54},
    {0x1.4160a21f72e2ap+0, -0x1.ef3691c30a38p-58},
    {0x1.431f5d950a897p+0, -0x1.1c7dde35f7acp-55},
    {0x1.44e086061892dp+0, 0x1.89b7a04ef68p-59},
    {0x1.46a41ed1d0057p+0, 0x1.c944bd1648a8p-54},
    {0x1.486a2b5c13cdp+0, 0x1.3c1a3b6905f68p-56},
    {0x1.4a32af0d7d3dep+0, 0x1.9cb62f3d1be4p-54},
    {0x1.4bfdad5362a27p+0, 0x1.d4397afec44cp-56},
    {0x1.4dcb299fddd0dp+0, 0x1.8ecdbbc6a77eep-54},
    {0x1.4f9b2769d2ca7p+0, -0x1.4b309d2595724p-54},
    {0x1.516daa2cf6642p+0, -0x1.f768569bd95acp-55},
    {0x1.5342b569d4f82p+0, -0x1.07abe1db13c82p-55},
    {0x1.551a4ca5d920fp+0, -0x1.d689cefede64p-55},
    {0x1.56f4736b527dap+0, 0x1.9bb2c011d92fep-54},
    {0x1.58d12d497c7fdp+0, 0x1.295e15b9a1e5p-55},
    {0x1.5ab07dd485429p+0, 0x1.6324c054647ccp-54},
    {0x1.5c9268a5946b7p+0, 0x1.c4b1b816971p-60},
    {0x1.5e76f15ad2148p+0, 0x1.ba6f93080e46bp-54},
    {0x1.605e1b976dc09p+0, -0x1.3e2429b56df6p-54},
    {0x1.6247eb03a5585p+0, -0x1.383c17e40b52cp-54},
    {0x1.6434634ccc32p+0, -0x1.c483c759d8948p-55},
    {0x1.6623882552225p+0, -0x1.bb60987591c96p-54},
    {0x1.68155d44ca973p+0, 0x1.038ae44f73f2ap-57},
    {0x1.6a09e667f3bcdp+0, -0x1.bdd3413b2641cp-54},
    {0x1.6c012750bdabfp+0, -0x1.2895667ff0bep-56},
    {0x1.6dfb23c651a2fp+0, -0x1.bbe3a683c8fcp-57},
    {0x1.6ff7df9519484p+0, -0x1.83c0f25860fd8p-55},
    {0x1.71f75e8ec5f74p+0, -0x1.16e4786887b04p-55},
    {0x1.73f9a48a58174p+0, -0x1.0a8d96c65d688p-54},
    {0x1.75feb564267c9p+0, -0x1.0245957316e34p-54},
    {0x1.780694fde5d3fp+0, 0x1.866b80a021602p-54},
    {0x1.7a11473eb0187p+0, -0x1.41577ee049a3p-55},
    {0x1.7c1ed0130c132p+0, 0x1.f124cd1164da8p-54},
    {0x1.7e2f336cf4e62p+0, 0x1.05d02ba1578ap-56},
    {0x1.80427543e1a12p+0, -0x1.27c86626d974p-54},
    {0x1.82589994cce13p+0, -0x1.d4c1dd4153308p-54},
    {0x1.8471a4623c7adp+0, -0x1.8d684a341d194p-55},
    {0x1.868d99b4492edp+0, -0x1.fc6f89bd4f744p-54},
    {0x1.88ac7d98a6699p+0, 0x1.994c2f37cb4c1p-54},
    {0x1.8ace5422aa0dbp+0, 0x1.6e9f156864b9ap-54},
    {0x1.8cf3216b5448cp+0, -0x1.0d55e32e9e378p-56},
    {0x1.8f1ae99157736p+0, 0x1.5cc13a2e39838p-55},
    {0x1.9145b0b91ffc6p+0, -0x1.dd6792e5826c2p-54},
    {0x1.93737b0cdc5e5p+0, -0x1.75fc781b5879p-57},
    {0x1.95a44cbc8520fp+0, -0x1.64b7c96a5effp-56},
    {0x1.97d829fde4e5p+0, -0x1.d185b7c1b8746p-54},
    {0x1.9a0f170ca07bap+0, -0x1.173bd91cee58p-54},
    {0x1.9c49182a3f09p+0, 0x1.c7c46b071f10fp-56},
    {0x1.9e86319e32323p+0, 0x1.824ca78e64ab8p-56},
    {0x1.a0c667b5de565p+0, -0x1.359495d1cd51cp-54},
    {0x1.a309bec4a2d33p+0, 0x1.6305c7ddc3558p-54},
    {0x1.a5503b23e255dp+0, -0x1.d2f6edb8d4424p-54},
    {0x1.a799e1330b358p+0, 0x1.bcb7ecac5629p-54},
    {0x1.a9e6b5579fdbfp+0, 0x1.0fac90ef7fcf8p-54},
    {0x1.ac36bbfd3f37ap+0, -0x1.f9234cae76f04p-55},
    {0x1.ae89f995ad3adp+0, 0x1.7a1cd345dcbdap-54},
    {0x1.b0e07298db666p+0, -0x1.bdef54c80e594p-54},
    {0x1.b33a2b84f15fbp+0, -0x1.2805e3084dcap-57},
    {0x1.b59728de5593ap+0, -0x1.c71dfbbba6deep-54},
    {0x1.b7f76f2fb5e47p+0, -0x1.5584f7e54b1ep-56},
    {0x1.ba5b030a1064ap+0, -0x1.efcd30e542a88p-54},
    {0x1.bcc1e904bc1d2p+0, 0x1.23dd07a2d99fp-55},
    {0x1.bf2c25bd71e09p+0, -0x1.efdca3f6b9ca7p-54},
    {0x1.c199bdd85529cp+0, 0x1.110658950494ep-55},
    {0x1.c40ab5fffd07ap+0, 0x1.b4537e083c594p-54},
    {0x1.c67f12e57d14bp+0, 0x1.2884dff483bdp-54},
    {0x1.c8f6d9406e7b5p+0, 0x1.1acbc48805c98p-56},
    {0x1.cb720dcef9069p+0, 0x1.503cbd1e9428p-56},
    {0x1.cdf0b555dc3fap+0, -0x1.dd83b53829e5cp-55},
    {0x1.d072d4a07897cp+0, -0x1.cbc3743797a1p-54},
    {0x1.d2f87080d89f2p+0, -0x1.d487b719d8718p-54},
    {0x1.d5818dcfba487p+0, 0x1.2ed02d75b37bp-55},
    {0x1.d80e316c98398p+0, -0x1.11ec18bede048p-54},
    {0x1.da9e603db3285p+0, 0x1.c2300696db447p-54},
    {0x1.dd321f301b46p+0, 0x1.2da5778f017e4p-54},
    {0x1.dfc97337b9b5fp+0, -0x1.1a5cd4f184d9p-54},
    {0x1.e264614f5a129p+0, -0x1.7b627817a1602p-54},
    {0x1.e502ee78b3ff6p+0, 0x1.39e8980a9ca4p-55},
    {0x1.e7a51fbc74c83p+0, 0x1.2d522ca0c8d2cp-54},
    {0x1.ea4afa2a490dap+0, -0x1.e9c23179c285ap-54},
    {0x1.ecf482d8e67f1p+0, -0x1.c93f3b411ae4cp-54},
    {0x1.efa1bee615a27p+0, 0x1.dc7f486a4b692p-54},
    {0x1.f252b376bba97p+0, 0x1.3a1a5bf0d8dfp-54},
    {0x1.f50765b6e454p+0, 0x1.9d3e12dd8a078p-54},
    {0x1.f7bfdad9cbe14p+0, -0x1.dbb12d0063596p-54},
    {0x1.fa7c1819e90d8p+0, 0x1.74853f3a591c8p-55},
    {0x1.fd3c22b8f71f1p+0, 0x1.2eb749665665p-57},
}};

// Bounds on the fast power's errors, relative to the result: kFastExpError for e^t from
// t, kFastLogError per unit of |y| for what ln x and t = y ln x leave. The derivation,
// with |r| < 2^-7.9 in the logarithm and |s| < 2^-8.5 in the exponential:
//   ln x: r^2/2 and everything before it is exact; the tail r^3/3 - ... + r^9/9 (its
//   truncation < 2^-82) is summed in plain doubles on r rounded (< 2^-75 with the
//   rounding of r); the low parts (the sums' errors, -rHigh rLow - rLow^2/2, the tail,
//   the tables' low parts) stay below 2^-24, so their seven sums and the product
//   rHigh rLow err by less than 2^-75.1; the tables' remainders add < 2^-86.
//   Together < 2^-73.9 absolutely.
//   t: y times (high + low) with the product y high exact; y low and its sum with the
//   product's error add < |y| 2^-76, so t errs by less than |y| 2^-73.6 (+ 2^-97).
//   e^t: n from t's high part, s = t - n ln2/128 with t's high part minus n ln2High/128
//   exact; n ln2Low/128 and t's low part (|n| < 2^17) add < 2^-78. e^s = 1 + s + s^2/2 +
//   s^3/6 + ... + s^6/720 with s^2/2 rounded (< 2^-72) and the truncation < 2^-71.8; the
//   tail's sums and products, the product with 2^(n/128) and the last sums add < 2^-76.
//   Together < 2^-70.8 relatively.
// Each bound below is more than twice those, which also covers the rounding of the test.
constexpr double kFastExpError = 0x1p-69;
constexpr double kFastLogError = 0x1p-72;

// Writes x^y correctly rounded to `result` and returns true; false when it cannot tell.
inline bool FastPowerInto(double x, double y, double& result) {
    const std::uint64_t ix = std::bit_cast<std::uint64_t>(x);
    // Positive normal finite x only, and |y| < 1024 (false for NaN too).
    if (ix - 0x0010000000000000 >= 0x7fe0000000000000 || !(std::fabs(y) < 1024.0)) {
        return false;
    }

    // x = z 2^k, z in [0.705, 1.410): the interval, k, and z with k removed from the
    // exponent field (k is the two's complement top 12 bits of ix - kIntervalStart).
    const std::uint64_t offset = ix - kIntervalStart;
    const LogTableRow& row = kFastLog[(offset >> kIndexShift) % kFastIntervals];
    const double k = static_cast<double>(static_cast<std::int64_t>(offset) >> 52);
    const double z = std::bit_cast<double>(ix - (offset & 0xfff0000000000000));
    const double zHigh = std::bit_cast<double>(std::bit_cast<std::uint64_t>(z) & ~0xffffffffULL);
    const double zLow = z - zHigh;
    const double rHigh = zHigh * row.c - 1.0;
    const double rLow = zLow * row.c;
    const double r = rHigh + rLow;

    // ln x = [k ln2High + (-ln c)High] + rHigh - rHigh^2/2 + rLow + low, summed exactly
    // into logHigh + the sums' errors.
    const DoubleDouble sum1 = TwoSum(k * kLn2High + row.minusLogHigh, rHigh);
    const DoubleDouble sum2 = TwoSum(sum1.hi, -0.5 * (rHigh * rHigh));
    const DoubleDouble sum3 = TwoSum(sum2.hi, rLow);
    const double r2 = r * r;
    const double tail = (r2 * r) * ((1.0 / 3 + r * -0.25) + r2 * (0.2 + r * (-1.0 / 6)) +
                                    (r2 * r2) * ((1.0 / 7 + r * -0.125) + r2 * (1.0 / 9)));
    const double logLow = ((sum1.lo + sum2.lo) + sum3.lo) +
                          ((tail - rHigh * rLow) - 0.5 * (rLow * rLow)) +
                          (row.minusLogLow + k * kLn2Low);

    // t = y ln x, as tHigh + tLow with |tLow| <= ulp(tHigh) / 2.
    const DoubleDouble product = TwoProduct(y, sum3.hi);
    const DoubleDouble t = TwoSum(product.hi, product.lo + y * logLow);
    if (!(std::fabs(t.hi) < 700.0)) return false;  // results stay far from the subnormals

    // t = n ln2/128 + s; e^t = 2^(n >> 7) 2^((n & 127)/128) e^s.
    const double shifted = t.hi * kInverseStep + 0x1.8p52;  // rounds to an integer
    const double n = shifted - 0x1.8p52;
    const std::int64_t whole = static_cast<std::int64_t>(n);
    const DoubleDouble s = TwoSum(t.hi - n * kStepHigh, t.lo - n * kStepLow);
    // e^s - 1 = eHigh + eLow: s + s^2/2 exactly as a sum, the rest in plain doubles;
    // s.lo enters as s.lo (1 + s.hi).
    const DoubleDouble e = FastTwoSum(s.hi, 0.5 * (s.hi * s.hi));
    const double s2 = s.hi * s.hi;
    const double expTail =
        (s2 * s.hi) * ((1.0 / 6 + s.hi * (1.0 / 24)) + s2 * (1.0 / 120 + s.hi * (1.0 / 720)));
    const double eLow = e.lo + (expTail + (s.lo + s.lo * s.hi));
    const DoubleDouble& power = kFastExp2[static_cast<std::size_t>(whole & 127)];
    const DoubleDouble scaled = TwoProduct(power.hi, e.hi);
    const DoubleDouble sum = FastTwoSum(power.hi, scaled.hi);
    const double low = sum.lo + (scaled.lo + (power.hi * eLow + (power.lo + power.lo * e.hi)));

    // The exact power lies within `error` of sum.hi + low; when both ends of that range
    // round to the same double, it is the correctly rounded power.
    const double error = (kFastExpError + std::fabs(y) * kFastLogError) * sum.hi;
    const double up = sum.hi + (low + error);
    if (up != sum.hi + (low - error)) return false;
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
const std::array<DoubleDouble, kFastIntervals>& FastExp2Table() {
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

DoubleDouble MakeExp2TableRow(int j) {
    return SeriesExp(Multiply(kLn2, {j / 128.0, 0.0}));
}

}  // namespace pow_internal

double PortablePow(double x, double y) {
#ifdef SEISMIC_YARDSTICK_SYSTEM_POW
    // Only for the benchmarks' yardstick build (bench/CMakeLists.txt), which measures
    // the engine with the system's pow in its place; never in the program.
    return std::pow(x, y);
#else
    double result = 0.0;
    if (FastPowerInto(x, y, result)) return result;
    return pow_internal::PowerFrom(Path::Quick, x, y);
#endif
}

}  // namespace seismic
