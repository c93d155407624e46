#pragma once
// Sound through SDL_mixer. Short sounds are decoded once and play on mixer
// channels: a source's own clip (looping or not) on one channel it keeps
// until it plays again or stops, one-shots on any free channel, so they
// overlap. Long sounds (the music) are not decoded whole: they play from the
// file through the mixer's one music stream, so a second one takes over from
// the first. Effects longer than a second are decoded when they play and
// given back once they have played. Clips are WAV or OGG. SDL_mixer itself is opened by name
// (mixer_library.h) by the first device to open.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music; // as SDL_mixer.h names it

namespace eng::sdl {

struct MixerLibrary;

class MixerAudio : public AudioBackend {
  public:
    // The system's default sound device; nullptr (and a log line) when it
    // does not open. It changes no environment, so it may open on a thread of
    // its own while the game draws its first frames: call it on a thread that
    // ends after it, since it frees what SDL keeps for the calling thread.
    static std::unique_ptr<MixerAudio> openDefault();
    // SDL's "dummy" device, mixed and heard by no one: headless runs and a
    // machine without sound. nullptr when even that fails; the game then
    // stays silent. Call it on the game's thread.
    static std::unique_ptr<MixerAudio> openDummy();
    // The same on `library`, which outlives the backend (the two above use
    // mixerLibrary()): nullptr, with no further log line, when the library
    // could not be opened, since its opening said why.
    static std::unique_ptr<MixerAudio> openDefault(const MixerLibrary& library);
    static std::unique_ptr<MixerAudio> openDummy(const MixerLibrary& library);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void play(const AudioSource& source) override;
    void stop(const AudioSource& source) override;
    void playOneShot(const AudioSource& source, const AudioClip& clip, float volume) override;
    void setMute(const AudioSource& source, bool muted) override;
    bool isPlaying(const AudioSource& source) const override;
    void forget(const AudioSource& source) override;
    // A long clip has its stream opened (nothing decoded), a short one is decoded.
    void preload(const AudioClip& clip) override;
    // Decoded sounds held, for tests.
    size_t decodedClips() const { return chunks.size(); }

    const std::string& driver() const { return driverName; }

  private:
    explicit MixerAudio(const MixerLibrary& library) : mix(library) {}
    static std::unique_ptr<MixerAudio> opened(const MixerLibrary& library);
    Mix_Chunk* chunk(const AudioClip& clip);
    // Whether the clip stays decoded once played: a short one does.
    bool keptDecoded(const AudioClip& clip);
    // The chunk to play now, noted for giving back when it is not kept decoded.
    Mix_Chunk* chunkToPlay(const AudioClip& clip);
    // Gives back the chunks played once that no channel plays any more.
    void releasePlayed();
    // The clip's stream when it is long; nullptr for a short (or broken) one.
    Mix_Music* stream(const AudioClip& clip);
    void playStream(const AudioSource& source, Mix_Music* music);
    int channelOf(const AudioSource& source) const;
    void setVolume(int channel, float volume, bool muted);
    void setStreamVolume(bool muted) const;

    struct Channel {
        const AudioSource* owner = nullptr;
        bool oneShot = false;
        float volume = 1;
        Mix_Chunk* chunk = nullptr;
    };
    const MixerLibrary& mix;
    std::string driverName;
    std::vector<Channel> channels;
    std::unordered_map<std::string, Mix_Chunk*> chunks;  // by file
    std::unordered_map<std::string, Mix_Music*> streams; // by file, nullptr for a short one
    std::unordered_map<std::string, double> seconds;     // by file, -1 when not known
    std::vector<Mix_Chunk*> playedOnce;
    const AudioSource* streamOwner = nullptr;
    float streamVolume = 1;
};

} // namespace eng::sdl
