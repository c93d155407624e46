/*
 * Loads SDL_mixer at run time into a table of function pointers. openMixerLibrary asks for the
 * symbols one after another and checks the outcome once, at the end; mixerLibrary keeps one table
 * for the whole process.
 */
#include "platform/sdl/mixer_library.h"

#include <utility>

#include "platform/base/log.h"
#include "platform/base/shared_library.h"

namespace eng::sdl {

namespace {

// The name of SDL_mixer 2's ABI; the package libsdl2-mixer-2.0-0 holds it.
constexpr const char* mixerFile = "libSDL2_mixer-2.0.so.0";

// Returns a fresh table rather than the partly filled one, so no function pointer is set when
// there is an error text.
MixerLibrary failed(std::string why) {
    logWarning("No sound this run: " + why);
    MixerLibrary none;
    none.error = std::move(why);
    return none;
}

} // namespace

MixerLibrary openMixerLibrary(const char* file) {
    // The SDL it needs is the game's own, already loaded.
    LibraryFunctions found(file, "SDL_mixer");
    MixerLibrary mixer;
    found.need("Mix_OpenAudio", mixer.openAudio);
    found.need("Mix_CloseAudio", mixer.closeAudio);
    found.need("Mix_AllocateChannels", mixer.allocateChannels);
    found.need("Mix_LoadWAV", mixer.loadWav);
    found.need("Mix_FreeChunk", mixer.freeChunk);
    found.need("Mix_LoadMUS", mixer.loadMusic);
    found.need("Mix_FreeMusic", mixer.freeMusic);
    found.need("Mix_MusicDuration", mixer.musicDuration);
    found.need("Mix_PlayChannel", mixer.playChannel);
    found.need("Mix_HaltChannel", mixer.haltChannel);
    found.need("Mix_Playing", mixer.playing);
    found.need("Mix_PlayMusic", mixer.playMusic);
    found.need("Mix_HaltMusic", mixer.haltMusic);
    found.need("Mix_PlayingMusic", mixer.playingMusic);
    found.need("Mix_Volume", mixer.volume);
    found.need("Mix_VolumeMusic", mixer.volumeMusic);
    // Mix_LoadWAV, Mix_PlayChannel and Mix_MusicDuration became functions in 2.6.0.
    if (std::string why = found.finish("SDL_mixer 2.6 or later"); !why.empty())
        return failed(std::move(why));
    return mixer;
}

// The local static is initialised once even if several threads arrive together. A failed opening
// is kept as well, so it is not tried or logged again.
const MixerLibrary& mixerLibrary() {
    static const MixerLibrary library = openMixerLibrary(mixerFile);
    return library;
}

} // namespace eng::sdl
