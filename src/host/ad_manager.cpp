/*
 * Turns the game's ad, analytics and store calls into host calls by method name, and turns the
 * host's messages back into flags that the menus read. A request goes out through the static
 * methods; its answer arrives later by name through the operations table. For a rewarded video,
 * asking raises videoPlaying, and the first end message lowers it and decides
 * didFinishWatchingVideo; further end messages are ignored. A routine keeps asking whether a video
 * is ready, and the answer raises isVideoAvailable until ShowRewardVideo starts one.
 */
#include "host/ad_manager.h"

#include <array>

#include "host/host_contract.h"
#include "localisation/text_manager.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/system/host.h"
#include "progress/flush_together.h"
#include "progress/stored_keys.h"

eng::Handle<AdManager> AdManager::Instance;

namespace {

// The wait comes before each ask, so the first goes out 15 s after the start, the next at about 30
// s.
constexpr double videoPollSeconds = 15;
constexpr std::string_view englishCatalogue = "local_en";
// The lock check of the main controller, run after a video was watched.
constexpr std::string_view lockCheckOperation = "CheckRemoveLocks";

// Passes exactly one argument, an empty string for methods that need none, so a host sees a list
// of one text every time.
void callHost(eng::HostActivity& host, std::string_view method, std::string arg = {}) {
    const std::array<eng::HostArg, 1> args{std::move(arg)};
    host.call(method, args);
}

// The operations that the development environment skips.
void callHostIfAny(std::string_view method, std::string arg = {}) {
    // The host is looked up anew on each call, so none is remembered between calls.
    if (eng::HostActivity* host = eng::host()) callHost(*host, method, std::move(arg));
}

} // namespace

void AdManager::ShowBanner() {
    callHostIfAny(HostMethod::ShowBanner);
}

void AdManager::HideBanner() {
    callHostIfAny(HostMethod::HideBanner);
}

void AdManager::CheckIfVideoAvailable() {
    callHostIfAny(HostMethod::ImaLiVideoReward);
}

namespace {

// Without a host no video plays, and no answer comes.
void askForRewardVideo() {
    eng::HostActivity* host = eng::host();
    if (!host) return;
    callHost(*host, HostMethod::ShowRewardVide0);
    // Raised only after the call returned: a host that throws leaves the flag as it was, and no
    // answer is awaited for a request that failed.
    if (AdManager::Instance) AdManager::Instance->videoPlaying = true;
}

// Only the video that is playing answers, and only once.
bool answersThePlayingVideo(AdManager& manager, std::string_view message) {
    if (manager.videoPlaying) {
        // Lowered before reporting success, so a repeated end message falls through to the warning
        // and cannot unlock twice.
        manager.videoPlaying = false;
        return true;
    }
    eng::logWarning(std::string(message) + ": no rewarded video is playing; the answer is ignored");
    return false;
}

} // namespace

void AdManager::ShowRewardVideo() {
    // Cleared even when there is no host to ask. The next status message from the host sets it
    // again.
    if (Instance) Instance->isVideoAvailable = false;
    askForRewardVideo();
}

// The position is not passed on: the host has one kind of rewarded video.
void AdManager::ShowRewardVideo2(std::string) {
    askForRewardVideo();
    // Clears what an earlier video left behind, so a later read of the flag is true only if this
    // request's own video was watched to its end.
    forgetWatchedVideo();
}

void AdManager::forgetWatchedVideo() {
    if (Instance) Instance->didFinishWatchingVideo = false;
}

void AdManager::ShowInterstitialFirstStart() {
    callHostIfAny(HostMethod::Eclipse_Reklame);
}

void AdManager::ShowInterstitial() {
    callHostIfAny(HostMethod::Eclipse_Reklame);
}

void AdManager::FlurrySingle(std::string _event) {
    callHostIfAny(HostMethod::callFlurry_single, std::move(_event));
}

void AdManager::FlurryStackedEvent(std::string _eventName, std::string _event) {
    // For example, name "level" and event "3" travel as the single text "level***3", which the
    // host splits again at the separator.
    callHostIfAny(HostMethod::callFlurry,
                  _eventName + std::string(HostMethod::eventValueSeparator) + _event);
}

void AdManager::MoreGames() {
    callHostIfAny(HostMethod::More);
}

// Stores "rated" only once the host took the call.
void AdManager::RateApp() {
    eng::HostActivity* host = eng::host();
    // Unlike the other calls, a missing host is an error here, so the caller's operation stops
    // before anything is stored.
    if (!host) throw eng::HostError("Rate: no host activity");
    callHost(*host, HostMethod::Rate);
    StoredValue(keys::rated).setInt(1);
    flushSettings();
}

void AdManager::ShareApp() {
    callHostIfAny(HostMethod::Share);
}

void AdManager::IzAS_statusRewardVideo(std::string) {
    // The message itself means a video is ready; its text argument is not read.
    isVideoAvailable = true;
    eng::log(std::string("Rewarded video available: ") + eng::formatBool(isVideoAvailable));
}

void AdManager::IzAS_OdgledaoVideo(std::string) {
    if (!answersThePlayingVideo(*this, HostMessage::IzAS_OdgledaoVideo)) return;
    // Set before the lock check is sent below, so whatever that check runs already sees the video
    // as watched.
    didFinishWatchingVideo = true;
    eng::log(std::string("didFinishWatchingVideo:") + eng::formatBool(didFinishWatchingVideo));
    // Without the main controller (the loading screens) there is no lock to
    // check; the flag is read when the controller needs it.
    if (eng::engine().sendMessage(HostReceiver::mainMenuControl, lockCheckOperation))
        eng::log("proveraLockGo ADMng");
}

void AdManager::PrekinuoVideo(std::string) {
    if (!answersThePlayingVideo(*this, HostMessage::PrekinuoVideo)) return;
    didFinishWatchingVideo = false;
    eng::log(std::string("Rewarded video cut off; watched: ") +
             eng::formatBool(didFinishWatchingVideo));
}

void AdManager::onCreate() {
    // The comparison with this keeps a repeated onCreate on the same instance from destroying it.
    // A second object removes itself and leaves Instance pointing at the first.
    if (Instance && Instance.get() != this) {
        eng::destroy(gameObject());
        return;
    }
    Instance = this;
    // Instance must outlast scene changes, because the static methods and the host's messages rely
    // on the same object throughout the run.
    eng::markPersistent(gameObject());
}

void AdManager::onEnable() {
    TextManager::LoadLanguage(std::string(englishCatalogue));
}

void AdManager::onStart() {
    startRoutine(CheckForVideo(), "CheckForVideo");
}

eng::Routine AdManager::CheckForVideo() {
    for (;;) {
        // The loop has no exit of its own. It asks only; the answer comes separately as
        // IzAS_statusRewardVideo.
        co_await eng::seconds(videoPollSeconds);
        CheckIfVideoAvailable();
    }
}

const eng::Operations& AdManager::operations() const {
    // Built once and shared by all instances. The host's messages are keyed by the contract's
    // constants, so the names match those the host posts; a method left out of this table cannot
    // be reached by name through it.
    static const eng::Operations ops{
        eng::op("ShowBanner", &AdManager::ShowBanner),
        eng::op("HideBanner", &AdManager::HideBanner),
        eng::op("CheckIfVideoAvailable", &AdManager::CheckIfVideoAvailable),
        eng::op("ShowRewardVideo", &AdManager::ShowRewardVideo),
        eng::op("ShowInterstitial", &AdManager::ShowInterstitial),
        eng::op("MoreGames", &AdManager::MoreGames),
        eng::op("RateApp", &AdManager::RateApp),
        eng::op("ShareApp", &AdManager::ShareApp),
        eng::op(std::string(HostMessage::IzAS_statusRewardVideo),
                &AdManager::IzAS_statusRewardVideo),
        eng::op(std::string(HostMessage::IzAS_OdgledaoVideo), &AdManager::IzAS_OdgledaoVideo),
        eng::op(std::string(HostMessage::PrekinuoVideo), &AdManager::PrekinuoVideo),
    };
    return ops;
}
