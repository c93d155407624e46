#include "platform/sdl/mixer_library.h"

#include <dlfcn.h>

#include "platform/log.h"
#include "platform/shared_library.h"

namespace eng::sdl {

namespace {

// The name of SDL_mixer 2's ABI; the package libsdl2-mixer-2.0-0 holds it.
constexpr const char* mixerFile = "libSDL2_mixer-2.0.so.0";

MixerLibrary failed(std::string why) {
    logWarning("No sound this run: " + why);
    MixerLibrary none;
    none.error = std::move(why);
    return none;
}

} // namespace

MixerLibrary openMixerLibrary(const char* file) {
    // Local: its symbols stay out of the search of every library loaded after it. The SDL it
    // needs is the game's own, already loaded.
    void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        return failed(std::string("cannot open SDL_mixer: ") + (why ? why : file));
    }
    MixerLibrary mixer;
    const char* missing = nullptr;
    auto need = [&](const char* name, auto& function) {
        if (!missing && !findFunction(library, name, function)) missing = name;
    };
    need("Mix_OpenAudio", mixer.openAudio);
    need("Mix_CloseAudio", mixer.closeAudio);
    need("Mix_AllocateChannels", mixer.allocateChannels);
    need("Mix_LoadWAV", mixer.loadWav);
    need("Mix_FreeChunk", mixer.freeChunk);
    need("Mix_LoadMUS", mixer.loadMusic);
    need("Mix_FreeMusic", mixer.freeMusic);
    need("Mix_MusicDuration", mixer.musicDuration);
    need("Mix_PlayChannel", mixer.playChannel);
    need("Mix_HaltChannel", mixer.haltChannel);
    need("Mix_Playing", mixer.playing);
    need("Mix_PlayMusic", mixer.playMusic);
    need("Mix_HaltMusic", mixer.haltMusic);
    need("Mix_PlayingMusic", mixer.playingMusic);
    need("Mix_Volume", mixer.volume);
    need("Mix_VolumeMusic", mixer.volumeMusic);
    if (missing) {
        dlclose(library); // nothing of it has been called
        // Mix_LoadWAV, Mix_PlayChannel and Mix_MusicDuration became functions in 2.6.0.
        return failed(std::string(file) + " is not SDL_mixer 2.6 or later: it has no " + missing);
    }
    return mixer;
}

const MixerLibrary& mixerLibrary() {
    static const MixerLibrary library = openMixerLibrary(mixerFile);
    return library;
}

} // namespace eng::sdl
