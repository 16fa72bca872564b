// The code's lower bound of C for a zone and an importance group, as the windows and
// the pages write it: where a test means "the code's minimum", it takes it from here.
#pragma once

#include <string>

#include "code_tables.h"
#include "coefficients.h"
#include "number_text.h"
#include "shown_decimals.h"

namespace testing_cases {

// Rows as the lists give them, -1 for none.
inline std::string LowerBoundText(int zone, int importance) {
    return seismic::RoundedText(
        seismic::LowerBoundOfC(seismic::HazardZone.lookup(zone).A,
                               seismic::ImportanceGroup.lookup(importance).I),
        seismic::shown::kCoefficient);
}

}  // namespace testing_cases
