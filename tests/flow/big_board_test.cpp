// The big boards, 324 to 1024 pieces, as a player meets them in the main scene: chosen by the
// button beside the slider (the slider itself maps as it always has), and a 1024-piece board of
// the game's own picture and of a photo played to the end through the pointer, continued after a
// restart of the game, and completed with its best time.
#include <string>

#include "catalogue/set_files.h"
#include "catalogue/square_picture.h"
#include "home_work_fixture.h"
#include "platform/render/texture.h"
#include "progress/flush_together.h"
#include "progress/stored_keys.h"
#include "scenes/quick_start.h"

namespace {

const std::string more = "MenuCanvas/dificultPanel/MorePiecesButton";

class BigBoardTest : public HomeWorkFixture {
  protected:
    void SetUp() override {
        HomeWorkFixture::SetUp();
        open();
    }
    std::string countShown() const { return control().choice.slider->pieceCountLabel->text; }
    bool chosenLook() const {
        return control().choice.morePiecesButton->sprite == control().choice.bigBoardChosenSprite;
    }
    // Loose pieces a press at their middle takes.
    int grabbable() const {
        int n = 0;
        for (const auto& p : board().pieces())
            n += !p->inPlace &&
                 eng::pointerTarget(onScreen(p->transform().position())) == &p->gameObject();
        return n;
    }
    // A new run of the game on the same store: the scene built anew, as a restart would.
    void restart() {
        flushSettings();
        openStore();
        open();
    }
};

} // namespace

TEST_F(BigBoardTest, ABoardWantsItsPictureAtThePiecesSizeUpTo4096) {
    const struct {
        std::size_t pieces;
        int side;
    } cases[] = {{9, 1024}, {256, 1024}, {324, 2304}, {576, 3072}, {1024, 4096}};
    for (const auto& c : cases)
        EXPECT_EQ(pictureSideFor(c.pieces), c.side) << c.pieces;
    eng::Texture photo(4500, 4200, {0.2f, 0.3f, 0.4f, 1});
    EXPECT_EQ(squarePicture(photo, 4096)->width(), 4096);
    EXPECT_EQ(squarePicture(photo)->width(), 1024);
    EXPECT_EQ(squarePicture(eng::Texture(300, 200), 4096)->width(), 1024)
        << "never below the set's";
}

TEST_F(BigBoardTest, TheButtonBesideTheSliderStepsThroughTheBigBoardsAndTheSliderStillMaps) {
    control().call("CheckIfCanContinue", 2);
    step();
    for (int expected : {324, 400, 576, 784, 1024, 324}) {
        tap(more);
        EXPECT_EQ(control().choices.pieces, expected);
        EXPECT_EQ(countShown(), std::to_string(expected));
        EXPECT_TRUE(chosenLook());
        EXPECT_FALSE(shown("MenuCanvas/dificultPanel/PuzzleMask"));
    }
    control().choice.slider->SetSliderValue(255);
    EXPECT_EQ(control().choices.pieces, 256);
    EXPECT_EQ(countShown(), "256");
    EXPECT_FALSE(chosenLook());
    EXPECT_TRUE(shown("MenuCanvas/dificultPanel/PuzzleMask"));

    control().call("SetBigBoard", 576);
    EXPECT_EQ(control().choices.pieces, 576);
    control().call("SetBigBoard", 500);
    EXPECT_EQ(control().choices.pieces, 576) << "not a big board's count";
    tap("MenuCanvas/dificultPanel/StartButton");
    EXPECT_EQ(board().pieceCount(), 576);
    EXPECT_EQ(board().side(), 24);
}

TEST_F(BigBoardTest, A1024BoardOfTheGamesPictureIsContinuedAfterARestartAndCompleted) {
    control().call("CheckIfCanContinue", 2);
    step();
    control().call("SetBigBoard", 1024);
    tap("MenuCanvas/dificultPanel/StartButton");
    ASSERT_EQ(board().pieceCount(), 1024);
    EXPECT_EQ(board().pictureShown()->texture->width(), 2048) << "the picture's big variant";
    EXPECT_EQ(grabbable(), 1024) << "every piece on screen, under no button";
    solve(600);
    stepSeconds(3);
    leaveSaving();
    EXPECT_EQ(StoredValue(keys::savedData, 2).getString(), "424/1024");
    const int clock = StoredValue(keys::savedTime, 2).getInt();

    restart();
    control().call("CheckIfCanContinue", 2);
    step();
    tap("MenuCanvas/continuePuzzleMenu/Card/ContinueButton");
    step(3);
    ASSERT_EQ(board().pieceCount(), 1024);
    EXPECT_EQ(board().piecesPlaced(), 424);
    EXPECT_GE(control().play.clockSeconds(), clock);
    EXPECT_EQ(grabbable(), 600);
    solve();
    stepSeconds(2.5);
    EXPECT_TRUE(shown("MenuCanvas/puzzleDoneMenu"));
    EXPECT_EQ(StoredValue(keys::bestTime, 2).getInt(), control().play.clockSeconds());
    EXPECT_GE(StoredValue(keys::bestTime, 2).getInt(), clock);
    EXPECT_FALSE(StoredValue(keys::lastDificult, 2).exists());
}

// A photo of the player's own, opened as `--board FILE --pieces 1024` opens it: its snaps are
// saved as they come, so a restart without leaving continues it.
TEST_F(BigBoardTest, A1024BoardOfAPhotoIsContinuedAfterARestartAndCompleted) {
    eng::Texture photo(1600, 1200);
    for (int y = 0; y < 1200; ++y)
        for (int x = 0; x < 1600; ++x)
            photo.setPixel(x, y, {float(x % 97) / 97, float(y % 89) / 89, float(x + y) / 2800, 1});
    const auto file = folder / "photo.png";
    ASSERT_TRUE(eng::savePng(photo, file));

    ASSERT_TRUE(quickStartBoard(engine, {file.string(), 1024, false, false, false}));
    step(3);
    ASSERT_EQ(board().pieceCount(), 1024);
    EXPECT_EQ(board().pictureShown()->texture->width(), 1200) << "all the photo has";
    solve(1000);

    flushSettings();
    openStore();
    ASSERT_TRUE(quickStartBoard(engine, {file.string(), std::nullopt, false, false, false}));
    step(3);
    ASSERT_EQ(board().pieceCount(), 1024);
    EXPECT_EQ(board().pictureShown()->texture->width(), 1200) << "sized for the saved board";
    EXPECT_EQ(board().piecesPlaced(), 24);
    solve();
    stepSeconds(2.5);
    EXPECT_TRUE(shown("MenuCanvas/puzzleDoneMenu"));
    EXPECT_TRUE(StoredValue(keys::bestTime, quickStartPlace).exists());
}
