#include "platform/sdl/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace eng::sdl {

namespace {

constexpr int channelCount = 32;

bool openDevice(const char* driver) {
    if (driver) SDL_setenv("SDL_AUDIODRIVER", driver, 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

} // namespace

std::unique_ptr<MixerAudio> MixerAudio::open(bool headless) {
    bool opened = !headless && openDevice(nullptr);
    if (!opened) {
        if (!headless)
            logWarning(std::string("No sound device (") + SDL_GetError() +
                       "); sound goes to SDL's dummy driver");
        opened = openDevice("dummy");
    }
    if (!opened) {
        logWarning(std::string("Sound is off: ") + Mix_GetError());
        return nullptr;
    }
    std::unique_ptr<MixerAudio> audio(new MixerAudio);
    audio->driverName = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "";
    audio->channels.resize(static_cast<size_t>(Mix_AllocateChannels(channelCount)));
    return audio;
}

MixerAudio::~MixerAudio() {
    Mix_HaltChannel(-1);
    for (auto& [file, c] : chunks)
        Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::chunk(const AudioClip& clip) {
    if (auto it = chunks.find(clip.path); it != chunks.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(clip.path.c_str());
    if (!c) logWarning("Cannot load sound " + clip.path + ": " + Mix_GetError());
    chunks[clip.path] = c; // a failure too, so it is reported once
    return c;
}

void MixerAudio::setVolume(int ch, float volume, bool muted) {
    channels[ch].volume = volume;
    int v =
        muted ? 0 : static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    Mix_Volume(ch, v);
}

int MixerAudio::channelOf(const AudioSource& s) const {
    for (size_t i = 0; i < channels.size(); ++i)
        if (channels[i].owner == &s && !channels[i].oneShot) return static_cast<int>(i);
    return -1;
}

void MixerAudio::play(const AudioSource& s) {
    stop(s);
    Mix_Chunk* c = s.clip ? chunk(*s.clip) : nullptr;
    if (!c) return;
    int ch = Mix_PlayChannel(-1, c, s.loop ? -1 : 0);
    if (ch < 0 || ch >= static_cast<int>(channels.size())) return;
    channels[ch] = {&s, false, s.volume};
    setVolume(ch, s.volume, s.mute());
}

void MixerAudio::stop(const AudioSource& s) {
    int ch = channelOf(s);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    channels[ch] = {};
}

void MixerAudio::playOneShot(const AudioSource& s, const AudioClip& clip, float volume) {
    Mix_Chunk* c = chunk(clip);
    if (!c) return;
    int ch = Mix_PlayChannel(-1, c, 0);
    if (ch < 0 || ch >= static_cast<int>(channels.size())) return; // every channel busy
    channels[ch] = {&s, true, volume};
    setVolume(ch, volume, s.mute());
}

void MixerAudio::setMute(const AudioSource& s, bool muted) {
    for (size_t i = 0; i < channels.size(); ++i)
        if (channels[i].owner == &s && Mix_Playing(static_cast<int>(i)))
            setVolume(static_cast<int>(i), channels[i].volume, muted);
}

bool MixerAudio::isPlaying(const AudioSource& s) const {
    int ch = channelOf(s);
    return ch >= 0 && Mix_Playing(ch);
}

void MixerAudio::forget(const AudioSource& s) {
    for (size_t i = 0; i < channels.size(); ++i)
        if (channels[i].owner == &s) {
            Mix_HaltChannel(static_cast<int>(i));
            channels[i] = {};
        }
}

} // namespace eng::sdl
