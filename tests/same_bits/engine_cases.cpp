// Runs a fixed table of generated cases through every calculation of the engine and
// writes each result as text and as its exact bits, one case a line. The Linux and the
// Windows builds of this program must write the same bytes: the engine is compiled
// with the same floating-point rules everywhere, so any difference is a fault.
//   engine_cases CASES.txt
#include <bit>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>

#include "coefficients.h"
#include "number_text.h"
#include "spectrum_table.h"
#include "storey_distribution.h"

namespace {

using namespace seismic;

// A small linear congruential generator: the same sequence from every compiler and
// library, which the standard distributions do not promise.
class Cases {
  public:
    std::uint32_t Next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(state_ >> 33);
    }
    int Choice(int rows) {
        return static_cast<int>(Next() % static_cast<std::uint32_t>(rows + 1)) - 1;
    }
    // Mostly ordinary magnitudes, now and then zero, negative or huge.
    float Number(float typical) {
        const std::uint32_t kind = Next() % 20;
        if (kind == 0) return 0.0f;
        if (kind == 1) return -typical * Fraction();
        if (kind == 2) return 3.0e38f * Fraction();
        return typical * Fraction();
    }
    float Fraction() { return static_cast<float>(Next() % 1000000) / 1000000.0f; }

  private:
    std::uint64_t state_ = 2800;
};

std::string Bits(float value) {
    char text[16];
    std::snprintf(text, sizeof text, "%08" PRIx32, std::bit_cast<std::uint32_t>(value));
    return text;
}

std::string Bits(double value) {
    char text[24];
    std::snprintf(text, sizeof text, "%016" PRIx64, std::bit_cast<std::uint64_t>(value));
    return text;
}

// "name=text/bits " with the text as the windows write it.
template <class Value>
void Field(std::string& line, const char* name, Value value) {
    line += name;
    line += '=';
    line += RoundedText(value, 6);
    line += '/';
    line += Bits(value);
    line += ' ';
}

template <class Result>
bool Refused(std::string& line, const Outcome<Result>& outcome) {
    if (outcome) return false;
    line += "refused " + std::to_string(static_cast<int>(outcome.refusal()));
    return true;
}

void Coefficients(std::string& line, const Outcome<CoefficientResult>& outcome) {
    if (Refused(line, outcome)) return;
    const CoefficientResult& r = *outcome;
    Field(line, "T", r.T), Field(line, "B1", r.B1), Field(line, "N", r.N), Field(line, "B", r.B);
    Field(line, "C", r.C), Field(line, "Cmin", r.Cmin), Field(line, "V", r.V),
        Field(line, "K", r.K);
    Field(line, "Ru", r.Ru), Field(line, "Omega0", r.Omega0), Field(line, "Cd", r.Cd);
    Field(line, "Hmax", r.Hmax);
}

void Empirical(Cases& cases, std::string& line) {
    EmpiricalInputs in{cases.Number(120.0f), cases.Number(20000.0f)};
    in.infill = cases.Choice(3), in.zone = cases.Choice(5), in.soil = cases.Choice(5);
    in.importance = cases.Choice(5), in.periodSystem = cases.Choice(8);
    in.lateralSystem = cases.Choice(40), in.increase = cases.Choice(3);
    in.hazardLevel = cases.Choice(3);
    Coefficients(line, ComputeEmpiricalCoefficients(in));
}

void Analytical(Cases& cases, std::string& line) {
    AnalyticalInputs in{cases.Number(5.0f), cases.Number(20000.0f)};
    in.zone = cases.Choice(5), in.soil = cases.Choice(5), in.importance = cases.Choice(5);
    in.lateralSystem = cases.Choice(40), in.hazardLevel = cases.Choice(3);
    Coefficients(line, ComputeAnalyticalCoefficients(in));
}

SpectrumChoices Choices(Cases& cases) {
    SpectrumChoices choices;
    choices.soil = cases.Choice(5), choices.hazardLevel = cases.Choice(3);
    choices.zone = cases.Choice(5), choices.importance = cases.Choice(5);
    choices.lateralSystem = cases.Choice(40);
    return choices;
}

void Spectrum(Cases& cases, std::string& line) {
    SpectrumTableInputs in{Choices(cases), cases.Number(10.5f)};
    constexpr int kSteps[] = {100, 50, 20, 10, 30};
    in.stepsPerSecond = kSteps[cases.Next() % 5];
    const auto table = ComputeSpectrumTable(in);
    if (Refused(line, table)) return;
    for (const SpectrumRow& row : *table) {
        Field(line, "T", row.T), Field(line, "B1", row.B1), Field(line, "N", row.N);
        Field(line, "B", row.B), Field(line, "Sa", row.Sa);
    }
}

void Distribution(Cases& cases, std::string& line) {
    DistributionInputs in{
        cases.Number(0.5f), cases.Number(4.0f), cases.Number(60.0f), cases.Number(5000.0f), {}};
    const int storeys = cases.Choice(kStoreyRows) + 1;
    for (int i = 0; i < storeys; ++i) {
        in.storeys[static_cast<std::size_t>(i)] = {cases.Number(800.0f), cases.Number(5.0f)};
    }
    const auto outcome = ComputeStoreyDistribution(in);
    if (Refused(line, outcome)) return;
    const DistributionResult& r = *outcome;
    Field(line, "K", r.K), Field(line, "W", r.W), Field(line, "Wt", r.Wt), Field(line, "V", r.V);
    for (double force : r.F) Field(line, "F", force);
    line += "n=" + std::to_string(r.n) + ' ';
    Field(line, "Mo", r.Mo), Field(line, "Mr", r.Mr), Field(line, "ratio", r.ratio);
    line += r.stable ? "stable" : "unstable";
}

// Typed numbers: the text a window reads, and every precision it writes back.
void Reading(Cases& cases, std::string& line) {
    const float value = cases.Number(1000.0f) * (cases.Next() % 2 ? 1.0f : 1.0e-3f);
    const std::string typed = ShortestText(value);
    const auto read = ReadSingle(typed);
    line += typed + ' ';
    if (Refused(line, read)) return;
    line += Bits(*read) + ' ';
    for (int decimals = 0; decimals <= 7; ++decimals) line += RoundedText(*read, decimals) + ' ';
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: engine_cases CASES.txt\n", stderr);
        return 2;
    }
    // Binary, so that Windows writes no carriage returns either.
    std::FILE* output = std::fopen(argv[1], "wb");
    if (output == nullptr) {
        std::fprintf(stderr, "engine_cases: cannot write %s\n", argv[1]);
        return 1;
    }
    Cases cases;
    const struct {
        const char* name;
        void (*run)(Cases&, std::string&);
        int count;
    } kinds[] = {{"empirical", Empirical, 1500},
                 {"analytical", Analytical, 1000},
                 {"spectrum", Spectrum, 200},
                 {"distribution", Distribution, 500},
                 {"reading", Reading, 1000}};
    for (const auto& kind : kinds) {
        for (int i = 0; i < kind.count; ++i) {
            std::string line = std::string(kind.name) + ' ' + std::to_string(i) + ": ";
            kind.run(cases, line);
            std::fputs((line + '\n').c_str(), output);
        }
    }
    return std::fclose(output) == 0 ? 0 : 1;
}
