/*
 * Checks the game's side of the talk with the host: AdManager operations must reach the host as
 * named calls, and the host's messages must come back as flag changes and log lines. The fixture
 * hands an engine a ScriptedHost that records calls, builds the host objects in a scene and steps
 * one frame, so tests start with a live AdManager and an empty call list. Answers travel the other
 * way, posted to the HostReceiver::adManager object and seen after the next step. Time moves in
 * steps of 0.25 s that the tests make themselves, which lets the polling test count exactly.
 */
#include "host/ad_manager.h"

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "host/host_contract.h"
#include "localisation/text_manager.h"
#include "platform/base/log.h"
#include "platform/files/settings_store.h"
#include "platform/scene/engine.h"
#include "platform/system/host.h"
#include "scenes/shared/host_objects.h"

namespace {

// Stands in for the main controller: counts the lock checks it is asked for.
class LockCheckProbe : public eng::Behaviour {
  public:
    // Static, so it outlives the probe and the test; a test must set it to 0 before counting.
    static inline int checks = 0;
    void CheckRemoveLocks() { ++checks; }
    const eng::Operations& operations() const override {
        static const eng::Operations ops{
            eng::op("CheckRemoveLocks", &LockCheckProbe::CheckRemoveLocks)};
        return ops;
    }
};

class AdManagerTest : public ::testing::Test {
  protected:
    eng::Engine engine;
    // Borrowed: SetUp moves ownership into the engine, and withoutHost sets this to null.
    eng::ScriptedHost* host = nullptr;
    eng::LogCapture log;

    void SetUp() override {
        auto scripted = std::make_unique<eng::ScriptedHost>();
        // Taken before the move below, which leaves scripted empty.
        host = scripted.get();
        engine.setHost(std::move(scripted));
        engine.openScene("Test", [](eng::Scene& s) { addHostObjects(s); });
        engine.step(0.25);
        // Calls made while the scene started are dropped, so tests count their own.
        host->clear();
    }

    void withoutHost() {
        engine.setHost(nullptr);
        host = nullptr;
    }

    AdManager& manager() { return *AdManager::Instance; }
};

struct CallCase {
    const char* what;
    std::function<void(AdManager&)> run;
    std::string_view method;
    std::string arg;
};

// Operations with nothing to say still send one empty string. ShowRewardVideo2 does not pass its
// "gallery" on, and FlurryStackedEvent joins its two parts with ***, so "PuzzleSelected" and "7"
// arrive as "PuzzleSelected***7".
TEST_F(AdManagerTest, EachOperationCallsItsHostMethodWithOneArgument) {
    const CallCase cases[] = {
        {"ShowBanner", [](AdManager&) { AdManager::ShowBanner(); }, HostMethod::ShowBanner, ""},
        {"HideBanner", [](AdManager&) { AdManager::HideBanner(); }, HostMethod::HideBanner, ""},
        {"CheckIfVideoAvailable", [](AdManager&) { AdManager::CheckIfVideoAvailable(); },
         HostMethod::ImaLiVideoReward, ""},
        {"ShowRewardVideo", [](AdManager&) { AdManager::ShowRewardVideo(); },
         HostMethod::ShowRewardVide0, ""},
        {"ShowRewardVideo2", [](AdManager&) { AdManager::ShowRewardVideo2("gallery"); },
         HostMethod::ShowRewardVide0, ""},
        {"ShowInterstitialFirstStart", [](AdManager&) { AdManager::ShowInterstitialFirstStart(); },
         HostMethod::Eclipse_Reklame, ""},
        {"ShowInterstitial", [](AdManager&) { AdManager::ShowInterstitial(); },
         HostMethod::Eclipse_Reklame, ""},
        {"FlurrySingle", [](AdManager&) { AdManager::FlurrySingle("RateClicked"); },
         HostMethod::callFlurry_single, "RateClicked"},
        {"FlurryStackedEvent",
         [](AdManager&) { AdManager::FlurryStackedEvent("PuzzleSelected", "7"); },
         HostMethod::callFlurry, "PuzzleSelected***7"},
        {"MoreGames", [](AdManager&) { AdManager::MoreGames(); }, HostMethod::More, ""},
        {"RateApp", [](AdManager& m) { m.RateApp(); }, HostMethod::Rate, ""},
        {"ShareApp", [](AdManager& m) { m.ShareApp(); }, HostMethod::Share, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host->clear();
        c.run(manager());
        ASSERT_EQ(host->calls().size(), 1u);
        EXPECT_EQ(host->calls()[0].method, c.method);
        ASSERT_EQ(host->calls()[0].args.size(), 1u);
        EXPECT_EQ(host->calls()[0].text(), c.arg);
    }
}

// RateApp is left out here because it throws without a host; the next test covers that. Both flags
// start true: ShowRewardVideo leaves the watched flag alone, and ShowRewardVideo2 then clears it.
TEST_F(AdManagerTest, WithoutAHostTheOperationsCallNothingButKeepTheirFlagChanges) {
    withoutHost();
    AdManager::Instance->isVideoAvailable = true;
    AdManager::Instance->didFinishWatchingVideo = true;
    AdManager::ShowBanner();
    AdManager::HideBanner();
    AdManager::CheckIfVideoAvailable();
    AdManager::ShowInterstitialFirstStart();
    AdManager::ShowInterstitial();
    AdManager::FlurrySingle("UsedPuzzle");
    AdManager::FlurryStackedEvent("VideoToUnlock", "3");
    AdManager::MoreGames();
    manager().ShareApp();
    AdManager::ShowRewardVideo();
    EXPECT_FALSE(AdManager::videoAvailable());
    EXPECT_TRUE(AdManager::videoWatched());
    AdManager::ShowRewardVideo2("x");
    EXPECT_FALSE(AdManager::videoWatched());
}

// The key is written after the host call returns, so a call that throws leaves no rating behind.
TEST_F(AdManagerTest, RateAppStoresRatedOnlyWhenTheHostTookTheCall) {
    manager().RateApp();
    EXPECT_EQ(eng::settings().getInt("rated", 0), 1);

    // The first call stored the key; it has to go, or the checks below would see the old value.
    eng::settings().deleteKey("rated");
    host->failOn(std::string(HostMethod::Rate));
    EXPECT_THROW(manager().RateApp(), eng::HostError);
    EXPECT_FALSE(eng::settings().hasKey("rated"));

    withoutHost();
    EXPECT_THROW(manager().RateApp(), eng::HostError);
    EXPECT_FALSE(eng::settings().hasKey("rated"));
    // Bound to a button, the failure ends the press and is logged.
    EXPECT_TRUE(manager().call("RateApp"));
    EXPECT_FALSE(eng::settings().hasKey("rated"));
}

// A video's answer counts once, and only while the video asked for plays: a second answer, or
// one for no video (a forged message), changes nothing.
TEST_F(AdManagerTest, TheHostsVideoMessagesSetTheFlagsAndLog) {
    // The step carries the posted message to its receiver, so the flags can be read straight
    // after.
    auto answer = [this](std::string_view message) {
        engine.postMessage(std::string(HostReceiver::adManager), std::string(message), "");
        engine.step(0.25);
    };
    answer(HostMessage::IzAS_statusRewardVideo);
    EXPECT_TRUE(AdManager::videoAvailable());
    EXPECT_EQ(log.count("Rewarded video available: True"), 1);

    answer(HostMessage::IzAS_OdgledaoVideo);
    EXPECT_FALSE(AdManager::videoWatched()) << "no video was asked for";
    EXPECT_TRUE(log.contains("IzAS_OdgledaoVideo: no rewarded video is playing"));

    // Opens the wait for one answer. The answer below closes it, so the cut-off that follows
    // cannot take the reward back.
    AdManager::ShowRewardVideo();
    answer(HostMessage::IzAS_OdgledaoVideo);
    EXPECT_TRUE(AdManager::videoWatched());
    EXPECT_EQ(log.count("didFinishWatchingVideo:True"), 1);
    // No main controller in this scene: nothing to check locks on.
    EXPECT_EQ(log.count("proveraLockGo ADMng"), 0);
    answer(HostMessage::PrekinuoVideo);
    EXPECT_TRUE(AdManager::videoWatched()) << "the video answered already";

    // The watched flag is still true from the first video, so false below shows that the cut-off
    // cleared it.
    AdManager::ShowRewardVideo();
    answer(HostMessage::PrekinuoVideo);
    EXPECT_FALSE(AdManager::videoWatched());
    EXPECT_EQ(log.count("Rewarded video cut off; watched: False"), 1);
    answer(HostMessage::IzAS_OdgledaoVideo);
    EXPECT_FALSE(AdManager::videoWatched()) << "the video answered already";
}

TEST_F(AdManagerTest, AWatchedVideoAsksTheMainControllerForALockCheck) {
    LockCheckProbe::checks = 0;
    // Made after AdManager has started, so the controller has to be looked up later than that, by
    // its object name.
    engine.activeScene()
        .create(std::string(HostReceiver::mainMenuControl))
        .addComponent<LockCheckProbe>();
    AdManager::ShowRewardVideo();
    engine.postMessage(std::string(HostReceiver::adManager),
                       std::string(HostMessage::IzAS_OdgledaoVideo), "");
    engine.step(0.25);
    EXPECT_EQ(LockCheckProbe::checks, 1);
    EXPECT_EQ(log.count("proveraLockGo ADMng"), 1);
}

TEST_F(AdManagerTest, PollsTheHostEveryFifteenSecondsFromItsStart) {
    // The routine started in the first frame, at 0.25 s.
    const double started = 0.25;
    auto polls = [&] { return host->count(HostMethod::ImaLiVideoReward); };
    // The 1e-9 keeps a rounding error in the clock from adding one step too many.
    auto runUntil = [&](double t) {
        while (engine.time() < t - 1e-9)
            engine.step(0.25);
    };
    // The engine's clock reads 15.0 s here, yet no poll is due until 15.25 s: the interval counts
    // from the routine's start.
    runUntil(started + 14.75);
    EXPECT_EQ(polls(), 0);
    runUntil(started + 15);
    EXPECT_EQ(polls(), 1);
    runUntil(started + 29.75);
    EXPECT_EQ(polls(), 1);
    runUntil(started + 30);
    EXPECT_EQ(polls(), 2);
    // Polls fall at 15, 30, 45 and 60 s after the start.
    runUntil(started + 60);
    EXPECT_EQ(polls(), 4);
}

TEST_F(AdManagerTest, TheFirstInstanceSurvivesSceneChangesAndASecondOneRemovesItself) {
    AdManager* first = AdManager::Instance.get();
    // The second AdManager sits under a different name, so the lookups below can tell which object
    // was removed.
    engine.registerScene(
        "Next", [](eng::Scene& s) { s.create("SecondAdManager").addComponent<AdManager>(); });
    engine.loadScene("Next");
    engine.step(0.25);
    engine.step(0.25);
    EXPECT_EQ(AdManager::Instance.get(), first);
    EXPECT_EQ(engine.findObjectsOfType<AdManager>().size(), 1u);
    EXPECT_EQ(engine.find("SecondAdManager"), nullptr);
    ASSERT_NE(engine.find(HostReceiver::adManager), nullptr);
}

TEST_F(AdManagerTest, EnablingItLoadsTheEnglishCatalogue) {
    ASSERT_TRUE((TextManager::loadedTable() != nullptr));
    // A lookup that merely echoed its key would fail here.
    EXPECT_NE(TextManager::GetText("NO VIDEO"), "NO VIDEO");
    ASSERT_NE(TextManager::instance(), nullptr);
    // The builder's catalogue object is the one instance.
    EXPECT_EQ(TextManager::instance()->gameObject().name, "TextManager");
}

} // namespace
