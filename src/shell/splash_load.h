#pragma once
// The first loading screen: loads the main scene "HomeWork" in the background
// with its activation held back and fills a progress image from the load's
// real progress. One frame in it asks the host whether the player may go on
// (or, without a host, shows the continue button); the go-ahead opens the
// main scene 0.25 s later, once its load is complete.
#include <memory>
#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui.h"

class SplashLoad : public eng::Behaviour {
  public:
    // Set in the scene. The progress bar (a filled image), the continue button shown only
    // without a host, and the loading display.
    eng::Handle<eng::Image> loadingProgress;
    eng::Handle<eng::SceneObject> ContinueBtn;
    eng::Handle<eng::SceneObject> LoadingGO;

    void onStart() override;
    void onUpdate() override;

    // The host's go-ahead, and the continue button's; the argument is ignored.
    void nastaviContinueIzAS(std::string nesto);
    void OpenScene();

    // The load of the main scene; empty before the screen has started.
    const std::shared_ptr<eng::SceneLoad>& load() const { return async; }

    const eng::Operations& operations() const override;
    std::string_view typeName() const override { return "SplashLoad"; }

  private:
    eng::Routine Check();
    std::shared_ptr<eng::SceneLoad> async;
};
