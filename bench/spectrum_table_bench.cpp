// Speed of the whole design spectrum table, which the spectrum window recomputes on
// every change of an input: one table per iteration, cycling through the soil and
// hazard rows so that every branch of the spectrum is measured.

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>

#include "spectrum_table.h"

namespace {

using namespace seismic;

constexpr std::array<SpectrumChoices, 6> kChoices{{
    {},
    {.soil = 0, .hazardLevel = 0, .zone = 0, .importance = 0, .lateralSystem = 18},
    {.soil = 1, .hazardLevel = 1, .zone = 2, .importance = 2, .lateralSystem = 7},
    {.soil = 2, .hazardLevel = 0, .zone = 1, .importance = 1, .lateralSystem = 25},
    {.soil = 3, .hazardLevel = 1, .zone = 3, .importance = 3, .lateralSystem = 13},
    {.soil = 4, .hazardLevel = 0, .zone = 0, .importance = 2, .lateralSystem = 29},
}};

void TableOf(benchmark::State& state, float lastPeriod, int stepsPerSecond) {
    std::size_t i = 0;
    for (auto _ : state) {
        auto table =
            ComputeSpectrumTable({kChoices[i++ % kChoices.size()], lastPeriod, stepsPerSecond});
        benchmark::DoNotOptimize(table);
    }
}

// The window's opening table: 0 to 4.5 s by 0.01 s, 451 rows.
void BM_SpectrumTableDefault(benchmark::State& state) {
    TableOf(state, 4.5f, 100);
}
BENCHMARK(BM_SpectrumTableDefault)->Unit(benchmark::kMicrosecond);

// The longest table the window offers: 0 to 10 s by 0.01 s, 1001 rows.
void BM_SpectrumTableLongest(benchmark::State& state) {
    TableOf(state, 10.0f, 100);
}
BENCHMARK(BM_SpectrumTableLongest)->Unit(benchmark::kMicrosecond);

}  // namespace
