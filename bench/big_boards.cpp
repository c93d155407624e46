// The big boards: a new board's cut and its first drawn frame (the whole table in view, the
// OpenGL renderer at 540 x 960 headless, finished on the GPU), Spread of every loose piece, and
// the table's plan and scatter alone at every count the game offers.
#include <SDL.h>

#include <benchmark/benchmark.h>

#include <memory>

#include "bench_board.h"
#include "board/board_view.h"
#include "board/jigsaw/jigsaw_board.h"
#include "board/table_layout.h"
#include "platform/base/random.h"
#include "platform/frame/draw_list.h"
#include "platform/render/screen.h"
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

// The play screen's board in a headless window, its view wired as the game wires it.
struct PlayedBoard {
    PlayedBoard() {
        engine.openScene("Bench", [&](eng::Scene& s) { view = buildGameView(s); });
        view.view->boardInPlay = [this]() -> Board* { return view.board; };
        engine.setDrawStage([this] {
            renderer.draw(eng::buildDrawList());
            finish(window.renderer());
        });
    }
    void start(int side) {
        BoardSetup setup;
        setup.side = side;
        setup.rotate = true;
        view.board->startNew(setup, picture);
        view.view->FitView();
    }
    eng::sdl::Window window{{540, 960, true}};
    eng::sdl::Renderer renderer{window.renderer()};
    eng::Engine engine;
    GameView view;
    std::shared_ptr<eng::Sprite> picture = eng::Sprite::whole(bench::patternPicture());
};

// From the press of Start to the board on screen: the cut, the scatter on the table, the fit
// and the frame that draws it (the old board's removal at that frame's end included).
void CutAndFirstFrame(benchmark::State& state) {
    SDL_Init(0);
    {
        PlayedBoard board;
        const int side = int(state.range(0));
        for (auto _ : state) {
            board.start(side);
            board.engine.step(1.0 / 60);
        }
        state.counters["pieces"] = double(side * side);
    }
    SDL_Quit();
}
BENCHMARK(CutAndFirstFrame)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);

// Spread of every loose piece of the board (their slots, the moves and the record's text).
void SpreadLoosePieces(benchmark::State& state) {
    eng::Screen::setSize(540, 960);
    eng::Engine engine;
    GameView view = bench::generateBoard(engine, int(state.range(0)));
    for (auto _ : state)
        view.board->spread();
    state.counters["pieces"] = double(view.board->pieceCount());
}
BENCHMARK(SpreadLoosePieces)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

// The table's plan and a new board's scatter on it, as the jigsaw board asks at 540 x 960.
void TableScatter(benchmark::State& state) {
    const int side = int(state.range(0));
    TableShape shape;
    shape.boardHalf = eng::Vec2{1, 1} * (float(side) / 2 * 1.1f);
    shape.pieceSize = 1.1f;
    shape.slotSize = 1.1f * 1.12f;
    shape.viewHalfHeight = float(side);
    shape.aspect = 540.f / 960;
    shape.topBar = 140.f / 1920;
    shape.bottomBar = 150.f / 1920;
    shape.stripHeight = float(side) * 0.6375f;
    eng::RandomSource random;
    random.seed(7);
    for (auto _ : state) {
        const TablePlan plan = planTable(shape, side * side);
        benchmark::DoNotOptimize(scatterOnTable(shape, plan, side * side, random));
    }
    state.counters["pieces"] = double(side * side);
}
BENCHMARK(TableScatter)
    ->DenseRange(3, 5)
    ->Arg(7)
    ->Arg(9)
    ->Arg(11)
    ->Arg(12)
    ->Arg(14)
    ->Arg(16)
    ->Arg(18)
    ->Arg(20)
    ->Arg(24)
    ->Arg(28)
    ->Arg(32)
    ->Unit(benchmark::kMicrosecond);

} // namespace
