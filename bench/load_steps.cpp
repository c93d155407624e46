// The main scene's load steps, each kind on its own, as the loading screen runs them one a
// frame: finding the fonts (fontconfig), opening each font family, decoding the set's title
// picture and one gallery thumbnail; and the whole load, the scene built and every step run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "catalogue/set_files.h"
#include "platform/audio/audio.h"
#include "platform/files/resources.h"
#include "platform/files/settings_store.h"
#include "platform/scene/engine.h"
#include "platform/sdl/font_chain.h"
#include "platform/ui/font_loader.h"
#include "scenes/home_work/home_work.h"
#include "scenes/shared/picture_sets.h"

namespace {

void useBuiltAssets() {
    namespace fs = std::filesystem;
    eng::Resources::setRoot(fs::read_symlink("/proc/self/exe").parent_path().parent_path() /
                            "assets");
}

// Step 0: every family's files found, on a new chain each time.
void FindFonts(benchmark::State& state) {
    for (auto _ : state) {
        eng::sdl::FontChain fonts;
        fonts.runLoadStep(0);
        benchmark::DoNotOptimize(fonts.empty());
    }
}
BENCHMARK(FindFonts)->Unit(benchmark::kMillisecond);

// Step n: family n - 1 opened, its files found already.
void OpenFontFamily(benchmark::State& state) {
    const int step = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto fonts = std::make_unique<eng::sdl::FontChain>();
        fonts->runLoadStep(0);
        state.ResumeTiming();
        fonts->runLoadStep(step);
        state.PauseTiming();
        fonts.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenFontFamily)
    ->DenseRange(1, eng::sdl::FontChain().loadSteps() - 1)
    ->ArgNames({"family"})
    // Each run finds the fonts first, untimed: a few dozen runs are enough.
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);

void DecodeTitlePicture(benchmark::State& state) {
    useBuiltAssets();
    const SetEntry set = pictureSetEntry(playedPictureSet);
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeSetSplash(set));
}
BENCHMARK(DecodeTitlePicture)->Unit(benchmark::kMillisecond);

void DecodeThumbnail(benchmark::State& state) {
    useBuiltAssets();
    const SetEntry set = pictureSetEntry(playedPictureSet);
    int index = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeSetIcon(set, index++ % picturesPerSet));
}
BENCHMARK(DecodeThumbnail)->Unit(benchmark::kMicrosecond);

// The main scene built and all its steps run, the fonts' among them.
void WholeLoad(benchmark::State& state) {
    useBuiltAssets();
    eng::setAudioBackend(std::make_unique<eng::NullAudio>());
    for (auto _ : state) {
        state.PauseTiming();
        eng::sdl::FontChain fonts;
        eng::setFontLoader(&fonts);
        {
            eng::Engine engine;
            engine.setSettings(eng::SettingsStore::openInMemory());
            state.ResumeTiming();
            engine.openScene("HomeWork", buildHomeWork);
            state.PauseTiming();
        }
        eng::setFontLoader(nullptr);
        state.ResumeTiming();
    }
    eng::setAudioBackend(nullptr);
}
BENCHMARK(WholeLoad)->Unit(benchmark::kMillisecond);

} // namespace
