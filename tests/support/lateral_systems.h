// The lateral systems the tests choose, each found by its name in the code's table, so
// that a row added to the table moves none of them.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "code_tables.h"

namespace testing_cases {

// The row of the lateral system named `name`; ends the test program when there is none.
inline int LateralSystemRow(std::string_view name) {
    for (int row = 0; row < seismic::LateralSystem.size(); ++row) {
        if (seismic::LateralSystem.text(row) == name) return row;
    }
    std::fprintf(stderr, "no lateral system named %.*s\n", static_cast<int>(name.size()),
                 name.data());
    std::abort();
}

// The row of the longest name, as many letters as any list or page shows of a system.
inline int LongestLateralSystemRow() {
    const auto letters = [](std::string_view text) {
        int count = 0;
        for (const char byte : text) count += (byte & 0xC0) != 0x80;  // UTF-8 lead bytes
        return count;
    };
    int longest = 0;
    for (int row = 1; row < seismic::LateralSystem.size(); ++row) {
        if (letters(seismic::LateralSystem.text(row)) >
            letters(seismic::LateralSystem.text(longest))) {
            longest = row;
        }
    }
    return longest;
}

namespace lateral {

// Ru 5, Ω0 2.5, Cd 5, Hmax 50 m: the first row.
inline const int kSpecialConcreteBearingWall =
    LateralSystemRow("سيستم ديوارهاي باربر :  - ديوار برشي بتن مسلح ويژه");
// Ru 3.5, Ω0 2.5, Cd 3.5, no height limit (Hmax 0).
inline const int kOrdinaryConcreteBearingWall =
    LateralSystemRow("سيستم ديوارهاي باربر :  - ديوار برشي بتن مسلح معمولي");
// Ru 3, Ω0 2.5, Cd 3, Hmax 15 m.
inline const int kReinforcedMasonryBearingWall =
    LateralSystemRow("سيستم ديوارهاي باربر :  - ديوار برشي با مصالح بنايي مسلح");
// Ru 6, Ω0 2.5, Cd 5, Hmax 50 m.
inline const int kBuildingFrameSpecialConcreteWall =
    LateralSystemRow("سيستم قاب ساختماني :  - ديوار برشي بتن مسلح ويژه");
// Ru 5, Ω0 2.5, Cd 4, Hmax 35 m.
inline const int kBuildingFrameIntermediateConcreteWall =
    LateralSystemRow("سيستم قاب ساختماني :  - ديوار برشي بتن مسلح متوسط");
// Ru 3.5, Ω0 2, Cd 3.5, Hmax 15 m.
inline const int kOrdinarySteelConcentricBraces =
    LateralSystemRow("سيستم قاب ساختماني :  - مهاربندي همگراي معمولي فولادي");
// Ru 7.5, Ω0 3, Cd 5.5, Hmax 200 m, as the special steel moment frame.
inline const int kSpecialConcreteMomentFrame =
    LateralSystemRow("سيستم قاب خمشي :  -  بتن مسلح ويژه");
inline const int kSpecialSteelMomentFrame = LateralSystemRow("سيستم قاب خمشي:  - فولادي ويژه");
// Ru 3, Ω0 2.5, Cd 2.5, Hmax 15 m.
inline const int kBuildingFrameMasonryWall =
    LateralSystemRow("سيستم قاب ساختماني :  - ديوار برشي بامصالح بنايي");
// Ru 6.5, Ω0 2.5, Cd 5, Hmax 70 m.
inline const int kIntermediateConcreteFrameAndSpecialWall =
    LateralSystemRow("سيستم دوگانه يا ترکيبي :  -قاب خمشي بتني متوسط +ديوار برشي بتن مسلح ويژه");
// Ru 2, Ω0 1.5, Cd 2, Hmax 10 m.
inline const int kCantilever =
    LateralSystemRow("سيستم کنسولي :  -سازه هاي فولادي متوسط يا بتن مسلح ويژه");

}  // namespace lateral

}  // namespace testing_cases
