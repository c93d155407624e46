// The main scene as the player meets it: the gallery, the difficulty panel and its choices, the
// start of a timed board, leaving it, and continuing it, driven through presses on the screen.
#include "flow/main_menu_control.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "board/draggable_piece.h"
#include "board/jigsaw/jigsaw_board.h"
#include "catalogue/assets_holder.h"
#include "flow/slider_script.h"
#include "host/ad_manager.h"
#include "localisation/text_manager.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/files/settings_store.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/system/host.h"
#include "platform/temp_folder.h"
#include "platform/test_server.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/ui.h"
#include "scenes/home_work/home_work.h"
#include "shell/audio_manager.h"

#include "home_work_fixture.h"

namespace {

// The main scene's fixture, with what the menu tests read of it.
class HomeWorkTest : public HomeWorkFixture {
  protected:
    using HomeWorkFixture::onDisk;

    eng::SceneObject& panelPart(const std::string& name) const {
        return object("MenuCanvas/dificultPanel/" + name);
    }

    eng::ScrollRect& gallery() const {
        return *object("MenuCanvas/imgSelection/Viewport").getComponent<eng::ScrollRect>();
    }

    void leaveSaving() {
        tap(object("gameMenu/GameCanvas/TopBar/backButton"));
        tap(object("gameMenu/GameCanvas/saveProgressPanel/Card/SaveButton"));
    }

    void leaveWithoutSaving() {
        tap(object("gameMenu/GameCanvas/TopBar/backButton"));
        tap(object("gameMenu/GameCanvas/saveProgressPanel/Card/DontSaveButton"));
    }

    // Presses the slider at a share of its length.
    void slideTo(float share) {
        const eng::Rect r =
            control().slider->mySlider->getComponent<eng::RectTransform>()->screenRect();
        tapAt({r.x + r.width * share, r.y + r.height / 2});
    }

    std::string clock() const { return control().timerGameDisplay->text; }

    bool onDisk(const std::string& key, int value) const {
        auto store = eng::SettingsStore::open(folder / "settings.db");
        return store->hasKey(key) && store->getInt(key) == value;
    }

    static std::shared_ptr<eng::Sprite> imageOf(eng::SceneObject& o) {
        return o.getComponent<eng::Image>()->sprite;
    }
};

TEST_F(HomeWorkTest, TheScenePlaysMusicAndEffectsAsTheStoredSettingsSay) {
    struct Case {
        const char* what;
        int soundOn, effectsOn; // -1: no entry
        bool music, effects;
    };
    const Case cases[] = {
        {"fresh install", -1, -1, false, true},
        {"music turned on", 1, -1, true, true},
        {"effects turned off", -1, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::settings().deleteAll();
        if (c.soundOn >= 0) eng::settings().setInt("SoundOn", c.soundOn);
        if (c.effectsOn >= 0) eng::settings().setInt("EffectsOn", c.effectsOn);
        open();
        AudioManager& audio = *AudioManager::Instance;
        EXPECT_EQ(audio.musicAsrc->isPlaying(), c.music);
        const int clicks = sounds->count("click");
        pick(0);
        EXPECT_EQ(sounds->count("click") - clicks, c.effects ? 1 : 0);
        // The sound objects live on through scene changes; the next case starts them anew.
        eng::destroy(audio.gameObject());
        step();
    }
}

TEST_F(HomeWorkTest, TheSwitchesTurnMusicAndEffectsOnAndOffAndKeepTheChoice) {
    open();
    AudioManager& audio = *AudioManager::Instance;
    ASSERT_FALSE(audio.musicAsrc->isPlaying()) << "music starts off on a fresh install";
    // The switches are in the settings menu.
    tap(object("MenuCanvas/downMenu/SettingsButton"));
    const std::string page = "MenuCanvas/settingsMenu/Card/settingsMain/";
    eng::SceneObject& music = object(page + "SoundSwitch");
    eng::SceneObject& effects = object(page + "EffectsSwitch");
    eng::SceneObject& musicLook = object(page + "SoundSwitch/Switch");
    eng::SceneObject& effectsLook = object(page + "EffectsSwitch/Switch");
    EXPECT_EQ(imageOf(musicLook), control().soundOffSprite);
    EXPECT_EQ(imageOf(effectsLook), control().effectsOnSprite);

    tap(music);
    EXPECT_TRUE(audio.musicAsrc->isPlaying());
    EXPECT_EQ(imageOf(musicLook), control().soundOnSprite);
    EXPECT_TRUE(onDisk("SoundOn", 1));

    tap(effects);
    EXPECT_EQ(imageOf(effectsLook), control().effectsOffSprite);
    EXPECT_TRUE(onDisk("EffectsOn", 1));
    const int clicks = sounds->count("click");
    tap(music);
    EXPECT_EQ(sounds->count("click"), clicks) << "effects are off";
    EXPECT_FALSE(audio.musicAsrc->isPlaying());
    EXPECT_TRUE(onDisk("SoundOn", 0));
}

// Every look-up by name and child index that the flow, the gallery refresh, the unlocking and
// the set-up operations make finds its object.
TEST_F(HomeWorkTest, TheSceneHoldsEveryObjectTheGameLooksUp) {
    open();
    MainMenuControl& c = control();
    ASSERT_EQ(c.lockGO.size(), 41u);
    ASSERT_EQ(c.vremena.size(), 41u);
    const eng::SceneObject& content = c.contentPuzzle->gameObject();
    EXPECT_EQ(content.name, "contentPuzzle");
    ASSERT_EQ(content.childCount(), 41);
    for (int i = 0; i <= 40; ++i) {
        SCOPED_TRACE(i);
        const eng::SceneObject& slot = *content.child(i);
        EXPECT_EQ(slot.name, std::to_string(i));
        ASSERT_EQ(slot.childCount(), 2);
        const eng::SceneObject* tile = slot.find("1");
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(c.lockGO[size_t(i)]->parent(), tile);
        EXPECT_NE(c.lockGO[size_t(i)]->name.find("lock"), std::string::npos);
        EXPECT_EQ(tile->child(2)->name, "checkMark");
        EXPECT_EQ(tile->child(3)->name, "badge");
        EXPECT_EQ(c.vremena[size_t(i)]->gameObject().parent(), tile->child(3));
        // The controller's tile: child 0 the frame with a sprite display, its child 0 the lock.
        const eng::SceneObject* source = c.gameObject().find(std::to_string(i));
        ASSERT_NE(source, nullptr);
        ASSERT_NE(source->child(0), nullptr);
        EXPECT_NE(source->child(0)->getComponent<eng::SpriteRenderer>(), nullptr);
        EXPECT_NE(source->child(0)->child(0), nullptr);
    }
    // The thumbnail a tile shows is the one its controller tile carries.
    EXPECT_EQ(object(tilePath(7)).getComponent<eng::Image>()->sprite,
              AssetsHolder::Instance->importedSet.setIcons[7]);
    // The set-up list at child 1 / 1 / 0 / 0 of the controller.
    EXPECT_NE(c.gameObject().child(1)->child(1)->child(0)->child(0), nullptr);
    EXPECT_EQ(c.dificultPanel->name, "dificultPanel");
    EXPECT_EQ(c.continuePuzzleMenu->name, "continuePuzzleMenu");
    EXPECT_EQ(c.watchVideoPanel->name, "watchVideoPanel");
    EXPECT_EQ(c.saveProgressPanel->name, "saveProgressPanel");
    EXPECT_EQ(c.downMenu->name, "downMenu");
    EXPECT_EQ(c.imgSelection->name, "imgSelection");
    EXPECT_EQ(c.backButton->name, "backButton");
    EXPECT_EQ(c.timerGameDisplay->gameObject().name, "timerGameDisplay");
    EXPECT_EQ(c.menuCanvas->name, "MenuCanvas");
}

TEST_F(HomeWorkTest, TheGalleryOpensAloneAndAPickOpensTheDifficultyPanel) {
    open();
    MainMenuControl& c = control();
    EXPECT_TRUE(c.imgSelection->activeInHierarchy());
    EXPECT_TRUE(c.downMenu->activeInHierarchy());
    for (auto* panel : {&c.dificultPanel, &c.continuePuzzleMenu, &c.watchVideoPanel})
        EXPECT_FALSE((*panel)->activeSelf());
    EXPECT_FALSE(c.backButton->activeSelf());

    pick(4);
    EXPECT_EQ(MainMenuControl::selectedImage, 4);
    EXPECT_TRUE(panelPart("StartButton").activeInHierarchy());
    EXPECT_FALSE(c.imgSelection->activeSelf());
    EXPECT_FALSE(c.downMenu->activeSelf());
    EXPECT_EQ(SliderScript::noOfPieces, 16);
    EXPECT_EQ(c.slider->mySlider->value(), 12);
    EXPECT_EQ(c.dificultyImagePreview->sprite,
              AssetsHolder::Instance->importedSet.setImages[4].sprite());
    EXPECT_FALSE(c.useRotToggle->activeSelf());

    // Closing goes back to the gallery and lets the full picture go.
    tap(panelPart("CloseButton"));
    EXPECT_TRUE(c.imgSelection->activeInHierarchy());
    EXPECT_TRUE(c.downMenu->activeInHierarchy());
    EXPECT_FALSE(AssetsHolder::Instance->importedSet.setImages[4].loaded());
}

TEST_F(HomeWorkTest, TheGalleryScrollsByDragAndWheelAndAScrollIsNotAPick) {
    open();
    eng::ScrollRect& scroll = gallery();
    ASSERT_GT(scroll.maxScroll(), 0);
    const eng::Rect r = object(tilePath(4)).getComponent<eng::RectTransform>()->screenRect();
    const eng::Vec2 from{r.x + r.width / 2, r.y + r.height / 2};
    input.press(from);
    step();
    for (int i = 1; i <= 10; ++i) {
        input.move({from.x, from.y + float(i) * 20});
        step();
    }
    input.release({from.x, from.y + 200});
    step();
    EXPECT_GT(scroll.scrollPosition(), 0);
    EXPECT_FALSE(control().dificultPanel->activeSelf()) << "the drag scrolled, it did not pick";
    stepSeconds(2);

    scroll.setScrollPosition(0);
    input.wheel(from, -2);
    step();
    EXPECT_FLOAT_EQ(scroll.scrollPosition(), 2 * scroll.wheelStep);
    input.wheel(from, 5);
    step();
    EXPECT_FLOAT_EQ(scroll.scrollPosition(), 0) << "the list stops at its top";
}

TEST_F(HomeWorkTest, ReopeningThePanelStartsAgainAtSixteenPieces) {
    open();
    pick(0);
    struct Case {
        const char* what;
        float share; // where the slider is pressed before, or -1
        int staleCount;
    };
    const Case cases[] = {
        {"slider moved to the end", 0.999f, 0},
        // The slider still at the value the panel sets: the count is chosen all the same.
        {"slider untouched, count from an old puzzle", -1, 81},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.share >= 0) {
            slideTo(c.share);
            ASSERT_EQ(SliderScript::noOfPieces, 256);
        }
        if (c.staleCount) SliderScript::noOfPieces = c.staleCount;
        control().ShowDificultPanel();
        EXPECT_EQ(SliderScript::noOfPieces, 16);
        EXPECT_EQ(control().slider->mySlider->value(), 12);
        EXPECT_EQ(control().slider->noOfPicecesDisplay->text, "16");
    }
}

TEST_F(HomeWorkTest, TheStyleButtonsSwapTheirLooksThePatternAndTheStyle) {
    open();
    pick(0);
    MainMenuControl& c = control();
    eng::SceneObject& left = panelPart("PuzzleLeft");
    eng::SceneObject& right = panelPart("PuzzleRight");
    eng::Image& mask = *c.slider->puzzleMask;
    EXPECT_EQ(imageOf(right), c.puzzleSprite);
    EXPECT_EQ(imageOf(left), c.quadSprite);
    EXPECT_EQ(mask.sprite->name, "pattern_classic_1");

    eng::LogCapture log;
    tap(left);
    EXPECT_TRUE(PieceGenerator::puzzleQuad);
    EXPECT_FALSE(c._puzzleOpt);
    EXPECT_EQ(imageOf(left), c.puzzleSprite);
    EXPECT_EQ(imageOf(right), c.quadSprite);
    EXPECT_EQ(mask.sprite->name, "pattern_quad_1");
    EXPECT_EQ(SliderScript::noOfPieces, 16);
    EXPECT_TRUE(log.contains("NewQuad"));

    tap(right);
    EXPECT_FALSE(PieceGenerator::puzzleQuad);
    EXPECT_EQ(imageOf(right), c.puzzleSprite);
    EXPECT_EQ(imageOf(left), c.quadSprite);
    EXPECT_EQ(mask.sprite->name, "pattern_classic_1");
}

TEST_F(HomeWorkTest, TheRotationChoiceIsStoredPerPictureAndReachesTheDisk) {
    open();
    pick(0);
    eng::SceneObject& toggle = panelPart("RotationToggle");
    tap(toggle);
    EXPECT_TRUE(control().useRotToggle->activeSelf());
    EXPECT_TRUE(MainMenuControl::useRot);
    EXPECT_TRUE(onDisk("useRotation0", 0));

    tap(toggle);
    EXPECT_FALSE(control().useRotToggle->activeSelf());
    EXPECT_TRUE(onDisk("useRotation0", 1));

    // Another picture has its own choice; coming back shows the first one's tick again.
    tap(toggle);
    tap(panelPart("CloseButton"));
    pick(1);
    EXPECT_FALSE(control().useRotToggle->activeSelf());
    EXPECT_FALSE(eng::settings().hasKey("useRotation1"));
    tap(panelPart("CloseButton"));
    pick(0);
    EXPECT_TRUE(control().useRotToggle->activeSelf());
}

TEST_F(HomeWorkTest, StartBuildsASquareBoardOfTheChosenCount) {
    struct Case {
        float share;
        int pieces, side;
    };
    const Case cases[] = {{0.001f, 9, 3}, {0.13f, 49, 7}, {0.999f, 256, 16}};
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pieces);
        pick(2);
        slideTo(c.share);
        ASSERT_EQ(SliderScript::noOfPieces, c.pieces);
        tap(panelPart("StartButton"));
        EXPECT_EQ(PieceGenerator::pieces.size(), size_t(c.pieces));
        EXPECT_EQ(PieceGenerator::cols, c.side);
        EXPECT_EQ(PeiceScript::totalPieces, c.pieces);
        leaveWithoutSaving();
        EXPECT_TRUE(control().imgSelection->activeInHierarchy());
    }
}

TEST_F(HomeWorkTest, StartShowsTheBoardTimesItAndReportsThePicture) {
    open();
    pick(1);
    tap(panelPart("RotationToggle"));
    host->clear();
    const int ticksBefore = sounds->count("timer_tick");

    tap(panelPart("StartButton"));
    MainMenuControl& c = control();
    EXPECT_TRUE(c.gameMenu->activeInHierarchy());
    EXPECT_FALSE(c.mainMenu->gameObject().activeSelf());
    EXPECT_FALSE(c.menuCanvas->activeSelf());
    EXPECT_TRUE(c.backButton->activeInHierarchy());
    EXPECT_TRUE(MainMenuControl::useRot);
    EXPECT_TRUE(PeiceScript::useRotation);
    EXPECT_EQ(PieceGenerator::tex, AssetsHolder::Instance->importedSet.setImages[1].sprite());
    ASSERT_NE(host->last("callFlurry"), nullptr);
    EXPECT_EQ(host->last("callFlurry")->text(), "PuzzleSelected***1");
    EXPECT_EQ(host->count("HideBanner"), 1);

    // The first tick comes with the start, then one every second, 59 s later a minute.
    EXPECT_EQ(clock(), "00:00:01");
    stepSeconds(2.5);
    EXPECT_EQ(clock(), "00:00:03");
    stepSeconds(0.6);
    EXPECT_EQ(clock(), "00:00:04");
    EXPECT_EQ(sounds->count("timer_tick") - ticksBefore, 4);
    stepSeconds(56);
    EXPECT_EQ(clock(), "00:01:00");

    // The clock stands while the question is open, and goes on when it is closed.
    input.backKey();
    step();
    EXPECT_TRUE(c.saveProgressPanel->activeInHierarchy());
    stepSeconds(3);
    EXPECT_EQ(clock(), "00:01:00");
    input.backKey();
    step();
    EXPECT_FALSE(c.saveProgressPanel->activeSelf());
    stepSeconds(1);
    EXPECT_EQ(clock(), "00:01:01");
}

struct LockCase {
    const char* what;
    int picture;
    const char* stored; // nullptr: no entry
    bool offline;
    bool panel;
};

TEST_F(HomeWorkTest, ALockedPickOffersAVideoInsteadOfAGame) {
    const LockCase cases[] = {
        {"picture 5 is never locked, even offline", 5, nullptr, true, false},
        {"picture 6 is locked on a fresh install", 6, nullptr, false, true},
        {"picture 6 locked by its key", 6, "zakljucan", false, true},
        {"picture 6 unlocked", 6, "otkljucan", false, false},
        {"picture 19 is locked", 19, nullptr, false, true},
    };
    for (const LockCase& lc : cases) {
        SCOPED_TRACE(lc.what);
        eng::settings().deleteAll();
        if (lc.stored)
            eng::settings().setString("slika" + std::to_string(lc.picture + 1), lc.stored);
        if (lc.offline) eng::settings().setString("probeAddress", "http://127.0.0.1:9/");
        open();
        pick(lc.picture);
        EXPECT_EQ(control().watchVideoPanel->activeSelf(), lc.panel);
        EXPECT_EQ(control().dificultPanel->activeSelf(), !lc.panel);
        eng::destroy(AudioManager::Instance->gameObject());
        step();
    }
}

TEST_F(HomeWorkTest, TheWatchVideoPanelShowsWhetherAVideoOrTheNetworkIsThere) {
    // No network known from the start-up check: no new check for pictures 6 to 11.
    eng::settings().setString("probeAddress", "http://127.0.0.1:9/");
    open();
    MainMenuControl& c = control();
    ASSERT_FALSE(c.Internet);
    eng::LogCapture log;
    pick(7);
    EXPECT_EQ(c.watchVideoText->text, TextManager::GetText("NO INTERNET CONNECTION"));
    EXPECT_EQ(c.watchVideoText->fontSize, 20);
    EXPECT_EQ(c.watchVideoButton->getComponent<eng::Image>()->color.r, 159 / 255.f);
    EXPECT_EQ(c.watchVideoButton2->getComponent<eng::Image>()->color.g, 159 / 255.f);
    EXPECT_FALSE(log.contains("internet No connection")) << "no new check";
    EXPECT_TRUE(log.contains("Ima li Internet False"));
    tap(object("MenuCanvas/watchVideoPanel/Card/LaterButton"));
    EXPECT_FALSE(c.watchVideoPanel->activeSelf());

    // Pictures 18 to 23 check again; with the desktop's empty address the game is connected.
    eng::settings().setString("probeAddress", "");
    pick(20);
    EXPECT_TRUE(c.Internet);
    EXPECT_EQ(c.watchVideoText->text, TextManager::GetText("NO VIDEO"));
    EXPECT_EQ(c.watchVideoText->fontSize, 25);
    input.backKey();
    step();
    EXPECT_FALSE(c.watchVideoPanel->activeSelf());

    AdManager::isVideoAvailable = true;
    pick(8);
    EXPECT_EQ(c.watchVideoText->text, TextManager::GetText("WATCH VIDEO"));
    EXPECT_EQ(c.watchVideoButton1->getComponent<eng::Image>()->color, eng::Color::white());
}

// The probe reads the start of a good answer; anything else is no connection.
TEST_F(HomeWorkTest, TheConnectivityProbeAnswersWithTheStartOfAGoodAnswer) {
    ScopedEnv noProxy{"NO_PROXY", "127.0.0.1"};
    TestServer server;
    open();
    const std::string padding(75, '\0');
    struct Case {
        const char* what;
        std::string address, answer;
    };
    const Case cases[] = {
        {"no address: connected", "", std::string(80, '\0')},
        {"a good answer", server.url("/ok"), "hello" + padding},
        {"not found", server.url("/missing"), ""},
        {"no answer in time", server.url("/slow"), ""},
        {"nobody there", "http://127.0.0.1:9/", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(control().GetHtmlFromUri(c.address), c.answer);
        eng::settings().setString("probeAddress", c.address);
        control().CheckForVideo();
        EXPECT_EQ(control().Internet, !c.answer.empty());
    }
}

TEST_F(HomeWorkTest, ASavedPuzzleIsOfferedWithItsProgressAndContinuedAsItWas) {
    open();
    MainMenuControl& c = control();
    pick(3);
    tap(panelPart("PuzzleLeft")); // the A/B/C style
    tap(panelPart("RotationToggle"));
    control().ShowDificultPanel();
    SliderScript::noOfPieces = 64;
    tap(panelPart("StartButton"));
    ASSERT_EQ(PieceGenerator::pieces.size(), 64u);
    stepSeconds(124.5);
    leaveSaving();
    EXPECT_TRUE(c.imgSelection->activeInHierarchy());
    EXPECT_EQ(eng::settings().getString("savedData3"), "0/64");
    EXPECT_EQ(eng::settings().getInt("savedTime3"), 125);
    stepSeconds(2);

    // The style is chosen anew elsewhere; the record keeps its own.
    PieceGenerator::puzzleQuad = false;
    pick(3);
    EXPECT_TRUE(c.continuePuzzleMenu->activeInHierarchy());
    EXPECT_EQ(c.savedDataDisplay->text, "0/64");
    EXPECT_FALSE(c.dificultPanel->activeSelf());
    step(2);
    EXPECT_TRUE(c.dificultPanel->activeSelf()) << "behind the continue menu after 0.02 s";

    tap(object("MenuCanvas/continuePuzzleMenu/Card/ContinueButton"));
    EXPECT_EQ(PeiceScript::totalPieces, 64);
    EXPECT_EQ(SliderScript::noOfPieces, 64);
    EXPECT_EQ(PieceGenerator::cols, 8);
    EXPECT_TRUE(PieceGenerator::puzzleQuad);
    EXPECT_TRUE(MainMenuControl::useRot);
    EXPECT_TRUE(c.useRotToggle->activeSelf());
    EXPECT_EQ(clock(), "00:02:06");
    EXPECT_TRUE(c.backButton->activeInHierarchy());
    step(3);
    EXPECT_FALSE(c.menuCanvas->activeSelf());

    // Played again from the completion menu: the same count, a new board.
    c.RestartPuzzlePuzzleDone();
    EXPECT_EQ(PieceGenerator::cols, 8);
    EXPECT_EQ(PeiceScript::piecesInPlace, 0);
}

TEST_F(HomeWorkTest, LeavingWithoutSavingForgetsExactlyThePuzzle) {
    open();
    eng::SettingsStore& store = eng::settings();
    store.setInt("bestTime3", 80);
    store.setInt("checkCheckMark3", 1);
    store.setString("slika7", "otkljucan");
    pick(3);
    tap(panelPart("StartButton"));
    stepSeconds(1);
    leaveSaving();
    pick(3);
    tap(object("MenuCanvas/continuePuzzleMenu/Card/ContinueButton"));
    store.setFloat("SliderValue3", 12);
    store.setInt("BojaLinije3", 0);
    auto before = store.keys();
    leaveWithoutSaving();
    auto after = store.keys();
    std::vector<std::string> gone;
    for (const std::string& k : before)
        if (std::find(after.begin(), after.end(), k) == after.end()) gone.push_back(k);
    std::sort(gone.begin(), gone.end());
    EXPECT_EQ(gone, (std::vector<std::string>{"BojaLinije3", "SliderValue3", "lastDificult3",
                                              "savedData3", "savedTime3"}));
    EXPECT_TRUE(PieceGenerator::pieces.empty() || !PieceGenerator::pieces.front());
    auto disk = eng::SettingsStore::open(folder / "settings.db");
    EXPECT_FALSE(disk->hasKey("lastDificult3")) << "flushed at once";
}

TEST_F(HomeWorkTest, TheLastPictureIsLeftWithoutAQuestion) {
    eng::settings().setString("slika40", "otkljucan");
    open();
    pick(39);
    tap(panelPart("StartButton"));
    stepSeconds(1);
    input.backKey();
    step();
    EXPECT_FALSE(control().saveProgressPanel->activeSelf());
    EXPECT_TRUE(control().imgSelection->activeInHierarchy());
    EXPECT_FALSE(eng::settings().hasKey("lastDificult39"));
}

TEST_F(HomeWorkTest, TheGalleryShowsLocksBestTimesAndCheckMarks) {
    eng::settings().setInt("bestTime3", 75);
    eng::settings().setInt("checkCheckMark0", 1);
    eng::settings().setInt("checkCheckMark12", 1);
    eng::settings().setString("slika20", "otkljucan");
    open();
    MainMenuControl& c = control();
    auto lockShown = [&](int i) { return c.lockGO[size_t(i)]->activeSelf(); };
    EXPECT_FALSE(lockShown(6)) << "not before 0.7 s";
    stepSeconds(0.75);
    for (int i = 0; i <= 40; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lockShown(i), isLockable(i) && i != 19);
    }
    stepSeconds(0.5); // the first gallery refresh, 0.5 s after the start
    const eng::SceneObject& tile3 = *c.lockGO[3]->parent();
    EXPECT_TRUE(tile3.child(3)->activeSelf());
    EXPECT_EQ(c.vremena[3]->text, "00:01:15");
    EXPECT_FALSE(c.lockGO[4]->parent()->child(3)->activeSelf());
    for (int i : {0, 12})
        EXPECT_TRUE(c.lockGO[size_t(i)]->parent()->child(2)->activeSelf()) << i;
    EXPECT_FALSE(c.lockGO[1]->parent()->child(2)->activeSelf());
    EXPECT_EQ(c.counter, 41);
    EXPECT_EQ(eng::settings().getInt("numberOfHints"), 256);
    EXPECT_EQ(eng::settings().getInt("brUlaza"), 1);
}

} // namespace
