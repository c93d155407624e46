// Painting one backdrop at the size the game shows it: the wait when the backdrop button is
// pressed or a picture is picked with a backdrop not yet painted.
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
