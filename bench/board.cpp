// Building a classic board from a picture already in memory, and one frame of dragging a piece
// on a 16 x 16 board (engine side: input, hooks, routines; no rasterising).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_board.h"
#include "board/board_setup.h"
#include "board/draggable_piece.h"
#include "board/jigsaw/jigsaw_board.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/engine.h"
#include "scenes/shared/game_view.h"

namespace {

std::shared_ptr<eng::Sprite> picture() {
    auto texture = std::make_shared<eng::Texture>(1024, 1024, eng::Color{0.4f, 0.6f, 0.8f, 1});
    return eng::Sprite::whole(texture);
}

// The engine is declared first, so it is built before the constructor's body opens a scene in it
// and destroyed after the view and the sprite.
struct BenchBoard {
    eng::Engine engine;
    GameView view;
    std::shared_ptr<eng::Sprite> sprite = picture();
    BoardSetup setup;

    // The screen gets its size before the scene is built, and the style chosen here stays the same
    // for each board cut later.
    explicit BenchBoard(bool round) {
        eng::Screen::setSize(540, 960);
        engine.openScene("Bench", [&](eng::Scene& s) { view = buildGameView(s); });
        setup.style = round ? PieceStyle::Round : PieceStyle::Dovetail;
        setup.rotate = true;
    }
    // Only the side changes between calls; the sprite is reused, so making the picture never
    // counts in the time of a cut.
    void generate(int n) {
        setup.side = n;
        view.board->startNew(setup, sprite);
    }
};

void GeneratePuzzle(benchmark::State& state) {
    BenchBoard board(state.range(1) != 0);
    const int n = int(state.range(0));
    for (auto _ : state) {
        board.generate(n);
        state.PauseTiming();
        // Without a step in each iteration the replaced boards would pile up; with the timer
        // paused, their removal is not charged to startNew.
        board.engine.step(1.0 / 60); // the old board goes at the end of a frame
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n * n);
    state.counters["pieces"] = double(n * n);
}
// Five sides by two styles make ten runs, from 9 to 4096 pieces; "quad" 1 picks Round and 0
// Dovetail.
BENCHMARK(GeneratePuzzle)
    ->ArgsProduct({{3, 8, 16, 32, 64}, {0, 1}})
    ->ArgNames({"n", "quad"})
    ->Unit(benchmark::kMicrosecond);

void DragFrame(benchmark::State& state) {
    BenchBoard board(false);
    board.generate(16);
    bench::HeldPiece held(board.engine, *board.view.board, *board.view.board->pieces()[100]);
    for (auto _ : state)
        held.move();
    // If the piece had been dropped, the loop would have timed frames without a drag, so the
    // result is reported as an error instead.
    if (board.engine.findObjectsOfType<DraggablePiece>().size() != 256 || !held.held())
        state.SkipWithError("the drag did not take place");
}
BENCHMARK(DragFrame)->Unit(benchmark::kMicrosecond);

} // namespace
