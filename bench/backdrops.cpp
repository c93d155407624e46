// Painting one backdrop at the size the game shows it: what the build does for each backdrop's
// JPEG, and the game itself only where those files are missing. The game's own wait is the
// decode of that JPEG (texture_decode's decodeJpeg1024).
#include "art/backdrops.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void paintBackdropAtFullSize(benchmark::State& state) {
    const int index = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(art::paintBackdrop(index, art::backdropSize));
    state.SetLabel(std::string(art::backdropName(index)));
}
BENCHMARK(paintBackdropAtFullSize)
    ->DenseRange(0, art::backdropCount - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
