#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace seismic {

namespace {

// Positional notation for magnitudes in [1e-5, 1e15); the exponent form outside.
constexpr int kLargestPositionalExponent = 14;
constexpr int kSmallestPositionalExponent = -5;
constexpr int kMaxDecimals = 17;

// The exact binary value rounded to `decimals` places, ties to the even digit, then
// held again in the precision of F. std::to_chars rounds the exact value correctly.
template <class F>
F RoundToDecimals(F value, int decimals) {
    char buffer[400];  // enough for the largest double with 17 decimals
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    F rounded = value;
    std::from_chars(buffer, written.ptr, rounded);
    return rounded;
}

// The shortest digits that read back to `value`, laid out positionally.
template <class F>
std::string Shortest(F value) {
    if (value == 0 || !std::isfinite(value)) {
        return value == 0 ? std::string("0") : std::string(std::isnan(value) ? "NaN" : "Inf");
    }
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view sci(buffer, static_cast<std::size_t>(written.ptr - buffer));

    const bool negative = sci.front() == '-';
    const std::size_t ePos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(negative ? 1 : 0, ePos - (negative ? 1 : 0))) {
        if (c != '.') digits.push_back(c);
    }
    int exponent = 0;
    std::from_chars(sci.data() + ePos + (sci[ePos + 1] == '+' ? 2 : 1), sci.data() + sci.size(),
                    exponent);

    std::string text;
    text.reserve(32);
    if (negative) text.push_back('-');
    if (exponent > kLargestPositionalExponent || exponent < kSmallestPositionalExponent) {
        text.push_back(digits.front());
        if (digits.size() > 1) text.append(".").append(digits, 1);
        text.append(exponent < 0 ? "E-" : "E+");
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) text.push_back('0');
        text.append(std::to_string(magnitude));
    } else if (exponent < 0) {
        text.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
    } else {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            text.append(digits).append(whole - digits.size(), '0');
        } else {
            text.append(digits, 0, whole).append(".").append(digits, whole);
        }
    }
    return text;
}

template <class F>
std::string Rounded(F value, int decimals) {
    if (!std::isfinite(value)) return Shortest(value);
    return Shortest(RoundToDecimals(value, std::clamp(decimals, 0, kMaxDecimals)));
}

// Turns Persian and Arabic-Indic digits and the Arabic decimal separator into ASCII.
// Returns false for any other non-ASCII character.
bool ToAscii(std::string_view text, std::string& ascii) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            ascii.push_back(static_cast<char>(byte));
            continue;
        }
        if (i + 1 >= text.size()) return false;
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (byte == 0xDB && next >= 0xB0 && next <= 0xB9) {  // U+06F0..U+06F9
            ascii.push_back(static_cast<char>('0' + (next - 0xB0)));
        } else if (byte == 0xD9 && next >= 0xA0 && next <= 0xA9) {  // U+0660..U+0669
            ascii.push_back(static_cast<char>('0' + (next - 0xA0)));
        } else if (byte == 0xD9 && next == 0xAB) {  // U+066B
            ascii.push_back('.');
        } else {
            return false;
        }
        ++i;
    }
    return true;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// [sign] (digits [. digits] | . digits) [(e|E) [sign] digits], nothing else.
bool IsNumberSyntax(std::string_view s) {
    std::size_t i = 0;
    auto skipSign = [&] {
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    };
    auto digitRun = [&] {
        const std::size_t start = i;
        while (i < s.size() && IsDigit(s[i])) ++i;
        return i - start;
    };
    skipSign();
    std::size_t mantissaDigits = digitRun();
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissaDigits += digitRun();
    }
    if (mantissaDigits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        skipSign();
        if (digitRun() == 0) return false;
    }
    return i == s.size();
}

std::string_view TrimSpaces(std::string_view s) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

std::string RoundedText(float value, int decimals) {
    return Rounded(value, decimals);
}
std::string RoundedText(double value, int decimals) {
    return Rounded(value, decimals);
}
std::string ShortestText(float value) {
    return Shortest(value);
}

Outcome<float> ReadSingle(std::string_view text) {
    std::string ascii;
    ascii.reserve(text.size());
    if (!ToAscii(text, ascii)) return Refusal::NotANumber;
    std::string_view number = TrimSpaces(ascii);
    if (number.empty()) return Refusal::EmptyText;
    if (!IsNumberSyntax(number)) return Refusal::NotANumber;
    if (number.front() == '+') number.remove_prefix(1);

    float value = 0.0f;
    const auto parsed = std::from_chars(number.data(), number.data() + number.size(), value);
    if (parsed.ec == std::errc::result_out_of_range || !std::isfinite(value)) {
        return Refusal::NumberOutOfRange;
    }
    if (parsed.ec != std::errc() || parsed.ptr != number.data() + number.size()) {
        return Refusal::NotANumber;
    }
    return value;
}

}  // namespace seismic
