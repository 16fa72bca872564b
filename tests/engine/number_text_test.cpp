#include "number_text.h"

#include <clocale>
#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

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
    testing::Values(SingleText{0.8125f, 3, "0.812"},  // exact tie to even
                    SingleText{13.75f, 1, "13.8"},    // exact tie to even
                    SingleText{0.0625f, 3, "0.062"},  // exact tie to even
                    SingleText{2.5f, 0, "2"},         // exact tie to even
                    SingleText{0.7f, 4, "0.7"},       // 0.699999988 is no tie
                    SingleText{270.83334f, 1, "270.8"}, SingleText{0.1083333f, 4, "0.1083"},
                    SingleText{1.8571429f, 3, "1.857"},
                    SingleText{2.5f, 3, "2.5"},    // no trailing zeros
                    SingleText{840.0f, 1, "840"},  // no point
                    SingleText{-1.25f, 5, "-1.25"}, SingleText{-0.00001f, 2, "0"},  // never "-0"
                    SingleText{0.0f, 4, "0"},
                    SingleText{1234567.8f, 1, "1234567.8"},  // more digits than 7 read back
                    SingleText{3.4e38f, 1, "3.4E+38"}));

struct DoubleText {
    double value;
    int decimals;
    const char* text;
};

class DoubleTexts : public testing::TestWithParam<DoubleText> {};

TEST_P(DoubleTexts, AreRoundedAndShortest) {
    EXPECT_EQ(RoundedText(GetParam().value, GetParam().decimals), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Rules, DoubleTexts,
                         testing::Values(DoubleText{0.125, 2, "0.12"},  // exact tie to even
                                         DoubleText{0.375, 2, "0.38"},  // exact tie to even
                                         DoubleText{7699.999999999999, 2, "7700"},
                                         DoubleText{1.7499999999999998, 2, "1.75"},
                                         DoubleText{0.041999999284744259, 4, "0.042"},
                                         DoubleText{1.0175, 5, "1.0175"},
                                         DoubleText{1.2333333333333334, 5, "1.23333"},
                                         DoubleText{20.0 / 11.0, 2, "1.82"},
                                         DoubleText{123456789012.345, 2, "123456789012.35"},
                                         DoubleText{1e20, 2, "1E+20"},
                                         DoubleText{-2.5e-7, 9, "-2.5E-07"}));

TEST(NumberText, TableValuesUnrounded) {
    EXPECT_EQ(ShortestText(7.5f), "7.5");
    EXPECT_EQ(ShortestText(200.0f), "200");
    EXPECT_EQ(ShortestText(0.0f), "0");
    EXPECT_EQ(ShortestText(5.5f), "5.5");
}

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
        UnreadableCase{"inf", Refusal::NotANumber}, UnreadableCase{"1/4", Refusal::NotANumber},
        UnreadableCase{"\xDB", Refusal::NotANumber},  // cut UTF-8 sequence
        UnreadableCase{"۲ب", Refusal::NotANumber},
        UnreadableCase{"1e39", Refusal::NumberOutOfRange},
        UnreadableCase{"-4e38", Refusal::NumberOutOfRange}));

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

TEST(NumberText, EveryWrittenTextReadsBackToItsValue) {
    std::mt19937 random(2800);
    std::uniform_int_distribution<std::uint32_t> bits;
    std::uniform_int_distribution<int> places(0, 5);
    int checked = 0;
    while (checked < 20000) {
        const float value = std::bit_cast<float>(bits(random));
        if (!std::isfinite(value)) continue;
        ++checked;
        const std::string unrounded = ShortestText(value);
        ASSERT_EQ(*ReadSingle(unrounded), value == 0 ? 0.0f : value) << unrounded;
        const std::string rounded = RoundedText(value, places(random));
        const auto back = ReadSingle(rounded);
        ASSERT_TRUE(back.ok()) << rounded;
        EXPECT_EQ(ShortestText(*back), rounded) << value;
    }
}

}  // namespace
}  // namespace seismic
