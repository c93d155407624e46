// A drawn frame of a real board while one piece is dragged, at 9 to 4096 pieces (boards
// beyond 256 exist only here), and while one flies home growing as a hint's does: the engine's
// step, the draw list and the OpenGL renderer at 540 x 960 headless, finished on the GPU.
// Counters: vertices sent and pieces on the board.
#include <SDL.h>

#include <benchmark/benchmark.h>

#include <memory>

#include "bench_board.h"
#include "board/draggable_piece.h"
#include "board/jigsaw/jigsaw_board.h"
#include "platform/frame/draw_list.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/scene/engine.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/window.h"
#include "scenes/shared/game_view.h"

namespace {

void finish(SDL_Renderer* r) {
    SDL_Rect one{0, 0, 1, 1};
    uint32_t pixel;
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

// A board of n x n pieces drawn by the OpenGL renderer at every step, counting the vertices.
struct DrawnBoard {
    explicit DrawnBoard(int n) {
        view = bench::generateBoard(engine, n);
        engine.setDrawStage([this] {
            eng::DrawList list = eng::buildDrawList();
            vertices = 0;
            for (const eng::DrawItem& item : list.items)
                vertices += item.vertices.size();
            renderer.draw(list);
            finish(window.renderer());
        });
    }
    eng::sdl::Window window{{540, 960, true}};
    eng::sdl::Renderer renderer{window.renderer()};
    eng::Engine engine;
    GameView view;
    size_t vertices = 0;
};

void DraggedBoardFrame(benchmark::State& state) {
    const int n = int(state.range(0));
    SDL_Init(0);
    {
        DrawnBoard board(n);
        bench::HeldPiece held(board.engine, *board.view.board, *board.view.board->pieces()[0]);
        for (auto _ : state)
            held.move();
        if (!held.held()) state.SkipWithError("the drag did not take place");
        state.counters["vertices"] = double(board.vertices);
        state.counters["pieces"] = double(n * n);
        state.SetLabel(board.window.rendererName());
    }
    SDL_Quit();
}
BENCHMARK(DraggedBoardFrame)
    ->Arg(3)
    ->Arg(8)
    ->Arg(16)
    ->Arg(32)
    ->Arg(64)
    ->Unit(benchmark::kMillisecond);

// A frame of a 256-piece board while one piece grows on its way home, as a hint's does: its
// scale changes every frame, and grows by half in a second.
void HintFlightFrame(benchmark::State& state) {
    SDL_Init(0);
    {
        DrawnBoard board(16);
        eng::Transform& flying = board.view.board->pieces()[0]->transform();
        const eng::Vec3 scale = flying.localScale();
        board.engine.step(1.0 / 60);
        int frame = 0;
        for (auto _ : state) {
            flying.setLocalScale(scale * (1 + 0.5f * float(++frame % 60) / 60));
            board.engine.step(1.0 / 60);
        }
        state.counters["vertices"] = double(board.vertices);
        state.SetLabel(board.window.rendererName());
    }
    SDL_Quit();
}
BENCHMARK(HintFlightFrame)->Unit(benchmark::kMillisecond);

} // namespace
