// The pieces of RoundedText (number_text.h), for the engine's tests and for checks run
// over every case they cover; the program itself calls RoundedText only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace seismic::detail {

// RoundedText by its definition, in three steps: the value written with the decimals
// asked for, that decimal read back into the field's precision, and the value read
// written with 7 (single) or 15 (double) significant digits. RoundedText takes this
// way only where its shortcuts do not apply; it must give the same text everywhere.
std::string ReferenceRoundedText(float value, int decimals);
std::string ReferenceRoundedText(double value, int decimals);

// A decimal as std::to_chars writes it with fixed decimals ("-0.0400", "1250.0"): its
// own text, without trailing zeros, when that is what the three steps would give for it
// in the precision F, else nothing. F is float or double.
template <class F>
std::optional<std::string> TextOfShortDecimal(std::string_view fixed);

}  // namespace seismic::detail
