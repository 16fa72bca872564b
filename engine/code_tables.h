// The code's categories: each is a list of rows in a fixed order, with the values
// of each row and the values that hold when no row is selected (position -1).
// Any position outside a table behaves like -1.
//
// Precision matters: A, I, F, Ru, Omega0, Cd and Hmax are singles (0.35 is held as
// 0.3499999940395355), the spectrum parameters and the period constants are doubles.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace seismic {

template <class Values>
struct CodeRow {
    std::string_view text;
    Values values;
    // The row as a sentence or a file name calls it, where the list's text will not do;
    // empty where nothing names the row.
    std::string_view name = {};
};

template <class Values, std::size_t Count>
struct CodeTable {
    std::array<CodeRow<Values>, Count> rows;
    Values none;

    static constexpr int size() { return static_cast<int>(Count); }
    constexpr bool contains(int position) const { return position >= 0 && position < size(); }
    constexpr const Values& lookup(int position) const {
        return contains(position) ? rows[static_cast<std::size_t>(position)].values : none;
    }
    // The row's text as the list shows it; empty for no row.
    constexpr std::string_view text(int position) const {
        return contains(position) ? rows[static_cast<std::size_t>(position)].text
                                  : std::string_view{};
    }
    // The row's name; empty for no row.
    constexpr std::string_view name(int position) const {
        return contains(position) ? rows[static_cast<std::size_t>(position)].name
                                  : std::string_view{};
    }
};

struct HazardZoneValues {
    float A;  // design base acceleration ratio
};

struct HazardLevelValues {
    double slope;  // k, the rise of N between Ts and 4 s
    double cap;    // Nmax, N from 4 s on
};

struct SpectrumParameters {
    double T0;
    double Ts;
    double S;
    double S0;
};

struct ImportanceValues {
    float I;
};

// T = c * H^e, times the infill factor F where timesInfill is set.
// With no row there is no formula and the period is fixedPeriod.
struct PeriodSystemValues {
    bool hasFormula;
    double c;
    double e;
    bool timesInfill;
    float fixedPeriod;
};

struct InfillValues {
    float F;
};

struct PeriodIncreaseValues {
    bool increased;  // T is multiplied by 1.25
};

struct LateralSystemValues {
    float Ru;
    float Omega0;
    float Cd;
    float Hmax;  // metres; shown only, never compared with the height
};

// Each count is its table's number of rows; a table defined with another number of rows
// does not compile.
extern const CodeTable<HazardZoneValues, 4> HazardZone;
extern const CodeTable<HazardLevelValues, 2> HazardLevel;
extern const CodeTable<SpectrumParameters, 5> SoilType;
extern const CodeTable<ImportanceValues, 4> ImportanceGroup;
extern const CodeTable<PeriodSystemValues, 5> PeriodSystem;
extern const CodeTable<InfillValues, 2> InfillRestraint;
extern const CodeTable<PeriodIncreaseValues, 2> PeriodIncrease;
extern const CodeTable<LateralSystemValues, 30> LateralSystem;

// The factor of the 25 percent period increase.
inline constexpr double kPeriodIncreaseFactor = 1.25;

}  // namespace seismic
