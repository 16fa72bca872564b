#include "code_tables.h"

#include <set>
#include <string_view>

#include <gtest/gtest.h>

#include "lateral_systems.h"

namespace seismic {
namespace {

TEST(CodeTables, NoRowGivesTheDefaults) {
    for (int position : {-1, 99, -7}) {
        SCOPED_TRACE(position);
        EXPECT_EQ(HazardZone.lookup(position).A, 0.35f);
        EXPECT_EQ(ImportanceGroup.lookup(position).I, 1.0f);
        const SpectrumParameters& soil = SoilType.lookup(position);
        EXPECT_EQ(soil.T0, 0.1);
        EXPECT_EQ(soil.Ts, 0.5);
        EXPECT_EQ(soil.S, 1.5);
        EXPECT_EQ(soil.S0, 0.0);
        EXPECT_FALSE(PeriodSystem.lookup(position).hasFormula);
        EXPECT_EQ(PeriodSystem.lookup(position).fixedPeriod, 0.7f);
        EXPECT_EQ(InfillRestraint.lookup(position).F, 0.8f);
        EXPECT_FALSE(PeriodIncrease.lookup(position).increased);
        EXPECT_EQ(HazardLevel.lookup(position).slope, 0.7);
        EXPECT_EQ(HazardLevel.lookup(position).cap, 1.7);
        const LateralSystemValues& system = LateralSystem.lookup(position);
        EXPECT_EQ(system.Ru, 6.0f);
        EXPECT_EQ(system.Omega0, 0.0f);
        EXPECT_EQ(system.Cd, 0.0f);
        EXPECT_EQ(system.Hmax, 0.0f);
        EXPECT_EQ(LateralSystem.text(position), "");
    }
}

TEST(CodeTables, SinglesHoldTheNearestFloat) {
    EXPECT_EQ(static_cast<double>(HazardZone.lookup(0).A), 0.3499999940395355);
    EXPECT_EQ(ImportanceGroup.lookup(0).I, 1.4f);
}

TEST(CodeTables, TypeIvRowsDifferOnlyInSAndS0) {
    const SpectrumParameters& lowHazard = SoilType.lookup(3);
    const SpectrumParameters& highHazard = SoilType.lookup(4);
    EXPECT_EQ(lowHazard.T0, highHazard.T0);
    EXPECT_EQ(lowHazard.Ts, 1.0);
    EXPECT_EQ(highHazard.Ts, 1.0);
    EXPECT_EQ(lowHazard.S, 2.25);
    EXPECT_EQ(lowHazard.S0, 1.3);
    EXPECT_EQ(highHazard.S, 1.75);
    EXPECT_EQ(highHazard.S0, 1.1);
}

// Systems the code gives the same factors keep rows and names of their own.
TEST(CodeTables, RowsWithEqualFactorsStayDistinct) {
    int equalPairs = 0;
    for (int a = 0; a < LateralSystem.size(); ++a) {
        for (int b = a + 1; b < LateralSystem.size(); ++b) {
            const LateralSystemValues& x = LateralSystem.lookup(a);
            const LateralSystemValues& y = LateralSystem.lookup(b);
            if (x.Ru != y.Ru || x.Omega0 != y.Omega0 || x.Cd != y.Cd || x.Hmax != y.Hmax) continue;
            ++equalPairs;
            EXPECT_NE(LateralSystem.text(a), LateralSystem.text(b));
        }
    }
    EXPECT_GT(equalPairs, 0);
}

// Every row of every table has a name of its own, as its list shows it.
template <class Values, std::size_t Count>
void ExpectNamedRows(const CodeTable<Values, Count>& table) {
    std::set<std::string_view> names;
    for (int row = 0; row < table.size(); ++row) {
        EXPECT_FALSE(table.text(row).empty()) << row;
        EXPECT_TRUE(names.insert(table.text(row)).second) << table.text(row);
    }
}

TEST(CodeTables, EveryRowNamedOnce) {
    ExpectNamedRows(HazardZone);
    ExpectNamedRows(HazardLevel);
    ExpectNamedRows(SoilType);
    ExpectNamedRows(ImportanceGroup);
    ExpectNamedRows(PeriodSystem);
    ExpectNamedRows(InfillRestraint);
    ExpectNamedRows(PeriodIncrease);
    ExpectNamedRows(LateralSystem);
}

TEST(CodeTables, TextsAsTheListsShowThem) {
    EXPECT_EQ(SoilType.text(2), "III تيپ");
    EXPECT_EQ(ImportanceGroup.text(2), "گروه 3  - ضريب اهميت 1");
    EXPECT_EQ(HazardZone.text(0), "A=0.35  پهنه با خطر نسبي خيلي زياد");
}

// The factors of a lateral system, found by its name.
struct SystemFactors {
    std::string_view name;
    LateralSystemValues factors;
};

class LateralSystemFactors : public testing::TestWithParam<SystemFactors> {};

TEST_P(LateralSystemFactors, AsTheCodeGivesThem) {
    const SystemFactors& expected = GetParam();
    const LateralSystemValues& system =
        LateralSystem.lookup(testing_cases::LateralSystemRow(expected.name));
    EXPECT_EQ(system.Ru, expected.factors.Ru);
    EXPECT_EQ(system.Omega0, expected.factors.Omega0);
    EXPECT_EQ(system.Cd, expected.factors.Cd);
    EXPECT_EQ(system.Hmax, expected.factors.Hmax);
}

INSTANTIATE_TEST_SUITE_P(
    Systems, LateralSystemFactors,
    testing::Values(SystemFactors{"سيستم قاب خمشي:  - فولادي ويژه", {7.5f, 3.0f, 5.5f, 200.0f}},
                    SystemFactors{"سيستم ديوارهاي باربر :     - ديوار برشي بتن مسلح متوسط",
                                  {4.0f, 2.5f, 4.0f, 50.0f}},
                    SystemFactors{"سيستم کنسولي :  -سازه هاي فولادي متوسط يا بتن مسلح ويژه",
                                  {2.0f, 1.5f, 2.0f, 10.0f}}));

}  // namespace
}  // namespace seismic
