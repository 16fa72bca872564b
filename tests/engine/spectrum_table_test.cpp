#include "spectrum_table.h"

#include <algorithm>
#include <limits>

#include <gtest/gtest.h>

#include "code_tables.h"
#include "coefficients.h"
#include "design_spectrum.h"
#include "lateral_systems.h"

namespace lateral = testing_cases::lateral;

namespace seismic {
namespace {

constexpr int kNone = -1;

SpectrumTableInputs Table(SpectrumChoices choices, float lastPeriod = 4.5f,
                          int stepsPerSecond = 100) {
    return {choices, lastPeriod, stepsPerSecond};
}

// Every soil row and "no row", with each hazard level and "no row".
struct SoilAndLevel {
    int soil;
    int hazardLevel;
};

class EverySoilAndLevel : public testing::TestWithParam<SoilAndLevel> {};

TEST_P(EverySoilAndLevel, RowsAreTheDesignSpectrumBitForBit) {
    const auto [soil, level] = GetParam();
    const auto table = ComputeSpectrumTable(Table({.soil = soil, .hazardLevel = level}));
    ASSERT_TRUE(table.ok());
    for (const SpectrumRow& row : *table) {
        if (row.T == 0.0f) continue;
        const auto expected = ComputeDesignSpectrum(row.T, SoilType.lookup(soil), level);
        ASSERT_TRUE(expected.ok()) << row.T;
        EXPECT_EQ(row.B1, expected->B1) << row.T;
        EXPECT_EQ(row.N, expected->N) << row.T;
        EXPECT_EQ(row.B, expected->B) << row.T;
    }
}

// The corners of the spectrum are periods of the 0.01 s table, held as the same
// singles the coefficient windows read from a typed "0.15" or "0.7".
TEST_P(EverySoilAndLevel, CornersAreAmongTheRows) {
    const auto [soil, level] = GetParam();
    const SpectrumParameters& p = SoilType.lookup(soil);
    const auto table = ComputeSpectrumTable(Table({.soil = soil, .hazardLevel = level}));
    ASSERT_TRUE(table.ok());
    const auto rowAt = [&](double T) {
        return std::find_if(table->begin(), table->end(),
                            [&](const SpectrumRow& row) { return row.T == static_cast<float>(T); });
    };
    const auto atT0 = rowAt(p.T0);
    const auto atTs = rowAt(p.Ts);
    const auto atFour = rowAt(4.0);
    ASSERT_NE(atT0, table->end());
    ASSERT_NE(atTs, table->end());
    ASSERT_NE(atFour, table->end());
    // T0 and Ts as singles may sit a hair either side of the doubles (0.4 as a single is
    // just above Ts = 0.4): on the plateau, or just off it on either side.
    EXPECT_NEAR(atT0->B1, p.S + 1.0, 1e-6);
    EXPECT_NEAR(atTs->B1, p.S + 1.0, 1e-6);
    EXPECT_NEAR(atTs->N, 1.0, 1e-7);
    EXPECT_EQ(atFour->N, HazardLevel.lookup(level).cap);
    EXPECT_EQ(atFour->B1, (p.S + 1.0) * (p.Ts / 4.0));
}

TEST_P(EverySoilAndLevel, ZeroPeriodIsWhereTheRisingLineStarts) {
    const auto [soil, level] = GetParam();
    const double S0 = SoilType.lookup(soil).S0;
    const auto table = ComputeSpectrumTable(Table({.soil = soil, .hazardLevel = level}));
    ASSERT_TRUE(table.ok());
    const SpectrumRow& first = table->front();
    EXPECT_EQ(first.T, 0.0f);
    EXPECT_EQ(first.B1, S0);
    EXPECT_EQ(first.N, 1.0);
    EXPECT_EQ(first.B, static_cast<float>(S0));
}

INSTANTIATE_TEST_SUITE_P(Soils, EverySoilAndLevel,
                         testing::Values(SoilAndLevel{0, 0}, SoilAndLevel{1, 0}, SoilAndLevel{2, 1},
                                         SoilAndLevel{3, 1}, SoilAndLevel{4, 0},
                                         SoilAndLevel{kNone, kNone}, SoilAndLevel{1, 1}),
                         [](const testing::TestParamInfo<SoilAndLevel>& info) {
                             const auto name = [](int row) {
                                 return row == kNone ? std::string("None") : std::to_string(row);
                             };
                             return "Soil" + name(info.param.soil) + "Level" +
                                    name(info.param.hazardLevel);
                         });

TEST(SpectrumTable, NoSoilRowStartsFromZero) {
    const auto row = ComputeSpectrumRow(0.0f, {});
    ASSERT_TRUE(row.ok());
    EXPECT_EQ(row->B1, 0.0);
    EXPECT_EQ(row->B, 0.0f);
    EXPECT_EQ(row->Sa, 0.0f);
}

struct RangeCase {
    const char* name;
    float lastPeriod;
    int stepsPerSecond;
    std::size_t rows;
    float lastT;
};

class RowCount : public testing::TestWithParam<RangeCase> {};

TEST_P(RowCount, PeriodsRunFromZeroToTheLastInEqualSteps) {
    const RangeCase& c = GetParam();
    const auto table = ComputeSpectrumTable(Table({}, c.lastPeriod, c.stepsPerSecond));
    ASSERT_TRUE(table.ok());
    ASSERT_EQ(table->size(), c.rows);
    EXPECT_EQ(table->back().T, c.lastT);
    for (std::size_t k = 0; k < table->size(); ++k) {
        EXPECT_EQ((*table)[k].T, static_cast<float>(static_cast<double>(k) / c.stepsPerSecond));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, RowCount,
    testing::Values(RangeCase{"Default", 4.5f, 100, 451, 4.5f},
                    RangeCase{"LongestByTenths", 10.0f, 10, 101, 10.0f},
                    RangeCase{"LongestByHundredths", 10.0f, 100, 1001, 10.0f},
                    RangeCase{"ByFiftieths", 4.5f, 50, 226, 4.5f},
                    RangeCase{"ByTwentieths", 4.5f, 20, 91, 4.5f},
                    // 0.3 typed is the same single as 3 / 10: the last period is a row.
                    RangeCase{"TypedLastPeriodIncluded", 0.3f, 10, 4, 0.3f},
                    RangeCase{"TypedSevenHundredths", 0.07f, 100, 8, 0.07f},
                    RangeCase{"BetweenSteps", 0.29f, 10, 3, 0.2f},
                    RangeCase{"ZeroOnly", 0.0f, 100, 1, 0.0f}),
    [](const testing::TestParamInfo<RangeCase>& info) { return info.param.name; });

// A·B·I/Ru is the seismic coefficient's arithmetic without its lower bound: it equals
// the analytical C wherever that bound does not govern, and stays below it elsewhere.
TEST(SpectrumTable, DesignAccelerationIsTheCoefficientWithoutItsLowerBound) {
    const SpectrumChoices choices{.soil = 2,
                                  .hazardLevel = 0,
                                  .zone = 1,
                                  .importance = 0,
                                  .lateralSystem = lateral::kSpecialConcreteMomentFrame};
    const auto table = ComputeSpectrumTable(Table(choices, 10.0f, 20));
    ASSERT_TRUE(table.ok());
    int bounded = 0;
    for (const SpectrumRow& row : *table) {
        if (row.T == 0.0f) continue;
        const auto c = ComputeAnalyticalCoefficients({.T = row.T,
                                                      .W = 1.0f,
                                                      .zone = choices.zone,
                                                      .soil = choices.soil,
                                                      .importance = choices.importance,
                                                      .lateralSystem = choices.lateralSystem,
                                                      .hazardLevel = choices.hazardLevel});
        ASSERT_TRUE(c.ok());
        if (c->C == static_cast<float>(c->Cmin)) {
            ++bounded;
            EXPECT_LT(row.Sa, c->C) << row.T;
        } else {
            EXPECT_EQ(row.Sa, c->C) << row.T;
        }
    }
    EXPECT_GT(bounded, 0);  // the long periods fall under the bound
}

struct AccelerationCase {
    const char* name;
    SpectrumChoices choices;
    float T;
    float Sa;
};

class DesignAcceleration : public testing::TestWithParam<AccelerationCase> {};

TEST_P(DesignAcceleration, IsBTimesAAndITheOverRu) {
    const AccelerationCase& c = GetParam();
    const auto row = ComputeSpectrumRow(c.T, c.choices);
    ASSERT_TRUE(row.ok());
    EXPECT_EQ(row->Sa, c.Sa);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, DesignAcceleration,
    testing::Values(
        // No rows: A = 0.35, I = 1, Ru = 6, soil II plateau B = 2.5.
        AccelerationCase{"NoRows", {.soil = 1}, 0.3f, static_cast<float>(2.5 * 0.35f / 6)},
        // Zone 0.35, group 1 (I = 1.4), cantilever system (Ru = 2).
        AccelerationCase{
            "StiffestChoice",
            {.soil = 1, .zone = 0, .importance = 0, .lateralSystem = lateral::kCantilever},
            0.3f,
            static_cast<float>(((2.5 * 0.35f) * 1.4f) / 2)},
        // At T = 0 the acceleration follows B = S0 = 1 of soil I.
        AccelerationCase{"ZeroPeriod",
                         {.soil = 0,
                          .zone = 3,
                          .importance = 3,
                          .lateralSystem = lateral::kSpecialSteelMomentFrame},
                         0.0f,
                         static_cast<float>(((1.0 * 0.2f) * 0.8f) / 7.5f)}),
    [](const testing::TestParamInfo<AccelerationCase>& info) { return info.param.name; });

TEST(SpectrumTable, RefusesALastPeriodOutsideZeroToTenSeconds) {
    for (float last : {-0.01f, 10.01f, std::numeric_limits<float>::infinity(),
                       std::numeric_limits<float>::quiet_NaN()}) {
        const auto table = ComputeSpectrumTable(Table({}, last));
        ASSERT_FALSE(table.ok()) << last;
        EXPECT_EQ(table.refusal(), Refusal::LastPeriodOutOfRange) << last;
    }
}

TEST(SpectrumTable, RefusesAStepOtherThanTheFour) {
    for (int steps : {0, 1, 25, 40, 1000, -100}) {
        const auto table = ComputeSpectrumTable(Table({}, 4.5f, steps));
        ASSERT_FALSE(table.ok()) << steps;
        EXPECT_EQ(table.refusal(), Refusal::UnsupportedPeriodStep) << steps;
    }
}

TEST(SpectrumTable, RefusesANegativePeriodOrNotANumber) {
    for (float T : {-0.01f, -std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::quiet_NaN()}) {
        const auto row = ComputeSpectrumRow(T, {.soil = 1});
        ASSERT_FALSE(row.ok()) << T;
        EXPECT_EQ(row.refusal(), Refusal::NegativePeriod) << T;
    }
}

}  // namespace
}  // namespace seismic
