// The music and sound-effect switches.
#include "flow/main_menu_control.h"
#include "progress/flush_together.h"
#include "progress/stored_keys.h"
#include "shell/audio_manager.h"

void MainMenuControl::PlayClickAudio() {
    if (AudioManager* audio = AudioManager::Instance.get()) audio->PlayClickAudio();
}

// The branch follows the stored number, not what is audible: exactly 1 mutes and stores 0, while
// anything else, even 2, enables and stores 1. The setting still flips when there is no
// AudioManager or image.
void MainMenuControl::ToggleAudio() {
    AudioManager* audio = AudioManager::Instance.get();
    StoredValue soundOn(keys::SoundOn);
    if (soundOn.getInt() == 1) {
        soundOn.setInt(0);
        if (audio) audio->MuteAudio();
        if (soundImage) soundImage->sprite = soundOffSprite;
    } else {
        soundOn.setInt(1);
        if (audio) audio->EnableAudio();
        if (soundImage) soundImage->sprite = soundOnSprite;
    }
    flushSettings();
}

void MainMenuControl::ToggleEffects() {
    AudioManager* audio = AudioManager::Instance.get();
    StoredValue effectsOn(keys::EffectsOn);
    // Stored the opposite way round to SoundOn: 0 means effects are heard and non-zero means
    // muted, so a stored 1 becomes 0 here and enables them.
    if (effectsOn.getInt() != 0) {
        effectsOn.setInt(0);
        if (audio) audio->EnableEffects();
        if (effectsImage) effectsImage->sprite = effectsOnSprite;
    } else {
        effectsOn.setInt(1);
        if (audio) audio->MuteEffects();
        if (effectsImage) effectsImage->sprite = effectsOffSprite;
    }
    flushSettings();
}
