// The main scene as the player meets it: the difficulty panel, its choices, and the start of a
// timed board, driven through presses on the screen.
#include "flow/main_menu_control.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/jigsaw/peice_script.h"
#include "board/jigsaw/piece_generator.h"
#include "catalogue/assets_holder.h"
#include "flow/slider_script.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/host.h"
#include "platform/log.h"
#include "platform/pointer_input.h"
#include "platform/screen.h"
#include "platform/settings_store.h"
#include "platform/temp_folder.h"
#include "platform/ui.h"
#include "scenes/home_work.h"
#include "shell/audio_manager.h"

namespace {

constexpr double frame = 1.0 / 60;

class HomeWorkTest : public ::testing::Test {
  protected:
    eng::Engine engine;
    eng::PointerInput input;
    eng::ScriptedHost* host = nullptr;
    eng::NullAudio* sounds = nullptr;
    TempFolder folder;

    void SetUp() override {
        eng::Screen::setSize(540, 960);
        auto audio = std::make_unique<eng::NullAudio>();
        sounds = audio.get();
        eng::setAudioBackend(std::move(audio));
        auto scripted = std::make_unique<eng::ScriptedHost>();
        host = scripted.get();
        engine.setHost(std::move(scripted));
        engine.setSettings(eng::SettingsStore::open(folder / "settings.db"));
        input.install(engine);
        // The statics as a fresh run starts them.
        MainMenuControl::selectedImage = 0;
        MainMenuControl::useRot = false;
        MainMenuControl::save = false;
        PieceGenerator::puzzleQuad = false;
        PieceGenerator::pieces.clear();
        SliderScript::noOfPieces = 0;
    }

    void TearDown() override { eng::setAudioBackend(nullptr); }

    void open() {
        engine.openScene("HomeWork", buildHomeWork);
        step();
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.step(frame);
    }

    void stepSeconds(double seconds) { step(int(seconds / frame + 0.5)); }

    MainMenuControl& control() const { return *MainMenuControl::Instance; }

    eng::SceneObject& object(const std::string& path) const {
        eng::SceneObject* found = eng::find(path);
        if (!found) throw std::runtime_error("no active object " + path);
        return *found;
    }

    eng::SceneObject& panelPart(const std::string& name) const {
        return object("MenuCanvas/dificultPanel/" + name);
    }

    void tapAt(eng::Vec2 at) {
        input.press(at);
        step();
        input.release(at);
        step();
    }

    void tap(eng::SceneObject& target) {
        const eng::Rect r = target.getComponent<eng::RectTransform>()->screenRect();
        tapAt({r.x + r.width / 2, r.y + r.height / 2});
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
        tap(panelPart("NextPicture"));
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
    eng::SceneObject& music = panelPart("SoundSwitch");
    eng::SceneObject& effects = panelPart("EffectsSwitch");
    EXPECT_EQ(imageOf(music), control().soundOffSprite);
    EXPECT_EQ(imageOf(effects), control().effectsOnSprite);

    tap(music);
    EXPECT_TRUE(audio.musicAsrc->isPlaying());
    EXPECT_EQ(imageOf(music), control().soundOnSprite);
    EXPECT_TRUE(onDisk("SoundOn", 1));

    tap(effects);
    EXPECT_EQ(imageOf(effects), control().effectsOffSprite);
    EXPECT_TRUE(onDisk("EffectsOn", 1));
    const int clicks = sounds->count("click");
    tap(panelPart("NextPicture"));
    EXPECT_EQ(sounds->count("click"), clicks) << "effects are off";

    tap(music);
    EXPECT_FALSE(audio.musicAsrc->isPlaying());
    EXPECT_TRUE(onDisk("SoundOn", 0));
}

TEST_F(HomeWorkTest, ThePanelOpensOnTheFirstPictureAtSixteenPieces) {
    open();
    EXPECT_TRUE(panelPart("StartButton").activeInHierarchy());
    EXPECT_FALSE(control().gameMenu->activeSelf());
    EXPECT_EQ(SliderScript::noOfPieces, 16);
    EXPECT_EQ(control().slider->mySlider->value(), 12);
    EXPECT_EQ(control().slider->noOfPicecesDisplay->text, "16");
    EXPECT_EQ(control().pictureNumberDisplay->text, "1 / 40");
    EXPECT_EQ(control().dificultyImagePreview->sprite,
              AssetsHolder::Instance->importedSet.setImages[0].sprite());
    EXPECT_FALSE(control().useRotToggle->activeSelf());
}

TEST_F(HomeWorkTest, ReopeningThePanelStartsAgainAtSixteenPieces) {
    open();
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
    eng::SceneObject& toggle = panelPart("RotationToggle");
    tap(toggle);
    EXPECT_TRUE(control().useRotToggle->activeSelf());
    EXPECT_TRUE(MainMenuControl::useRot);
    EXPECT_TRUE(onDisk("useRotation0", 0));

    tap(toggle);
    EXPECT_FALSE(control().useRotToggle->activeSelf());
    EXPECT_FALSE(MainMenuControl::useRot);
    EXPECT_TRUE(onDisk("useRotation0", 1));

    // Another picture has its own choice; coming back shows the first one's tick again.
    tap(toggle);
    tap(panelPart("NextPicture"));
    EXPECT_EQ(control().pictureNumberDisplay->text, "2 / 40");
    EXPECT_FALSE(control().useRotToggle->activeSelf());
    EXPECT_FALSE(eng::settings().hasKey("useRotation1"));
    tap(panelPart("PreviousPicture"));
    EXPECT_TRUE(control().useRotToggle->activeSelf());
}

TEST_F(HomeWorkTest, ThePictureChooserGoesRoundTheSetAndKeepsOnlyTheShownPicture) {
    open();
    const auto& pictures = AssetsHolder::Instance->importedSet.setImages;
    tap(panelPart("PreviousPicture"));
    EXPECT_EQ(MainMenuControl::selectedImage, 39);
    EXPECT_EQ(control().pictureNumberDisplay->text, "40 / 40");
    EXPECT_EQ(control().dificultyImagePreview->sprite, pictures[39].sprite());
    EXPECT_FALSE(pictures[0].loaded());
    tap(panelPart("NextPicture"));
    EXPECT_EQ(MainMenuControl::selectedImage, 0);
    EXPECT_FALSE(pictures[39].loaded());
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
        slideTo(c.share);
        ASSERT_EQ(SliderScript::noOfPieces, c.pieces);
        tap(panelPart("StartButton"));
        EXPECT_EQ(PieceGenerator::pieces.size(), size_t(c.pieces));
        EXPECT_EQ(PieceGenerator::cols, c.side);
        EXPECT_EQ(PeiceScript::totalPieces, c.pieces);
        tap(object("gameMenu/GameCanvas/TopBar/BackButton"));
        EXPECT_TRUE(PieceGenerator::pieces.empty());
        // Back on the panel, which opens at 16 pieces again.
        EXPECT_EQ(SliderScript::noOfPieces, 16);
    }
}

TEST_F(HomeWorkTest, StartShowsTheBoardTimesItAndReportsThePicture) {
    open();
    tap(panelPart("RotationToggle"));
    tap(panelPart("NextPicture"));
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

    // The first tick comes with the start, then one every second.
    EXPECT_EQ(clock(), "00:00:01");
    stepSeconds(2.5);
    EXPECT_EQ(clock(), "00:00:03");
    stepSeconds(0.6);
    EXPECT_EQ(clock(), "00:00:04");
    EXPECT_EQ(sounds->count("timer_tick") - ticksBefore, 4);

    // Leaving stops the clock; a new start begins it from zero.
    tap(object("gameMenu/GameCanvas/TopBar/BackButton"));
    EXPECT_TRUE(panelPart("StartButton").activeInHierarchy());
    EXPECT_FALSE(c.gameMenu->activeSelf());
    stepSeconds(2);
    EXPECT_EQ(clock(), "00:00:04");
    tap(panelPart("StartButton"));
    EXPECT_EQ(clock(), "00:00:01");

    // The back key leaves the puzzle the same way; on the panel it does nothing.
    input.backKey();
    step();
    EXPECT_TRUE(panelPart("StartButton").activeInHierarchy());
    EXPECT_FALSE(c.gameMenu->activeSelf());
    EXPECT_TRUE(PieceGenerator::pieces.empty() || !PieceGenerator::pieces.front());
    input.backKey();
    step();
    EXPECT_TRUE(panelPart("StartButton").activeInHierarchy());
}

} // namespace
