#include "shell/audio_manager.h"

#include <stdexcept>
#include <string>

#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"

eng::Handle<AudioManager> AudioManager::Instance;

namespace {

// A source missing from the scene set-up ends the operation with a clear
// message instead of a crash.
eng::AudioSource& wired(const eng::Handle<eng::AudioSource>& source, const char* field) {
    if (!source) throw std::logic_error(std::string("AudioManager: ") + field + " is not set");
    return *source;
}

} // namespace

// The first one keeps playing for the whole run; one that comes with a later
// scene takes its own object away (it goes at the end of this frame, so it is
// not moved out of its scene first).
void AudioManager::onCreate() {
    if (Instance && Instance.get() != this) {
        eng::destroy(gameObject());
        return;
    }
    Instance = this;
    eng::markPersistent(gameObject());
}

void AudioManager::MuteAudio() {
    wired(musicAsrc, "musicAsrc").stop();
}

void AudioManager::EnableAudio() {
    wired(musicAsrc, "musicAsrc").play();
}

void AudioManager::MuteEffects() {
    wired(effectsAsrc, "effectsAsrc").setMute(true);
    effectsEnabled = false;
}

void AudioManager::EnableEffects() {
    wired(effectsAsrc, "effectsAsrc").setMute(false);
    effectsEnabled = true;
}

void AudioManager::PlayClickAudio() {
    playEffect(clickSound);
}
void AudioManager::PlayPuzzleSelectedSound() {
    playEffect(puzzleSelectedSound);
}
void AudioManager::PlayPuzzleInPlaceSound() {
    playEffect(puzzleInPlaceSound);
}
void AudioManager::PlayPuzzleDonneSound() {
    playEffect(puzzleDoneSound);
}
void AudioManager::PlayTimerTickSound() {
    playEffect(timerTick);
}
void AudioManager::PlayWheelSnapSound() {
    playEffect(wheelSnap);
}

void AudioManager::playEffect(const std::shared_ptr<eng::AudioClip>& clip) {
    if (effectsEnabled) wired(effectsAsrc, "effectsAsrc").playOneShot(clip);
}

const eng::Operations& AudioManager::operations() const {
    static const eng::Operations ops{
        eng::op("MuteAudio", &AudioManager::MuteAudio),
        eng::op("EnableAudio", &AudioManager::EnableAudio),
        eng::op("MuteEffects", &AudioManager::MuteEffects),
        eng::op("EnableEffects", &AudioManager::EnableEffects),
        eng::op("PlayClickAudio", &AudioManager::PlayClickAudio),
        eng::op("PlayPuzzleSelectedSound", &AudioManager::PlayPuzzleSelectedSound),
        eng::op("PlayPuzzleInPlaceSound", &AudioManager::PlayPuzzleInPlaceSound),
        eng::op("PlayPuzzleDonneSound", &AudioManager::PlayPuzzleDonneSound),
        eng::op("PlayTimerTickSound", &AudioManager::PlayTimerTickSound),
        eng::op("PlayWheelSnapSound", &AudioManager::PlayWheelSnapSound),
    };
    return ops;
}
