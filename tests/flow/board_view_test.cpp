// The view over the table as the player moves it in the main scene: the wheel zooms about the
// pointer between the whole table and three pieces across, a drag on the empty table pans within
// the table, two fingers pinch, the keys and the two buttons, a piece dragged to the screen's edge
// scrolls the view and stays under the pointer, a drop still snaps at any zoom, Spread from the
// options, and the view kept with the saved puzzle.
#include <cmath>
#include <string>

#include "board/board_view.h"
#include "home_work_fixture.h"
#include "platform/ui/input.h"
#include "progress/stored_keys.h"

namespace {

const std::string canvasPath = "gameMenu/GameCanvas/";
constexpr eng::Vec2 middle{270, 480};

class BoardViewTest : public HomeWorkFixture {
  protected:
    void SetUp() override {
        HomeWorkFixture::SetUp();
        open();
    }

    eng::SettingsStore& store() { return engine.settings(); }
    BoardView& view() const { return *control().play.boardView; }
    eng::Camera& camera() const { return board().camera(); }

    void play(int picture, int pieces) {
        control().call("CheckIfCanContinue", picture);
        step();
        control().choice.slider->SetSliderValue(pieces);
        tap("MenuCanvas/dificultPanel/StartButton");
        ASSERT_TRUE(shown(control().screens.gameMenu));
    }
    eng::Vec2 worldAt(eng::Vec2 screen) const {
        return camera().screenToWorldPoint({screen, 0}).xy();
    }
    // A point of the table with no piece on it, on screen.
    eng::Vec2 emptyTable() const {
        for (float y = 300; y < 700; y += 10)
            for (float x = 40; x < 500; x += 10)
                if (eng::SceneObject* o = eng::pointerTarget({x, y}); o && o->name == "Table")
                    return {x, y};
        throw std::runtime_error("no empty table on screen");
    }
};

} // namespace

TEST_F(BoardViewTest, TheWheelZoomsAboutThePointerBetweenTheWholeTableAndThreePiecesAcross) {
    play(2, 81);
    const float whole = view().wholeTableHalfHeight();
    EXPECT_FLOAT_EQ(camera().orthographicSize, whole) << "a new puzzle starts with all of it";
    const eng::Vec2 pointer{400, 300};
    const eng::Vec2 under = worldAt(pointer);
    input.wheel(pointer, 2);
    step();
    EXPECT_LT(camera().orthographicSize, whole);
    EXPECT_EQ(worldAt(pointer), under) << "the point under the pointer stays under it";

    input.wheel(pointer, 100);
    step();
    // Three pieces of 1.1 units across a screen of 540 x 960.
    EXPECT_NEAR(camera().orthographicSize, 1.5f * board().scale() / 0.5625f, 1e-4f);
    input.wheel(pointer, -100);
    step();
    EXPECT_FLOAT_EQ(camera().orthographicSize, whole);
    EXPECT_EQ(camera().transform().position().xy(), (eng::Vec2{0, 0}));
}

TEST_F(BoardViewTest, ADragOnTheEmptyTablePansWithinTheTableAndThePiecesStayInTheWorld) {
    play(2, 49);
    const eng::Vec3 piece0 = board().pieces()[0]->transform().position();
    input.wheel(middle, 6);
    step();
    const float half = camera().orthographicSize;
    const eng::Vec2 from = emptyTable();
    const eng::Vec2 grabbed = worldAt(from);
    input.press(from);
    step();
    for (int i = 1; i <= 5; ++i) {
        input.move(from + eng::Vec2{-12.f * float(i), 0});
        step();
    }
    EXPECT_EQ(worldAt(from + eng::Vec2{-60, 0}), grabbed) << "the table moves with the pointer";
    EXPECT_EQ(board().pieces()[0]->transform().position(), piece0);
    // Far past the table's side the view stops at it.
    for (int i = 0; i < 30; ++i) {
        input.move(from + eng::Vec2{-60.f - 200.f * float(i % 2), 0});
        step();
    }
    input.release(from + eng::Vec2{-60, 0});
    step();
    const BoardTable table = board().table();
    EXPECT_LE(camera().transform().position().x + half * camera().aspect(), table.half.x + 1e-3f);
    EXPECT_FLOAT_EQ(camera().orthographicSize, half);
}

// Zoomed in and panned, a drag still takes the piece under the pointer home, and a hint still
// lands on its place.
TEST_F(BoardViewTest, DropsAndHintsEndOnTheirPlacesAtAnyZoom) {
    play(2, 9);
    input.wheel(middle, 3);
    step();
    ASSERT_LT(camera().orthographicSize, view().wholeTableHalfHeight());
    // Each loose piece but one brought into view, then dragged home with the pointer.
    for (size_t i = 0; i + 1 < board().pieces().size(); ++i) {
        DraggablePiece& piece = *board().pieces()[i];
        piece.transform().setPosition({worldAt({270, 300}), -2});
        ASSERT_EQ(dropHome(piece), &piece);
        stepSeconds(0.5);
    }
    ASSERT_EQ(board().piecesPlaced(), 8);
    tap(canvasPath + "TopBar/hintButton");
    stepSeconds(3);
    EXPECT_TRUE(board().complete());
}

TEST_F(BoardViewTest, TheKeysAndTheButtonsZoomAndShowTheWholeTable) {
    play(2, 81);
    const float whole = view().wholeTableHalfHeight();
    tap(canvasPath + "TopBar/ZoomInButton");
    const float nearer = camera().orthographicSize;
    EXPECT_LT(nearer, whole);
    input.key({eng::Key::Plus});
    step();
    EXPECT_LT(camera().orthographicSize, nearer);
    input.key({eng::Key::Minus});
    step();
    EXPECT_NEAR(camera().orthographicSize, nearer, 1e-4f);
    input.key({eng::Key::Digit0});
    step();
    EXPECT_FLOAT_EQ(camera().orthographicSize, whole);
    input.key({eng::Key::Plus});
    step();
    tap(canvasPath + "TopBar/FitViewButton");
    EXPECT_FLOAT_EQ(camera().orthographicSize, whole);
}

TEST_F(BoardViewTest, TwoFingersPinchAboutTheirMiddle) {
    play(2, 81);
    const float whole = camera().orthographicSize;
    input.touchDown(1, {200, 480});
    input.touchDown(2, {340, 480});
    step();
    const eng::Vec2 under = worldAt(middle);
    input.touchMove(1, {130, 480});
    input.touchMove(2, {410, 480});
    step();
    EXPECT_NEAR(camera().orthographicSize, whole / 2, 1e-3f);
    EXPECT_EQ(worldAt(middle), under);
    input.touchUp(1);
    input.touchUp(2);
    step();
    EXPECT_TRUE(eng::Input::touches().empty());
}

// Dragged into the band by the screen's right edge, the piece scrolls the view that way frame
// after frame while the pointer rests, and stays under the pointer.
TEST_F(BoardViewTest, APieceDraggedToTheEdgeScrollsTheViewAndGoesAlong) {
    play(2, 81);
    input.wheel(middle, 8);
    step();
    DraggablePiece* piece = board().pieces()[0].get();
    const eng::Vec2 at{300, 480};
    piece->transform().setPosition({worldAt(at), -2});
    const eng::Vec2 grip = piece->transform().position().xy() - worldAt(at);
    input.press(at);
    step();
    const eng::Vec2 edge{535, at.y};
    input.move(edge);
    step();
    const float before = camera().transform().position().x;
    step(10);
    EXPECT_GT(camera().transform().position().x, before);
    EXPECT_EQ(piece->transform().position().xy(), worldAt(edge) + grip);
    input.release(edge);
    step();
}

TEST_F(BoardViewTest, SpreadFromTheOptionsOrTheKeyLaysThePiecesOutAndShowsTheWholeTable) {
    play(2, 25);
    for (const auto& p : board().pieces())
        p->transform().setPosition({0, 0, -1});
    input.wheel(middle, 4);
    step();
    tap(canvasPath + "OptionsBar/OptionsButton");
    tap(canvasPath + "gameOptionsPanel/SpreadButton");
    EXPECT_FALSE(shown(canvasPath + "gameOptionsPanel"));
    EXPECT_FLOAT_EQ(camera().orthographicSize, view().wholeTableHalfHeight());
    int onTheSpot = 0;
    for (const auto& p : board().pieces())
        onTheSpot += p->transform().position().xy() == eng::Vec2{0, 0};
    EXPECT_EQ(onTheSpot, 0);
    EXPECT_NE(store().getString("lastDificult2").find("*"), std::string::npos)
        << "the record follows";

    for (const auto& p : board().pieces())
        p->transform().setPosition({0, 0, -1});
    input.key({eng::Key::S});
    step();
    for (const auto& p : board().pieces())
        EXPECT_FALSE(p->transform().position().xy() == (eng::Vec2{0, 0}));
}

TEST_F(BoardViewTest, TheViewIsKeptWithTheSavedPuzzleAndANewPuzzleStartsWithTheWholeTable) {
    play(2, 49);
    input.wheel({120, 300}, 4);
    step();
    const float half = camera().orthographicSize;
    const eng::Vec2 centre = camera().transform().position().xy();
    leaveSaving();
    EXPECT_FALSE(store().getString("savedView2").empty());

    control().call("CheckIfCanContinue", 2);
    step();
    tap("MenuCanvas/continuePuzzleMenu/Card/ContinueButton");
    EXPECT_NEAR(camera().orthographicSize, half, 1e-3f);
    EXPECT_EQ(camera().transform().position().xy(), centre);

    leaveWithoutSaving();
    EXPECT_FALSE(store().hasKey("savedView2"));
    play(2, 49);
    EXPECT_FLOAT_EQ(camera().orthographicSize, view().wholeTableHalfHeight());
    EXPECT_EQ(camera().transform().position().xy(), (eng::Vec2{0, 0}));
}
