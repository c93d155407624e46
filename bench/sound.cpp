// Every sound of the game made ready on SDL's dummy device, as the loading screen does,
// and the heap they keep: the music plays from its file, the effects are decoded. (How
// long opening the default device holds up a window's first frame is for
// bench/launch/first_frame.sh: only a fresh process shows it.)
#include <SDL.h>
#include <malloc.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/sdl/mixer_audio.h"

namespace {

size_t heapInUse() {
    const auto m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// Every sound the build made.
std::vector<eng::AudioClip> builtSounds() {
    namespace fs = std::filesystem;
    std::vector<eng::AudioClip> clips;
    const fs::path folder =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets" / "Sounds";
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        clips.push_back({entry.path().stem().string(), entry.path().string()});
    return clips;
}

void PreloadGameSounds(benchmark::State& state) {
    const std::vector<eng::AudioClip> clips = builtSounds();
    if (clips.empty()) state.SkipWithError("the game's sounds are not built");
    SDL_Init(0);
    size_t kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto mixer = eng::sdl::MixerAudio::openDummy();
        const size_t before = heapInUse();
        state.ResumeTiming();
        for (const auto& clip : clips)
            mixer->preload(clip);
        state.PauseTiming();
        kept = heapInUse() - before;
        mixer.reset();
        state.ResumeTiming();
    }
    state.counters["heap_kept_bytes"] = static_cast<double>(kept);
    SDL_Quit();
}
BENCHMARK(PreloadGameSounds)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
