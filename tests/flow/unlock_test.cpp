// Unlocking a locked picture by a rewarded video: the request, the decision a second later, the
// tile and the overlay, the own picture's place, and the looks of a failed video.
#include "home_work_fixture.h"
#include "host/host_contract.h"
#include "localisation/text_manager.h"
#include "progress/stored_keys.h"

namespace {

class UnlockTest : public HomeWorkFixture {
  protected:
    // The host has a video ready, the player presses Watch, and the video ends as told.
    void watch(bool toTheEnd) {
        AdManager::isVideoAvailable = true;
        tap("MenuCanvas/watchVideoPanel/Card/WatchButton");
        if (toTheEnd) engine.sendMessage("AdManager", HostMessage::IzAS_OdgledaoVideo);
    }

    eng::SceneObject& lockSymbol(int picture) const {
        return *control().gameObject().find(std::to_string(picture))->child(0)->child(0);
    }
};

TEST_F(UnlockTest, AWatchedVideoUnlocksThePictureAndOpensItsPanel) {
    open();
    stepSeconds(1);
    MainMenuControl& c = control();
    pick(18);
    ASSERT_TRUE(c.watchVideoPanel->activeSelf());
    host->clear();
    watch(false);
    // Watched to the end, told without the host's own lock check, which would redraw sooner.
    AdManager::didFinishWatchingVideo = true;
    EXPECT_EQ(host->count(HostMethod::ShowRewardVide0), 1);
    EXPECT_FALSE(AdManager::isVideoAvailable);
    stepSeconds(1);
    EXPECT_EQ(eng::settings().getString("slika19"), "otkljucan");
    EXPECT_TRUE(onDisk("slika19")) << "an unlock is flushed at once";
    EXPECT_FALSE(lockSymbol(18).activeSelf()) << "the lock symbol goes at once";
    EXPECT_EQ(c.gameObject().find("18")->child(0)->getComponent<eng::SpriteRenderer>()->sprite,
              c.puzzleUnlockedFrame);
    EXPECT_TRUE(c.dificultPanel->activeSelf());
    EXPECT_FALSE(c.watchVideoPanel->activeSelf());
    ASSERT_NE(host->last(HostMethod::callFlurry), nullptr);
    EXPECT_EQ(host->last(HostMethod::callFlurry)->text(), "VideoToUnlock***18");
    EXPECT_TRUE(c.lockGO[18]->activeSelf()) << "the overlay waits for the refresh";
    stepSeconds(1.7);
    EXPECT_FALSE(c.lockGO[18]->activeSelf());
    EXPECT_FALSE(AdManager::didFinishWatchingVideo) << "the finished video is used up";
}

// Once a video was watched to the end, a later request that nothing answers unlocks nothing.
TEST_F(UnlockTest, OneFinishedVideoUnlocksExactlyOnePicture) {
    open();
    pick(18);
    watch(true);
    stepSeconds(1);
    ASSERT_EQ(eng::settings().getString("slika19"), "otkljucan");
    tap("MenuCanvas/dificultPanel/CloseButton");
    AdManager::didFinishWatchingVideo = true; // as the old flag stayed
    pick(20);
    watch(false);
    stepSeconds(1);
    EXPECT_FALSE(StoredValue(keys::slika, 21).exists());
    EXPECT_TRUE(control().watchVideoPanel->activeSelf());
    EXPECT_EQ(control().watchVideoText->text, TextManager::GetText("NO VIDEO"));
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
        control().Internet = c.internet;
        AdManager::isVideoAvailable = true;
        control().WatchVideoToUnlock();
        engine.sendMessage("AdManager", HostMessage::PrekinuoVideo);
        stepSeconds(1.05);
        EXPECT_TRUE(control().watchVideoPanel->activeSelf());
        EXPECT_EQ(control().watchVideoText->text, TextManager::GetText(c.key));
        EXPECT_EQ(control().watchVideoText->fontSize, c.fontSize);
        EXPECT_FALSE(eng::settings().hasKey("slika8"));
        input.backKey();
        step();
    }
}

TEST_F(UnlockTest, AWatchRequestWithoutAVideoOnlyChecksTheConnection) {
    open();
    pick(8);
    const std::string look = control().watchVideoText->text;
    host->clear();
    tap("MenuCanvas/watchVideoPanel/Card/WatchButton");
    stepSeconds(1.5);
    EXPECT_EQ(host->count(HostMethod::ShowRewardVide0), 0);
    EXPECT_EQ(host->count(HostMethod::ImaLiVideoReward), 1) << "the check found the network";
    EXPECT_TRUE(control().watchVideoPanel->activeSelf());
    EXPECT_EQ(control().watchVideoText->text, look);
}

// The own picture's place unlocks lock 41 and goes on to the picture chooser; the picture last
// picked in the gallery stays locked and its panel does not open.
TEST_F(UnlockTest, TheOwnPicturePlaceUnlocksByItsOwnLockAndGoesOnToTheChooser) {
    open();
    stepSeconds(1);
    MainMenuControl& c = control();
    pick(9);
    input.backKey();
    step();
    host->clear();
    pick(40);
    EXPECT_TRUE(c.watchVideoPanel->activeSelf());
    EXPECT_EQ(host->count(HostMethod::pickImage), 0);
    watch(true);
    stepSeconds(1);
    EXPECT_EQ(eng::settings().getString("slika41"), "otkljucan");
    EXPECT_FALSE(eng::settings().hasKey("slika10"));
    EXPECT_EQ(host->count(HostMethod::pickImage), 1);
    EXPECT_FALSE(c.dificultPanel->activeSelf());
    EXPECT_FALSE(lockSymbol(40).activeSelf());
    stepSeconds(1.7);
    EXPECT_FALSE(c.lockGO[40]->activeSelf());
    EXPECT_TRUE(c.lockGO[9]->activeSelf());
    // Unlocked, the place asks for a photo at once.
    host->clear();
    pick(40);
    EXPECT_EQ(host->count(HostMethod::pickImage), 1);
}

} // namespace
