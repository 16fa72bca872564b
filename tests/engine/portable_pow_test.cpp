#include "portable_pow.h"

#include <cmath>
#include <limits>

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

}  // namespace
