#pragma once
// The game's one door to the host's ads and analytics: banners, full-screen
// ads, rewarded videos and analytics events. The host's answers about
// rewarded videos arrive as messages and are kept in the two flags the menus
// read. One instance lives for the whole run.
#include <string>
#include <string_view>

#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

class AdManager : public eng::Behaviour {
  public:
    // The one instance of the run: the first made keeps it, and a later one (each scene brings
    // one) destroys its own object.
    static eng::Handle<AdManager> Instance;
    // The host reported a ready rewarded video and none was started since.
    bool isVideoAvailable = false;
    // The last rewarded video was watched to the end.
    bool didFinishWatchingVideo = false;
    // A rewarded video was asked of the host and has not answered: the one answer that counts
    // is awaited. An answer at any other time (a second one, one for no video) is ignored.
    bool videoPlaying = false;

    // The flags of the run's instance; false while there is none.
    static bool videoAvailable() { return Instance && Instance->isVideoAvailable; }
    static bool videoWatched() { return Instance && Instance->didFinishWatchingVideo; }
    // A new video request: only its own end can count as watched.
    static void forgetWatchedVideo();

    // Without a host these return at once and call nothing.
    static void ShowBanner();
    static void HideBanner();
    static void CheckIfVideoAvailable();
    static void ShowRewardVideo();
    static void ShowRewardVideo2(std::string placement);
    static void ShowInterstitialFirstStart();
    static void ShowInterstitial();
    static void FlurrySingle(std::string _event);
    static void FlurryStackedEvent(std::string _eventName, std::string _event);
    static void MoreGames();

    // Bound to buttons in the scene. RateApp needs a host: without one it
    // fails and stores nothing.
    void RateApp();
    void ShareApp();

    // Messages from the host.
    void IzAS_statusRewardVideo(std::string s);
    void IzAS_OdgledaoVideo(std::string s);
    void PrekinuoVideo(std::string ima);

    void onCreate() override;
    void onEnable() override;
    void onStart() override;

    const eng::Operations& operations() const override;
    std::string_view typeName() const override { return "AdManager"; }

  private:
    // Asks the host for a ready video every 15 s for as long as it lives.
    eng::Routine CheckForVideo();
};
