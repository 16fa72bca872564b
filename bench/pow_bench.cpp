// Speed of the engine's power against the system's: one call per iteration over a fixed
// set of argument pairs of the kind the storey distribution raises, elevations of 1 m to
// 200 m (singles, widened as the engine passes them) to exponents between 0.5 and 2.
// BM_SystemPow is the yardstick for BM_PortablePow.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

#include "portable_pow.h"

namespace {

// A power of two, so the case index wraps with a mask.
constexpr std::size_t kCases = 256;

struct PowerArguments {
    double x;
    double y;
};

std::vector<PowerArguments> Arguments() {
    std::mt19937 rng(2800);
    std::uniform_real_distribution<float> base(1.0f, 200.0f);
    std::uniform_real_distribution<double> exponent(0.5, 2.0);
    std::vector<PowerArguments> cases;
    cases.reserve(kCases);
    for (std::size_t i = 0; i < kCases; ++i) {
        const double x = base(rng);
        cases.push_back({x, exponent(rng)});
    }
    return cases;
}

// Runs `call` on each case in turn, one case per iteration.
template <class Call>
void CycleThrough(benchmark::State& state, Call call) {
    const std::vector<PowerArguments> cases = Arguments();
    std::size_t i = 0;
    for (auto _ : state) {
        const PowerArguments& c = cases[i++ & (kCases - 1)];
        double result = call(c.x, c.y);
        benchmark::DoNotOptimize(result);
    }
}

void BM_PortablePow(benchmark::State& state) {
    CycleThrough(state, [](double x, double y) { return seismic::PortablePow(x, y); });
}
BENCHMARK(BM_PortablePow);

void BM_SystemPow(benchmark::State& state) {
    CycleThrough(state, [](double x, double y) { return std::pow(x, y); });
}
BENCHMARK(BM_SystemPow);

}  // namespace
