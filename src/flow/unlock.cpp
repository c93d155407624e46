#include "flow/unlock.h"

#include <string>

#include "catalogue/set_files.h"
#include "host/ad_manager.h"
#include "localisation/text_manager.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/system/http.h"
#include "progress/flush_together.h"
#include "progress/stored_keys.h"

namespace {

constexpr eng::Color grey{159 / 255.f, 159 / 255.f, 159 / 255.f, 1};
constexpr eng::Color white{1, 1, 1, 1};
constexpr int messageFontSize = 25, noConnectionFontSize = 20;
// The answer's first characters are all the check reads.
constexpr size_t probeLength = 80;
// A desktop without network must not freeze the window for long.
constexpr double probeTimeout = 1.5;
// The host's answer is read this long after the request.
constexpr double decisionDelay = 1;
constexpr double lockRefreshAfterDecision = 1.65;
// Pictures of the first lock group keep the connectivity known from the last check.
constexpr int lastOfFirstLockGroup = 11;
// The own picture's place and its lock number.
constexpr int ownPicture = picturesPerSet, ownPictureLock = ownPicture + 1;

const char* boolText(bool b) {
    return b ? "True" : "False";
}

} // namespace

void Unlock::showPanel() {
    if (!watchVideoPanel) return;
    watchVideoPanel->setActive(true);
    stack.opened(watchVideoPanel.get(), [this] { closePanel(); });
}

void Unlock::closePanel() {
    if (!watchVideoPanel) return;
    watchVideoPanel->setActive(false);
    stack.closed(watchVideoPanel.get());
}

void Unlock::lockedPick(int picture) {
    // The panel is this picture's now, not the own picture's place.
    forOwnPicture = false;
    if (picture <= lastOfFirstLockGroup) {
        eng::log(std::string("AdManager.isVideoAvailable ") +
                 boolText(AdManager::videoAvailable()));
        eng::log(std::string("Internet: ") + boolText(online));
    } else {
        CheckForVideo();
        if (online) AdManager::CheckIfVideoAvailable();
    }
    showPanel();
    if (!online) {
        showNoConnection();
        return;
    }
    if (AdManager::videoAvailable()) {
        showVideoReady();
    } else {
        showNoVideo();
        AdManager::CheckIfVideoAvailable();
    }
}

void Unlock::offerOwnPicture() {
    if (!online)
        showNoConnection();
    else if (AdManager::videoAvailable())
        showVideoReady();
    else
        showNoVideo();
    ShowVideoPanel();
    forOwnPicture = true;
}

void Unlock::showVideoReady() {
    eng::Text& text = wiredText();
    text.text = TextManager::GetText("WATCH VIDEO");
    text.fontSize = messageFontSize;
    colourVideoButtons(white);
    if (watchVideoButton) watchVideoButton->gameObject().setActive(true);
}

void Unlock::showNoVideo() {
    eng::Text& text = wiredText();
    text.text = TextManager::GetText("NO VIDEO");
    text.fontSize = messageFontSize;
    colourVideoButtons(grey);
}

void Unlock::showNoConnection(const char* key) {
    eng::Text& text = wiredText();
    text.text = TextManager::GetText(key);
    text.fontSize = noConnectionFontSize;
    colourVideoButtons(grey);
}

eng::Text& Unlock::wiredText() const {
    if (!watchVideoText) throw std::logic_error("The watch-video panel has no message text");
    return *watchVideoText;
}

void Unlock::colourVideoButtons(eng::Color colour) {
    for (const auto* button : {&watchVideoButton, &watchVideoButton1, &watchVideoButton2})
        if (*button)
            if (auto* image = (*button)->getComponent<eng::Image>()) image->color = colour;
}

void Unlock::CheckForVideo() {
    if (GetHtmlFromUri(StoredValue(keys::probeAddress).getString()).empty()) {
        online = false;
        eng::log("internet No connection");
    } else {
        online = true;
        AdManager::CheckIfVideoAvailable();
        eng::log("internet success");
    }
    eng::log("CheckIfVideoAvailable");
}

// With no probe address there is nothing to ask, and the game counts as connected. An answer
// with a status from 200 to 298 gives its first 80 characters, NUL-padded, so it is never empty.
std::string Unlock::GetHtmlFromUri(const std::string& resource) {
    if (resource.empty()) return std::string(probeLength, '\0');
    const eng::HttpResponse answer = eng::httpGet(resource, probeTimeout);
    if (answer.status < 200 || answer.status > 298) return {};
    std::string start = answer.body.substr(0, probeLength);
    start.resize(probeLength, '\0');
    return start;
}

void Unlock::ShowVideoPanel() {
    showPanel();
    eng::log("WatchVIdeoPanel");
}

// The finished flag is cleared before each video, so only this video's end can unlock.
void Unlock::WatchVideoToUnlock() {
    if (!AdManager::videoAvailable()) {
        CheckForVideo();
        return;
    }
    AdManager::forgetWatchedVideo();
    AdManager::ShowRewardVideo();
    owner.invoke("UnlockImageAfterVideo", decisionDelay);
    eng::log("CheckForVideo ");
}

void Unlock::UnlockImageAfterVideo() {
    closePanel();
    eng::log("didFinishWatchingVideo2:" + eng::formatBool(AdManager::videoWatched()));
    // One finished video unlocks one picture.
    const bool watched = AdManager::videoWatched();
    AdManager::forgetWatchedVideo();
    if (!watched) {
        showUnlockFailed();
    } else if (forOwnPicture) {
        // The own picture's place is unlocked: its tile is dressed and the player goes on to
        // choose a photo (the picture last picked in the gallery stays as locked as it was).
        forOwnPicture = false;
        StoredValue(keys::slika, ownPictureLock).setString(std::string(keys::unlocked));
        flushSettings();
        gallery.dressUnlocked(ownPicture);
        AdManager::FlurryStackedEvent("VideoToUnlock", std::to_string(ownPicture));
        eng::log("UnlockImageAfterVideo");
        if (ownPictureUnlocked) ownPictureUnlocked();
    } else {
        StoredValue(keys::slika, picked.index + 1).setString(std::string(keys::unlocked));
        flushSettings();
        gallery.dressUnlocked(picked.index);
        if (pictureUnlocked) pictureUnlocked();
        AdManager::FlurryStackedEvent("VideoToUnlock", std::to_string(picked.index));
        eng::log("UnlockImageAfterVideo");
    }
    gallery.refreshLocksIn(lockRefreshAfterDecision);
}

void Unlock::showUnlockFailed() {
    showPanel();
    if (online) {
        showNoVideo();
        eng::log("Something went wrong");
    } else {
        // The unlock's own key for the message.
        showNoConnection("No INTERNET CONECCTION");
    }
}

const PartOperations<Unlock>& Unlock::operations() {
    static const PartOperations<Unlock> ops{
        partOp("CheckForVideo", &Unlock::CheckForVideo),
        partOp("ShowVideoPanel", &Unlock::ShowVideoPanel),
        partOp("WatchVideoToUnlock", &Unlock::WatchVideoToUnlock),
        partOp("UnlockImageAfterVideo", &Unlock::UnlockImageAfterVideo),
    };
    return ops;
}
