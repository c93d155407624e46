// The play screen's options as the player uses them: the hint button, the filters and the
// picture preview with their ticks and lights, the backdrops, the option panels, the restart
// question and the sliding preview, driven through presses in the main scene.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/draggable_piece.h"
#include "board/jigsaw/jigsaw_board.h"
#include "board/draggable_piece.h"
#include "flow/main_menu_control.h"
#include "flow/slider_script.h"
#include "flow/sliding_preview_control.h"
#include "platform/audio/audio.h"
#include "platform/files/settings_store.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/temp_folder.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/ui.h"
#include "progress/stored_keys.h"
#include "scenes/home_work/home_work.h"

namespace {

constexpr double frame = 1.0 / 60;
const std::string canvasPath = "gameMenu/GameCanvas/";

class PlayOptionsTest : public ::testing::Test {
  protected:
    eng::Engine engine;
    eng::PointerInput input;
    TempFolder folder;

    void SetUp() override {
        eng::Screen::setSize(540, 960);
        eng::setAudioBackend(std::make_unique<eng::NullAudio>());
        input.install(engine);
        openStore();
        MainMenuControl::selectedImage = 0;
        MainMenuControl::useRot = false;
        MainMenuControl::save = false;
        PieceGenerator::puzzleQuad = false;
        PieceGenerator::pieces.clear();
        SliderScript::noOfPieces = 0;
    }
    void TearDown() override { eng::setAudioBackend(nullptr); }

    void openStore() { engine.setSettings(eng::SettingsStore::open(folder / "settings.db")); }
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
    void tap(eng::SceneObject& target) {
        const eng::Rect r = target.getComponent<eng::RectTransform>()->screenRect();
        const eng::Vec2 at{r.x + r.width / 2, r.y + r.height / 2};
        input.press(at);
        step();
        input.release(at);
        step();
    }
    void tap(const std::string& path) { tap(object(canvasPath + path)); }

    // Picks a picture in the gallery and starts it at the chosen count.
    void play(int picture, int pieces = 9) {
        control().CheckIfCanContinue(picture);
        step();
        control().slider->SetSliderValue(pieces);
        ASSERT_EQ(SliderScript::noOfPieces, pieces);
        tap(object("MenuCanvas/dificultPanel/StartButton"));
        ASSERT_TRUE(control().gameMenu->activeInHierarchy());
    }

    static std::set<size_t> shownPieces() {
        std::set<size_t> out;
        for (size_t i = 0; i < PieceGenerator::pieces.size(); ++i)
            if (PieceGenerator::pieces[i]->gameObject().activeSelf()) out.insert(i);
        return out;
    }
    static bool on(const eng::Handle<eng::SceneObject>& o) { return o && o->activeSelf(); }
    std::string backdropShown() const {
        const auto& sprite = control().bgTextureRend->sprite;
        return sprite ? sprite->name : "";
    }
};

std::shared_ptr<eng::Sprite> namedSprite(const std::string& name) {
    auto sprite = eng::Sprite::whole(std::make_shared<eng::Texture>(4, 4, eng::Color::white()));
    sprite->name = name;
    return sprite;
}

} // namespace

TEST_F(PlayOptionsTest, TheHintButtonFliesALoosePieceHome) {
    open();
    play(2);
    tap("TopBar/hintButton");
    int flying = 0;
    for (const auto& p : PieceGenerator::pieces)
        flying += p->hinItsOn ? 1 : 0;
    EXPECT_EQ(flying, 1);
    stepSeconds(1.3);
    EXPECT_EQ(PeiceScript::piecesInPlace, 1);
    EXPECT_EQ(StoredValue(keys::savedData, 2).getString(), "1/9");
}

// The biggest board, twenty presses of the hint button in a row.
TEST_F(PlayOptionsTest, TwentyHintPressesPlaceTwentyPiecesOfTheBiggestBoard) {
    open();
    play(3, 256);
    ASSERT_EQ(PieceGenerator::pieces.size(), 256u);
    for (int i = 0; i < 20; ++i)
        tap("TopBar/hintButton");
    stepSeconds(1.5);
    EXPECT_EQ(PeiceScript::piecesInPlace, 20);
    int placed = 0;
    for (const auto& p : PieceGenerator::pieces)
        placed += p->isInPlace ? 1 : 0;
    EXPECT_EQ(placed, 20);
    EXPECT_EQ(StoredValue(keys::savedData, 3).getString(), "20/256");

    tap("OptionsBar/FiltersButton");
    tap("playOptionsPanel/EdgesToggle");
    EXPECT_EQ(shownPieces().size(), 60u);
}

TEST_F(PlayOptionsTest, TheFiltersFollowTheLastSwitchAndLightTheirLamps) {
    open();
    play(2, 25);
    MainMenuControl& c = control();
    tap("OptionsBar/FiltersButton");
    ASSERT_TRUE(on(c.playOptionsPanel));
    struct Step {
        const char* row;
        bool edgesTick, cornersTick, edgesLight, cornersLight;
        std::set<size_t> shown;
    };
    const std::set<size_t> all{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                               13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    const Step steps[] = {
        {"EdgesToggle",
         true,
         false,
         true,
         false,
         {0, 1, 2, 3, 4, 5, 9, 10, 14, 15, 19, 20, 21, 22, 23, 24}},
        {"CornersToggle", true, true, true, true, {0, 4, 20, 24}},
        // Switching the corners off shows every piece, with the edge tick still on.
        {"CornersToggle", true, false, true, false, all},
        {"EdgesToggle", false, false, false, false, all},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.row);
        tap("playOptionsPanel/" + std::string(s.row));
        EXPECT_EQ(on(c.edgesToggle), s.edgesTick);
        EXPECT_EQ(on(c.cornerToggle), s.cornersTick);
        EXPECT_EQ(on(c.EdgledPrev), s.edgesLight);
        EXPECT_EQ(on(c.CorledPrev), s.cornersLight);
        EXPECT_EQ(shownPieces(), s.shown);
    }
}

// While a square piece flies home as a hint the edge switch does nothing; the corner switch
// has no such guard.
TEST_F(PlayOptionsTest, TheEdgeSwitchWaitsForASquareHintFlight) {
    open();
    play(2, 25);
    MainMenuControl& c = control();
    tap("OptionsBar/FiltersButton");
    PuzzleDragScript::usingHint = true;
    tap("playOptionsPanel/EdgesToggle");
    EXPECT_FALSE(on(c.edgesToggle));
    EXPECT_FALSE(on(c.EdgledPrev));
    EXPECT_EQ(shownPieces().size(), 25u);
    tap("playOptionsPanel/CornersToggle");
    EXPECT_TRUE(on(c.cornerToggle));
    EXPECT_EQ(shownPieces().size(), 4u);
    PuzzleDragScript::usingHint = false;
}

TEST_F(PlayOptionsTest, ANewBoardStartsWithTheFiltersOffAndThePictureOn) {
    open();
    play(2, 16);
    MainMenuControl& c = control();
    tap("OptionsBar/FiltersButton");
    tap("playOptionsPanel/EdgesToggle");
    tap("playOptionsPanel/CornersToggle");
    tap("playOptionsPanel/PreviewToggle");
    ASSERT_FALSE(c.previewRend->enabled);
    c.Home();
    step();
    play(4, 16);
    EXPECT_FALSE(on(c.edgesToggle));
    EXPECT_FALSE(on(c.cornerToggle));
    EXPECT_FALSE(on(c.EdgledPrev));
    EXPECT_FALSE(on(c.CorledPrev));
    EXPECT_TRUE(on(c.previewToggle));
    EXPECT_TRUE(on(c.ledPrev));
    EXPECT_TRUE(c.previewRend->enabled);
    EXPECT_FALSE(on(c.playOptionsPanel));
    EXPECT_EQ(shownPieces().size(), 16u);
}

TEST_F(PlayOptionsTest, ThePreviewSwitchedTwiceIsBackWhereItStarted) {
    open();
    play(2);
    MainMenuControl& c = control();
    struct State {
        bool tick, tickImage, light, picture;
        bool operator==(const State&) const = default;
    };
    auto state = [&] {
        return State{on(c.previewToggle), c.previewToggle->getComponent<eng::Image>()->enabled(),
                     c.ledPrev->activeInHierarchy(), c.previewRend->enabled};
    };
    tap("OptionsBar/FiltersButton");
    const State first = state();
    EXPECT_EQ(first, (State{true, true, true, true}));
    tap("playOptionsPanel/PreviewToggle");
    EXPECT_EQ(state(), (State{false, false, false, false}));
    tap("playOptionsPanel/PreviewToggle");
    EXPECT_EQ(state(), first);
}

TEST_F(PlayOptionsTest, FourBackdropPressesOfThreeGoRoundAndTheLastIsStored) {
    open();
    MainMenuControl& c = control();
    c.bgTextures = {LazyPicture::of(namedSprite("a")), LazyPicture::of(namedSprite("b")),
                    LazyPicture::of(namedSprite("c"))};
    play(2);
    ASSERT_EQ(c.currentBgTexID, 0);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        c.ChangeBgTexture();
        seen.push_back(c.currentBgTexID);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(backdropShown(), "b");
    EXPECT_EQ(StoredValue(keys::currentBgID).getInt(), 1);
}

// The backdrop button steps through the five painted backdrops; the choice outlives the run, and
// a stored choice beyond the list goes round it.
TEST_F(PlayOptionsTest, TheChosenBackdropIsPaintedAndRememberedAcrossRuns) {
    open();
    play(2);
    EXPECT_EQ(backdropShown(), "Wood");
    tap("OptionsBar/OptionsButton");
    tap("gameOptionsPanel/BackdropButton");
    tap("gameOptionsPanel/BackdropButton");
    EXPECT_EQ(backdropShown(), "Linen");
    EXPECT_EQ(control().bgTextureRend->sprite->texture->height(), 1024);
    control().Home();
    step();
    eng::settings().flush();

    openStore();
    open();
    play(4);
    EXPECT_EQ(backdropShown(), "Linen");
    StoredValue(keys::currentBgID).setInt(8);
    control().Home();
    step();
    play(4);
    EXPECT_EQ(backdropShown(), "Slate");
    EXPECT_EQ(control().currentBgTexID, 3);
}

TEST_F(PlayOptionsTest, TheBackdropFollowsTheBoardCamera) {
    open();
    MainMenuControl& c = control();
    struct Case {
        float camera, scale;
    };
    for (const Case& k : {Case{6, 1}, Case{9, 1.5f}, Case{3, 0.5f}}) {
        c.ScaleBgRend(k.camera);
        EXPECT_EQ(c.bgTextureRend->transform().localScale(), (eng::Vec3{k.scale, k.scale, 1}));
    }
    play(2, 16);
    EXPECT_EQ(PieceGenerator::GetGameCam()->orthographicSize, 4);
    EXPECT_EQ(c.bgTextureRend->transform().localScale(), (eng::Vec3{4.f / 6, 4.f / 6, 1}));
}

// The backdrop keeps only what the window can show, yet covers the board camera's whole view at
// every window shape, also after the window changes shape under a board. A window wider than the
// whole backdrop shows the board's ground beside it, as it always has.
TEST_F(PlayOptionsTest, TheBackdropCoversTheBoardsViewAtEveryWindowShapeAndAfterAResize) {
    auto backdrop = [this] { return control().bgTextureRend->sprite->texture; };
    auto expectCovered = [this](bool across) {
        const eng::Camera& camera = *PieceGenerator::GetGameCam();
        const eng::Vec3 at = camera.transform().position();
        const float halfHeight = camera.orthographicSize, halfWidth = halfHeight * camera.aspect();
        const eng::Bounds shown = control().bgTextureRend->bounds();
        EXPECT_LE(shown.min().y, at.y - halfHeight);
        EXPECT_GE(shown.max().y, at.y + halfHeight);
        if (across) {
            EXPECT_LE(shown.min().x, at.x - halfWidth);
            EXPECT_GE(shown.max().x, at.x + halfWidth);
        } else {
            EXPECT_EQ(control().bgTextureRend->sprite->texture->width(), 1024) << "all of it";
        }
    };
    open();
    play(2, 16);
    expectCovered(true);
    EXPECT_LT(backdrop()->width(), 1024) << "only what a portrait window shows";

    struct Shape {
        const char* what;
        int width, height;
        bool across;
    };
    for (const Shape& shape :
         {Shape{"square", 1000, 1000, true}, Shape{"landscape", 960, 540, false},
          Shape{"narrower", 720, 1280, true}}) {
        SCOPED_TRACE(shape.what);
        eng::Screen::setSize(shape.width, shape.height);
        step();
        expectCovered(shape.across);
        const std::shared_ptr<eng::Texture> made = backdrop();
        step(2);
        EXPECT_EQ(backdrop(), made) << "made again once, not every frame";

        control().Home();
        step();
        play(3, 81);
        expectCovered(shape.across);
    }
}

TEST_F(PlayOptionsTest, ThePanelsOpenAndCloseAndTheBackKeyClosesTheRestartQuestion) {
    open();
    play(2);
    MainMenuControl& c = control();
    tap("OptionsBar/OptionsButton");
    EXPECT_TRUE(on(c.gameOptionsPanel));
    tap("OptionsBar/OptionsButton");
    EXPECT_FALSE(on(c.gameOptionsPanel));
    tap("OptionsBar/FiltersButton");
    tap("OptionsBar/FiltersButton");
    EXPECT_FALSE(on(c.playOptionsPanel));

    tap("OptionsBar/OptionsButton");
    tap("gameOptionsPanel/RestartButton");
    EXPECT_TRUE(on(c.restartPanel));
    EXPECT_FALSE(on(c.gameOptionsPanel));
    input.backKey();
    step();
    EXPECT_FALSE(on(c.restartPanel));
    EXPECT_FALSE(on(c.saveProgressPanel));
    EXPECT_TRUE(c.gameMenu->activeInHierarchy());

    c.OpenRestartPanel();
    tap("restartPanel/Card/CancelButton");
    EXPECT_FALSE(on(c.restartPanel));
    c.OpenRestartPanel();
    tap("restartPanel/Card/RestartButton");
    EXPECT_FALSE(on(c.restartPanel));
    EXPECT_FALSE(c.gameMenu->activeInHierarchy());
    EXPECT_TRUE(c.dificultPanel->activeInHierarchy());
    EXPECT_TRUE(PieceGenerator::pieces.empty());
}

TEST_F(PlayOptionsTest, TheSlidingPreviewShowsThePictureAndIsDraggedAndClosed) {
    open();
    play(5);
    MainMenuControl& c = control();
    SlidingPreviewControl& preview = *c.slidingPreview;
    tap("OptionsBar/OptionsButton");
    tap("gameOptionsPanel/SlidingPreviewButton");
    EXPECT_FALSE(on(c.gameOptionsPanel));
    stepSeconds(0.5);
    ASSERT_TRUE(preview.gameObject().activeInHierarchy());
    EXPECT_EQ(preview.getComponent<eng::Image>()->sprite, PieceGenerator::tex);
    eng::RectTransform& rect = *preview.previewRect;
    EXPECT_EQ(rect.anchoredPosition, (eng::Vec2{200, 200}));

    // Dragged by the picture, the panel takes no piece with it and keeps the grip.
    const eng::Rect r = rect.screenRect();
    const eng::Vec2 grip{r.x + 30, r.y + r.height / 2};
    input.press(grip);
    step();
    for (int i = 1; i <= 5; ++i) {
        input.move(grip + eng::Vec2{20.f * float(i), 30.f * float(i)});
        step();
    }
    input.release(grip + eng::Vec2{100, 150});
    step();
    EXPECT_EQ(rect.anchoredPosition, (eng::Vec2{400, 500}));
    EXPECT_EQ(PeiceScript::piecesInPlace, 0);

    tap(object(canvasPath + "PreviewArea/slidingPreview/CloseButton"));
    stepSeconds(0.5);
    EXPECT_FALSE(preview.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(StoredValue(keys::slidingPreviewX).getFloat(), 400);
    EXPECT_FLOAT_EQ(StoredValue(keys::slidingPreviewY).getFloat(), 500);
}
