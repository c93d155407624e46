// How often an idle window wakes. The desktop loop's pacing (FramePacer and the engine's idle
// time) runs for ten seconds of a simulated clock with nothing happening, on the first screen
// and on a 256-piece board whose clock ticks. Counters: wake-ups (engine steps) and redraws a
// second; the time is what those ten seconds cost the processor without the GPU.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "platform/files/resources.h"
#include "platform/frame/draw_list.h"
#include "platform/frame/frame_pacer.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "scenes/quick_start.h"
#include "scenes/scenes.h"

namespace {

namespace fs = std::filesystem;

constexpr double simulatedSeconds = 10;
constexpr double frameInterval = 1.0 / 60;

void useBuiltAssets() {
    eng::Resources::setRoot(fs::read_symlink("/proc/self/exe").parent_path().parent_path() /
                            "assets");
}

void idleSeconds(benchmark::State& state, bool board) {
    useBuiltAssets();
    eng::Screen::setSize(540, 960);
    eng::Engine engine;
    registerScenes(engine);
    if (board) {
        const auto picture = eng::Resources::root() / "Pictures/Set00/picture_07.jpg";
        if (!quickStartBoard(engine, {picture.string(), 256, true, false})) {
            state.SkipWithError("no board");
            return;
        }
    } else {
        engine.loadScene(firstScene());
    }
    eng::FramePacer pacer;
    engine.setDrawStage([&] { pacer.needsDrawing(eng::buildDrawList()); });
    // Whatever the scene does as it opens (the title puzzle's pieces fly in for a few
    // seconds) is over before the idle time is counted.
    for (int i = 0; i < 600; ++i)
        engine.step(frameInterval);
    long long wakes = 0, drawnBefore = pacer.framesDrawn();
    for (auto _ : state) {
        double dt = frameInterval;
        for (double t = 0; t < simulatedSeconds; t += dt) {
            engine.step(dt);
            ++wakes;
            dt = std::max(pacer.idleWait(engine), frameInterval);
        }
    }
    const double seconds = simulatedSeconds * double(state.iterations());
    state.counters["wakeups_per_s"] = double(wakes) / seconds;
    state.counters["redraws_per_s"] = double(pacer.framesDrawn() - drawnBefore) / seconds;
}

void IdleFirstScreen(benchmark::State& state) {
    idleSeconds(state, false);
}
BENCHMARK(IdleFirstScreen)->Unit(benchmark::kMillisecond);

void IdleBoardOf256(benchmark::State& state) {
    idleSeconds(state, true);
}
BENCHMARK(IdleBoardOf256)->Unit(benchmark::kMillisecond);

} // namespace
