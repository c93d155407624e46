#pragma once
// Background music and the short sound effects. One instance lives for the
// whole run and keeps playing across scene changes. It stores no settings:
// the main controller reads the player's sound choices and tells it to mute
// or enable music and effects.
#include <memory>
#include <string_view>

#include "platform/audio/audio.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"

class AudioManager : public eng::Behaviour {
  public:
    // The one player of the run's music and sounds, kept across scenes: the first made keeps
    // it, and a later one (each scene brings one) destroys its own object.
    static eng::Handle<AudioManager> Instance;

    // Plays the music clip set on it; looping is the source's own setting.
    eng::Handle<eng::AudioSource> musicAsrc;
    // Plays every effect as a one-shot, so effects overlap.
    eng::Handle<eng::AudioSource> effectsAsrc;
    std::shared_ptr<eng::AudioClip> clickSound;
    std::shared_ptr<eng::AudioClip> puzzleSelectedSound;
    std::shared_ptr<eng::AudioClip> puzzleInPlaceSound;
    std::shared_ptr<eng::AudioClip> puzzleDoneSound;
    std::shared_ptr<eng::AudioClip> timerTick;
    std::shared_ptr<eng::AudioClip> wheelSnap;

    void MuteAudio();
    // From the beginning of the music.
    void EnableAudio();
    void MuteEffects();
    void EnableEffects();
    void PlayClickAudio();
    void PlayPuzzleSelectedSound();
    void PlayPuzzleInPlaceSound();
    void PlayPuzzleDonneSound();
    void PlayTimerTickSound();
    void PlayWheelSnapSound();

    void onCreate() override;

    const eng::Operations& operations() const override;
    std::string_view typeName() const override { return "AudioManager"; }

  private:
    void playEffect(const std::shared_ptr<eng::AudioClip>& clip);

    // Silent until the main controller has applied the player's choice.
    bool effectsEnabled = false;
};
