// Unlocking a locked picture by a rewarded video: the request, the decision a second later, the
// tile and the overlay, the own picture's place, and the looks of a failed video.
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "home_work_fixture.h"
#include "host/ad_manager.h"
#include "host/desktop_host.h"
#include "host/host_contract.h"
#include "host/reward_interlude.h"
#include "localisation/text_manager.h"
#include "platform/files/data_folder.h"
#include "progress/stored_keys.h"

namespace {

class UnlockTest : public HomeWorkFixture {
  protected:
    // The host has a video ready, the player presses Watch, and the video ends as told.
    void watch(bool toTheEnd) {
        AdManager::Instance->isVideoAvailable = true;
        tap("MenuCanvas/watchVideoPanel/Card/WatchButton");
        if (toTheEnd) engine.sendMessage("AdManager", HostMessage::IzAS_OdgledaoVideo);
    }

    // The lock symbol on the frame of the controller's tile, which the gallery's tile shows.
    const eng::SceneObject& lockSymbol(int picture) const {
        return object("MainMenuControl/" + std::to_string(picture) + "/Frame/Lock");
    }
    bool overlayShown(int picture) const {
        return object(tilePath(picture) + "/lockOverlay").activeSelf();
    }
    const Unlock& unlock() const { return control().unlock; }
};

TEST_F(UnlockTest, AWatchedVideoUnlocksThePictureAndOpensItsPanel) {
    open();
    stepSeconds(1);
    pick(18);
    ASSERT_TRUE(shown("MenuCanvas/watchVideoPanel"));
    host->clear();
    watch(false);
    // Watched to the end, told without the host's own lock check, which would redraw sooner.
    AdManager::Instance->didFinishWatchingVideo = true;
    EXPECT_EQ(host->count(HostMethod::ShowRewardVide0), 1);
    EXPECT_FALSE(AdManager::videoAvailable());
    stepSeconds(1);
    EXPECT_EQ(eng::settings().getString("slika19"), "otkljucan");
    EXPECT_TRUE(onDisk("slika19")) << "an unlock is flushed at once";
    EXPECT_FALSE(lockSymbol(18).activeSelf()) << "the lock symbol goes at once";
    EXPECT_EQ(object("MainMenuControl/18/Frame").getComponent<eng::SpriteRenderer>()->sprite,
              control().gallery.puzzleUnlockedFrame);
    EXPECT_TRUE(shown("MenuCanvas/dificultPanel"));
    EXPECT_FALSE(shown("MenuCanvas/watchVideoPanel"));
    ASSERT_NE(host->last(HostMethod::callFlurry), nullptr);
    EXPECT_EQ(host->last(HostMethod::callFlurry)->text(), "VideoToUnlock***18");
    EXPECT_TRUE(overlayShown(18)) << "the overlay waits for the refresh";
    stepSeconds(1.7);
    EXPECT_FALSE(overlayShown(18));
    EXPECT_FALSE(AdManager::videoWatched()) << "the finished video is used up";
}

// Once a video was watched to the end, a later request that nothing answers unlocks nothing.
TEST_F(UnlockTest, OneFinishedVideoUnlocksExactlyOnePicture) {
    open();
    pick(18);
    watch(true);
    stepSeconds(1);
    ASSERT_EQ(eng::settings().getString("slika19"), "otkljucan");
    tap("MenuCanvas/dificultPanel/CloseButton");
    AdManager::Instance->didFinishWatchingVideo = true; // as the old flag stayed
    pick(20);
    watch(false);
    stepSeconds(1);
    EXPECT_FALSE(StoredValue(keys::slika, 21).exists());
    EXPECT_TRUE(shown("MenuCanvas/watchVideoPanel"));
    EXPECT_EQ(unlock().watchVideoText->text, TextManager::GetText("NO VIDEO"));
}

TEST_F(UnlockTest, AFailedVideoShowsWhyWithItsOwnKeys) {
    const struct {
        bool internet;
        const char* key;
        int fontSize;
    } cases[] = {{true, "NO VIDEO", 25}, {false, "No INTERNET CONECCTION", 20}};
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        pick(7);
        control().unlock.online = c.internet;
        AdManager::Instance->isVideoAvailable = true;
        control().call("WatchVideoToUnlock");
        engine.sendMessage("AdManager", HostMessage::PrekinuoVideo);
        stepSeconds(1.05);
        EXPECT_TRUE(shown("MenuCanvas/watchVideoPanel"));
        EXPECT_EQ(unlock().watchVideoText->text, TextManager::GetText(c.key));
        EXPECT_EQ(unlock().watchVideoText->fontSize, c.fontSize);
        EXPECT_FALSE(eng::settings().hasKey("slika8"));
        backKey();
    }
}

TEST_F(UnlockTest, AWatchRequestWithoutAVideoOnlyChecksTheConnection) {
    open();
    pick(8);
    const std::string look = unlock().watchVideoText->text;
    host->clear();
    tap("MenuCanvas/watchVideoPanel/Card/WatchButton");
    stepSeconds(1.5);
    EXPECT_EQ(host->count(HostMethod::ShowRewardVide0), 0);
    EXPECT_EQ(host->count(HostMethod::ImaLiVideoReward), 1) << "the check found the network";
    EXPECT_TRUE(shown("MenuCanvas/watchVideoPanel"));
    EXPECT_EQ(unlock().watchVideoText->text, look);
}

// The own picture's place unlocks lock 41 and goes on to the picture chooser; the picture last
// picked in the gallery stays locked and its panel does not open.
TEST_F(UnlockTest, TheOwnPicturePlaceUnlocksByItsOwnLockAndGoesOnToTheChooser) {
    open();
    stepSeconds(1);
    pick(9);
    backKey();
    host->clear();
    pick(40);
    EXPECT_TRUE(shown("MenuCanvas/watchVideoPanel"));
    EXPECT_EQ(host->count(HostMethod::pickImage), 0);
    watch(true);
    stepSeconds(1);
    EXPECT_EQ(eng::settings().getString("slika41"), "otkljucan");
    EXPECT_FALSE(eng::settings().hasKey("slika10"));
    EXPECT_EQ(host->count(HostMethod::pickImage), 1);
    EXPECT_FALSE(shown("MenuCanvas/dificultPanel"));
    EXPECT_FALSE(lockSymbol(40).activeSelf());
    stepSeconds(1.7);
    EXPECT_FALSE(overlayShown(40));
    EXPECT_TRUE(overlayShown(9));
    // Unlocked, the place asks for a photo at once.
    host->clear();
    pick(40);
    EXPECT_EQ(host->count(HostMethod::pickImage), 1);
}

// On the desktop the video is the reward interlude. Skipped, by its button or by the back key
// (which closes nothing under it), the panel offers the video again and the next press plays
// it to the unlock.
TEST_F(UnlockTest, AfterASkippedVideoThePanelOffersItAgainAndItPlays) {
    eng::setDataFolder(folder / "data");
    engine.setHost(std::make_unique<DesktopHost>());
    host = nullptr;
    open();
    stepSeconds(0.5);
    for (const auto& [picture, byBackKey] : {std::pair{18, false}, {20, true}}) {
        SCOPED_TRACE(byBackKey ? "skipped by the back key" : "skipped by its button");
        pick(picture);
        step();
        ASSERT_EQ(unlock().watchVideoText->text, TextManager::GetText("WATCH VIDEO"));
        tap("MenuCanvas/watchVideoPanel/Card/WatchButton");
        ASSERT_TRUE(RewardInterlude::showing());
        step(10);
        if (byBackKey)
            backKey();
        else
            tap(*engine.find("RewardInterlude/SkipButton"));
        step();
        EXPECT_FALSE(RewardInterlude::showing());
        EXPECT_TRUE(shown("MenuCanvas/watchVideoPanel")) << "nothing under it closed";
        stepSeconds(1.1);
        EXPECT_FALSE(StoredValue(keys::slika, picture + 1).exists());
        ASSERT_TRUE(shown("MenuCanvas/watchVideoPanel"));
        EXPECT_EQ(unlock().watchVideoText->text, TextManager::GetText("WATCH VIDEO"));

        tap("MenuCanvas/watchVideoPanel/Card/WatchButton");
        ASSERT_TRUE(RewardInterlude::showing());
        stepSeconds(RewardInterlude::lengthSeconds + 1.2);
        EXPECT_EQ(StoredValue(keys::slika, picture + 1).getString(), keys::unlocked);
        EXPECT_TRUE(shown("MenuCanvas/dificultPanel"));
        tap("MenuCanvas/dificultPanel/CloseButton");
    }
    eng::setDataFolder({});
}

// A video answers once, and only while it plays: an answer after another one, or for no video
// at all, unlocks nothing and locks nothing; the unlock decision comes only after a request.
TEST_F(UnlockTest, ForgedOrLateVideoAnswersChangeNothing) {
    const struct {
        const char* what;
        std::vector<std::string_view> answers; // after the press of Watch; none: no press
        bool unlocked;
    } cases[] = {
        {"watched after a skip",
         {HostMessage::PrekinuoVideo, HostMessage::IzAS_OdgledaoVideo},
         false},
        {"cut off after a full watch",
         {HostMessage::IzAS_OdgledaoVideo, HostMessage::PrekinuoVideo},
         true},
        {"watched with no video asked", {}, false},
    };
    open();
    int picture = 18;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pick(++picture);
        if (c.answers.empty()) {
            engine.sendMessage("AdManager", HostMessage::IzAS_OdgledaoVideo);
            control().call("UnlockImageAfterVideo");
        } else {
            watch(false);
            for (std::string_view answer : c.answers)
                engine.sendMessage("AdManager", answer);
        }
        stepSeconds(1.1);
        EXPECT_EQ(StoredValue(keys::slika, picture + 1).exists(), c.unlocked);
        if (shown("MenuCanvas/dificultPanel")) tap("MenuCanvas/dificultPanel/CloseButton");
        if (shown("MenuCanvas/watchVideoPanel")) backKey();
    }
}

} // namespace
