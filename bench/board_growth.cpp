// How a board's costs grow from 9 to 1,024 pieces (boards beyond 256 exist only here), one row a
// size: cutting the board, a frame while one piece is dragged and a frame drawn whole (both
// drawn by SDL's software renderer into a 432 x 768 surface of its own, keeping its pixels as
// a window does on a machine without a GPU), the size of its saved record and the heap the
// board holds.
//   generation_ms    startNew: the cut, the pieces and their meshes
//   drag_frame_ms    the engine's step with one drag motion, the draw list, the changed part
//   whole_frame_ms   the same frame drawn whole, as a zoom or a pan would
//   record_bytes     the board's saved record
//   heap_MiB         heap in use with the board, less the heap before it was cut
#include <SDL.h>
#include <malloc.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>

#include "bench_board.h"
#include "board/board_setup.h"
#include "board/draggable_piece.h"
#include "board/jigsaw/jigsaw_board.h"
#include "platform/frame/draw_list.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/engine.h"
#include "platform/sdl/renderer.h"
#include "platform/ui/pointer_input.h"
#include "scenes/shared/game_view.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int screenWidth = 432, screenHeight = 768;

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

double heapMiB() {
    return double(mallinfo2().uordblks) / (1024 * 1024);
}

struct SoftwareScreen {
    SoftwareScreen() {
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        renderer.emplace(sdl);
        renderer->keepScreen(true);
    }
    ~SoftwareScreen() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, screenWidth, screenHeight, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    std::optional<eng::sdl::Renderer> renderer;
};

void Growth(benchmark::State& state) {
    const int side = int(state.range(0));
    SDL_Init(0);
    {
        eng::Screen::setSize(screenWidth, screenHeight);
        SoftwareScreen screen;
        eng::Engine engine;
        eng::DrawList list;
        bool whole = false;
        engine.setDrawStage([&] {
            eng::buildDrawList(list);
            if (whole) screen.renderer->invalidate();
            screen.renderer->draw(list);
        });
        GameView view;
        engine.openScene("Bench", [&](eng::Scene& s) { view = buildGameView(s); });
        auto picture = eng::Sprite::whole(bench::patternPicture());
        eng::PointerInput input;
        input.install(engine);
        BoardSetup setup;
        setup.side = side;
        setup.rotate = true;
        setup.seed = 5;

        double generation = 0, drag = 0, wholeFrame = 0, heap = 0;
        size_t record = 0;
        int frames = 0;
        for (auto _ : state) {
            view.board->end();
            engine.step(1.0 / 60);
            const double heapBefore = heapMiB();
            const Clock::time_point cut = Clock::now();
            view.board->startNew(setup, picture);
            generation += msSince(cut);
            engine.step(1.0 / 60); // the atlas is drawn, the textures uploaded
            heap += heapMiB() - heapBefore;
            record = view.board->record().size();

            DraggablePiece& piece = *view.board->pieces()[0];
            piece.transform().setPosition({0, 0, -1});
            const eng::Vec2 at = view.board->camera().worldToScreenPoint({0, 0, -1}).xy();
            input.press(at);
            engine.step(1.0 / 60);
            constexpr int steps = 30;
            for (int i = 1; i <= steps; ++i) {
                input.move(at + eng::Vec2{float(i % 2 ? 20 : -20), 12});
                whole = false;
                const Clock::time_point t = Clock::now();
                engine.step(1.0 / 60);
                drag += msSince(t);
                whole = true;
                const Clock::time_point u = Clock::now();
                engine.step(1.0 / 60);
                wholeFrame += msSince(u);
            }
            if (!input.dragging()) state.SkipWithError("the drag did not take place");
            input.release(at);
            engine.step(1.0 / 60);
            frames += steps;
        }
        const double runs = double(state.iterations());
        state.counters["generation_ms"] = generation / runs;
        state.counters["drag_frame_ms"] = drag / frames;
        state.counters["whole_frame_ms"] = wholeFrame / frames;
        state.counters["record_bytes"] = double(record);
        state.counters["heap_MiB"] = heap / runs;
        state.counters["pieces"] = double(side * side);
    }
    SDL_Quit();
}
BENCHMARK(Growth)->Arg(3)->Arg(8)->Arg(16)->Arg(32)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
