/*
 * Reads the two stored sound choices and switches the audio manager's music and effects to match.
 */
#include "flow/sound_settings.h"

#include "progress/stored_keys.h"
#include "shell/audio_manager.h"

SoundSettings storedSoundSettings() {
    // The tests are opposite: a stored 1 means music on but effects off.
    return {StoredValue(keys::SoundOn).getInt() == 1, StoredValue(keys::EffectsOn).getInt() == 0};
}

SoundSettings applyStoredSoundSettings(AudioManager& audio) {
    const SoundSettings s = storedSoundSettings();
    if (s.music)
        audio.EnableAudio();
    else
        audio.MuteAudio();
    if (s.effects)
        audio.EnableEffects();
    else
        audio.MuteEffects();
    return s;
}
