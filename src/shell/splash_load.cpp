/*
 * Starts the held-back load of the main scene and shows its progress each frame, while `Check`
 * settles who may let the player go on. The go-ahead runs `OpenScene` after a delay, and that
 * releases the load.
 */
#include "shell/splash_load.h"

#include "host/host_contract.h"
#include "platform/system/host.h"
#include "shell/main_scene.h"

void SplashLoad::onStart() {
    startRoutine(Check(), "Check");
    if (loadingProgress) loadingProgress->gameObject().setActive(true);
    if (ContinueBtn) ContinueBtn->setActive(false);
    if (LoadingGO) LoadingGO->setActive(true);
}

eng::Routine SplashLoad::Check() {
    async = eng::engine().loadSceneAsync(mainSceneName);
    async->allowSceneActivation = false;
    // Lets `onStart` finish hiding the button first; without the wait, a button shown here could
    // be hidden again.
    co_await eng::nextFrame();
    if (eng::HostActivity* host = eng::host())
        askHostToContinue(*host);
    else if (ContinueBtn)
        ContinueBtn->setActive(true);
    if (LoadingGO) LoadingGO->setActive(false);
}

void SplashLoad::onUpdate() {
    // `async` is empty until `Check` has run its first line.
    if (loadingProgress && async) loadingProgress->fillAmount = async->progress;
}

void SplashLoad::nastaviContinueIzAS(std::string) {
    invoke("OpenScene", goAheadDelay);
}

void SplashLoad::OpenScene() {
    if (async) async->allowSceneActivation = true;
}

const eng::Operations& SplashLoad::operations() const {
    static const eng::Operations ops{
        eng::op(std::string(HostMessage::nastaviContinueIzAS), &SplashLoad::nastaviContinueIzAS),
        eng::op("OpenScene", &SplashLoad::OpenScene),
    };
    return ops;
}
