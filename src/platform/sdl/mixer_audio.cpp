#include "platform/sdl/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace eng::sdl {

namespace {

constexpr int channelCount = 32;
// Longer sounds play from their file: half a minute of music decoded whole
// is megabytes of samples, while an effect decoded once starts at once.
constexpr double longestDecodedSeconds = 10;

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

int mixerVolume(float volume, bool muted) {
    return muted ? 0 : static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

} // namespace

std::unique_ptr<MixerAudio> MixerAudio::openDefault() {
    std::unique_ptr<MixerAudio> audio;
    if (openDevice())
        audio = opened();
    else
        logWarning(std::string("No sound device (") + SDL_GetError() + ")");
    // SDL frees its per-thread state (the error text) only for threads it started.
    SDL_TLSCleanup();
    return audio;
}

std::unique_ptr<MixerAudio> MixerAudio::openDummy() {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (openDevice()) return opened();
    logWarning(std::string("Sound is off: ") + Mix_GetError());
    return nullptr;
}

std::unique_ptr<MixerAudio> MixerAudio::opened() {
    std::unique_ptr<MixerAudio> audio(new MixerAudio);
    audio->driverName = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "";
    audio->channels.resize(static_cast<size_t>(Mix_AllocateChannels(channelCount)));
    return audio;
}

MixerAudio::~MixerAudio() {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [file, m] : streams)
        if (m) Mix_FreeMusic(m);
    for (auto& [file, c] : chunks)
        if (c) Mix_FreeChunk(c);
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

// Opening a stream reads the file's header only, so this costs little even
// for a short clip, which is then closed again and decoded as a chunk.
Mix_Music* MixerAudio::stream(const AudioClip& clip) {
    if (auto it = streams.find(clip.path); it != streams.end()) return it->second;
    Mix_Music* m = Mix_LoadMUS(clip.path.c_str());
    if (m && Mix_MusicDuration(m) <= longestDecodedSeconds) {
        Mix_FreeMusic(m); // of unknown length too (-1): a chunk then
        m = nullptr;
    }
    streams[clip.path] = m; // a broken file is a short one: the chunk reports it
    return m;
}

void MixerAudio::preload(const AudioClip& clip) {
    if (!stream(clip)) chunk(clip);
}

void MixerAudio::setVolume(int ch, float volume, bool muted) {
    channels[ch].volume = volume;
    Mix_Volume(ch, mixerVolume(volume, muted));
}

void MixerAudio::setStreamVolume(bool muted) const {
    Mix_VolumeMusic(mixerVolume(streamVolume, muted));
}

int MixerAudio::channelOf(const AudioSource& s) const {
    for (size_t i = 0; i < channels.size(); ++i)
        if (channels[i].owner == &s && !channels[i].oneShot) return static_cast<int>(i);
    return -1;
}

void MixerAudio::play(const AudioSource& s) {
    stop(s);
    if (!s.clip) return;
    if (Mix_Music* m = stream(*s.clip)) {
        playStream(s, m);
        return;
    }
    Mix_Chunk* c = chunk(*s.clip);
    if (!c) return;
    int ch = Mix_PlayChannel(-1, c, s.loop ? -1 : 0);
    if (ch < 0 || ch >= static_cast<int>(channels.size())) return;
    channels[ch] = {&s, false, s.volume};
    setVolume(ch, s.volume, s.mute());
}

// The mixer has one music stream: a source that starts one takes it over
// from whichever source played before.
void MixerAudio::playStream(const AudioSource& s, Mix_Music* m) {
    streamOwner = nullptr;
    streamVolume = s.volume;
    setStreamVolume(s.mute()); // before it starts, so a muted one is never heard
    if (Mix_PlayMusic(m, s.loop ? -1 : 1) != 0) {
        logWarning("Cannot play sound " + s.clip->path + ": " + Mix_GetError());
        return;
    }
    streamOwner = &s;
}

void MixerAudio::stop(const AudioSource& s) {
    if (streamOwner == &s) {
        Mix_HaltMusic();
        streamOwner = nullptr;
    }
    int ch = channelOf(s);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    channels[ch] = {};
}

// A long clip played as a one-shot is decoded whole: the stream is the
// music's, and a one-shot must not stop it.
void MixerAudio::playOneShot(const AudioSource& s, const AudioClip& clip, float volume) {
    Mix_Chunk* c = chunk(clip);
    if (!c) return;
    int ch = Mix_PlayChannel(-1, c, 0);
    if (ch < 0 || ch >= static_cast<int>(channels.size())) return; // every channel busy
    channels[ch] = {&s, true, volume};
    setVolume(ch, volume, s.mute());
}

void MixerAudio::setMute(const AudioSource& s, bool muted) {
    if (streamOwner == &s) setStreamVolume(muted);
    for (size_t i = 0; i < channels.size(); ++i)
        if (channels[i].owner == &s && Mix_Playing(static_cast<int>(i)))
            setVolume(static_cast<int>(i), channels[i].volume, muted);
}

bool MixerAudio::isPlaying(const AudioSource& s) const {
    if (streamOwner == &s && Mix_PlayingMusic()) return true;
    int ch = channelOf(s);
    return ch >= 0 && Mix_Playing(ch);
}

void MixerAudio::forget(const AudioSource& s) {
    if (streamOwner == &s) {
        Mix_HaltMusic();
        streamOwner = nullptr;
    }
    for (size_t i = 0; i < channels.size(); ++i)
        if (channels[i].owner == &s) {
            Mix_HaltChannel(static_cast<int>(i));
            channels[i] = {};
        }
}

} // namespace eng::sdl
