#include "number_text.h"

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "number_text_internal.h"

namespace seismic {
namespace {

struct SingleText {
    float value;
    int decimals;
    const char* text;
};

class SingleTexts : public testing::TestWithParam<SingleText> {};

TEST_P(SingleTexts, AreRoundedAndShortest) {
    EXPECT_EQ(RoundedText(GetParam().value, GetParam().decimals), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SingleTexts,
    testing::Values(
        SingleText{0.8125f, 3, "0.812"},  // exact tie to even
        SingleText{13.75f, 1, "13.8"},    // exact tie to even
        SingleText{0.0625f, 3, "0.062"},  // exact tie to even
        SingleText{2.5f, 0, "2"},         // exact tie to even
        SingleText{0.7f, 4, "0.7"},       // 0.699999988 is no tie
        SingleText{270.83334f, 1, "270.8"}, SingleText{0.1083333f, 4, "0.1083"},
        SingleText{1.8571429f, 3, "1.857"}, SingleText{2.5f, 3, "2.5"},  // no trailing zeros
        SingleText{840.0f, 1, "840"},                                    // no point
        SingleText{-1.25f, 5, "-1.25"}, SingleText{-0.00001f, 2, "0"},   // never "-0"
        SingleText{-0.0004f, 3, "0"}, SingleText{0.0f, 4, "0"},
        // Seven significant digits, where the decimals asked for hold more:
        SingleText{1234567.8f, 1, "1234568"},     // the single 1234567.75
        SingleText{14226.235f, 4, "14226.24"},    // the single 14226.2353515625
        SingleText{-108.33334f, 5, "-108.3333"},  // B at T = -0.03 s, soil row 3
        SingleText{0.01f, 5, "0.01"},             // 0.0099999998: the rounding carries over
        // Exact ties at the 7th digit go to the even digit:
        SingleText{109982.75f, 2, "109982.8"},  // Wt: 35 storeys of 2999.5 t, 5000.25 t foundation
        SingleText{1.0078125f, 7, "1.007812"}, SingleText{1.0234375f, 7, "1.023438"},
        SingleText{-1.0078125f, 7, "-1.007812"}, SingleText{12.515625f, 6, "12.51562"},
        SingleText{12.546875f, 6, "12.54688"}, SingleText{1048576.5f, 1, "1048576"},
        SingleText{1048577.5f, 1, "1048578"},
        // Below 1 never in the exponent form, from 1e7 on always:
        SingleText{5e-6f, 6, "0.000005"}, SingleText{1e-10f, 17, "0.0000000001"},
        SingleText{9999999.0f, 0, "9999999"}, SingleText{1e7f, 0, "1E+07"},
        SingleText{12345678.0f, 2, "1.2345678E+07"}, SingleText{3.4e38f, 1, "3.4E+38"}));

struct DoubleText {
    double value;
    int decimals;
    const char* text;
};

class DoubleTexts : public testing::TestWithParam<DoubleText> {};

TEST_P(DoubleTexts, AreRoundedAndShortest) {
    EXPECT_EQ(RoundedText(GetParam().value, GetParam().decimals), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, DoubleTexts,
    testing::Values(
        DoubleText{0.125, 2, "0.12"},  // exact tie to even
        DoubleText{0.375, 2, "0.38"},  // exact tie to even
        DoubleText{7699.999999999999, 2, "7700"}, DoubleText{1.7499999999999998, 2, "1.75"},
        DoubleText{0.041999999284744259, 4, "0.042"}, DoubleText{1.0175, 5, "1.0175"},
        DoubleText{1.2333333333333334, 5, "1.23333"}, DoubleText{20.0 / 11.0, 2, "1.82"},
        DoubleText{123456789012.345, 2, "123456789012.35"},
        // Fifteen significant digits, where the decimals asked for hold more:
        DoubleText{2.0 / 3.0, 17, "0.666666666666667"},
        DoubleText{-1234567.123456789, 17, "-1234567.12345679"},
        // Exact ties at the 15th digit go to the even digit:
        DoubleText{1.000030517578125, 15, "1.00003051757812"},  // 1 + 2^-15
        DoubleText{1.000091552734375, 15, "1.00009155273438"},  // 1 + 3 * 2^-15
        DoubleText{100000000000000.5, 1, "100000000000000"},
        DoubleText{100000000000001.5, 1, "100000000000002"},
        // Below 1 never in the exponent form, from 1e15 on always:
        DoubleText{-2.5e-7, 9, "-0.00000025"}, DoubleText{999999999999999.0, 0, "999999999999999"},
        DoubleText{1e15, 0, "1E+15"}, DoubleText{1e20, 2, "1E+20"}));

struct UnroundedText {
    float value;
    const char* text;
};

class TableValueTexts : public testing::TestWithParam<UnroundedText> {};

TEST_P(TableValueTexts, AreUnroundedWithSevenDigits) {
    EXPECT_EQ(ShortestText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, TableValueTexts,
    testing::Values(UnroundedText{7.5f, "7.5"}, UnroundedText{200.0f, "200"},
                    UnroundedText{0.0f, "0"}, UnroundedText{-0.0f, "0"}, UnroundedText{5.5f, "5.5"},
                    UnroundedText{0.35f, "0.35"},             // the single 0.349999994
                    UnroundedText{270.83334f, "270.8333"},    // 8 digits read back
                    UnroundedText{1.0078125f, "1.007812"},    // exact tie to even
                    UnroundedText{-1.0234375f, "-1.023438"},  // exact tie to even
                    UnroundedText{5e-6f, "0.000005"},
                    UnroundedText{1.401298e-45f,
                                  "0.000000000000000000000000000000000000000000001401298"},
                    UnroundedText{12345678.0f, "1.2345678E+07"}));

struct ReadCase {
    const char* text;
    float value;
};

class ReadableTexts : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadableTexts, ReadAsSingles) {
    const auto r = ReadSingle(GetParam().text);
    ASSERT_TRUE(r.ok()) << GetParam().text;
    EXPECT_EQ(*r, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Syntax, ReadableTexts,
    testing::Values(ReadCase{"20", 20.0f}, ReadCase{"  2500 ", 2500.0f}, ReadCase{"0.1", 0.1f},
                    ReadCase{"+3", 3.0f}, ReadCase{"-0.5", -0.5f}, ReadCase{".5", 0.5f},
                    ReadCase{"5.", 5.0f}, ReadCase{"1e3", 1000.0f}, ReadCase{"2.5E-1", 0.25f},
                    ReadCase{"1e+2", 100.0f}, ReadCase{"\t7\t", 7.0f},
                    ReadCase{"۲۵۰۰", 2500.0f},  // Persian digits
                    ReadCase{"٠٫٣٥", 0.35f},    // Arabic-Indic digits and separator
                    ReadCase{"۱۳٫۷۵", 13.75f},
                    ReadCase{"20/5", 20.5f},  // "/" as Persian writing separates decimals
                    ReadCase{"۲۰/۵", 20.5f}, ReadCase{"1/4", 1.4f}, ReadCase{"-۰/۳۵", -0.35f},
                    ReadCase{"/5", 0.5f}, ReadCase{"2/5e1", 25.0f},
                    ReadCase{"3.4028234e38", std::numeric_limits<float>::max()}));

struct UnreadableCase {
    const char* text;
    Refusal reason;
};

class UnreadableTexts : public testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableTexts, AreRefused) {
    const auto r = ReadSingle(GetParam().text);
    ASSERT_FALSE(r.ok()) << GetParam().text;
    EXPECT_EQ(r.refusal(), GetParam().reason) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Syntax, UnreadableTexts,
    testing::Values(
        UnreadableCase{"", Refusal::EmptyText}, UnreadableCase{"   ", Refusal::EmptyText},
        UnreadableCase{"abc", Refusal::NotANumber}, UnreadableCase{"1,5", Refusal::NotANumber},
        UnreadableCase{"1.2.3", Refusal::NotANumber}, UnreadableCase{"12m", Refusal::NotANumber},
        UnreadableCase{"1 2", Refusal::NotANumber}, UnreadableCase{".", Refusal::NotANumber},
        UnreadableCase{"-", Refusal::NotANumber}, UnreadableCase{"1e", Refusal::NotANumber},
        UnreadableCase{"e5", Refusal::NotANumber}, UnreadableCase{"--1", Refusal::NotANumber},
        UnreadableCase{"0x10", Refusal::NotANumber}, UnreadableCase{"nan", Refusal::NotANumber},
        UnreadableCase{"inf", Refusal::NotANumber}, UnreadableCase{"1/2/3", Refusal::NotANumber},
        UnreadableCase{"1/2.5", Refusal::NotANumber},  // one separator, whichever it is
        UnreadableCase{"۱٫۲/۵", Refusal::NotANumber}, UnreadableCase{"/", Refusal::NotANumber},
        UnreadableCase{"1,250", Refusal::NotANumber},  // digit grouping
        UnreadableCase{"1٬250", Refusal::NotANumber}, UnreadableCase{"۱٬۲۵۰", Refusal::NotANumber},
        UnreadableCase{"1 250", Refusal::NotANumber},
        UnreadableCase{"\xDB", Refusal::NotANumber},  // cut UTF-8 sequence
        UnreadableCase{"۲ب", Refusal::NotANumber},
        UnreadableCase{"1e39", Refusal::NumberOutOfRange},
        UnreadableCase{"-4e38", Refusal::NumberOutOfRange}));

// Hidden characters: each one, before, inside and after the digits (with the spaces
// that are skipped around them), is refused for what it is and placed.
struct Hidden {
    const char* utf8;
    Refusal kind;
};

std::ostream& operator<<(std::ostream& out, const Hidden& c) {
    for (const char* p = c.utf8; *p != 0; ++p) {
        out << "\\x" << std::hex << (static_cast<unsigned>(*p) & 0xFF) << std::dec;
    }
    return out;
}

class HiddenCharacters : public testing::TestWithParam<std::tuple<Hidden, TextPlace>> {};

TEST_P(HiddenCharacters, AreRefusedByKindAndPlaced) {
    const auto [hidden, place] = GetParam();
    const std::string c = hidden.utf8;
    const std::string text = place == TextPlace::Start ? " " + c + "۲0/5"
                             : place == TextPlace::End ? "۲0/5" + c + " "
                                                       : "۲" + c + "0/5";
    const auto read = ReadSingle(text);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.refusal(), hidden.kind);
    const auto found = FirstHiddenCharacter(text);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->kind, hidden.kind);
    EXPECT_EQ(found->place, place);
}

constexpr Refusal kHalfSpace = Refusal::HalfSpaceInNumber;
constexpr Refusal kNoBreak = Refusal::NoBreakSpaceInNumber;
constexpr Refusal kDirection = Refusal::DirectionMarkInNumber;
constexpr Refusal kZeroWidth = Refusal::ZeroWidthCharacterInNumber;

INSTANTIATE_TEST_SUITE_P(
    EveryKind, HiddenCharacters,
    testing::Combine(testing::Values(Hidden{"\u200C", kHalfSpace}, Hidden{"\u00A0", kNoBreak},
                                     Hidden{"\u2007", kNoBreak}, Hidden{"\u202F", kNoBreak},
                                     Hidden{"\u200E", kDirection}, Hidden{"\u200F", kDirection},
                                     Hidden{"\u061C", kDirection}, Hidden{"\u202A", kDirection},
                                     Hidden{"\u202B", kDirection}, Hidden{"\u202C", kDirection},
                                     Hidden{"\u202D", kDirection}, Hidden{"\u202E", kDirection},
                                     Hidden{"\u2066", kDirection}, Hidden{"\u2067", kDirection},
                                     Hidden{"\u2068", kDirection}, Hidden{"\u2069", kDirection},
                                     Hidden{"\u200B", kZeroWidth}, Hidden{"\u200D", kZeroWidth},
                                     Hidden{"\u2060", kZeroWidth}, Hidden{"\uFEFF", kZeroWidth}),
                     testing::Values(TextPlace::Start, TextPlace::Middle, TextPlace::End)));

struct HiddenCase {
    const char* text;
    Refusal kind;
    TextPlace place;
};

class HiddenCharacterTexts : public testing::TestWithParam<HiddenCase> {};

TEST_P(HiddenCharacterTexts, NameTheFirstOneBeforeAnyOtherFault) {
    const auto found = FirstHiddenCharacter(GetParam().text);
    ASSERT_TRUE(found.has_value()) << GetParam().text;
    EXPECT_EQ(found->kind, GetParam().kind) << GetParam().text;
    EXPECT_EQ(found->place, GetParam().place) << GetParam().text;
    EXPECT_EQ(ReadSingle(GetParam().text).refusal(), GetParam().kind) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HiddenCharacterTexts,
    testing::Values(HiddenCase{"\u200C", kHalfSpace, TextPlace::Alone},  // the box looks empty
                    HiddenCase{" \u202E\u200C\t", kDirection, TextPlace::Alone},
                    HiddenCase{"\u202E\u200C20", kDirection,
                               TextPlace::Start},  // the first one found
                    HiddenCase{"2\u200C\u00A00", kHalfSpace, TextPlace::Middle},
                    HiddenCase{"20\u200C\uFEFF", kHalfSpace, TextPlace::End},
                    HiddenCase{"abc\u00A0", kNoBreak, TextPlace::End},  // not a number either
                    HiddenCase{"1e39\u2060", kZeroWidth, TextPlace::End},
                    HiddenCase{"\u2067\u06F2\u06F0\u2069", kDirection, TextPlace::Start}));

TEST(NumberText, OrdinaryTextsHoldNoHiddenCharacter) {
    for (const char* text : {"20", " ۲۵۰۰\t", "٠٫٣٥", "-۰/۳۵", "1,250", "1٬250", "۲ب", "", "\xDB",
                             "\xE2\x80", "\xE2\x41\x8C", "1\u2009250"}) {
        EXPECT_FALSE(FirstHiddenCharacter(text).has_value()) << text;
    }
    // Other characters keep their refusal: a thin space is visible as a gap.
    EXPECT_EQ(ReadSingle("1\u2009250").refusal(), Refusal::NotANumber);
}

TEST(NumberText, ReadingAndWritingIgnoreTheProcessLocale) {
    // The windowing toolkit adopts the user's locale; a comma locale must not leak in.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    // Linux names, then the Windows C library's name for German.
    const bool switched = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr ||
                          std::setlocale(LC_ALL, "fa_IR.UTF-8") != nullptr ||
                          std::setlocale(LC_ALL, "German_Germany.1252") != nullptr;
    EXPECT_EQ(RoundedText(1.5f, 1), "1.5");
    EXPECT_EQ(*ReadSingle("1.5"), 1.5f);
    std::setlocale(LC_ALL, saved.c_str());
    if (!switched) GTEST_SKIP() << "no comma locale installed; checked in the C locale only";
}

// The value of a decimal text, for comparing texts in different forms.
double ValueOf(std::string_view text) {
    double value = std::nan("");
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// An independent writer: the C library's printf, which also rounds the exact value half
// to even. The value to n decimals, held again in the precision of F:
template <class F>
F PrintfRounded(F value, int decimals) {
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
    F rounded{};
    std::from_chars(buffer, buffer + std::strlen(buffer), rounded);
    return rounded;
}
// and the value of its text with that many significant digits.
double PrintfDigits(double value, int digits) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
    return ValueOf(buffer);
}

TEST(NumberText, SinglesAgreeWithPrintfAndReadBackToTheSameText) {
    std::mt19937 random(2800);
    std::uniform_int_distribution<std::uint32_t> bits;
    std::uniform_int_distribution<int> places(0, 5);
    int checked = 0;
    while (checked < 20000) {
        const float value = std::bit_cast<float>(bits(random));
        if (!std::isfinite(value)) continue;
        ++checked;
        const std::string unrounded = ShortestText(value);
        const auto unroundedBack = ReadSingle(unrounded);
        ASSERT_TRUE(unroundedBack.ok()) << unrounded;
        if (std::fabs(value) < 1e7f) {
            EXPECT_EQ(ValueOf(unrounded), PrintfDigits(value, 7)) << unrounded;
        } else {
            // The exponent form keeps every digit that reads back.
            ASSERT_EQ(*unroundedBack, value) << unrounded;
        }
        EXPECT_EQ(ShortestText(*unroundedBack), unrounded) << value;

        const int decimals = places(random);
        const std::string rounded = RoundedText(value, decimals);
        const auto back = ReadSingle(rounded);
        ASSERT_TRUE(back.ok()) << rounded;
        EXPECT_EQ(ShortestText(*back), rounded) << value;
        if (std::fabs(*back) < 1e7f) {
            EXPECT_EQ(ValueOf(rounded), PrintfDigits(PrintfRounded(value, decimals), 7)) << value;
        }
    }
}

TEST(NumberText, DoublesAgreeWithPrintf) {
    std::mt19937_64 random(2800);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> power(-8, 14);
    std::uniform_int_distribution<int> places(0, 17);
    for (int i = 0; i < 20000; ++i) {
        const double value = mantissa(random) * std::pow(10.0, power(random));
        const int decimals = places(random);
        EXPECT_EQ(ValueOf(RoundedText(value, decimals)),
                  PrintfDigits(PrintfRounded(value, decimals), 15))
            << value << " to " << decimals;
    }
}

// RoundedText takes shortcuts; the three steps of its definition must give the same text.
template <class F>
void ExpectSameAsDefinition(F value) {
    for (int decimals = 0; decimals <= 17; ++decimals) {
        ASSERT_EQ(RoundedText(value, decimals), detail::ReferenceRoundedText(value, decimals))
            << std::hexfloat << value << " to " << decimals;
    }
}

// Values where a shortcut could go wrong: powers of two and of ten and their neighbours
// (a gap halves below a power of two, a decade changes the digits' places), the whole
// numbers from 2^23 where a single's gap is 1, the largest and smallest values, ties.
template <class F>
std::vector<F> EdgeValues() {
    std::vector<F> values{F(0.8125),
                          F(13.75),
                          F(2.5),
                          F(0.0625),
                          F(109982.75),
                          F(1048576.5),
                          F(8388607.5),
                          F(16777215),
                          F(9999999.5),
                          F(0.0004),
                          F(0.0005),
                          F(999999999999999.9),
                          F(0.00000000000090957),
                          F(0.00097656),
                          std::numeric_limits<F>::max(),
                          std::numeric_limits<F>::min(),
                          std::numeric_limits<F>::denorm_min()};
    for (int power = -60; power <= 60; ++power) values.push_back(std::ldexp(F(1), power));
    for (int power = -18; power <= 17; ++power) values.push_back(std::pow(F(10), F(power)));
    const std::size_t count = values.size();
    for (std::size_t i = 0; i < count; ++i) {
        const F v = values[i];
        constexpr F kUp = std::numeric_limits<F>::infinity();
        for (F neighbour : {std::nextafter(v, F(0)), std::nextafter(v, kUp)}) {
            if (!std::isfinite(neighbour)) continue;
            values.push_back(neighbour);
            values.push_back(std::nextafter(neighbour, neighbour < v ? F(0) : kUp));
        }
    }
    const std::size_t withNeighbours = values.size();
    for (std::size_t i = 0; i < withNeighbours; ++i) values.push_back(-values[i]);
    return values;
}

TEST(RoundedTextShortcuts, GiveTheDefinitionsTextAtEdgeValues) {
    for (float value : EdgeValues<float>()) ExpectSameAsDefinition(value);
    for (double value : EdgeValues<double>()) ExpectSameAsDefinition(value);
}

TEST(RoundedTextShortcuts, GiveTheDefinitionsTextForRandomValues) {
    // Half of any bits, half of the sizes typed into the windows (1e-8 to 1e9).
    std::mt19937_64 random(2800);
    std::uniform_real_distribution<double> typed(-8.0, 9.0);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = random();
        if (i % 2 == 0) {
            const float single = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
            if (std::isfinite(single)) ExpectSameAsDefinition(single);
            const double wide = std::bit_cast<double>(bits);
            if (std::isfinite(wide)) ExpectSameAsDefinition(wide);
        } else {
            const double wide = ((bits & 1) != 0 ? -1.0 : 1.0) * std::pow(10.0, typed(random));
            ExpectSameAsDefinition(wide);
            ExpectSameAsDefinition(static_cast<float>(wide));
        }
    }
}

// A short decimal is its own text in a single only where the single read back lies
// within half a unit of the 7th digit. Below 2^-10, 2^-20, 2^-30 and 2^-40 a decade
// ends with a stretch of gaps wider than that: every decimal of 4 to 7 digits across
// each stretch and its ends, as std::to_chars writes it with 17 decimals.
TEST(RoundedTextShortcuts, TakeNoShortDecimalOfAStretchOfWideGapsAsItsText) {
    int taken = 0;
    for (int power : {-10, -20, -30, -40}) {
        const double low = std::ldexp(0.99, power);
        const double high = std::pow(10.0, std::ceil(std::log10(low))) * 1.01;
        for (int digits = 4; digits <= 7; ++digits) {
            // steps of one unit of the last digit, from the decade below the stretch
            const double unit = std::pow(10.0, std::floor(std::log10(low)) - digits + 1);
            const auto last = static_cast<std::int64_t>(high / unit);
            for (auto step = static_cast<std::int64_t>(low / unit); step <= last; ++step) {
                const double d = static_cast<double>(step) * unit;
                char fixed[64];
                const auto end =
                    std::to_chars(fixed, fixed + sizeof fixed, d, std::chars_format::fixed, 17);
                const std::string_view text(fixed, static_cast<std::size_t>(end.ptr - fixed));
                float single = 0;
                std::from_chars(fixed, end.ptr, single);
                if (const auto own = detail::TextOfShortDecimal<float>(text)) {
                    ++taken;
                    ASSERT_EQ(*own, ShortestText(single)) << text;
                }
            }
        }
    }
    EXPECT_GT(taken, 0);
}

struct FixedText {
    const char* fixed;
    const char* single;  // nullptr: left to the three steps
    const char* wide;
};

class ShortDecimals : public testing::TestWithParam<FixedText> {};

TEST_P(ShortDecimals, AreTheirOwnTextsWithinTheirPrecision) {
    const auto single = detail::TextOfShortDecimal<float>(GetParam().fixed);
    const auto wide = detail::TextOfShortDecimal<double>(GetParam().fixed);
    EXPECT_EQ(single.value_or("none"), GetParam().single ? GetParam().single : "none");
    EXPECT_EQ(wide.value_or("none"), GetParam().wide ? GetParam().wide : "none");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ShortDecimals,
    testing::Values(FixedText{"-0.000", "0", "0"}, FixedText{"0", "0", "0"},
                    FixedText{"1250.00", "1250", "1250"}, FixedText{"-0.0400", "-0.04", "-0.04"},
                    FixedText{"9999999.0", "9999999", "9999999"},
                    FixedText{"10000000", nullptr, "10000000"},  // the exponent form
                    FixedText{"1234567.8", nullptr, "1234567.8"},
                    FixedText{"0.00000000000090957", nullptr, "0.00000000000090957"},
                    FixedText{"0.0009", nullptr, "0.0009"}, FixedText{"0.001", "0.001", "0.001"},
                    FixedText{"0.009", "0.009", "0.009"},
                    FixedText{"123456789012345", nullptr, "123456789012345"},
                    FixedText{"12345678901234.56", nullptr, nullptr},
                    FixedText{"1000000000000000", nullptr, nullptr}));

}  // namespace
}  // namespace seismic
