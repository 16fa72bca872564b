#include "design_spectrum.h"

#include <gtest/gtest.h>

namespace seismic {
namespace {

constexpr int kVeryHigh = 0;
constexpr int kMediumLow = 1;
constexpr int kNone = -1;

struct SpectrumCase {
    const char* name;
    float T;
    int soil;
    int hazardLevel;
    double B1;
    double N;
    float B;
};

class DesignSpectrumCases : public testing::TestWithParam<SpectrumCase> {};

TEST_P(DesignSpectrumCases, GiveTheCodeValues) {
    const SpectrumCase& c = GetParam();
    const auto r = ComputeDesignSpectrum(c.T, SoilType.lookup(c.soil), c.hazardLevel);
    ASSERT_TRUE(r.ok());
    // T is a single, so 0.05 and 0.8 carry their float error into B1 and N.
    EXPECT_NEAR(r->B1, c.B1, 1e-7);
    EXPECT_NEAR(r->N, c.N, 1e-7);
    EXPECT_FLOAT_EQ(r->B, c.B);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, DesignSpectrumCases,
    testing::Values(
        SpectrumCase{"RisingLine", 0.05f, 0, kVeryHigh, 1.75, 1.0, 1.75f},
        SpectrumCase{"Plateau", 0.3f, 0, kVeryHigh, 2.5, 1.0, 2.5f},
        SpectrumCase{"AtT0", 0.1f, 0, kVeryHigh, 2.5, 1.0, 2.5f},
        SpectrumCase{"AtTs", 0.5f, 1, kVeryHigh, 2.5, 1.0, 2.5f},
        SpectrumCase{"Falling", 0.8f, 1, kVeryHigh, 1.5625, 1.06, 1.65625f},
        SpectrumCase{"TypeIvMediumLow", 2.0f, 3, kMediumLow, 1.625, 1.0 + 0.4 / 3.0, 1.8416667f},
        SpectrumCase{"BeyondFourSeconds", 5.0f, 1, kVeryHigh, 0.25, 1.7, 0.425f},
        SpectrumCase{"AtFourSecondsVeryHigh", 4.0f, 1, kVeryHigh, 0.3125, 1.7, 0.53125f},
        SpectrumCase{"AtFourSecondsMediumLow", 4.0f, 1, kMediumLow, 0.3125, 1.4, 0.4375f},
        SpectrumCase{"NoSoilRowStartsFromZero", 0.05f, kNone, kNone, 1.25, 1.0, 1.25f}),
    [](const testing::TestParamInfo<SpectrumCase>& info) { return info.param.name; });

TEST(DesignSpectrum, AtTsTheFallingBranchGivesThePlateau) {
    // Periods just above Ts leave the plateau continuously.
    const auto at = ComputeDesignSpectrum(0.5f, SoilType.lookup(1), kVeryHigh);
    const auto above = ComputeDesignSpectrum(0.50001f, SoilType.lookup(1), kVeryHigh);
    EXPECT_EQ(at->B1, 2.5);
    EXPECT_NEAR(above->B1, 2.5, 1e-4);
    EXPECT_GT(above->N, 1.0);
}

TEST(DesignSpectrum, AtFourSecondsBothFormulasGiveTheCap) {
    const auto below = ComputeDesignSpectrum(3.9999998f, SoilType.lookup(1), kVeryHigh);
    const auto at = ComputeDesignSpectrum(4.0f, SoilType.lookup(1), kVeryHigh);
    EXPECT_NEAR(below->N, 1.7, 1e-6);
    EXPECT_EQ(at->N, 1.7);
}

TEST(DesignSpectrum, SinglePrecisionBIsRoundedOnceAfterTheProduct) {
    const auto r = ComputeDesignSpectrum(5.0f, SoilType.lookup(1), kVeryHigh);
    EXPECT_EQ(r->B, static_cast<float>(0.25 * 1.7));
    EXPECT_EQ(static_cast<double>(r->B), 0.42500001192092896);
}

TEST(DesignSpectrum, RefusesPeriodsThatAreNotPositive) {
    for (float T : {0.0f, -0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        const auto r = ComputeDesignSpectrum(T, SoilType.lookup(1), kVeryHigh);
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.refusal(), Refusal::NonPositivePeriod);
    }
}

struct SpectralCase {
    const char* name;
    float T;
    int soil;
    double B1;
    double N;
    float B;
};

class SpectralCoefficientCases : public testing::TestWithParam<SpectralCase> {};

TEST_P(SpectralCoefficientCases, GiveTheCodeValues) {
    const SpectralCase& c = GetParam();
    const auto r = ComputeSpectralCoefficient(c.T, c.soil);
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r->B1, c.B1, 1e-7);
    EXPECT_NEAR(r->N, c.N, 1e-7);
    EXPECT_FLOAT_EQ(r->B, c.B);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, SpectralCoefficientCases,
    testing::Values(
        // 0.1 held as a single lies just above T0 = 0.1: on the plateau.
        SpectralCase{"WindowDefaultOnPlateau", 0.1f, 1, 2.5, 1.0, 2.5f},
        SpectralCase{"ZeroPeriodGivesS0", 0.0f, 0, 1.0, 1.0, 1.0f},
        SpectralCase{"RisingLine", 0.05f, 0, 1.75, 1.0, 1.75f},
        SpectralCase{"AtTs", 0.5f, 1, 2.5, 1.0, 2.5f},
        // The fixed constant 0.7 applies even to the medium-and-low type IV row.
        SpectralCase{"TypeIvMediumLow", 2.0f, 3, 1.625, 1.2333333333, 2.0041666f},
        SpectralCase{"TypeIvHigh", 2.0f, 4, 1.375, 1.2333333333, 1.6958333f},
        SpectralCase{"AtFourSeconds", 4.0f, 2, 0.48125, 1.7, 0.81812501f},
        SpectralCase{"BeyondFourSeconds", 4.5f, 1, 0.2777777778, 1.7, 0.47222221f},
        SpectralCase{"NoSoilRow", 1.0f, -1, 0.0, 1.175, 0.0f},
        SpectralCase{"WindowDefaultNoSoilRow", 0.1f, -1, 0.0, 1.0175, 0.0f},
        SpectralCase{"NegativePeriodFalls", -1.0f, 1, -1.25, 1.0, -1.25f}),
    [](const testing::TestParamInfo<SpectralCase>& info) { return info.param.name; });

TEST(SpectralCoefficient, RefusesZeroPeriodWithoutSoilRow) {
    for (float T : {0.0f, -0.0f}) {
        const auto r = ComputeSpectralCoefficient(T, -1);
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.refusal(), Refusal::NoSoilAtZeroPeriod);
    }
}

TEST(SpectralCoefficient, RefusesAPeriodThatIsNotANumber) {
    const auto r = ComputeSpectralCoefficient(std::numeric_limits<float>::quiet_NaN(), 1);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.refusal(), Refusal::ResultOutOfRange);
}

}  // namespace
}  // namespace seismic
