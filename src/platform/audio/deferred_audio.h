#pragma once
// Sound that opens beside the first frames. Opening a sound device can take
// longer than drawing the first screen (the system probes for a sound server
// first), so the device opens on a thread of its own while this backend
// stands in. What the game asks meanwhile is kept where it matters: a
// looping source asked to play starts once the device is open, unless it was
// stopped first, and mute states hold (they live on the sources). One-shots
// and clips played once, asked meanwhile, are dropped: an effect heard late
// is worse than one not heard, and it is at most the first frames'.
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "platform/audio/audio.h"

namespace eng {

class DeferredAudio : public AudioBackend {
  public:
    using Opener = std::function<std::unique_ptr<AudioBackend>()>;
    struct Openers {
        Opener device; // on the thread; nullptr when there is none
        // On the game's thread, when the device gave none.
        Opener fallback = {};
        // On the thread once it is done, e.g. to wake a loop asleep until an event.
        std::function<void()> done = {};
    };
    explicit DeferredAudio(Openers openers);
    // Waits for the opening: a quit before the device is open leaves no
    // thread behind, and the device is closed again.
    ~DeferredAudio() override;
    DeferredAudio(const DeferredAudio&) = delete;
    DeferredAudio& operator=(const DeferredAudio&) = delete;

    bool ready() const { return finished.load(std::memory_order_acquire); }
    // Once ready: the backend that opened (nullptr when none did), with the
    // clips asked to preload loaded and the looping sources asked to play
    // playing on it.
    std::unique_ptr<AudioBackend> take();

    void play(const AudioSource& source) override;
    void stop(const AudioSource& source) override;
    void playOneShot(const AudioSource&, const AudioClip&, float) override {}
    void setMute(const AudioSource&, bool) override {}
    // A looping source asked to play is playing as far as the game knows.
    bool isPlaying(const AudioSource& source) const override;
    void forget(const AudioSource& source) override;
    void preload(const AudioClip& clip) override;

  private:
    Openers openers;
    std::unique_ptr<AudioBackend> openedBackend; // written by the thread before `finished`
    std::atomic<bool> finished{false};
    std::thread opening;
    std::vector<const AudioSource*> looping;
    std::vector<AudioClip> preloads;
};

// Puts the deferred backend's device in its place once it is open; nothing
// while it opens or when another backend is installed. The game calls it
// every frame.
void installOpenedAudio();

} // namespace eng
