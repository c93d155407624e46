// Undo on a big board: a snap taken back on a board of 1,024 pieces (the piece off its place,
// the count, and the record's text the game saves after it), and made again; and the memory the
// history holds after 1,000 moves of single pieces, reported as a counter.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_board.h"
#include "board/board_events.h"
#include "board/draggable_piece.h"
#include "board/move_history.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "scenes/shared/game_view.h"

namespace {

constexpr int side = 32;
constexpr double frame = 1.0 / 60;

// The game writes the board's record after each snap and each step of the history: its text
// is made here too, so the figure holds what the save costs the board.
struct RecordWriter final : BoardEvents {
    explicit RecordWriter(const Board& board) : board(board) {}
    void progressMade() override {
        text = board.record();
        benchmark::DoNotOptimize(text.data());
    }
    const Board& board;
    std::string text;
};

// The first loose piece lifted, laid on its place and dropped: it snaps, and the snap ends.
DraggablePiece& snapOne(eng::Engine& engine, JigsawBoard& board) {
    DraggablePiece* piece = nullptr;
    for (const auto& p : board.pieces())
        if (p && !p->inPlace) {
            piece = p.get();
            break;
        }
    piece->transform().setLocalEulerAngles({0, 0, 0});
    piece->turn = 0;
    piece->lift();
    piece->carryTo(piece->home.xy());
    piece->drop();
    for (int i = 0; i < 120 && piece->snapping(); ++i)
        engine.step(frame);
    return *piece;
}

void UndoOfASnap(benchmark::State& state) {
    eng::Screen::setSize(540, 960);
    eng::Engine engine;
    GameView view = bench::generateBoard(engine, side);
    RecordWriter writer(*view.board);
    view.board->setEvents(&writer);
    DraggablePiece& piece = snapOne(engine, *view.board);
    if (!piece.inPlace) state.SkipWithError("the piece did not snap");
    for (auto _ : state) {
        view.board->undo();
        state.PauseTiming();
        view.board->redo();
        state.ResumeTiming();
    }
    state.counters["pieces"] = double(view.board->pieceCount());
    view.board->setEvents(nullptr);
}
BENCHMARK(UndoOfASnap)->Unit(benchmark::kMicrosecond);

// Undo and redo of the snap in turn, without pauses in the timing.
void UndoAndRedoOfASnap(benchmark::State& state) {
    eng::Screen::setSize(540, 960);
    eng::Engine engine;
    GameView view = bench::generateBoard(engine, side);
    RecordWriter writer(*view.board);
    view.board->setEvents(&writer);
    snapOne(engine, *view.board);
    for (auto _ : state) {
        view.board->undo();
        view.board->redo();
    }
    view.board->setEvents(nullptr);
}
BENCHMARK(UndoAndRedoOfASnap)->Unit(benchmark::kMicrosecond);

// 1,000 drags of single pieces on the 1,024-piece board, each a step: the history's bytes.
void HistoryAfterAThousandMoves(benchmark::State& state) {
    eng::Screen::setSize(540, 960);
    eng::Engine engine;
    GameView view = bench::generateBoard(engine, side);
    const auto& pieces = view.board->pieces();
    MoveHistory& history = view.board->pieceTable().history;
    std::size_t bytes = 0;
    for (auto _ : state) {
        history.clear();
        for (int i = 0; i < 1000; ++i) {
            DraggablePiece& p = *pieces[std::size_t(i) % pieces.size()];
            p.lift();
            p.carryTo(p.transform().position().xy() + eng::Vec2{i % 2 ? 0.01f : -0.01f, 0});
            p.drop();
        }
        bytes = history.memoryBytes();
    }
    state.counters["steps"] = double(history.stepCount());
    state.counters["bytes"] = double(bytes);
    state.counters["limitBytes"] = 1024.0 * 1024.0;
}
BENCHMARK(HistoryAfterAThousandMoves)->Unit(benchmark::kMillisecond);

} // namespace
