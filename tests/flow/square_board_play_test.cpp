// The square board played in the main scene: the chosen backdrop under it, its size for the
// screen's shape, its filter buttons, its completion and the records it keeps apart from the
// jigsaw board's, and leaving it while Solve flies its pieces home.
#include <string>

#include "board/square/square_board.h"
#include "home_work_fixture.h"
#include "platform/render/texture.h"
#include "progress/stored_keys.h"

namespace {

class SquareBoardPlayTest : public HomeWorkFixture {
  protected:
    static constexpr int picture = 2;

    SquareBoard& square() const { return *control().play.squareBoard; }

    void playSquare(int pieces) {
        control().picked.index = picture;
        control().choices.pieces = pieces;
        control().call("PlaySquareBoard", false);
        ASSERT_EQ(square().pieces().size(), size_t(pieces));
    }

    // Solve flies every piece home; this returns when the last one is placed.
    void solveAndWaitForTheLastPiece() {
        tap(std::string(gameCanvas) + "squareControls/FinishButton");
        for (int frames = 0; frames < 600 && !square().complete(); ++frames)
            step();
        ASSERT_TRUE(square().complete());
    }

    bool menuShown() const { return shown("MenuCanvas/puzzleDoneMenu"); }
};

// The chosen backdrop covers the square board's view behind its ground, which lets it show.
TEST_F(SquareBoardPlayTest, TheChosenBackdropShowsUnderTheBoard) {
    open();
    playSquare(16);
    const eng::SpriteRenderer& backdrop = *control().backdrop.bgTextureRend;
    ASSERT_NE(backdrop.sprite, nullptr);
    EXPECT_TRUE(backdrop.enabled);
    const eng::Bounds shown = backdrop.bounds();
    const float halfHeight = 12, halfWidth = 12 * 540.f / 960;
    EXPECT_LE(shown.min().x, -halfWidth);
    EXPECT_GE(shown.max().x, halfWidth);
    EXPECT_LE(shown.min().y, -halfHeight);
    EXPECT_GE(shown.max().y, halfHeight);
    const eng::SpriteRenderer& ground = *square().bgRend;
    EXPECT_GT(backdrop.transform().position().z, ground.transform().position().z) << "behind";
    EXPECT_LT(ground.sprite->texture->pixel(0, 0).a, 0.5f) << "the ground lets it show";
}

// At start-up the square board's picture takes the size for the screen's shape, and the board's
// cells tile the picture as it is shown.
TEST_F(SquareBoardPlayTest, ThePictureIsSizedForTheScreensShapeAndTheCellsTileIt) {
    const struct {
        int width, height;
        float scale;
    } cases[] = {
        {540, 960, 1.28f},  {600, 1000, 1.28f}, {750, 1000, 1.7f},
        {500, 1000, 1.15f}, {470, 1000, 1.13f}, {660, 1000, 1}, // keeps its scale
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        TearDown();
        SetUp();
        eng::Screen::setSize(c.width, c.height);
        open();
        EXPECT_EQ(square().preview->localScale(), eng::Vec3::one() * c.scale);
        playSquare(16);
        const float cell = 10.24f * c.scale / 4;
        const DraggablePiece& first = *square().pieces().front();
        EXPECT_NEAR(first.home.x, -2 * cell + cell / 2, 1e-3f);
        EXPECT_NEAR(first.home.y, -2 * cell + cell / 2, 1e-3f);
        const eng::Bounds drawn = first.getComponent<eng::SpriteRenderer>()->bounds();
        EXPECT_NEAR(drawn.size().x, cell, 1e-3f);
    }
}

TEST_F(SquareBoardPlayTest, TheFilterButtonsMarkTheFilterChosen) {
    open();
    playSquare(16);
    const std::string bar = std::string(gameCanvas) + "squareControls/";
    // The buttons that do not look as Solve does, which no filter marks.
    auto marked = [&] {
        const auto& plain = object(bar + "FinishButton").getComponent<eng::Image>()->sprite;
        std::string which;
        for (const char* button : {"EdgesButton", "CornersButton", "AllButton"})
            if (object(bar + button).getComponent<eng::Image>()->sprite != plain) which += button;
        return which;
    };
    EXPECT_EQ(marked(), "AllButton") << "a new board shows all pieces";
    tap(bar + "EdgesButton");
    EXPECT_EQ(marked(), "EdgesButton");
    tap(bar + "CornersButton");
    EXPECT_EQ(marked(), "CornersButton");
    tap(bar + "AllButton");
    EXPECT_EQ(marked(), "AllButton");
    tap(bar + "CornersButton");
    playSquare(9);
    EXPECT_EQ(marked(), "AllButton");
}

// The effect comes a second after the last piece and shows for a second before the menu.
TEST_F(SquareBoardPlayTest, TheCompletionEffectShowsBeforeTheMenu) {
    open();
    playSquare(9);
    solveAndWaitForTheLastPiece();
    const eng::Handle<eng::SceneObject>& effect = control().completion.puzzleDoneEffect;
    stepSeconds(1.05);
    EXPECT_TRUE(shown(effect));
    EXPECT_FALSE(menuShown());
    stepSeconds(0.8);
    EXPECT_TRUE(shown(effect));
    EXPECT_FALSE(menuShown());
    stepSeconds(0.2);
    EXPECT_TRUE(menuShown());
}

// A square puzzle's best time and check mark are its own: the jigsaw board's of the same
// picture, which the gallery shows, stay as they were.
TEST_F(SquareBoardPlayTest, ItsBestTimeAndCheckMarkAreItsOwn) {
    StoredValue(keys::bestTime, picture).setInt(50);
    open();
    playSquare(9);
    solveAndWaitForTheLastPiece();
    stepSeconds(2.1);
    ASSERT_TRUE(menuShown());
    EXPECT_EQ(StoredValue(keys::checkCheckMarkQuad, picture).getInt(), 1);
    EXPECT_EQ(StoredValue(keys::bestTimeQuad, picture).getInt(),
              control().play.session()->wholeSeconds());
    EXPECT_EQ(StoredValue(keys::bestTime, picture).getInt(), 50);
    EXPECT_FALSE(StoredValue(keys::checkCheckMark, picture).exists());
    tap("MenuCanvas/puzzleDoneMenu/Card/CloseMenuButton");
    EXPECT_FALSE(object(tilePath(picture) + "/checkMark").activeSelf());
    EXPECT_EQ(object(tilePath(picture) + "/badge/Time").getComponent<eng::Text>()->text,
              "00:00:50");
}

// Left while Solve flies its pieces home, by either answer of the save question, the board ends
// as it stood: nothing completes, then or later, and a kept puzzle comes back unfinished.
TEST_F(SquareBoardPlayTest, LeavingDuringSolveNeverCompletesThePuzzle) {
    const std::string game = gameCanvas;
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "kept" : "discarded");
        open();
        playSquare(16);
        tap(game + "squareControls/FinishButton");
        stepSeconds(1.2);
        ASSERT_FALSE(square().complete());
        tap(game + "TopBar/backButton");
        tap(game + "saveProgressPanel/Card/" + (keep ? "SaveButton" : "DontSaveButton"));
        if (shown(game + "discardQuestion")) tap(game + "discardQuestion/Card/DiscardButton");
        EXPECT_TRUE(shown(control().screens.imgSelection));
        stepSeconds(4);
        EXPECT_FALSE(menuShown());
        EXPECT_FALSE(StoredValue(keys::bestTimeQuad, picture).exists());
        EXPECT_EQ(StoredValue(keys::lastDificultQuad, picture).exists(), keep);
        if (keep) {
            control().call("PlaySquareBoard", true);
            EXPECT_LT(square().piecesPlaced(), 16);
            stepSeconds(3);
            EXPECT_FALSE(menuShown());
            leaveWithoutSaving();
        }
    }
}

} // namespace
