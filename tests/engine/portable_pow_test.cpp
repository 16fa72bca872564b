#include "portable_pow.h"

#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

namespace {

using seismic::PortablePow;

struct PowerCase {
    double x;
    double y;
    double expected;
};

class PortablePowCases : public ::testing::TestWithParam<PowerCase> {};

TEST_P(PortablePowCases, GiveTheExpectedBits) {
    const PowerCase& c = GetParam();
    const double result = PortablePow(c.x, c.y);
    EXPECT_EQ(result, c.expected) << std::hexfloat << c.x << " ^ " << c.y << " = " << result;
    EXPECT_EQ(std::signbit(result), std::signbit(c.expected));
}

constexpr double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Cases, PortablePowCases,
    ::testing::Values(
        // Exact powers.
        PowerCase{2.0, 10.0, 1024.0}, PowerCase{9.0, 0.5, 3.0}, PowerCase{16.0, 0.75, 8.0},
        PowerCase{10.0, 2.0, 100.0}, PowerCase{0.5, -3.0, 8.0}, PowerCase{-3.0, 3.0, -27.0},
        PowerCase{-2.0, -2.0, 0.25},
        // Correctly rounded where some libraries are half an ulp off: the exact value is
        // 110.93391860078586572..., 0.498 ulp below the first and 0.502 below the next.
        PowerCase{0x1.0a83f8p+9, 0.75, 0x1.bbbc55285e016p+6},
        // Three that glibc 2.36's pow rounds the wrong way, 0.502 ulp off.
        PowerCase{0x1.6b5accp+8, 0.75, 0x1.4ce5461574ce6p+6},
        PowerCase{0x1.b5decep+3, 0.75, 0x1.c75493eb43c07p+2},
        PowerCase{0x1.3921fcp+8, 0x1.bb3c5dp+0, 0x1.4743b8243c6bdp+14},
        // The special cases of std::pow.
        PowerCase{0.0, 1.5, 0.0}, PowerCase{-0.0, 3.0, -0.0}, PowerCase{0.0, -1.0, kInf},
        PowerCase{-0.0, -1.0, -kInf}, PowerCase{kInf, -2.0, 0.0}, PowerCase{-kInf, 3.0, -kInf},
        PowerCase{0.5, kInf, 0.0}, PowerCase{2.0, -kInf, 0.0}, PowerCase{-1.0, kInf, 1.0},
        PowerCase{1.0, std::numeric_limits<double>::quiet_NaN(), 1.0},
        PowerCase{std::numeric_limits<double>::quiet_NaN(), 0.0, 1.0},
        // Overflow and underflow.
        PowerCase{1e300, 2.0, kInf}, PowerCase{1e-300, 2.0, 0.0}));

TEST(PortablePow, IsNotANumberForANegativeBaseAndAFractionalExponent) {
    EXPECT_TRUE(std::isnan(PortablePow(-2.0, 0.5)));
    EXPECT_TRUE(std::isnan(PortablePow(std::numeric_limits<double>::quiet_NaN(), 2.0)));
}

// Where the result is correctly rounded, no neighbouring double lies nearer the exact
// power. The referee is glibc's powl, good to about 2^-63, so cases that close to a
// rounding boundary are passed over. Heights and elevations are singles, the period
// exponents 0.75 and 0.9, K = 0.5 T + 0.75 for a single T between 0.5 s and 2.5 s, and
// a wider spread of bases and exponents besides.
TEST(PortablePow, IsCorrectlyRoundedForTheEnginesArgumentsAndBeyond) {
#if !defined(__GLIBC__)
    GTEST_SKIP() << "glibc's powl is the referee";
#endif
    std::mt19937_64 random(2800);
    std::uniform_real_distribution<float> height(0.01f, 400.0f);
    std::uniform_real_distribution<float> period(0.5f, 2.5f);
    std::uniform_real_distribution<double> base(-10.0, 10.0);
    std::uniform_real_distribution<double> exponent(-40.0, 40.0);
    int wrong = 0;
    const auto check = [&wrong](double x, double y) {
        const double result = PortablePow(x, y);
        const long double exact = powl(x, y);
        const long double gap = std::nextafter(result, 2.0 * result) - result;
        const long double distance = std::fabs(exact - result) / gap;
        if (distance > 0.5L + 0x1p-9L && ++wrong <= 5) {
            ADD_FAILURE() << std::hexfloat << x << " ^ " << y << " = " << result << ", "
                          << static_cast<double>(distance) << " ulp from the exact power";
        }
    };
    for (int i = 0; i < 100000; ++i) {
        const double x = height(random);
        check(x, 0.75);
        check(x, 0.9);
        check(x, period(random) * 0.5 + 0.75);
        check(std::exp(base(random)), exponent(random) / 4.0);
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
