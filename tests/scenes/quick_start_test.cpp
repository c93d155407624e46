// Opening straight onto a board of a picture file, inside the main scene.
#include <gtest/gtest.h>

#include "board/draggable_piece.h"
#include "board/jigsaw/jigsaw_board.h"
#include "board/square/square_board.h"
#include "catalogue/set_files.h"
#include "flow/main_menu_control.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/files/settings_store.h"
#include "platform/render/renderers.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/scene/engine.h"
#include "platform/temp_folder.h"
#include "platform/ui/pointer_input.h"
#include "progress/saved_record.h"
#include "progress/stored_keys.h"
#include "scenes/home_work/home_work.h"
#include "scenes/quick_start.h"

namespace {

class QuickStartTest : public ::testing::Test {
  protected:
    eng::Engine engine;
    eng::PointerInput input;
    TempFolder folder;

    void SetUp() override {
        eng::Screen::setSize(540, 960);
        eng::setAudioBackend(std::make_unique<eng::NullAudio>());
        engine.setSettings(eng::SettingsStore::open(folder / "settings.db"));
        input.install(engine);
    }
    void TearDown() override { eng::setAudioBackend(nullptr); }

    // A wide photo: a red left third, a green centre square, a blue right third.
    std::string widePhoto() {
        eng::Texture photo(300, 100, {0, 0, 0, 1});
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 300; ++x)
                photo.setPixel(x, y,
                               x < 100   ? eng::Color{1, 0, 0, 1}
                               : x < 200 ? eng::Color{0, 1, 0, 1}
                                         : eng::Color{0, 0, 1, 1});
        const auto file = folder / "wide.png";
        EXPECT_TRUE(eng::savePng(photo, file));
        return file.string();
    }

    MainMenuControl& control() const { return controllerOf(engine.activeScene()); }
    JigsawBoard& jigsaw() const { return *control().play.jigsawBoard; }
    SquareBoard& square() const { return *control().play.squareBoard; }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.step(1.0 / 60);
    }
    // Lays the piece just off its place, upright but for `angle`, and taps it: the tap turns it
    // upright (if it was not) and puts it on its place.
    void placeByTap(DraggablePiece& p, float angle = 0) {
        p.transform().setPosition({p.home.xy() + eng::Vec2{0.1f, 0}, -1});
        p.transform().setLocalEulerAngles({0, 0, angle});
        p.turn = int(angle / 90);
        const eng::Camera& camera = jigsaw().camera();
        const eng::Vec2 at = camera.worldToScreenPoint(p.transform().position()).xy();
        input.press(at);
        step();
        input.release(at);
        step();
    }
};

TEST_F(QuickStartTest, PlaysTheFileInAPlaceOfItsOwnCroppedToItsCentreSquare) {
    ASSERT_TRUE(quickStartBoard(engine, {widePhoto(), 16, true, true}));
    step(2);
    EXPECT_EQ(engine.activeScene().name(), "HomeWork");
    EXPECT_EQ(control().picked.index, quickStartPlace);
    ASSERT_EQ(jigsaw().pieces().size(), 16u);
    ASSERT_NE(control().play.session(), nullptr);
    EXPECT_TRUE(control().play.session()->setup().rotate);
    EXPECT_EQ(control().play.session()->setup().style, PieceStyle::Round);
    for (const auto& p : jigsaw().pieces())
        EXPECT_EQ(p->gameObject().name.find_first_of("IRU"), std::string::npos);
    const eng::Texture& used = *jigsaw().pictureShown()->texture;
    EXPECT_EQ(used.width(), 1024);
    EXPECT_EQ(used.height(), 1024);
    for (int x : {10, 512, 1013}) {
        const eng::Color c = used.pixel(x, 512);
        EXPECT_GT(c.g, 0.9f) << "only the centre square is kept, at " << x;
        EXPECT_LT(c.r + c.b, 0.1f);
    }
}

TEST_F(QuickStartTest, ItsSnapsAreSavedAndAQuickStartWithoutACountContinuesThem) {
    ASSERT_TRUE(quickStartBoard(engine, {widePhoto(), 9, false, false}));
    step(2);
    placeByTap(*jigsaw().pieces().front());
    step(20);
    ASSERT_EQ(jigsaw().piecesPlaced(), 1);
    EXPECT_EQ(StoredValue(keys::savedData, quickStartPlace).getString(), "1/9");

    ASSERT_TRUE(quickStartBoard(engine, {widePhoto(), std::nullopt, false, false}));
    step(2);
    EXPECT_EQ(jigsaw().pieces().size(), 9u);
    EXPECT_EQ(jigsaw().piecesPlaced(), 1);

    // Left, it asks as every puzzle does, and its puzzle stays until the player discards it.
    control().BackButton();
    step();
    EXPECT_TRUE(control().play.saveProgressPanel->activeSelf());
    EXPECT_TRUE(StoredValue(keys::lastDificult, quickStartPlace).exists());
    control().play.DontSaveProgress();
    step();
    EXPECT_TRUE(control().screens.imgSelection->activeInHierarchy());
    EXPECT_FALSE(StoredValue(keys::lastDificult, quickStartPlace).exists());
}

TEST_F(QuickStartTest, RefusesAnUnknownCountOrAMissingPictureAndKeepsTheScene) {
    engine.openScene("Before", [](eng::Scene& s) { s.create("x"); });
    eng::LogCapture log;
    EXPECT_FALSE(quickStartBoard(engine, {widePhoto(), 36, false, false}));
    EXPECT_TRUE(log.contains("--pieces must be 9, 16, 25, 49, 81, 121, 144, 196, 256, 324, 400, "
                             "576, 784 or 1024, not 36"));
    EXPECT_FALSE(quickStartBoard(engine, {(folder / "none.png").string(), 9, false, false}));
    EXPECT_TRUE(log.contains("Cannot open the picture"));
    EXPECT_EQ(engine.activeScene().name(), "Before");
}

// The square board plays the file in the same place, beside a jigsaw save of that place that it
// never touches; leaving drops only its own puzzle.
TEST_F(QuickStartTest, TheSquareBoardSavesApartAndIsContinuedFromItsOwnRecord) {
    const std::string classic = "RRUA*(-1.0, -1.0, 0.0)*0/";
    StoredValue(keys::lastDificult, quickStartPlace).setString(classic);
    StoredValue(keys::savedData, quickStartPlace).setString("0/1");
    StoredValue(keys::savedTime, quickStartPlace).setInt(9);

    ASSERT_TRUE(quickStartBoard(engine, {widePhoto(), 16, true, false, true}));
    step(2);
    ASSERT_EQ(square().pieces().size(), 16u);
    EXPECT_TRUE(jigsaw().pieces().empty());
    EXPECT_TRUE(control().play.session()->setup().rotate);
    EXPECT_TRUE(control().screens.gameMenu->activeInHierarchy());
    EXPECT_TRUE(square().controls[1]->activeInHierarchy());
    EXPECT_FALSE(square().otherControls[1]->activeInHierarchy());
    placeByTap(*square().pieces().front(), 270);
    ASSERT_EQ(square().piecesPlaced(), 1);
    step(68);
    control().play.SaveProgress();
    step();
    EXPECT_TRUE(control().screens.imgSelection->activeInHierarchy());
    EXPECT_EQ(
        readPieceList(StoredValue(keys::lastDificultQuad, quickStartPlace).getString()).size(),
        16u);
    // The time played, to the nearest second: 1.2 s after 72 frames.
    EXPECT_EQ(StoredValue(keys::savedTimeQuad, quickStartPlace).getInt(), 1);

    // No count: the square puzzle comes back, with its placed piece and its clock.
    ASSERT_TRUE(quickStartBoard(engine, {widePhoto(), std::nullopt, false, false, true}));
    step(2);
    ASSERT_EQ(square().pieces().size(), 16u);
    EXPECT_EQ(square().piecesPlaced(), 1);
    EXPECT_TRUE(square().pieces().front()->inPlace);
    EXPECT_EQ(control().play.timerGameDisplay->text, "00:00:01") << "the saved seconds";

    // Discarded, only the square puzzle is dropped.
    control().BackButton();
    step();
    EXPECT_TRUE(control().play.saveProgressPanel->activeInHierarchy()) << "the quick start asks";
    control().play.DontSaveProgress();
    step();
    EXPECT_TRUE(control().screens.imgSelection->activeInHierarchy());
    EXPECT_FALSE(StoredValue(keys::lastDificultQuad, quickStartPlace).exists());
    EXPECT_EQ(StoredValue(keys::lastDificult, quickStartPlace).getString(), classic);
    EXPECT_EQ(StoredValue(keys::savedData, quickStartPlace).getString(), "0/1");
    EXPECT_EQ(StoredValue(keys::savedTime, quickStartPlace).getInt(), 9);

    // A jigsaw board afterwards has the play screen to itself.
    ASSERT_TRUE(quickStartBoard(engine, {widePhoto(), 9, false, false}));
    step(2);
    EXPECT_EQ(jigsaw().pieces().size(), 9u);
    EXPECT_TRUE(square().pieces().empty());
    EXPECT_FALSE(square().gameObject().activeInHierarchy());
    EXPECT_TRUE(square().otherControls[1]->activeInHierarchy());
}

// A store of an earlier game may hold a puzzle at 40 from a quick start: it cannot be told from
// the own photo's, and stays the own photo's. The quick start has a place of its own.
TEST_F(QuickStartTest, TheQuickStartAndTheOwnPhotoKeepTheirOwnPuzzles) {
    const std::string ownPuzzle = "RRUA*(-1.0, -1.0, 0.0)*0/";
    StoredValue(keys::lastDificult, ownPicturePlace).setString(ownPuzzle);
    StoredValue(keys::savedData, ownPicturePlace).setString("0/1");

    ASSERT_TRUE(quickStartBoard(engine, {widePhoto(), std::nullopt, false, false}));
    step(2);
    EXPECT_EQ(jigsaw().pieces().size(), 49u) << "a new puzzle, not the own photo's";
    placeByTap(*jigsaw().pieces().front());
    step(20);
    EXPECT_EQ(StoredValue(keys::savedData, quickStartPlace).getString(), "1/49");
    control().BackButton();
    step();
    ASSERT_TRUE(control().play.saveProgressPanel->activeSelf());
    control().play.DontSaveProgress();
    step();
    EXPECT_FALSE(StoredValue(keys::lastDificult, quickStartPlace).exists());
    EXPECT_EQ(StoredValue(keys::lastDificult, ownPicturePlace).getString(), ownPuzzle);
    EXPECT_EQ(StoredValue(keys::savedData, ownPicturePlace).getString(), "0/1");
}

// The "Your photo" tile shows its own place: a square board finished from a quick start leaves
// it as it was, with no check mark, no time and no picture it does not hold.
TEST_F(QuickStartTest, AFinishedQuickStartLeavesTheOwnPhotosTileAsItWas) {
    ASSERT_TRUE(quickStartBoard(engine, {widePhoto(), 9, false, false, true}));
    step(2);
    square().FinishPuzzle();
    for (int i = 0; i < 5 * 60 && !control().completion.puzzleDoneMenu->activeSelf(); ++i)
        step();
    ASSERT_TRUE(control().completion.puzzleDoneMenu->activeSelf());
    EXPECT_TRUE(StoredValue(keys::bestTimeQuad, quickStartPlace).exists());
    control().completion.ClosePuzzleDoneMenu();
    step();
    const std::string tile = "MenuCanvas/imgSelection/Viewport/contentPuzzle/40/1/";
    EXPECT_FALSE(engine.activeScene().find(tile + "checkMark")->activeSelf());
    EXPECT_FALSE(engine.activeScene().find(tile + "badge")->activeSelf());
    EXPECT_FALSE(engine.activeScene()
                     .find("MainMenuControl/40")
                     ->getComponent<eng::SpriteRenderer>()
                     ->sprite);
}

} // namespace
