#pragma once
// The second loading screen: loads "HomeWork" in the background like
// SplashLoad, but shows a percentage that counts up at a fixed pace (0.7 a
// frame from 1, 141 frames); when it is through, the host is asked whether the
// player may go on, or the continue button appears without a host.
#include <memory>
#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui.h"

class LoadScene : public eng::Behaviour {
  public:
    // Set in the scene.
    eng::Handle<eng::SceneObject> ContinueBtn;
    eng::Handle<eng::SceneObject> LoadingGO;
    // A screen cover, hidden at start.
    eng::Handle<eng::SceneObject> BlackScreen;
    // Shows the percentage.
    eng::Handle<eng::Text> text;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    // The host's go-ahead, and the continue button's; the argument is ignored.
    void nastaviContinueIzAS(std::string nesto);
    void sceneL();
    // The first-start full-screen ad, for the scene to run.
    void reklama();

    const std::shared_ptr<eng::SceneLoad>& load() const { return asyncLoad; }
    float shownProgress() const { return counter; }

    const eng::Operations& operations() const override;
    std::string_view typeName() const override { return "LoadScene"; }

  private:
    eng::Routine Check();
    std::shared_ptr<eng::SceneLoad> asyncLoad;
    // The displayed progress.
    float counter = 1;
    // The end step has run.
    bool AdOk = false;
};
