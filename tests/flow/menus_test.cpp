// The menus around the puzzles: the settings menu, the back key's rows, the rating prompt,
// sharing, quitting and the outside links, played on the main scene as the game builds it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "board/draggable_piece.h"
#include "board/jigsaw/jigsaw_board.h"
#include "flow/home_work_fixture.h"
#include "flow/main_menu_control.h"
#include "flow/main_menu_item.h"
#include "flow/outside_links.h"
#include "flow/slider_script.h"
#include "host/host_contract.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/files/settings_store.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/system/host.h"
#include "platform/temp_folder.h"
#include "platform/ui/input.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/ui.h"
#include "progress/stored_keys.h"
#include "scenes/home_work/home_work.h"

namespace {

const std::string settingsPage = "MenuCanvas/settingsMenu/Card/settingsMain/";

class MenusTest : public HomeWorkFixture {
  protected:
    // The gallery a second after the scene opened: its start-up and lock redraws are done.
    void open() {
        HomeWorkFixture::open();
        stepSeconds(1);
    }
    bool shown(const std::string& path) const { return eng::find(path) != nullptr; }
    void backKey() {
        input.backKey();
        step();
        step();
    }
    // From the gallery to a running board of the picture.
    void play(int picture) {
        eng::settings().setString("slika" + std::to_string(picture + 1), "otkljucan");
        object("MenuCanvas/imgSelection/Viewport")
            .getComponent<eng::ScrollRect>()
            ->scrollIntoView(object(tilePath(picture)));
        tap(tilePath(picture));
        tap("MenuCanvas/dificultPanel/StartButton");
        ASSERT_TRUE(control().gameMenu->activeInHierarchy());
    }
    static std::string tilePath(int picture) {
        return "MenuCanvas/imgSelection/Viewport/contentPuzzle/" + std::to_string(picture) + "/1";
    }
    std::string clock() const { return control().timerGameDisplay->text; }
};

TEST_F(MenusTest, TheBackKeyInTheGalleryAsksBeforeQuittingAndTakesItBack) {
    open();
    backKey();
    EXPECT_TRUE(shown("MenuCanvas/exitMenu"));
    backKey();
    EXPECT_FALSE(shown("MenuCanvas/exitMenu"));
    EXPECT_TRUE(shown("MenuCanvas/imgSelection"));
    EXPECT_FALSE(engine.quitRequested());

    backKey();
    tap("MenuCanvas/exitMenu/Card/QuitButton");
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(MenusTest, TheBackKeyDuringPlayAsksToSaveExceptForTheLastPictures) {
    open();
    play(3);
    stepSeconds(2);
    backKey();
    EXPECT_TRUE(shown("gameMenu/GameCanvas/saveProgressPanel"));
    backKey();
    EXPECT_FALSE(shown("gameMenu/GameCanvas/saveProgressPanel"));
    EXPECT_TRUE(control().gameMenu->activeInHierarchy()) << "play goes on";
    const std::string before = clock();
    stepSeconds(1.1);
    EXPECT_NE(clock(), before);

    control().call("DontSaveProgress");
    step();
    play(39);
    backKey();
    EXPECT_FALSE(control().gameMenu->activeInHierarchy()) << "picture 39 leaves at once";
    EXPECT_TRUE(shown("MenuCanvas/imgSelection"));
}

TEST_F(MenusTest, OnePressClosesOneThingWhereTheBoardAndTheMenusBothListen) {
    open();
    play(3);
    // The menu canvas over a running board, as the completion menu shows it.
    control().dificultPanel->setActive(false);
    control().menuCanvas->setActive(true);
    ASSERT_TRUE(control().gameMenu->activeInHierarchy());
    eng::LogCapture log;
    backKey();
    EXPECT_EQ(log.count("BackButton Escape"), 1);
    EXPECT_TRUE(shown("gameMenu/GameCanvas/saveProgressPanel"));
}

TEST_F(MenusTest, TheBackKeyLeavesHelpThenTheSettingsAndClosesInformationFirst) {
    open();
    tap("MenuCanvas/downMenu/SettingsButton");
    EXPECT_FALSE(shown("MenuCanvas/imgSelection"));
    tap(settingsPage + "HelpButton");
    EXPECT_TRUE(shown("MenuCanvas/settingsMenu/Card/helpSettings"));
    EXPECT_FALSE(shown("MenuCanvas/settingsMenu/Card/settingsMain"));
    backKey();
    EXPECT_TRUE(shown("MenuCanvas/settingsMenu/Card/settingsMain"));
    EXPECT_FALSE(shown("MenuCanvas/settingsMenu/Card/helpSettings"));

    tap(settingsPage + "InfoSttings/InfoBtn");
    EXPECT_TRUE(shown("MenuCanvas/InfoTab"));
    backKey();
    EXPECT_FALSE(shown("MenuCanvas/InfoTab"));
    EXPECT_TRUE(shown(settingsPage + "InfoSttings/InfoBtn"));
    EXPECT_TRUE(shown("MenuCanvas/settingsMenu"));

    backKey();
    EXPECT_FALSE(shown("MenuCanvas/settingsMenu"));
    EXPECT_TRUE(shown("MenuCanvas/imgSelection"));
    EXPECT_TRUE(shown("MenuCanvas/downMenu"));
}

// The restart question is the back key's second row, far above the rating prompt.
TEST_F(MenusTest, WithTheRestartQuestionAndTheRatingPromptOpenOnlyTheQuestionCloses) {
    open();
    play(3);
    control().call("OpenRestartPanel");
    control().rateMenu->setActive(true);
    backKey();
    EXPECT_FALSE(control().restartPanel->activeSelf());
    EXPECT_TRUE(control().rateMenu->activeSelf());
    EXPECT_TRUE(control().gameMenu->activeInHierarchy());
    EXPECT_FALSE(shown("gameMenu/GameCanvas/saveProgressPanel"));
}

TEST_F(MenusTest, TheBackKeyClosesTheLanguageChooserAndNothingElse) {
    open();
    tap("MenuCanvas/downMenu/LanguageButton");
    ASSERT_TRUE(shown("MenuCanvas/languagePanel"));
    backKey();
    EXPECT_FALSE(shown("MenuCanvas/languagePanel"));
    EXPECT_FALSE(shown("MenuCanvas/exitMenu"));
    EXPECT_TRUE(shown("MenuCanvas/imgSelection"));
}

// The settings menu's language row opens the same chooser, which then closes back onto the
// settings menu.
TEST_F(MenusTest, TheSettingsMenuOpensTheLanguageChooser) {
    open();
    tap("MenuCanvas/downMenu/SettingsButton");
    tap("MenuCanvas/settingsMenu/Card/settingsMain/LanguageButton");
    ASSERT_TRUE(shown("MenuCanvas/languagePanel"));
    backKey();
    EXPECT_FALSE(shown("MenuCanvas/languagePanel"));
    EXPECT_TRUE(shown("MenuCanvas/settingsMenu"));
}

// The exit question sits above the rating prompt in the back key's order.
TEST_F(MenusTest, WithTwoPanelsOpenTheBackKeyClosesTheHigherRowOnly) {
    open();
    control().rateMenu->setActive(true);
    control().exitMenu->setActive(true);
    backKey();
    EXPECT_FALSE(shown("MenuCanvas/exitMenu"));
    EXPECT_TRUE(shown("MenuCanvas/rateMenu"));
    backKey();
    EXPECT_FALSE(shown("MenuCanvas/rateMenu"));
}

TEST_F(MenusTest, SettingsFromPlayHideTheBoardAndStopTheClock) {
    open();
    play(3);
    stepSeconds(2.05);
    const std::string before = clock();
    tap("gameMenu/GameCanvas/OptionsBar/SettingsButton");
    EXPECT_FALSE(control().gameMenu->activeInHierarchy());
    EXPECT_TRUE(shown("MenuCanvas/settingsMenu"));
    EXPECT_FALSE(shown("MenuCanvas/imgSelection"));
    stepSeconds(3);
    EXPECT_EQ(clock(), before);

    tap("MenuCanvas/settingsMenu/Card/CloseButton");
    EXPECT_TRUE(control().gameMenu->activeInHierarchy());
    EXPECT_FALSE(control().menuCanvas->activeSelf());
    EXPECT_FALSE(control().mainMenu->gameObject().activeSelf());
    EXPECT_TRUE(shown("gameMenu/GameCanvas/TopBar/backButton"));
    stepSeconds(1.1);
    EXPECT_NE(clock(), before);
}

// A piece dropped on its place is still snapping when the settings hide the board: it ends in
// its place, counted once.
TEST_F(MenusTest, APieceSnappingWhenTheSettingsOpenEndsInItsPlace) {
    open();
    play(3);
    PeiceScript* piece = nullptr;
    for (const auto& p : PieceGenerator::pieces)
        if (p && p->myRotation == 0 && !p->isInPlace) piece = p.get();
    ASSERT_NE(piece, nullptr) << "no unturned loose piece";
    eng::Camera& camera = *PieceGenerator::GetGameCam();
    const eng::Vec3 place{piece->defaultPos.x * PieceGenerator::pomozi,
                          piece->defaultPos.y * PieceGenerator::pomozi, 0};
    // Dropped near its place: the snap takes 0.2 s, and the settings open within it.
    const eng::Vec3 near = place + eng::Vec3{0.15f, 0.1f, 0};
    input.press(camera.worldToScreenPoint(piece->transform().position()).xy());
    step();
    input.move(camera.worldToScreenPoint(near).xy());
    step();
    input.release(camera.worldToScreenPoint(near).xy());
    step();

    tap("gameMenu/GameCanvas/OptionsBar/SettingsButton");
    ASSERT_FALSE(control().gameMenu->activeInHierarchy());
    EXPECT_TRUE(piece->isInPlace);
    EXPECT_EQ(piece->transform().position().xy(), place.xy());
    EXPECT_EQ(PeiceScript::piecesInPlace, 1);
    tap("MenuCanvas/settingsMenu/Card/CloseButton");
    stepSeconds(0.5);
    EXPECT_EQ(PeiceScript::piecesInPlace, 1);
}

// The music picture follows the store when the menu opens; the effects picture does not.
TEST_F(MenusTest, OpeningTheSettingsShowsTheStoredMusicChoice) {
    open();
    eng::settings().setInt("SoundOn", 1);
    eng::settings().setInt("EffectsOn", 1);
    tap("MenuCanvas/downMenu/SettingsButton");
    EXPECT_EQ(control().soundImage->sprite, control().soundOnSprite);
    EXPECT_EQ(control().effectsImage->sprite, control().effectsOnSprite);
}

// Effects stored off: the switch shows it, and a press turns them on, heard at once.
TEST_F(MenusTest, TheEffectsSwitchTurnsStoredOffEffectsOn) {
    eng::settings().setInt("EffectsOn", 1);
    eng::settings().flush();
    open();
    tap("MenuCanvas/downMenu/SettingsButton");
    EXPECT_EQ(control().effectsImage->sprite, control().effectsOffSprite);
    EXPECT_EQ(control().soundImage->sprite, control().soundOffSprite) << "no entry: music off";
    tap(settingsPage + "EffectsSwitch");
    EXPECT_EQ(control().effectsImage->sprite, control().effectsOnSprite);
    EXPECT_EQ(eng::SettingsStore::open(folder / "settings.db")->getInt("EffectsOn", -1), 0);
}

struct Launches {
    const char* answer; // at the third start; nullptr: none
    int promptAgainAt;  // 0: never within the starts run
};

TEST_F(MenusTest, TheRatingPromptComesAtTheThirdStartAndAfterTheAnswers) {
    const Launches cases[] = {{nullptr, 0}, {"RateLater", 8}, {"DontRateEver", 206}};
    for (const Launches& c : cases) {
        SCOPED_TRACE(c.answer ? c.answer : "no answer");
        eng::settings().deleteAll();
        // A small scene with the controller and its prompt starts fast enough for 206 runs.
        for (int launch = 1; launch <= 210; ++launch) {
            engine.openScene("Start", [](eng::Scene& s) {
                eng::SceneObject& o = s.create("MainMenuControl");
                auto& c = o.addComponent<MainMenuControl>();
                c.rateMenu = &o.addChild("rateMenu");
                c.contentPuzzle = &o.addChild("contentPuzzle").transform();
            });
            stepSeconds(0.45);
            EXPECT_FALSE(control().rateMenu->activeSelf());
            stepSeconds(0.1);
            const bool prompt = control().rateMenu->activeSelf();
            EXPECT_EQ(prompt, launch == 3 || launch == c.promptAgainAt) << "start " << launch;
            if (launch == 3 && c.answer) {
                control().call(c.answer);
                EXPECT_FALSE(control().rateMenu->activeSelf());
            }
        }
    }
    // The answers are on disk at once.
    auto store = eng::SettingsStore::open(folder / "settings.db");
    EXPECT_EQ(store->getInt("dontRateEver"), 1);
}

TEST_F(MenusTest, RatingAndSharingGoThroughTheHost) {
    open();
    control().rateMenu->setActive(true);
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
    open();
    control().rateMenu->setActive(true);
    eng::LogCapture log;
    control().call("RateApp");
    EXPECT_FALSE(control().rateMenu->activeSelf());
    EXPECT_FALSE(eng::settings().hasKey("rated"));
    control().call("ShareApp");
    EXPECT_TRUE(log.contains("no host activity"));
}

class OutsideLinksTest : public MenusTest {
  protected:
    std::filesystem::path received = folder / "opened.txt";
    // Writes aside, then moves: the file appears whole.
    std::filesystem::path opener = folder.write(
        "opener.sh", "#!/bin/sh\nprintf '%s\\n' \"$1\" > \"" + (folder / "partial").string() +
                         "\"\nmv \"" + (folder / "partial").string() + "\" \"" + received.string() +
                         "\"\n");
    ScopedEnv useOpener{"JIGSAW_OPENER", opener.c_str()};

    std::string openedAfter(const char* operation, int argument = -1) {
        std::filesystem::remove(received);
        if (argument < 0)
            control().call(operation);
        else
            control().call(operation, argument);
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
        {"OpenFacebook", -1, std::string(linkKeys::socialPage.stringDefault)},
        {"FaceBook", -1, std::string(linkKeys::secondSocialPage.stringDefault)},
        {"OpenPrivacyPolicy", -1, "https://example.org/privacy"},
        {"MoreGames", -1, std::string(linkKeys::developerPage.stringDefault)},
        {"OpenOtherApp", 4, "https://example.org/app/4"},
        // Without an address of its own an app's button opens the developer page.
        {"OpenOtherApp", 11, std::string(linkKeys::developerPage.stringDefault)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " " + std::to_string(c.argument));
        EXPECT_EQ(openedAfter(c.operation, c.argument), c.address);
    }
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
        eng::SceneObject& cam = s.create("MenuCamera");
        MainMenuItem::Init(&cam.transform());
        item = &s.create("Item");
        item->addComponent<MainMenuItem>();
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
