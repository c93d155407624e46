// Unlocking a picture by a rewarded video: the request, and the decision a second later.
#include <stdexcept>
#include <string>

#include "flow/main_menu_control.h"
#include "flow/scene_wiring.h"
#include "host/ad_manager.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "progress/flush_together.h"
#include "progress/stored_keys.h"

namespace {

// The host's answer is read this long after the request.
constexpr double decisionDelay = 1;
constexpr double lockRefreshAfterDecision = 1.65;
// The own picture's place and its lock number.
constexpr int ownPicture = 40, ownPictureLock = 41;

} // namespace

void MainMenuControl::ShowVideoPanel() {
    show(watchVideoPanel, true);
    eng::log("WatchVIdeoPanel");
}

// The finished flag is cleared before each video, so only this video's end can unlock.
void MainMenuControl::WatchVideoToUnlock() {
    if (!AdManager::isVideoAvailable) {
        CheckForVideo();
        return;
    }
    AdManager::didFinishWatchingVideo = false;
    AdManager::ShowRewardVideo();
    invoke("UnlockImageAfterVideo", decisionDelay);
    eng::log("CheckForVideo ");
}

void MainMenuControl::UnlockImageAfterVideo() {
    show(watchVideoPanel, false);
    eng::log("didFinishWatchingVideo2:" + eng::formatBool(AdManager::didFinishWatchingVideo));
    // One finished video unlocks one picture.
    const bool watched = AdManager::didFinishWatchingVideo;
    AdManager::didFinishWatchingVideo = false;
    if (!watched) {
        showUnlockFailed();
    } else if (lastImg) {
        unlockOwnPicture();
    } else {
        no = selectedImage + 1;
        StoredValue(keys::slika, no).setString(std::string(keys::unlocked));
        flushSettings();
        eng::SceneObject* tile = gameObject().find(std::to_string(selectedImage));
        if (!tile)
            throw std::logic_error("MainMenuControl: no tile " + std::to_string(selectedImage));
        eng::SceneObject& frame = *tile->child(0);
        frame.getComponent<eng::SpriteRenderer>()->sprite = puzzleUnlockedFrame;
        frame.child(0)->setActive(false);
        ShowDificultPanel();
        AdManager::FlurryStackedEvent("VideoToUnlock", std::to_string(selectedImage));
        eng::log("UnlockImageAfterVideo");
    }
    invoke("proveraLockGo", lockRefreshAfterDecision);
}

// The own picture's place is unlocked: its tile is dressed and the player goes on to choose a
// photo (the picture last picked in the gallery stays as locked as it was).
void MainMenuControl::unlockOwnPicture() {
    lastImg = false;
    no = ownPictureLock;
    StoredValue(keys::slika, no).setString(std::string(keys::unlocked));
    flushSettings();
    if (eng::SceneObject* tile = gameObject().find(std::to_string(ownPicture))) {
        eng::SceneObject& frame = *tile->child(0);
        frame.getComponent<eng::SpriteRenderer>()->sprite = puzzleUnlockedFrame;
        frame.child(0)->setActive(false);
    }
    AdManager::FlurryStackedEvent("VideoToUnlock", std::to_string(ownPicture));
    eng::log("UnlockImageAfterVideo");
    AddImage();
}

void MainMenuControl::showUnlockFailed() {
    show(watchVideoPanel, true);
    if (Internet) {
        showNoVideo();
        eng::log("Something went wrong");
    } else {
        // The unlock's own key for the message.
        showNoConnection("No INTERNET CONECCTION");
    }
}
