// SDL_mixer linked into the browser build (platform/sdl/mixer_library.h): a page loads no
// libraries by name, and this mixer holds only the WAV and Ogg decoders the game plays.
#include "platform/sdl/mixer_library.h"

namespace eng::sdl {

MixerLibrary openMixerLibrary(const char*) {
    MixerLibrary mixer;
    mixer.openAudio = &Mix_OpenAudio;
    mixer.closeAudio = &Mix_CloseAudio;
    mixer.allocateChannels = &Mix_AllocateChannels;
    mixer.loadWav = &Mix_LoadWAV;
    mixer.freeChunk = &Mix_FreeChunk;
    mixer.loadMusic = &Mix_LoadMUS;
    mixer.freeMusic = &Mix_FreeMusic;
    mixer.musicDuration = &Mix_MusicDuration;
    mixer.playChannel = &Mix_PlayChannel;
    mixer.haltChannel = &Mix_HaltChannel;
    mixer.playing = &Mix_Playing;
    mixer.playMusic = &Mix_PlayMusic;
    mixer.haltMusic = &Mix_HaltMusic;
    mixer.playingMusic = &Mix_PlayingMusic;
    mixer.volume = &Mix_Volume;
    mixer.volumeMusic = &Mix_VolumeMusic;
    return mixer;
}

const MixerLibrary& mixerLibrary() {
    static const MixerLibrary library = openMixerLibrary(nullptr);
    return library;
}

} // namespace eng::sdl
