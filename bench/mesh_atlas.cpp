// The pieces of a real board rasterized into a fresh mesh atlas at their on-screen scale
// (540 x 960), as a board's first frame does: 100 pieces (the size of the loading screen's
// title puzzle) and 256. Counters: pieces, and the atlas pixels their cells take.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench_board.h"
#include "board/jigsaw/jigsaw_board.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_atlas.h"
#include "platform/render/renderers.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/scene/engine.h"
#include "scenes/shared/game_view.h"

namespace {

struct PieceCell {
    std::shared_ptr<const eng::Mesh> mesh;
    std::shared_ptr<const eng::Texture> texture;
    float pixelsPerUnit;
};

void RasterizeBoardPieces(benchmark::State& state) {
    const int n = int(state.range(0));
    eng::Engine engine;
    const GameView view = bench::generateBoard(engine, n);

    const eng::Camera& camera = view.board->camera();
    const float cameraScale = float(eng::Screen::height()) / (2 * camera.orthographicSize);
    std::vector<PieceCell> cells;
    for (const auto& piece : view.board->pieces()) {
        const eng::SceneObject& o = piece->gameObject();
        const eng::Mat4 m = o.transform().localToWorldMatrix();
        const float scale = std::hypot(m.at(0, 0), m.at(1, 0)) * cameraScale;
        const auto* renderer = o.getComponent<eng::MeshRenderer>();
        cells.push_back({o.getComponent<eng::MeshFilter>()->mesh,
                         renderer->sharedMaterial->mainTexture, scale});
    }

    long long pixels = 0;
    for (auto _ : state) {
        eng::MeshAtlas atlas;
        pixels = 0;
        for (const PieceCell& c : cells) {
            const eng::MeshAtlas::Cell* cell = atlas.cell(c.mesh, c.texture, c.pixelsPerUnit);
            if (!cell) {
                state.SkipWithError("a piece found no room in the atlas");
                return;
            }
            pixels += (long long)cell->w * cell->h;
        }
        benchmark::DoNotOptimize(atlas.texture()->pixels().data());
    }
    state.counters["pieces"] = double(cells.size());
    state.counters["pixels"] = double(pixels);
}
BENCHMARK(RasterizeBoardPieces)->Arg(10)->Arg(16)->Unit(benchmark::kMillisecond);

} // namespace
