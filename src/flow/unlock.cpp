#include "flow/unlock.h"

#include <string>
#include <system_error>
#include <thread>

#include "catalogue/set_files.h"
#include "host/ad_manager.h"
#include "host/host_contract.h"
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
    showWhatARequestWouldMeet();
}

void Unlock::showWhatARequestWouldMeet() {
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

void Unlock::followVideo() {
    if (look == Look::NoVideo && !awaitingDecision && online && AdManager::videoAvailable() &&
        watchVideoPanel && watchVideoPanel->activeInHierarchy())
        showVideoReady();
}

void Unlock::showVideoReady() {
    look = Look::VideoReady;
    eng::Text& text = wiredText();
    text.text = TextManager::GetText("WATCH VIDEO");
    text.fontSize = messageFontSize;
    colourVideoButtons(white);
    if (watchVideoButton) watchVideoButton->gameObject().setActive(true);
}

void Unlock::showNoVideo() {
    look = Look::NoVideo;
    eng::Text& text = wiredText();
    text.text = TextManager::GetText("NO VIDEO");
    text.fontSize = messageFontSize;
    colourVideoButtons(grey);
}

void Unlock::showNoConnection(const char* key) {
    look = Look::NoConnection;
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

Unlock::~Unlock() {
    std::lock_guard guard(probeAnswer->lock);
    probeAnswer->engine = nullptr;
}

void Unlock::CheckForVideo() {
    const std::string address = StoredValue(keys::probeAddress).getString();
    if (address.empty()) {
        connectionKnown(!GetHtmlFromUri(address).empty());
        return;
    }
    // One probe at a time: the one under way answers for this check too.
    if (probing()) return;
    const int number = ++askedProbe;
    {
        std::lock_guard guard(probeAnswer->lock);
        probeAnswer->engine = &eng::engine();
    }
    // Detached: a probe that never answers must not hold up the end of the game either.
    try {
        std::thread([answer = probeAnswer, address, number] {
            const bool connected = !GetHtmlFromUri(address).empty();
            std::lock_guard guard(answer->lock);
            answer->number = number;
            answer->connected = connected;
            if (answer->engine)
                answer->engine->postMessage(std::string(HostReceiver::mainMenuControl),
                                            "ProbeAnswered", std::to_string(number));
        }).detach();
    } catch (const std::system_error&) {
        // A build without threads (a browser page) asks on this thread, as the page can.
        answeredProbe = askedProbe;
        connectionKnown(!GetHtmlFromUri(address).empty());
    }
}

void Unlock::ProbeAnswered(std::string number) {
    bool connected = false;
    {
        std::lock_guard guard(probeAnswer->lock);
        if (!probing() || number != std::to_string(askedProbe) ||
            probeAnswer->number != askedProbe) {
            eng::logWarning("ProbeAnswered " + number + ": no such probe is under way; ignored");
            return;
        }
        connected = probeAnswer->connected;
    }
    answeredProbe = askedProbe;
    connectionKnown(connected);
    // A panel that opened before the answer shows what it says now.
    if (!awaitingDecision && watchVideoPanel && watchVideoPanel->activeInHierarchy())
        showWhatARequestWouldMeet();
}

void Unlock::connectionKnown(bool connected) {
    online = connected;
    if (connected) {
        AdManager::CheckIfVideoAvailable();
        eng::log("internet success");
    } else {
        eng::log("internet No connection");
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

// The finished flag is cleared before each video, so only this video's end can unlock. Only the
// panel on show asks, once a decision.
void Unlock::WatchVideoToUnlock() {
    if (!watchVideoPanel || !watchVideoPanel->activeInHierarchy() || awaitingDecision) {
        eng::logWarning("WatchVideoToUnlock: the watch-video panel is not waiting for a press; "
                        "nothing is done");
        return;
    }
    if (!AdManager::videoAvailable()) {
        CheckForVideo();
        return;
    }
    AdManager::forgetWatchedVideo();
    AdManager::ShowRewardVideo();
    awaitingDecision = true;
    owner.invoke("UnlockImageAfterVideo", decisionDelay);
    eng::log("CheckForVideo ");
}

void Unlock::UnlockImageAfterVideo() {
    if (!awaitingDecision) {
        eng::logWarning("UnlockImageAfterVideo: no video was asked for; nothing is done");
        return;
    }
    awaitingDecision = false;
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

// The panel comes back, and asks the host for another video, which it offers once one is ready.
void Unlock::showUnlockFailed() {
    showPanel();
    if (online) {
        showNoVideo();
        eng::log("Something went wrong");
        AdManager::CheckIfVideoAvailable();
    } else {
        // The unlock's own key for the message.
        showNoConnection("No INTERNET CONECCTION");
    }
}

const PartOperations<Unlock>& Unlock::operations() {
    static const PartOperations<Unlock> ops{
        partOp("CheckForVideo", &Unlock::CheckForVideo),
        partOp("ProbeAnswered", &Unlock::ProbeAnswered),
        partOp("ShowVideoPanel", &Unlock::ShowVideoPanel),
        partOp("WatchVideoToUnlock", &Unlock::WatchVideoToUnlock),
        partOp("UnlockImageAfterVideo", &Unlock::UnlockImageAfterVideo),
    };
    return ops;
}
