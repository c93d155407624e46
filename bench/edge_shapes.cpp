// Building one edge template, and every edge mesh a jigsaw board makes once: the three kinds of
// both styles.
#include "board/jigsaw/edge_shapes.h"

#include <benchmark/benchmark.h>

#include "board/jigsaw/jigsaw_cut.h"

namespace {

void makeTopEdgeOfKind(benchmark::State& state) {
    const auto style = state.range(0) != 0 ? PieceStyle::Round : PieceStyle::Dovetail;
    const auto kind = EdgeKind(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(makeTopEdge(style, kind));
}
BENCHMARK(makeTopEdgeOfKind)
    ->ArgNames({"quad", "kind"})
    ->ArgsProduct({{0, 1}, {int(EdgeKind::Flat), int(EdgeKind::Tab), int(EdgeKind::Blank)}});

void makeEdgeMeshes(benchmark::State& state) {
    for (auto _ : state) {
        EdgeMeshes edges;
        benchmark::DoNotOptimize(&edges);
    }
}
BENCHMARK(makeEdgeMeshes);

} // namespace
