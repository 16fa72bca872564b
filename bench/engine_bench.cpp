// Speed of the engine: each calculation and the number text, one call per iteration.
//
// Every benchmark cycles through a fixed set of inputs of the kind an engineer types
// (heights of a few metres to a tall tower, periods across every branch of the
// spectrum, every table row and "no row"), so that no single branch is measured alone
// and the branch predictor cannot learn one path. The sets are made from a fixed seed:
// every run measures the same work.

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "code_tables.h"
#include "coefficients.h"
#include "design_spectrum.h"
#include "number_text.h"
#include "storey_distribution.h"

namespace {

using namespace seismic;

// A power of two, so the case index wraps with a mask.
constexpr std::size_t kCases = 256;

class Inputs {
  public:
    float Uniform(float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(rng_);
    }
    // A value as typed in a box: two decimals at most.
    float Typed(float low, float high) { return std::round(Uniform(low, high) * 100.0f) / 100.0f; }
    // A row position of a table of `rows` rows, "no row" (-1) included.
    int Row(int rows) { return std::uniform_int_distribution<int>(-1, rows - 1)(rng_); }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

    template <class Make>
    auto Cases(Make make) {
        std::vector<decltype(make(*this))> cases;
        cases.reserve(kCases);
        for (std::size_t i = 0; i < kCases; ++i) cases.push_back(make(*this));
        return cases;
    }

  private:
    std::mt19937 rng_{2800};
};

// Runs `call` on each case in turn, one case per iteration.
template <class Case, class Call>
void CycleThrough(benchmark::State& state, const std::vector<Case>& cases, Call call) {
    std::size_t i = 0;
    for (auto _ : state) {
        auto result = call(cases[i++ & (kCases - 1)]);
        benchmark::DoNotOptimize(result);
    }
}

// Periods from very stiff to very flexible buildings: the rising line below T0, the
// plateau, the falling branch with rising N and the capped N beyond 4 s.
float Period(Inputs& in) {
    return in.Typed(0.01f, 5.0f);
}

void BM_ComputeDesignSpectrum(benchmark::State& state) {
    struct Case {
        float T;
        int soil;
        int level;
    };
    const auto cases = Inputs().Cases([](Inputs& in) {
        return Case{Period(in), in.Row(SoilType.size()), in.Row(HazardLevel.size())};
    });
    CycleThrough(state, cases, [](const Case& c) {
        return ComputeDesignSpectrum(c.T, SoilType.lookup(c.soil), c.level);
    });
}
BENCHMARK(BM_ComputeDesignSpectrum);

void BM_ComputeSpectralCoefficient(benchmark::State& state) {
    struct Case {
        float T;
        int soil;
    };
    // The spectrum table's periods start at 0.
    const auto cases = Inputs().Cases([](Inputs& in) {
        return Case{in.Typed(0.0f, 5.0f), in.Row(SoilType.size())};
    });
    CycleThrough(state, cases,
                 [](const Case& c) { return ComputeSpectralCoefficient(c.T, c.soil); });
}
BENCHMARK(BM_ComputeSpectralCoefficient);

void BM_ComputeEmpiricalCoefficients(benchmark::State& state) {
    const auto cases = Inputs().Cases([](Inputs& in) {
        EmpiricalInputs c;
        c.H = in.Typed(3.0f, 120.0f);
        c.W = in.Typed(100.0f, 30000.0f);
        c.infill = in.Row(InfillRestraint.size());
        c.zone = in.Row(HazardZone.size());
        c.soil = in.Row(SoilType.size());
        c.importance = in.Row(ImportanceGroup.size());
        c.periodSystem = in.Row(PeriodSystem.size());
        c.lateralSystem = in.Row(LateralSystem.size());
        c.increase = in.Row(PeriodIncrease.size());
        c.hazardLevel = in.Row(HazardLevel.size());
        return c;
    });
    CycleThrough(state, cases,
                 [](const EmpiricalInputs& c) { return ComputeEmpiricalCoefficients(c); });
}
BENCHMARK(BM_ComputeEmpiricalCoefficients);

void BM_ComputeAnalyticalCoefficients(benchmark::State& state) {
    const auto cases = Inputs().Cases([](Inputs& in) {
        AnalyticalInputs c;
        c.T = Period(in);
        c.W = in.Typed(100.0f, 30000.0f);
        c.zone = in.Row(HazardZone.size());
        c.soil = in.Row(SoilType.size());
        c.importance = in.Row(ImportanceGroup.size());
        c.lateralSystem = in.Row(LateralSystem.size());
        c.hazardLevel = in.Row(HazardLevel.size());
        return c;
    });
    CycleThrough(state, cases,
                 [](const AnalyticalInputs& c) { return ComputeAnalyticalCoefficients(c); });
}
BENCHMARK(BM_ComputeAnalyticalCoefficients);

// Buildings of 1 to 35 storeys filled from the lowest row, the rows above left at 0 and
// 0 as the window leaves them; periods on both sides of the limits 0.5 s and 2.5 s, so
// the exponent is sometimes whole and sometimes not.
void BM_ComputeStoreyDistribution(benchmark::State& state) {
    const auto cases = Inputs().Cases([](Inputs& in) {
        DistributionInputs c{};
        c.C = in.Typed(0.05f, 0.4f);
        c.T = in.Typed(0.1f, 3.0f);
        c.L = in.Typed(8.0f, 60.0f);
        c.Wf = in.Typed(0.0f, 5000.0f);
        const int storeys = in.Between(1, kStoreyRows);
        for (int i = 0; i < storeys; ++i) {
            c.storeys[static_cast<std::size_t>(i)] = {in.Typed(50.0f, 1500.0f),
                                                      in.Typed(2.8f, 5.0f)};
        }
        return c;
    });
    CycleThrough(state, cases,
                 [](const DistributionInputs& c) { return ComputeStoreyDistribution(c); });
}
BENCHMARK(BM_ComputeStoreyDistribution);

// The values the windows show: coefficients below 1, periods, weights of thousands of
// tons and moments of hundreds of thousands, at the 2 to 4 decimals the windows use.
struct NumberCase {
    float single;
    double wide;
    int decimals;
};

std::vector<NumberCase> NumberCases() {
    return Inputs().Cases([](Inputs& in) {
        const float magnitude = std::pow(10.0f, static_cast<float>(in.Between(-2, 5)));
        const float value = in.Uniform(0.0f, 10.0f) * magnitude;
        return NumberCase{value, static_cast<double>(value) * 1.0000001, in.Between(2, 4)};
    });
}

void BM_RoundedTextFloat(benchmark::State& state) {
    CycleThrough(state, NumberCases(),
                 [](const NumberCase& c) { return RoundedText(c.single, c.decimals); });
}
BENCHMARK(BM_RoundedTextFloat);

void BM_RoundedTextDouble(benchmark::State& state) {
    CycleThrough(state, NumberCases(),
                 [](const NumberCase& c) { return RoundedText(c.wide, c.decimals); });
}
BENCHMARK(BM_RoundedTextDouble);

// Yardsticks for the two above: one std::to_chars of the same value to the same decimals,
// the least a rounded text can cost.
template <class F>
std::ptrdiff_t FixedToChars(F value, int decimals) {
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    benchmark::DoNotOptimize(buffer);
    return written.ptr - buffer;
}

void BM_ToCharsFloat(benchmark::State& state) {
    CycleThrough(state, NumberCases(),
                 [](const NumberCase& c) { return FixedToChars(c.single, c.decimals); });
}
BENCHMARK(BM_ToCharsFloat);

void BM_ToCharsDouble(benchmark::State& state) {
    CycleThrough(state, NumberCases(),
                 [](const NumberCase& c) { return FixedToChars(c.wide, c.decimals); });
}
BENCHMARK(BM_ToCharsDouble);

void BM_ShortestText(benchmark::State& state) {
    CycleThrough(state, NumberCases(), [](const NumberCase& c) { return ShortestText(c.single); });
}
BENCHMARK(BM_ShortestText);

// Texts as typed: the program's own texts, every fourth one in Persian digits with the
// Arabic decimal separator and every eighth one with spaces around it.
std::string Persian(const std::string& ascii) {
    std::string text;
    for (char c : ascii) {
        if (c >= '0' && c <= '9') {
            text += "\xDB";
            text += static_cast<char>(0xB0 + (c - '0'));
        } else if (c == '.') {
            text += "\xD9\xAB";
        } else {
            text += c;
        }
    }
    return text;
}

void BM_ReadSingle(benchmark::State& state) {
    std::vector<std::string> texts;
    for (const NumberCase& c : NumberCases()) {
        std::string text = RoundedText(c.single, c.decimals);
        if (texts.size() % 4 == 1) text = Persian(text);
        if (texts.size() % 8 == 2) text = "  " + text + " ";
        texts.push_back(text);
    }
    CycleThrough(state, texts, [](const std::string& text) { return ReadSingle(text); });
}
BENCHMARK(BM_ReadSingle);

}  // namespace
