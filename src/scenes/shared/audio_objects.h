#pragma once
// The sound object that the first scene of a run carries: "AudioManager"
// with its music and effects sources ("Music", "Effects") and the clips of
// Sounds/. It survives every later scene change.
namespace eng {
class Scene;
}
class AudioManager;

AudioManager& addAudioObjects(eng::Scene& scene);
