// One frame of a full board: 256 textured pieces of about 100 vertices each
// at 540 x 960, headless (SDL's offscreen video, OpenGL through Mesa).
#include <SDL.h>

#include <benchmark/benchmark.h>

#include "bench_board.h"
#include "platform/frame/draw_list.h"
#include "platform/render/camera.h"
#include "platform/render/renderers.h"
#include "platform/scene/engine.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/window.h"

namespace {

using namespace eng;

constexpr int boardSide = 16; // 256 pieces
constexpr int gridSide = 10;  // 100 vertices a piece

// A unit square centred on the origin, cut into 9 x 9 cells of two triangles each: 100 vertices
// and 486 indices.
std::shared_ptr<Mesh> pieceMesh() {
    auto mesh = std::make_shared<Mesh>();
    for (int j = 0; j < gridSide; ++j)
        for (int i = 0; i < gridSide; ++i) {
            // Dividing by gridSide - 1 makes the last column and row land exactly on 1, so the
            // mesh spans the whole picture.
            float u = float(i) / (gridSide - 1), v = float(j) / (gridSide - 1);
            // A little wobble, as the tabs of a real piece have.
            mesh->vertices.push_back({u - 0.5f + 0.05f * std::sin(v * 6), v - 0.5f, 0});
            mesh->uv.push_back({u, v});
        }
    for (int j = 0; j + 1 < gridSide; ++j)
        for (int i = 0; i + 1 < gridSide; ++i) {
            // The corners of one cell: a and b on row j, c and d on the next. The first cell has
            // 0, 1, 10 and 11, giving triangles 0 1 11 and 0 11 10. The highest index is 99, well
            // within 16 bits.
            const auto a = uint16_t(j * gridSide + i), b = uint16_t(a + 1),
                       c = uint16_t(a + gridSide), d = uint16_t(c + 1);
            mesh->triangles.insert(mesh->triangles.end(), {a, b, d, a, d, c});
        }
    return mesh;
}

// All 256 pieces share one mesh and one material, so they differ only in their transforms.
struct Board {
    Board() {
        engine.openScene("Board", [](Scene& s) {
            auto& cam = s.create("Main Camera");
            cam.transform().setLocalPosition({0, 0, -10});
            cam.addComponent<Camera>().orthographicSize = 15;
            auto material = std::make_shared<Material>();
            material->mainTexture = bench::patternPicture();
            auto mesh = pieceMesh();
            for (int k = 0; k < boardSide * boardSide; ++k) {
                auto& piece = s.create("Piece" + std::to_string(k));
                // Centres the grid on the origin: k = 0 lies at (-7.5, -7.5) and k = 255 at (7.5,
                // 7.5). Each piece also gets a depth of its own, a little nearer the camera than
                // the one before.
                piece.transform().setLocalPosition(
                    {float(k % boardSide) - 7.5f, float(k / boardSide) - 7.5f, -0.001f * k});
                piece.transform().setLocalEulerAngles({0, 0, float(90 * (k % 4))});
                piece.addComponent<MeshFilter>().mesh = mesh;
                piece.addComponent<MeshRenderer>().sharedMaterial = material;
            }
        });
    }
    Engine engine;
};

// Waits until the GPU has drawn everything asked of it.
void finish(SDL_Renderer* r) {
    // The pixel's value is thrown away; reading it back is what makes the call wait, since it
    // can't be returned before the drawing queued ahead of it is done.
    SDL_Rect one{0, 0, 1, 1};
    uint32_t pixel;
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

// No window or renderer is made here, so this is the processor's share of BM_DrawFrame alone.
void BM_BuildDrawList(benchmark::State& state) {
    Board board;
    for (auto _ : state)
        benchmark::DoNotOptimize(buildDrawList());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMillisecond);

void BM_DrawFrame(benchmark::State& state) {
    SDL_Init(0);
    {
        // The inner block destroys the board, the renderer and the window, in that order, before
        // SDL_Quit runs.
        sdl::Window window({540, 960, true});
        sdl::Renderer renderer(window.renderer());
        Board board;
        renderer.draw(buildDrawList()); // uploads the picture once
        finish(window.renderer());
        for (auto _ : state) {
            // The list is built anew for each frame, so its cost is part of the time measured.
            renderer.draw(buildDrawList());
            finish(window.renderer());
        }
        state.SetLabel(window.rendererName());
    }
    SDL_Quit();
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond);

} // namespace
