// Numbers as the program writes and reads them. Locale-free: a point is always the
// decimal separator, whatever the user's regional settings.
//
// Writing "to n decimals": the exact binary value is rounded to n decimal places,
// an exact tie going to the even digit (0.8125 to 3 decimals is 0.812), the rounded
// value is held again in the field's own precision, and that value is written as its
// shortest text: "0" before the point below 1, no trailing zeros, no point for whole
// numbers, "-" for negatives, never "-0". A single needs at most 7 significant digits
// and a double at most 15 for the values a window shows; larger magnitudes keep the
// digits that read back to the same value, and from 1e15 on (or below 1e-5) the text
// switches to the exponent form "1.5E+20".
//
// Reading: the whole text must be one number, with optional spaces around it, an
// optional sign, digits with at most one decimal point and an optional exponent.
// Persian (U+06F0..U+06F9) and Arabic-Indic (U+0660..U+0669) digits and the Arabic
// decimal separator U+066B are accepted. Every text written here reads back to the
// value it was written from.
#pragma once

#include <string>
#include <string_view>

#include "outcome.h"

namespace seismic {

std::string RoundedText(float value, int decimals);
std::string RoundedText(double value, int decimals);

// Unrounded, for the code's table values (7.5, 200, 0).
std::string ShortestText(float value);

Outcome<float> ReadSingle(std::string_view text);

}  // namespace seismic
