// Opening a window again: built, shown and painted once per iteration, on the offscreen
// platform, after a first opening outside the timing. Built twice: as the program is,
// and with its text fitting emptied (reopen_bench_unfitted), the yardstick of what
// fitting adds to an opening.
#include <benchmark/benchmark.h>

#include <memory>

#include <QApplication>
#include <QImage>

#include "application.h"
#include "form_eq.h"
#include "form_kontrol.h"
#include "form_mains.h"
#include "form_tarvo.h"
#include "form_teif.h"

namespace {

template <class Window>
void BM_Reopen(benchmark::State& state) {
    for (auto _ : state) {
        auto window = std::make_unique<Window>(nullptr);
        window->show();
        QApplication::processEvents();
        QImage painted = window->grab().toImage();
        benchmark::DoNotOptimize(painted);
    }
}
BENCHMARK(BM_Reopen<ui::Form_MAINS>)->Name("BM_Reopen/Form_MAINS")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reopen<ui::Form_Tarvo>)->Name("BM_Reopen/Form_Tarvo")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reopen<ui::Form_Teif>)->Name("BM_Reopen/Form_Teif")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reopen<ui::Form_EQ>)->Name("BM_Reopen/Form_EQ")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reopen<ui::Form_Kontrol>)
    ->Name("BM_Reopen/Form_Kontrol")
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::ConfigureApplication(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
