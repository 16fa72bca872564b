#include "code_tables.h"

#include <gtest/gtest.h>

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

TEST(CodeTables, RowsWithEqualFactorsStayDistinct) {
    for (auto [a, b] : {std::pair{15, 18}, std::pair{23, 24}, std::pair{26, 28}}) {
        const LateralSystemValues& x = LateralSystem.lookup(a);
        const LateralSystemValues& y = LateralSystem.lookup(b);
        EXPECT_EQ(x.Ru, y.Ru);
        EXPECT_EQ(x.Omega0, y.Omega0);
        EXPECT_EQ(x.Cd, y.Cd);
        EXPECT_EQ(x.Hmax, y.Hmax);
        EXPECT_NE(LateralSystem.text(a), LateralSystem.text(b));
    }
}

TEST(CodeTables, RowCountsAndTextsAsTheListsShowThem) {
    EXPECT_EQ(LateralSystem.size(), 30);
    EXPECT_EQ(SoilType.size(), 5);
    EXPECT_EQ(PeriodSystem.size(), 5);
    EXPECT_EQ(LateralSystem.text(18), "سيستم قاب خمشي:  - فولادي ويژه");
    EXPECT_EQ(LateralSystem.text(1), "سيستم ديوارهاي باربر :     - ديوار برشي بتن مسلح متوسط");
    EXPECT_EQ(SoilType.text(2), "III تيپ");
    EXPECT_EQ(ImportanceGroup.text(2), "گروه 3  - ضريب اهميت 1");
    EXPECT_EQ(HazardZone.text(0), "A=0.35  پهنه با خطر نسبي خيلي زياد");
    const LateralSystemValues& cantilever = LateralSystem.lookup(29);
    EXPECT_EQ(cantilever.Ru, 2.0f);
    EXPECT_EQ(cantilever.Omega0, 1.5f);
    EXPECT_EQ(cantilever.Hmax, 10.0f);
}

}  // namespace
}  // namespace seismic
