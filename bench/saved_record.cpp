// The saved record of the largest board (16 x 16 pieces): written and flushed
// to a settings file after every snap, read back when a puzzle is continued.
// The write also at 9 to 4096 pieces (boards beyond 256 exist only here), to
// show it grows in step with the pieces.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "board/board_setup.h"
#include "board/draggable_piece.h"
#include "board/jigsaw/jigsaw_board.h"
#include "flow/play_session.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/files/settings_store.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/engine.h"
#include "platform/temp_folder.h"
#include "progress/flush_together.h"
#include "progress/saved_record.h"
#include "progress/stored_keys.h"
#include "scenes/shared/game_view.h"

namespace {

constexpr int side = 16;
constexpr int picture = 7;

BoardSetup specOf(int side) {
    BoardSetup setup;
    setup.side = side;
    setup.rotate = true;
    setup.picture = picture;
    return setup;
}

// A live board, 16 x 16 unless told, played in a session, saving into a settings file.
struct LiveBoard {
    TempFolder folder;
    eng::Engine engine;
    GameView view;
    std::optional<PlaySession> session;

    explicit LiveBoard(int side = ::side) {
        eng::Screen::setSize(540, 960);
        eng::Random::seed(1);
        engine.setSettings(eng::SettingsStore::open(folder.path / "settings.db"));
        engine.openScene("Board", [&](eng::Scene& scene) { view = buildGameView(scene); });
        auto sprite = eng::Sprite::whole(std::make_shared<eng::Texture>(64, 64));
        view.board->startNew(specOf(side), sprite);
        session.emplace(*view.board, specOf(side), sprite);
        engine.step(1.0 / 60);
    }

    // The piece list of the live board and the writer mark, then the flush.
    void writeRecord() const {
        StoredValue(keys::lastDificult, picture).setString(view.board->record());
        StoredValue(keys::player, picture).setInt(1);
        flushSettings();
    }

    // A store write of an unchanged value is no change: move one piece so
    // every save has a new record to commit.
    void nudge(int64_t i) {
        view.board->pieces().front()->transform().setPosition({float(i % 2), 0.5f, -1.0f});
        session->clock = std::chrono::duration<double>(double(i));
    }
};

void BM_WriteAndFlushRecord(benchmark::State& state) {
    eng::LogCapture quiet;
    LiveBoard board(int(state.range(0)));
    int64_t i = 0;
    for (auto _ : state) {
        board.nudge(i++);
        board.writeRecord();
    }
    const auto bytes = eng::settings().getString("lastDificult7").size();
    state.counters["record_bytes"] = double(bytes);
    state.SetBytesProcessed(int64_t(bytes) * state.iterations());
    state.counters["pieces"] = double(state.range(0) * state.range(0));
}
BENCHMARK(BM_WriteAndFlushRecord)
    ->Arg(3)
    ->Arg(8)
    ->Arg(16)
    ->Arg(32)
    ->Arg(64)
    ->Unit(benchmark::kMicrosecond);

// What one snap costs: the record, its two companions and the one flush.
void BM_Autosave(benchmark::State& state) {
    eng::LogCapture quiet;
    LiveBoard board;
    int64_t i = 0;
    for (auto _ : state) {
        board.nudge(i++);
        board.session->writeRecord(false, true);
    }
}
BENCHMARK(BM_Autosave)->Unit(benchmark::kMicrosecond);

void BM_ReadPieceList(benchmark::State& state) {
    eng::LogCapture quiet;
    LiveBoard board;
    board.writeRecord();
    const std::string record = eng::settings().getString("lastDificult7");
    for (auto _ : state)
        benchmark::DoNotOptimize(readPieceList(record));
    state.SetBytesProcessed(int64_t(record.size()) * state.iterations());
}
BENCHMARK(BM_ReadPieceList)->Unit(benchmark::kMicrosecond);

// The continue path: fetched from the store, read and checked as a board.
void BM_ReadClassicRecord(benchmark::State& state) {
    eng::LogCapture quiet;
    LiveBoard board;
    board.writeRecord();
    for (auto _ : state)
        benchmark::DoNotOptimize(readClassicRecord(picture));
}
BENCHMARK(BM_ReadClassicRecord)->Unit(benchmark::kMicrosecond);

// A record of more entries than any board (as a damaged or foreign record
// could hold) is set aside after one counting pass, never laid out.
void BM_SetAsideOversizedRecord(benchmark::State& state) {
    eng::LogCapture quiet;
    LiveBoard board;
    std::string record;
    for (int64_t i = 0; i < state.range(0); ++i)
        record += "RRUA*(1.0, 1.0, 1.0)*0/";
    for (auto _ : state) {
        state.PauseTiming();
        eng::settings().setString("lastDificult" + std::to_string(picture), record);
        state.ResumeTiming();
        benchmark::DoNotOptimize(readClassicRecord(picture));
    }
    state.SetBytesProcessed(int64_t(record.size()) * state.iterations());
}
BENCHMARK(BM_SetAsideOversizedRecord)->Arg(256 * 256)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
