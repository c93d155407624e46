// From nothing to the first drawn frame of the first screen, headless (SDL's offscreen
// video, OpenGL through Mesa at 540 x 960): the window and renderer, the scene built, one
// frame stepped, drawn and finished on the GPU. What the process does before main (loading
// and linking the libraries) is not in it.
#include <SDL.h>

#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/files/resources.h"
#include "platform/frame/draw_list.h"
#include "platform/scene/engine.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/window.h"
#include "scenes/scenes.h"

namespace {

void finish(SDL_Renderer* r) {
    SDL_Rect one{0, 0, 1, 1};
    uint32_t pixel;
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

void FirstFrame(benchmark::State& state) {
    namespace fs = std::filesystem;
    eng::Resources::setRoot(fs::read_symlink("/proc/self/exe").parent_path().parent_path() /
                            "assets");
    for (auto _ : state) {
        SDL_Init(SDL_INIT_EVENTS);
        {
            eng::sdl::Window window({540, 960, true});
            eng::sdl::Renderer renderer(window.renderer());
            eng::Engine engine;
            engine.setDrawStage([&] {
                renderer.draw(eng::buildDrawList());
                finish(window.renderer());
            });
            registerScenes(engine);
            engine.loadScene(firstScene());
            engine.step(1.0 / 60);
            state.PauseTiming();
        }
        SDL_Quit();
        state.ResumeTiming();
    }
}
BENCHMARK(FirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
