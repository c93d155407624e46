// The menus around the puzzles: the settings menu opened from play, its sound switches, the
// rating prompt, sharing, quitting and the outside links, played on the main scene as the game
// builds it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "flow/main_menu_item.h"
#include "home_work_fixture.h"
#include "host/host_contract.h"
#include "platform/base/log.h"
#include "progress/stored_keys.h"

namespace {

// Ends in a slash, so a test adds just the name of a child of the main settings page.
const std::string settingsPage = "MenuCanvas/settingsMenu/Card/settingsMain/";

class MenusTest : public HomeWorkFixture {
  protected:
    // The gallery a second after the scene opened: its start-up and lock redraws are done.
    void open() {
        HomeWorkFixture::open();
        stepSeconds(1);
    }
    std::string clock() const { return control().play.timerGameDisplay->text; }
    const SettingsMenu& settings() const { return control().settings; }
};

TEST_F(MenusTest, SettingsFromPlayHideTheBoardAndStopTheClock) {
    open();
    startNine(3);
    stepSeconds(2.05);
    const std::string before = clock();
    tap(std::string(gameCanvas) + "OptionsBar/SettingsButton");
    EXPECT_FALSE(shown(control().screens.gameMenu));
    EXPECT_TRUE(shown("MenuCanvas/settingsMenu"));
    EXPECT_FALSE(shown("MenuCanvas/imgSelection"));
    stepSeconds(3);
    EXPECT_EQ(clock(), before);

    tap("MenuCanvas/settingsMenu/Card/CloseButton");
    EXPECT_TRUE(shown(control().screens.gameMenu));
    EXPECT_FALSE(control().screens.menuCanvas->activeSelf());
    EXPECT_FALSE(control().screens.menuCamera()->activeSelf());
    EXPECT_TRUE(shown(std::string(gameCanvas) + "TopBar/backButton"));
    stepSeconds(1.1);
    EXPECT_NE(clock(), before);
}

// The information tab, opened and closed inside settings opened from play, leaves the play
// screen's back button in place when the settings close.
TEST_F(MenusTest, AfterTheInformationTabTheBackButtonIsThereAgainInPlay) {
    open();
    startNine(3);
    const std::string back = std::string(gameCanvas) + "TopBar/backButton";
    ASSERT_TRUE(shown(back));
    for (const char* closing : {"MenuCanvas/InfoTab/Card/CloseButton", "the back key"}) {
        SCOPED_TRACE(closing);
        tap(std::string(gameCanvas) + "OptionsBar/SettingsButton");
        tap(settingsPage + "InfoSttings/InfoBtn");
        ASSERT_TRUE(shown("MenuCanvas/InfoTab"));
        if (std::string(closing) == "the back key")
            backKey();
        else
            tap(closing);
        ASSERT_FALSE(shown("MenuCanvas/InfoTab"));
        tap("MenuCanvas/settingsMenu/Card/CloseButton");
        EXPECT_TRUE(shown(control().screens.gameMenu));
        EXPECT_TRUE(shown(back));
    }
}

// A card opened over the settings (the information tab, the maker's other pages) covers the
// settings card whole: no edge of it shows around the one on top.
TEST_F(MenusTest, TheCardsOverTheSettingsCoverItsCard) {
    open();
    tap("MenuCanvas/downMenu/SettingsButton");
    const eng::Rect under =
        object("MenuCanvas/settingsMenu/Card").getComponent<eng::RectTransform>()->screenRect();
    for (const char* over : {"MenuCanvas/InfoTab/Card", "MenuCanvas/morePanel/Card"}) {
        const eng::Rect r = object(over).getComponent<eng::RectTransform>()->screenRect();
        EXPECT_LE(r.x, under.x) << over;
        EXPECT_LE(r.y, under.y) << over;
        EXPECT_GE(r.xMax(), under.xMax()) << over;
        EXPECT_GE(r.yMax(), under.yMax()) << over;
    }
}

// A piece dropped on its place is still snapping when the settings hide the board: it ends in
// its place, counted once.
TEST_F(MenusTest, APieceSnappingWhenTheSettingsOpenEndsInItsPlace) {
    open();
    startNine(3);
    const DraggablePiece* piece = dropHome(*board().pieces()[4]);
    ASSERT_NE(piece, nullptr);
    ASSERT_TRUE(piece->snapping());
    tap(std::string(gameCanvas) + "OptionsBar/SettingsButton");
    ASSERT_FALSE(shown(control().screens.gameMenu));
    EXPECT_TRUE(piece->inPlace);
    EXPECT_FALSE(piece->snapping());
    EXPECT_EQ(piece->transform().position(), piece->home);
    EXPECT_EQ(board().piecesPlaced(), 1);
    tap("MenuCanvas/settingsMenu/Card/CloseButton");
    stepSeconds(0.5);
    EXPECT_EQ(board().piecesPlaced(), 1);
    EXPECT_EQ(StoredValue(keys::savedData, 3).getString(), "1/9");
}

// The music picture follows the store when the menu opens; the effects picture does not.
TEST_F(MenusTest, OpeningTheSettingsShowsTheStoredMusicChoice) {
    open();
    eng::settings().setInt("SoundOn", 1);
    eng::settings().setInt("EffectsOn", 1);
    tap("MenuCanvas/downMenu/SettingsButton");
    EXPECT_EQ(settings().soundImage->sprite, settings().soundOnSprite);
    EXPECT_EQ(settings().effectsImage->sprite, settings().effectsOnSprite);
}

// Effects stored off: the switch shows it, and a press turns them on, heard at once.
TEST_F(MenusTest, TheEffectsSwitchTurnsStoredOffEffectsOn) {
    eng::settings().setInt("EffectsOn", 1);
    eng::settings().flush();
    open();
    tap("MenuCanvas/downMenu/SettingsButton");
    EXPECT_EQ(settings().effectsImage->sprite, settings().effectsOffSprite);
    EXPECT_EQ(settings().soundImage->sprite, settings().soundOffSprite) << "no entry: music off";
    const int clicks = sounds->count("click");
    tap(settingsPage + "EffectsSwitch");
    EXPECT_EQ(settings().effectsImage->sprite, settings().effectsOnSprite);
    EXPECT_EQ(eng::SettingsStore::open(folder / "settings.db")->getInt("EffectsOn", -1), 0);
    tap(settingsPage + "HelpButton");
    EXPECT_EQ(sounds->count("click") - clicks, 1) << "the help button's click is heard";
}

TEST_F(MenusTest, TheRatingPromptComesAtTheThirdStartAndAfterTheAnswers) {
    const struct {
        const char* answer; // at the third start; nullptr: none
        int promptAgainAt;  // 0: never within the starts run
    } cases[] = {{nullptr, 0}, {"RateLater", 8}, {"DontRateEver", 206}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer ? c.answer : "no answer");
        eng::settings().deleteAll();
        // A small scene with the controller and its prompt starts fast enough for 206 runs.
        for (int launch = 1; launch <= 210; ++launch) {
            engine.openScene("Start", [](eng::Scene& s) {
                eng::SceneObject& o = s.create("MainMenuControl");
                auto& control = o.addComponent<MainMenuControl>();
                control.prompts.rateMenu = &o.addChild("rateMenu");
                control.gallery.contentPuzzle = &o.addChild("contentPuzzle").transform();
            });
            const eng::SceneObject& prompt = *control().prompts.rateMenu;
            stepSeconds(0.45);
            EXPECT_FALSE(prompt.activeSelf());
            stepSeconds(0.1);
            EXPECT_EQ(prompt.activeSelf(), launch == 3 || launch == c.promptAgainAt)
                << "start " << launch;
            if (launch == 3 && c.answer) {
                control().call(c.answer);
                EXPECT_FALSE(prompt.activeSelf());
            }
        }
    }
    // The answers are on disk at once.
    EXPECT_EQ(eng::SettingsStore::open(folder / "settings.db")->getInt("dontRateEver"), 1);
}

TEST_F(MenusTest, RatingAndSharingGoThroughTheHost) {
    StoredValue(keys::brUlaza).setInt(2);
    open();
    ASSERT_TRUE(shown("MenuCanvas/rateMenu")) << "the third start";
    tap("MenuCanvas/rateMenu/Card/RateButton");
    EXPECT_FALSE(shown("MenuCanvas/rateMenu"));
    EXPECT_EQ(host->count(HostMethod::Rate), 1);
    ASSERT_NE(host->last(HostMethod::callFlurry_single), nullptr);
    EXPECT_EQ(host->last(HostMethod::callFlurry_single)->text(), "RateClicked");
    EXPECT_EQ(eng::SettingsStore::open(folder / "settings.db")->getInt("rated"), 1);

    tap("MenuCanvas/downMenu/ShareButton");
    EXPECT_EQ(host->count(HostMethod::Share), 1);
}

TEST_F(MenusTest, WithoutAHostRatingFailsAfterHidingThePromptAndSharingDoesNothing) {
    engine.setHost(nullptr);
    StoredValue(keys::brUlaza).setInt(2);
    open();
    ASSERT_TRUE(shown("MenuCanvas/rateMenu"));
    eng::LogCapture log;
    control().call("RateApp");
    EXPECT_FALSE(shown("MenuCanvas/rateMenu"));
    EXPECT_FALSE(eng::settings().hasKey("rated"));
    control().call("ShareApp");
    EXPECT_TRUE(log.contains("no host activity"));
}

class OutsideLinksTest : public MenusTest {
  protected:
    // The members are initialised in the order they are declared: the script's text needs this
    // path, and the environment entry needs the script's path. All are ready before a test body
    // opens the scene.
    std::filesystem::path received = folder / "opened.txt";
    // Writes aside, then moves: the file appears whole.
    std::filesystem::path opener = folder.write(
        "opener.sh", "#!/bin/sh\nprintf '%s\\n' \"$1\" > \"" + (folder / "partial").string() +
                         "\"\nmv \"" + (folder / "partial").string() + "\" \"" + received.string() +
                         "\"\n");
    ScopedEnv useOpener{"JIGSAW_OPENER", opener.c_str()};

    std::string openedAfter(const char* operation, int argument = -1) {
        return openedBy([&] {
            if (argument < 0)
                control().call(operation);
            else
                control().call(operation, argument);
        });
    }
    template <class Press> std::string openedBy(Press&& press) {
        std::filesystem::remove(received);
        press();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!std::filesystem::exists(received) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::string text = std::filesystem::exists(received) ? readFile(received) : "";
        return text.empty() ? text : text.substr(0, text.size() - 1);
    }
};

TEST_F(OutsideLinksTest, EachLinkOpensTheAddressItsSettingNames) {
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    open();
    eng::settings().setString("privacyPolicyAddress", "https://example.org/privacy");
    eng::settings().setString("otherAppAddress4", "https://example.org/app/4");
    const struct {
        const char* operation;
        int argument;
        std::string address;
    } cases[] = {
        {"OpenFacebook", -1, std::string(keys::socialPageAddress.stringDefault)},
        {"FaceBook", -1, std::string(keys::secondSocialPageAddress.stringDefault)},
        {"OpenPrivacyPolicy", -1, "https://example.org/privacy"},
        {"MoreGames", -1, std::string(keys::developerPageAddress.stringDefault)},
        {"OpenOtherApp", 4, "https://example.org/app/4"},
        // Without an address of its own an app's button opens the developer page.
        {"OpenOtherApp", 11, std::string(keys::developerPageAddress.stringDefault)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " " + std::to_string(c.argument));
        EXPECT_EQ(openedAfter(c.operation, c.argument), c.address);
    }
}

// Every outside page has a control: the settings' links, and the panel their "More games"
// opens with the developer page, the second social page and the twelve other apps. The back key
// closes that panel before the settings.
TEST_F(OutsideLinksTest, EveryPageIsOnAControlAPlayerReaches) {
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    open();
    for (int app = 0; app < keys::otherApps; ++app)
        eng::settings().setString("otherAppAddress" + std::to_string(app),
                                  "https://example.org/app/" + std::to_string(app));
    tap("MenuCanvas/downMenu/SettingsButton");
    tap(settingsPage + "MoreGamesButton");
    ASSERT_TRUE(shown("MenuCanvas/morePanel"));
    const std::string more = "MenuCanvas/morePanel/Card/";
    std::vector<std::pair<std::string, std::string>> controls{
        {more + "DeveloperPageButton", std::string(keys::developerPageAddress.stringDefault)},
        {more + "SecondPageButton", std::string(keys::secondSocialPageAddress.stringDefault)}};
    for (int app = 0; app < keys::otherApps; ++app)
        controls.emplace_back(more + "OtherApp" + std::to_string(app),
                              "https://example.org/app/" + std::to_string(app));
    for (const auto& [path, address] : controls) {
        SCOPED_TRACE(path);
        EXPECT_EQ(openedBy([&] { tap(path); }), address);
    }
    EXPECT_EQ(object(more + "OtherApp2/Label").getComponent<eng::Text>()->text, "Game 3");
    backKey();
    EXPECT_FALSE(shown("MenuCanvas/morePanel"));
    EXPECT_TRUE(shown("MenuCanvas/settingsMenu"));
    EXPECT_EQ(openedBy([&] { tap(settingsPage + "FollowButton"); }),
              std::string(keys::socialPageAddress.stringDefault));
}

TEST(MainMenuItemTest, ItemsGrowAsTheyComeNearerTheMenuCamera) {
    eng::Engine engine;
    const struct {
        float distance;
        float scale;
    } rows[] = {{10.5883f, 1.125f}, {10.4133f, 1.3f}, {10.2f, 1.3f},
                {10.7633f, 0.95f},  {12, 0.95f},      {10.6633f, 1.05f}};
    eng::SceneObject* item = nullptr;
    engine.openScene("Menu", [&](eng::Scene& s) {
        eng::SceneObject& camera = s.create("MenuCamera");
        item = &s.create("Item");
        item->addComponent<MainMenuItem>().menuCam = &camera.transform();
    });
    for (const auto& r : rows) {
        SCOPED_TRACE(r.distance);
        item->transform().setPosition({0, 0, r.distance});
        engine.step(1.0 / 60);
        EXPECT_NEAR(item->transform().localScale().x, r.scale, 1e-4f);
        EXPECT_NEAR(item->transform().localScale().y, r.scale, 1e-4f);
        EXPECT_FLOAT_EQ(item->transform().localScale().z, 1);
        EXPECT_EQ(item->transform().eulerAngles(), (eng::Vec3{10, 0, 0}));
    }
}

} // namespace
