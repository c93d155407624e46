/*
 * Builds one sound object with two child sources, a looping one for music and one for effects, and
 * gives its AudioManager pointers to both and the clips to play. Each clip that is not null also
 * adds a load step to the scene that preloads it. The step captures its own copy of the clip
 * handle, so it does not depend on this function's locals when it runs.
 */
#include "scenes/shared/audio_objects.h"

#include "platform/audio/audio.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "shell/audio_manager.h"

namespace {

// The music sits under the effects, so clicks stay clear over it.
constexpr float musicVolume = 0.6f;

// Each source sits on a child of its own, so music and effects keep separate clip, loop and volume
// settings.
eng::AudioSource& addSource(eng::SceneObject& owner, const char* name) {
    return owner.addChild(name).addComponent<eng::AudioSource>();
}

} // namespace

AudioManager& addAudioObjects(eng::Scene& scene) {
    eng::SceneObject& object = scene.create("AudioManager");
    eng::AudioSource& music = addSource(object, "Music");
    music.clip = eng::AudioClip::load("Sounds/music");
    music.loop = true;
    music.volume = musicVolume;
    eng::AudioSource& effects = addSource(object, "Effects");

    auto& manager = object.addComponent<AudioManager>();
    manager.musicAsrc = &music;
    manager.effectsAsrc = &effects;
    manager.clickSound = eng::AudioClip::load("Sounds/click");
    manager.puzzleSelectedSound = eng::AudioClip::load("Sounds/piece_turn");
    manager.puzzleInPlaceSound = eng::AudioClip::load("Sounds/piece_in_place");
    manager.puzzleDoneSound = eng::AudioClip::load("Sounds/puzzle_done");
    manager.timerTick = eng::AudioClip::load("Sounds/timer_tick");
    manager.wheelSnap = eng::AudioClip::load("Sounds/wheel_snap");
    // Decoded while the scene loads, so the first click is not late.
    for (const auto* clip : {&music.clip, &manager.clickSound, &manager.puzzleSelectedSound,
                             &manager.puzzleInPlaceSound, &manager.puzzleDoneSound,
                             &manager.timerTick, &manager.wheelSnap})
        if (*clip) scene.addLoadStep([sound = *clip] { eng::audio().preload(*sound); });
    return manager;
}
