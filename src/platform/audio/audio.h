#pragma once
// Sound: clips loaded from WAV or OGG files, sources that play them, and the
// backend that makes them heard. The null backend records what played.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace eng {

struct AudioClip {
    std::string name;
    std::string path; // a file under the assets folder
    // A clip named after its file, found under the assets folder; nullptr
    // (and a log line) when the file is missing.
    static std::shared_ptr<AudioClip> load(std::string_view relativePath);
};

class AudioSource : public Component {
  public:
    AudioSource() = default;
    AudioSource(const AudioSource&) = default;
    ~AudioSource() override;
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false;
    float volume = 1;

    bool mute() const { return muted; }
    void setMute(bool on);
    // From the start of the clip.
    void play();
    void stop();
    bool isPlaying() const;
    // Overlaps whatever else this source plays.
    void playOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);

  private:
    bool muted = false;
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual void play(const AudioSource& source) = 0;
    virtual void stop(const AudioSource& source) = 0;
    virtual void playOneShot(const AudioSource& source, const AudioClip& clip, float volume) = 0;
    virtual void setMute(const AudioSource& source, bool muted) = 0;
    virtual bool isPlaying(const AudioSource& source) const = 0;
    // A source going away stops its sounds.
    virtual void forget(const AudioSource& source) = 0;
    // Makes the clip ready now, so its first playing does not wait for it (a
    // loading screen does this): decoded, or for a long one its stream
    // opened; nothing for a backend that keeps no sound.
    virtual void preload(const AudioClip&) {}
};

class NullAudio : public AudioBackend {
  public:
    struct Played {
        std::string source; // name of the source's object
        std::string clip;
        bool oneShot = false;
        bool loop = false;
        bool muted = false;
    };
    void play(const AudioSource& source) override;
    void stop(const AudioSource& source) override;
    void playOneShot(const AudioSource& source, const AudioClip& clip, float volume) override;
    void setMute(const AudioSource& source, bool muted) override;
    bool isPlaying(const AudioSource& source) const override;
    void forget(const AudioSource& source) override;

    const std::vector<Played>& played() const { return log; }
    int count(std::string_view clip) const;

  private:
    std::vector<Played> log;
    std::vector<const AudioSource*> playing;
};

AudioBackend& audio();
// Installs a backend (the desktop's mixer); nullptr goes back to a null one.
void setAudioBackend(std::unique_ptr<AudioBackend> backend);

} // namespace eng
