/*
 * Passes what sources are asked to do to the one installed backend, and finds the files of clips.
 * Sources hand themselves over by reference, so a backend can know them by address. The slot
 * starts with a null backend and is never left empty, so callers of audio() need no check.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <filesystem>

#include "platform/base/log.h"
#include "platform/files/resources.h"
#include "platform/scene/scene_object.h"

namespace eng {

namespace {
std::unique_ptr<AudioBackend>& backendSlot() {
    static std::unique_ptr<AudioBackend> b = std::make_unique<NullAudio>();
    return b;
}
} // namespace

AudioBackend& audio() {
    return *backendSlot();
}

// The old backend is destroyed here, so a reference from audio() must not be kept across this
// call.
void setAudioBackend(std::unique_ptr<AudioBackend> backend) {
    backendSlot() = backend ? std::move(backend) : std::make_unique<NullAudio>();
}

std::shared_ptr<AudioClip> AudioClip::load(std::string_view relativePath) {
    auto file = Resources::find(relativePath, {".ogg", ".wav"});
    if (!file) {
        logWarning("Sound " + std::string(relativePath) + " was not found");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::filesystem::path(relativePath).stem().string();
    clip->path = file->string();
    return clip;
}

AudioSource::~AudioSource() {
    // Backends may hold this source's address, which is about to become invalid.
    audio().forget(*this);
}

void AudioSource::setMute(bool on) {
    // Kept on the source too, so a backend that did not get the call can still read it.
    muted = on;
    audio().setMute(*this, on);
}

void AudioSource::play() {
    if (clip) audio().play(*this);
}

void AudioSource::stop() {
    audio().stop(*this);
}

bool AudioSource::isPlaying() const {
    return audio().isPlaying(*this);
}

void AudioSource::playOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale) {
    if (c) audio().playOneShot(*this, *c, volume * volumeScale);
}

void NullAudio::play(const AudioSource& s) {
    log.push_back({s.gameObject().name, s.clip ? s.clip->name : "", false, s.loop, s.mute()});
    // A repeated play is logged again but listed once. Nothing here notices a clip's end: the
    // source counts as playing until it is stopped or forgotten.
    if (std::find(playing.begin(), playing.end(), &s) == playing.end()) playing.push_back(&s);
}

void NullAudio::stop(const AudioSource& s) {
    std::erase(playing, &s);
}

void NullAudio::playOneShot(const AudioSource& s, const AudioClip& clip, float) {
    log.push_back({s.gameObject().name, clip.name, true, false, s.mute()});
}

void NullAudio::setMute(const AudioSource&, bool) {}

bool NullAudio::isPlaying(const AudioSource& s) const {
    return std::find(playing.begin(), playing.end(), &s) != playing.end();
}

void NullAudio::forget(const AudioSource& s) {
    std::erase(playing, &s);
}

int NullAudio::count(std::string_view clip) const {
    return static_cast<int>(
        std::count_if(log.begin(), log.end(), [&](const Played& p) { return p.clip == clip; }));
}

} // namespace eng
