#pragma once
// The stored sound choices, applied to the sound manager as the game starts.
class AudioManager;

struct SoundSettings {
    bool music;   // "SoundOn" is 1; no entry means off
    bool effects; // "EffectsOn" is 0 or missing
};

SoundSettings storedSoundSettings();
// Starts or mutes the music and the effects as stored; returns what it applied.
SoundSettings applyStoredSoundSettings(AudioManager& audio);
