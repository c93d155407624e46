#pragma once
// SDL_mixer, opened by name by the first sound device instead of linked: Debian's build of it
// brings fourteen libraries that nothing else of the game needs (fluidsynth, jack, gobject,
// instpatch, readline, OpenMP...), which a linked game would load before its first line, for
// sound that opens beside the first frames anyway and plays only OGG and WAV.
#include <string>

#include <SDL_mixer.h>

namespace eng::sdl {

// The functions of SDL_mixer that sound uses. Either every one is found and `error` is empty,
// or none is and `error` says why.
struct MixerLibrary {
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_LoadWAV) loadWav = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_LoadMUS) loadMusic = nullptr;
    decltype(&Mix_FreeMusic) freeMusic = nullptr;
    decltype(&Mix_MusicDuration) musicDuration = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
    decltype(&Mix_PlayMusic) playMusic = nullptr;
    decltype(&Mix_HaltMusic) haltMusic = nullptr;
    decltype(&Mix_PlayingMusic) playingMusic = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_VolumeMusic) volumeMusic = nullptr;
    std::string error;
};

// Opens the shared library `file` and finds the functions; a library that cannot be used is
// logged, once, with the reason. It is never closed once found: the mixer's decoders keep
// global state for the rest of the run.
MixerLibrary openMixerLibrary(const char* file);

// SDL_mixer of every sound device, opened by the first call on whatever thread makes it.
const MixerLibrary& mixerLibrary();

} // namespace eng::sdl
