#pragma once
// Sound through SDL_mixer. Every sound plays on a mixer channel: a source's
// own clip (looping or not, the music among them) on one channel it keeps
// until it plays again or stops, one-shots on any free channel, so they
// overlap. Clips are loaded once (WAV or OGG).
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio.h"

struct Mix_Chunk;

namespace eng::sdl {

class MixerAudio : public AudioBackend {
  public:
    // Opens a sound device: the default driver, else SDL's "dummy" one
    // (headless runs go straight to it). nullptr when neither opens; the
    // game then stays silent.
    static std::unique_ptr<MixerAudio> open(bool headless);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void play(const AudioSource& source) override;
    void stop(const AudioSource& source) override;
    void playOneShot(const AudioSource& source, const AudioClip& clip, float volume) override;
    void setMute(const AudioSource& source, bool muted) override;
    bool isPlaying(const AudioSource& source) const override;
    void forget(const AudioSource& source) override;
    void preload(const AudioClip& clip) override { chunk(clip); }

    const std::string& driver() const { return driverName; }

  private:
    MixerAudio() = default;
    Mix_Chunk* chunk(const AudioClip& clip);
    int channelOf(const AudioSource& source) const;
    void setVolume(int channel, float volume, bool muted);

    struct Channel {
        const AudioSource* owner = nullptr;
        bool oneShot = false;
        float volume = 1;
    };
    std::string driverName;
    std::vector<Channel> channels;
    std::unordered_map<std::string, Mix_Chunk*> chunks; // by file
};

} // namespace eng::sdl
