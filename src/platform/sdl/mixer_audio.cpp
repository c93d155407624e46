#include "platform/sdl/mixer_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/sdl/mixer_library.h"

namespace eng::sdl {

namespace {

constexpr int channelCount = 32;
// Longer sounds play from their file: half a minute of music decoded whole
// is megabytes of samples, while an effect decoded once starts at once.
constexpr double longestDecodedSeconds = 10;
// Longer effects (the completion jingle) are decoded when they play and given back once they
// have played: a sound heard once a puzzle keeps no megabyte through the whole board.
constexpr double longestKeptSeconds = 1;

bool openDevice(const MixerLibrary& mix) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (mix.openAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

int mixerVolume(float volume, bool muted) {
    return muted ? 0 : static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

} // namespace

std::unique_ptr<MixerAudio> MixerAudio::openDefault() {
    return openDefault(mixerLibrary());
}

std::unique_ptr<MixerAudio> MixerAudio::openDummy() {
    return openDummy(mixerLibrary());
}

std::unique_ptr<MixerAudio> MixerAudio::openDefault(const MixerLibrary& library) {
    if (!library.error.empty()) return nullptr;
    std::unique_ptr<MixerAudio> audio;
    if (openDevice(library))
        audio = opened(library);
    else
        logWarning(std::string("No sound device (") + SDL_GetError() + ")");
    // SDL frees its per-thread state (the error text) only for threads it started.
    SDL_TLSCleanup();
    return audio;
}

std::unique_ptr<MixerAudio> MixerAudio::openDummy(const MixerLibrary& library) {
    if (!library.error.empty()) return nullptr;
    // A hint, not the environment, which other threads may be reading.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (openDevice(library)) return opened(library);
    logWarning(std::string("Sound is off: ") + Mix_GetError());
    return nullptr;
}

std::unique_ptr<MixerAudio> MixerAudio::opened(const MixerLibrary& library) {
    std::unique_ptr<MixerAudio> audio(new MixerAudio(library));
    audio->driverName = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "";
    audio->channels.resize(static_cast<size_t>(library.allocateChannels(channelCount)));
    return audio;
}

MixerAudio::~MixerAudio() {
    mix.haltMusic();
    mix.haltChannel(-1);
    for (auto& [file, m] : streams)
        if (m) mix.freeMusic(m);
    for (auto& [file, c] : chunks)
        if (c) mix.freeChunk(c);
    mix.closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::chunk(const AudioClip& clip) {
    if (auto it = chunks.find(clip.path); it != chunks.end()) return it->second;
    Mix_Chunk* c = mix.loadWav(clip.path.c_str());
    if (!c) logWarning("Cannot load sound " + clip.path + ": " + Mix_GetError());
    chunks[clip.path] = c; // a failure too, so it is reported once
    return c;
}

// Opening a stream reads the file's header only, so this costs little even
// for a short clip, which is then closed again and decoded as a chunk.
Mix_Music* MixerAudio::stream(const AudioClip& clip) {
    if (auto it = streams.find(clip.path); it != streams.end()) return it->second;
    Mix_Music* m = mix.loadMusic(clip.path.c_str());
    seconds[clip.path] = m ? mix.musicDuration(m) : -1;
    if (m && mix.musicDuration(m) <= longestDecodedSeconds) {
        mix.freeMusic(m); // of unknown length too (-1): a chunk then
        m = nullptr;
    }
    streams[clip.path] = m; // a broken file is a short one: the chunk reports it
    return m;
}

bool MixerAudio::keptDecoded(const AudioClip& clip) {
    stream(clip);
    return seconds[clip.path] <= longestKeptSeconds; // of unknown length too (-1)
}

void MixerAudio::preload(const AudioClip& clip) {
    if (!stream(clip) && keptDecoded(clip)) chunk(clip);
}

Mix_Chunk* MixerAudio::chunkToPlay(const AudioClip& clip) {
    releasePlayed();
    Mix_Chunk* c = chunk(clip);
    if (c && !keptDecoded(clip) &&
        std::find(playedOnce.begin(), playedOnce.end(), c) == playedOnce.end())
        playedOnce.push_back(c);
    return c;
}

void MixerAudio::releasePlayed() {
    std::erase_if(playedOnce, [&](Mix_Chunk* c) {
        for (size_t i = 0; i < channels.size(); ++i)
            if (channels[i].chunk == c && mix.playing(static_cast<int>(i))) return false;
        std::erase_if(chunks, [c](const auto& kv) { return kv.second == c; });
        for (Channel& ch : channels)
            if (ch.chunk == c) ch.chunk = nullptr;
        mix.freeChunk(c);
        return true;
    });
}

void MixerAudio::setVolume(int ch, float volume, bool muted) {
    channels[ch].volume = volume;
    mix.volume(ch, mixerVolume(volume, muted));
}

void MixerAudio::setStreamVolume(bool muted) const {
    mix.volumeMusic(mixerVolume(streamVolume, muted));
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
    Mix_Chunk* c = chunkToPlay(*s.clip);
    if (!c) return;
    int ch = mix.playChannel(-1, c, s.loop ? -1 : 0);
    if (ch < 0 || ch >= static_cast<int>(channels.size())) return;
    channels[ch] = {&s, false, s.volume, c};
    setVolume(ch, s.volume, s.mute());
}

// The mixer has one music stream: a source that starts one takes it over
// from whichever source played before.
void MixerAudio::playStream(const AudioSource& s, Mix_Music* m) {
    streamOwner = nullptr;
    streamVolume = s.volume;
    setStreamVolume(s.mute()); // before it starts, so a muted one is never heard
    if (mix.playMusic(m, s.loop ? -1 : 1) != 0) {
        logWarning("Cannot play sound " + s.clip->path + ": " + Mix_GetError());
        return;
    }
    streamOwner = &s;
}

void MixerAudio::stop(const AudioSource& s) {
    if (streamOwner == &s) {
        mix.haltMusic();
        streamOwner = nullptr;
    }
    int ch = channelOf(s);
    if (ch < 0) return;
    mix.haltChannel(ch);
    channels[ch] = {};
}

// A long clip played as a one-shot is decoded whole: the stream is the
// music's, and a one-shot must not stop it.
void MixerAudio::playOneShot(const AudioSource& s, const AudioClip& clip, float volume) {
    Mix_Chunk* c = chunkToPlay(clip);
    if (!c) return;
    int ch = mix.playChannel(-1, c, 0);
    if (ch < 0 || ch >= static_cast<int>(channels.size())) return; // every channel busy
    channels[ch] = {&s, true, volume, c};
    setVolume(ch, volume, s.mute());
}

void MixerAudio::setMute(const AudioSource& s, bool muted) {
    if (streamOwner == &s) setStreamVolume(muted);
    for (size_t i = 0; i < channels.size(); ++i)
        if (channels[i].owner == &s && mix.playing(static_cast<int>(i)))
            setVolume(static_cast<int>(i), channels[i].volume, muted);
}

bool MixerAudio::isPlaying(const AudioSource& s) const {
    if (streamOwner == &s && mix.playingMusic()) return true;
    int ch = channelOf(s);
    return ch >= 0 && mix.playing(ch);
}

void MixerAudio::forget(const AudioSource& s) {
    if (streamOwner == &s) {
        mix.haltMusic();
        streamOwner = nullptr;
    }
    for (size_t i = 0; i < channels.size(); ++i)
        if (channels[i].owner == &s) {
            mix.haltChannel(static_cast<int>(i));
            channels[i] = {};
        }
}

} // namespace eng::sdl
