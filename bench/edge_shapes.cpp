// Building one edge template; a scene build makes all 24 of them.
#include "board/jigsaw/edge_shapes.h"

#include <benchmark/benchmark.h>

namespace {

// Times makeTopEdge for each pairing of the quad flag with a flat, tab or blank edge, then for the
// full set in one go, with DoNotOptimize keeping the unused results from being dropped.
void makeTopEdgeOfKind(benchmark::State& state) {
    const bool puzzleQuad = state.range(0) != 0;
    const auto kind = EdgeKind(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(makeTopEdge(puzzleQuad, kind));
}
BENCHMARK(makeTopEdgeOfKind)
    ->ArgNames({"quad", "kind"})
    ->ArgsProduct({{0, 1}, {int(EdgeKind::Flat), int(EdgeKind::Tab), int(EdgeKind::Blank)}});

void makeAllTemplates(benchmark::State& state) {
    // 2 styles x 3 kinds x 4 sides makes 24 calls; side only repeats the call, since makeTopEdge
    // takes no side.
    for (auto _ : state)
        for (bool puzzleQuad : {true, false})
            for (EdgeKind kind : {EdgeKind::Flat, EdgeKind::Tab, EdgeKind::Blank})
                for (int side = 0; side < 4; ++side)
                    benchmark::DoNotOptimize(makeTopEdge(puzzleQuad, kind));
}
BENCHMARK(makeAllTemplates);

} // namespace
