/*
 * Collects looping sources and preloads while a thread opens the device, then replays them on the
 * backend that opened. The opening thread touches neither list, so they need no lock.
 */
#include "platform/audio/deferred_audio.h"

#include <algorithm>

namespace eng {

DeferredAudio::DeferredAudio(Openers o) : openers(std::move(o)) {
    opening = std::thread([this] {
        openedBackend = openers.device();
        // Set after the backend is stored, so whoever sees ready() also sees the backend, and
        // before done(), so a loop it wakes finds ready() true.
        finished.store(true, std::memory_order_release);
        if (openers.done) openers.done();
    });
}

DeferredAudio::~DeferredAudio() {
    if (opening.joinable()) opening.join();
}

std::unique_ptr<AudioBackend> DeferredAudio::take() {
    if (opening.joinable()) opening.join();
    std::unique_ptr<AudioBackend> backend = std::move(openedBackend);
    if (!backend && openers.fallback) backend = openers.fallback();
    if (!backend) return nullptr;
    for (const AudioClip& clip : preloads)
        backend->preload(clip);
    for (const AudioSource* source : looping)
        backend->play(*source);
    preloads.clear();
    looping.clear();
    return backend;
}

void DeferredAudio::play(const AudioSource& s) {
    // Keeps a source listed once, and drops one that no longer loops.
    forget(s);
    if (s.loop) looping.push_back(&s);
}

void DeferredAudio::stop(const AudioSource& s) {
    forget(s);
}

bool DeferredAudio::isPlaying(const AudioSource& s) const {
    return std::find(looping.begin(), looping.end(), &s) != looping.end();
}

void DeferredAudio::forget(const AudioSource& s) {
    std::erase(looping, &s);
}

void DeferredAudio::preload(const AudioClip& clip) {
    preloads.push_back(clip);
}

void installOpenedAudio() {
    auto* deferred = dynamic_cast<DeferredAudio*>(&audio());
    // take() finishes before the swap, which destroys the deferred backend.
    if (deferred && deferred->ready()) setAudioBackend(deferred->take());
}

} // namespace eng
