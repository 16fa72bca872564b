#include "coefficients.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "coefficient_cases.h"
#include "number_text.h"

namespace lateral = testing_cases::lateral;

namespace seismic {
namespace {

// The code's figures are quoted to about seven significant digits.
void ExpectClose(double actual, double expected) {
    EXPECT_NEAR(actual, expected, 1e-6 * std::abs(expected)) << "expected " << expected;
}

void ExpectNear(const CoefficientResult& r, float T, float B, float C, double Cmin, float V,
                float K) {
    ExpectClose(r.T, T);
    ExpectClose(r.B, B);
    ExpectClose(r.C, C);
    ExpectClose(r.Cmin, Cmin);
    ExpectClose(r.V, V);
    ExpectClose(r.K, K);
}

// The empirical cases' inputs (coefficient_cases.h); some have more to show than the
// code values below.
using namespace testing_cases;

struct CodeValues {
    float T, B, C;
    double Cmin;
    float V, K;
};

struct SystemFactors {
    float Ru, Omega0, Cd, Hmax;
};

struct EmpiricalCase {
    const char* name;
    EmpiricalInputs in;
    CodeValues values;
    SystemFactors factors;
};

class EmpiricalCases : public testing::TestWithParam<EmpiricalCase> {};

TEST_P(EmpiricalCases, GiveTheCodeValues) {
    const EmpiricalCase& c = GetParam();
    const auto r = ComputeEmpiricalCoefficients(c.in);
    ASSERT_TRUE(r.ok());
    const CodeValues& v = c.values;
    ExpectNear(*r, v.T, v.B, v.C, v.Cmin, v.V, v.K);
    EXPECT_EQ(r->Ru, c.factors.Ru);
    EXPECT_EQ(r->Omega0, c.factors.Omega0);
    EXPECT_EQ(r->Cd, c.factors.Cd);
    EXPECT_EQ(r->Hmax, c.factors.Hmax);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EmpiricalCases,
    testing::Values(EmpiricalCase{"WindowDefaultsWithNoRowSelected", kWindowDefaults,
                                  CodeValues{0.7f, 1.8571429f, 0.1083333f, 0.042, 270.83334f, 1.1f},
                                  SystemFactors{6.0f, 0.0f, 0.0f, 0.0f}},
                    EmpiricalCase{"SpecialSteelMomentFrame", kSpecialSteelMomentFrame,
                                  CodeValues{0.6052746f, 2.1086605f, 0.0984042f, 0.042, 246.01039f,
                                             1.0526373f},
                                  SystemFactors{7.5f, 3.0f, 5.5f, 200.0f}},
                    EmpiricalCase{"IncreasedPeriodLandsExactlyOnTs", kIncreasedPeriodOnTs,
                                  CodeValues{0.5f, 2.5f, 0.1785714f, 0.03, 178.57143f, 1.0f},
                                  SystemFactors{3.5f, 2.0f, 3.5f, 15.0f}},
                    EmpiricalCase{"LowerBoundGovernsForTallBuilding", kTallBuilding,
                                  CodeValues{5.88704f, 0.2887699f, 0.042f, 0.042, 840.0f, 2.0f},
                                  SystemFactors{7.5f, 3.0f, 5.5f, 200.0f}},
                    EmpiricalCase{"CantileverOnThePlateau", kCantilever,
                                  CodeValues{0.1916829f, 2.5f, 0.4375f, 0.042, 131.25f, 1.0f},
                                  SystemFactors{2.0f, 1.5f, 2.0f, 10.0f}}),
    [](const testing::TestParamInfo<EmpiricalCase>& info) { return info.param.name; });

TEST(EmpiricalCoefficients, WindowDefaultsHoldTheSpectrumAndCminExactly) {
    const auto r = ComputeEmpiricalCoefficients(kWindowDefaults);
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r->B1, 1.7857143, 1e-7);
    EXPECT_NEAR(r->N, 1.04, 1e-8);
    // Cmin is 0.35 held as a single, times 0.12.
    EXPECT_EQ(r->Cmin, (static_cast<double>(0.35f) * 0.12) * 1.0f);
}

TEST(EmpiricalCoefficients, IncreasedPeriodLandsExactlyOnTs) {
    // At Ts itself N is still 1.
    const auto r = ComputeEmpiricalCoefficients(kIncreasedPeriodOnTs);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->T, 0.5f);
    EXPECT_EQ(r->N, 1.0);
}

TEST(EmpiricalCoefficients, LowerBoundGovernsForTallBuilding) {
    const auto r = ComputeEmpiricalCoefficients(kTallBuilding);
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r->T, 5.887f, 5e-4);
    EXPECT_EQ(r->N, 1.7);
    EXPECT_FLOAT_EQ(r->B, 0.2887699f);
    EXPECT_EQ(r->C, static_cast<float>(r->Cmin));
    EXPECT_EQ(r->V, 840.0f);
    EXPECT_EQ(r->K, 2.0f);
}

TEST(EmpiricalCoefficients, InfillFactorOnlyForFramesWithIt) {
    for (int system : {0, 1, 2, 3, 4}) {
        EmpiricalInputs in{.H = 30.0f, .W = 1000.0f, .infill = 0, .periodSystem = system};
        const float withInfill = ComputeEmpiricalCoefficients(in)->T;
        in.infill = 1;
        const float without = ComputeEmpiricalCoefficients(in)->T;
        if (system <= 2) {
            EXPECT_LT(withInfill, without) << system;
        } else {
            EXPECT_EQ(withInfill, without) << system;
        }
    }
}

TEST(EmpiricalCoefficients, FixedPeriodIgnoresHeightAndTakesTheIncrease) {
    for (float H : {20.0f, 0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()}) {
        const auto r = ComputeEmpiricalCoefficients({.H = H, .W = 100.0f, .increase = 1});
        ASSERT_TRUE(r.ok()) << H;
        EXPECT_EQ(r->T, 0.875f);
    }
}

TEST(EmpiricalCoefficients, ZeroAndNegativeWeightsAreUsedAsTheyAre) {
    EXPECT_EQ(ComputeEmpiricalCoefficients({.H = 20.0f, .W = 0.0f})->V, 0.0f);
    EXPECT_LT(ComputeEmpiricalCoefficients({.H = 20.0f, .W = -2500.0f})->V, 0.0f);
}

struct EmpiricalRefusal {
    const char* name;
    EmpiricalInputs in;
    Refusal reason;
};

class EmpiricalRefusals : public testing::TestWithParam<EmpiricalRefusal> {};

TEST_P(EmpiricalRefusals, AreRefusedWithTheirReason) {
    const auto r = ComputeEmpiricalCoefficients(GetParam().in);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.refusal(), GetParam().reason);
}

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Cases, EmpiricalRefusals,
    testing::Values(
        EmpiricalRefusal{
            "ZeroHeight", {.H = 0.0f, .W = 1.0f, .periodSystem = 0}, Refusal::NonPositiveHeight},
        EmpiricalRefusal{"NegativeHeight",
                         {.H = -3.0f, .W = 1.0f, .periodSystem = 4},
                         Refusal::NonPositiveHeight},
        EmpiricalRefusal{"HeightNotANumber",
                         {.H = kNaN, .W = 1.0f, .periodSystem = 1},
                         Refusal::NonPositiveHeight},
        EmpiricalRefusal{
            "InfiniteHeight", {.H = kInf, .W = 1.0f, .periodSystem = 1}, Refusal::ResultOutOfRange},
        EmpiricalRefusal{"InfiniteWeight", {.H = 20.0f, .W = kInf}, Refusal::ResultOutOfRange},
        EmpiricalRefusal{"WeightNotANumber", {.H = 20.0f, .W = kNaN}, Refusal::ResultOutOfRange}),
    [](const testing::TestParamInfo<EmpiricalRefusal>& info) { return info.param.name; });

TEST(AnalyticalCoefficients, WindowDefaultsWithNoRowSelected) {
    const auto r = ComputeAnalyticalCoefficients({.T = 2.0f, .W = 2500.0f});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->B1, 0.625);
    EXPECT_NEAR(r->N, 1.3, 1e-15);
    EXPECT_EQ(r->B, 0.8125f);
    ExpectNear(*r, 2.0f, 0.8125f, 0.047395833f, 0.0419999993, 118.48959f, 1.75f);
    EXPECT_EQ(r->Ru, 6.0f);
}

struct AnalyticalCase {
    const char* name;
    AnalyticalInputs in;
    float B, C, V, K;
};

class AnalyticalCases : public testing::TestWithParam<AnalyticalCase> {};

TEST_P(AnalyticalCases, GiveTheCodeValues) {
    const AnalyticalCase& c = GetParam();
    const auto r = ComputeAnalyticalCoefficients(c.in);
    ASSERT_TRUE(r.ok());
    ExpectClose(r->B, c.B);
    ExpectClose(r->C, c.C);
    ExpectClose(r->V, c.V);
    ExpectClose(r->K, c.K);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnalyticalCases,
    testing::Values(
        AnalyticalCase{"PeriodEqualsTs",
                       {0.5f, 2500.0f, 0, 1, 1, lateral::kBuildingFrameSpecialConcreteWall, 0},
                       2.5f,
                       0.175f,
                       437.5f,
                       1.0f},
        AnalyticalCase{"TypeIvAtTs",
                       {1.0f, 1000.0f, 1, 3, 2, lateral::kBuildingFrameIntermediateConcreteWall, 1},
                       3.25f,
                       0.195f,
                       195.0f,
                       1.25f},
        AnalyticalCase{"LowerBoundGoverns",
                       {4.5f, 3000.0f, 3, 0, 3, lateral::kSpecialConcreteMomentFrame, 1},
                       0.31111112f,
                       0.0192f,
                       57.6f,
                       2.0f},
        AnalyticalCase{"Plateau",
                       {0.3f, 1500.0f, 0, 0, 2, lateral::kSpecialConcreteMomentFrame, 0},
                       2.5f,
                       0.1166667f,
                       175.0f,
                       1.0f},
        AnalyticalCase{"TieForTheShear",
                       {0.05f, 100.0f, 2, 2, 2, lateral::kBuildingFrameMasonryWall, 0},
                       1.65f,
                       0.1375f,
                       13.75f,
                       1.0f}),
    [](const testing::TestParamInfo<AnalyticalCase>& info) { return info.param.name; });

TEST(AnalyticalCoefficients, KeepsTheExponentBetweenOneAndTwo) {
    const std::pair<float, float> cases[] = {
        {0.3f, 1.0f}, {0.5f, 1.0f}, {2.5f, 2.0f}, {3.0f, 2.0f}};
    for (auto [T, K] : cases) {
        EXPECT_EQ(ComputeAnalyticalCoefficients({.T = T, .W = 1.0f})->K, K) << T;
    }
}

TEST(AnalyticalCoefficients, AgreesWithTheEmpiricalCalculationForTheSamePeriod) {
    const auto empirical = ComputeEmpiricalCoefficients(
        {.H = 20.0f,
         .W = 2500.0f,
         .zone = 1,
         .soil = 2,
         .importance = 1,
         .lateralSystem = lateral::kIntermediateConcreteFrameAndSpecialWall,
         .hazardLevel = 1});
    const auto analytical = ComputeAnalyticalCoefficients(
        {.T = 0.7f,
         .W = 2500.0f,
         .zone = 1,
         .soil = 2,
         .importance = 1,
         .lateralSystem = lateral::kIntermediateConcreteFrameAndSpecialWall,
         .hazardLevel = 1});
    EXPECT_EQ(empirical->B, analytical->B);
    EXPECT_EQ(empirical->C, analytical->C);
    EXPECT_EQ(empirical->V, analytical->V);
    EXPECT_EQ(empirical->K, analytical->K);
}

TEST(AnalyticalCoefficients, RefusesPeriodsThatAreNotPositiveAndResultsBeyondSingle) {
    for (float T : {0.0f, -2.0f, kNaN}) {
        const auto r = ComputeAnalyticalCoefficients({.T = T, .W = 1.0f});
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.refusal(), Refusal::NonPositivePeriod);
    }
    EXPECT_EQ(ComputeAnalyticalCoefficients({.T = 2.0f, .W = kInf}).refusal(),
              Refusal::ResultOutOfRange);
    EXPECT_EQ(ComputeAnalyticalCoefficients({.T = kInf, .W = 1.0f}).refusal(),
              Refusal::ResultOutOfRange);
}

}  // namespace
}  // namespace seismic
