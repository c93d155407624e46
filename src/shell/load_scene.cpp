/*
 * Runs a background load of the main scene next to a counter that takes no account of it. The end
 * of the count asks for permission to go on; the go-ahead then schedules `sceneL`, which lets the
 * loaded scene take over.
 */
#include "shell/load_scene.h"

#include "host/ad_manager.h"
#include "host/host_contract.h"
#include "platform/base/format.h"
#include "platform/system/host.h"
#include "shell/main_scene.h"

namespace {
constexpr float countStep = 0.7f;
constexpr float countEnd = 99.3f;
} // namespace

void LoadScene::onCreate() {
    AdManager::HideBanner();
}

void LoadScene::onStart() {
    counter = 1;
    startRoutine(Check(), "Check");
    if (ContinueBtn) ContinueBtn->setActive(false);
    if (BlackScreen) BlackScreen->setActive(false);
}

eng::Routine LoadScene::Check() {
    co_await eng::endOfFrame();
    asyncLoad = eng::engine().loadSceneAsync(mainSceneName);
    // Held back until `sceneL`, so a quick load cannot cut the count short.
    asyncLoad->allowSceneActivation = false;
    while (asyncLoad->progress < heldBackProgress && !asyncLoad->isDone)
        co_await eng::nextFrame();
}

void LoadScene::onUpdate() {
    // The last step takes the counter from 99.0 to 99.7, which rounds to 100%; the end step below
    // waits for the next frame.
    if (counter < countEnd) {
        counter += countStep;
        if (text) text->text = std::to_string(eng::roundToInt(counter)) + "%";
        return;
    }
    if (AdOk) return;
    // Set before asking, so the host is asked, or the button shown, a single time.
    AdOk = true;
    if (eng::HostActivity* host = eng::host())
        askHostToContinue(*host);
    else if (ContinueBtn)
        ContinueBtn->setActive(true);
    if (LoadingGO) LoadingGO->setActive(false);
}

void LoadScene::nastaviContinueIzAS(std::string) {
    if (ContinueBtn) ContinueBtn->setActive(false);
    if (LoadingGO) LoadingGO->setActive(true);
    invoke("sceneL", goAheadDelay);
}

void LoadScene::sceneL() {
    if (asyncLoad) asyncLoad->allowSceneActivation = true;
}

void LoadScene::reklama() {
    AdManager::ShowInterstitialFirstStart();
}

const eng::Operations& LoadScene::operations() const {
    static const eng::Operations ops{
        eng::op(std::string(HostMessage::nastaviContinueIzAS), &LoadScene::nastaviContinueIzAS),
        eng::op("sceneL", &LoadScene::sceneL),
        eng::op("reklama", &LoadScene::reklama),
    };
    return ops;
}
