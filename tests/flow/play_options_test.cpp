// The play screen's options as the player uses them: the hint button, the filters and the
// picture preview with their ticks and lights, the backdrops, the option panels, the restart
// question and the sliding preview, driven through presses in the main scene.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/square/square_board.h"
#include "flow/sliding_preview_control.h"
#include "home_work_fixture.h"
#include "progress/stored_keys.h"

namespace {

// Prefix for objects on the play canvas. Paths on the menu canvas, such as the start button in
// play(), don't take it.
const std::string canvasPath = "gameMenu/GameCanvas/";

class PlayOptionsTest : public HomeWorkFixture {
  protected:
    using HomeWorkFixture::tap;
    // Hides the fixture's tap for a single path, so a plain tap here always means the play canvas.
    // A press elsewhere must name HomeWorkFixture::tap, and so must this body, which would
    // otherwise call itself without end.
    void tap(const std::string& path) { HomeWorkFixture::tap(canvasPath + path); }

    // Picks a picture in the gallery and starts it at the chosen count.
    void play(int picture, int pieces = 9) {
        // The picture is picked by calling the controller, not by a press in the gallery; from the
        // slider on, the start goes the player's way.
        control().call("CheckIfCanContinue", picture);
        step();
        control().choice.slider->SetSliderValue(pieces);
        // Catches a count the slider didn't take as given. A fatal check in this helper ends only
        // the helper, so the calling test runs on after the failure.
        ASSERT_EQ(control().choices.pieces, pieces);
        HomeWorkFixture::tap("MenuCanvas/dificultPanel/StartButton");
        ASSERT_TRUE(shown(control().screens.gameMenu));
    }

    // Works on any board whose pieces() can be indexed, so the jigsaw and the square board share
    // it. The result holds positions in pieces(), not names, and the filter test relies on these
    // running line by line over the grid: in a 5 by 5 board the corners are 0, 4, 20 and 24.
    template <class B> static std::set<size_t> shownPieces(const B& board) {
        std::set<size_t> out;
        for (size_t i = 0; i < board.pieces().size(); ++i)
            if (board.pieces()[i]->gameObject().activeSelf()) out.insert(i);
        return out;
    }
    std::set<size_t> shownPieces() const { return shownPieces(board()); }
    // Reads the object's own switch, not its parents', so a tick counts as on even while its panel
    // is closed. An empty handle counts as off, which means that a check for off also passes when
    // the object isn't there at all.
    static bool on(const eng::Handle<eng::SceneObject>& o) { return o && o->activeSelf(); }
    PlayOptions& options() const { return control().options; }
    PlayBackdrop& backdrop() const { return control().backdrop; }
    // Gives an empty name when the renderer has no sprite, so a comparison fails with a readable
    // message instead of a null access.
    std::string backdropShown() const {
        const auto& sprite = backdrop().bgTextureRend->sprite;
        return sprite ? sprite->name : "";
    }
};

// The sprites made here are all the same small white square; the name is the one thing that tells
// them apart.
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
    // Counted over the whole board, so one press that sent two pieces off would fail as well as
    // one that sent none.
    for (const auto& p : board().pieces())
        flying += p->flying() ? 1 : 0;
    EXPECT_EQ(flying, 1);
    // Long enough for the flight to end; the piece counts as placed, and the progress text is
    // stored, once it is home.
    stepSeconds(1.3);
    EXPECT_EQ(board().piecesPlaced(), 1);
    EXPECT_EQ(StoredValue(keys::savedData, 2).getString(), "1/9");
}

// The biggest board, twenty presses of the hint button in a row.
TEST_F(PlayOptionsTest, TwentyHintPressesPlaceTwentyPiecesOfTheBiggestBoard) {
    open();
    play(3, 256);
    ASSERT_EQ(board().pieces().size(), 256u);
    // Each press has to choose a piece that no earlier press has taken, or fewer than twenty would
    // end up placed.
    for (int i = 0; i < 20; ++i)
        tap("TopBar/hintButton");
    stepSeconds(1.5);
    EXPECT_EQ(board().piecesPlaced(), 20);
    // Counts the pieces' own flags beside the board's counter, since the two are kept apart and
    // must agree.
    int placed = 0;
    for (const auto& p : board().pieces())
        placed += p->inPlace ? 1 : 0;
    EXPECT_EQ(placed, 20);
    EXPECT_EQ(StoredValue(keys::savedData, 3).getString(), "20/256");

    tap("OptionsBar/FiltersButton");
    tap("playOptionsPanel/EdgesToggle");
    // 256 pieces lie 16 by 16, and the border of that is 4 * 16 - 4 = 60. The count holds with
    // twenty pieces already placed.
    EXPECT_EQ(shownPieces().size(), 60u);
}

TEST_F(PlayOptionsTest, TheFiltersFollowTheLastSwitchAndLightTheirLamps) {
    open();
    play(2, 25);
    tap("OptionsBar/FiltersButton");
    ASSERT_TRUE(on(options().playOptionsPanel));
    // One press and everything it must leave behind: both ticks, both lights and the indices of
    // the pieces still shown.
    struct Step {
        const char* row;
        bool edgesTick, cornersTick, edgesLight, cornersLight;
        std::set<size_t> shown;
    };
    const std::set<size_t> all{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                               13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    // The rows run in order on one board, each starting from the state the row before left, so
    // they can't be reordered or run alone. At 5 by 5 the edge filter leaves 16 pieces and the
    // corner filter 4; switching the corners on over the edges narrows the board to the corners
    // but leaves the edge tick lit.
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
        EXPECT_EQ(on(options().edgesToggle), s.edgesTick);
        EXPECT_EQ(on(options().cornerToggle), s.cornersTick);
        EXPECT_EQ(on(options().EdgledPrev), s.edgesLight);
        EXPECT_EQ(on(options().CorledPrev), s.cornersLight);
        EXPECT_EQ(shownPieces(), s.shown);
    }
}

// While a square piece flies home as a hint the edge switch does nothing; the corner switch
// has no such guard. The square board's own bar hides the filters panel, so they are named as a
// script or a message names them.
TEST_F(PlayOptionsTest, TheEdgeSwitchWaitsForASquareHintFlight) {
    open();
    // Sets the picture and the count directly and calls the square board's start, so neither the
    // gallery nor the count slider takes part.
    control().picked.index = 2;
    control().choices.pieces = 25;
    control().call("PlaySquareBoard", false);
    const SquareBoard& square = *control().play.squareBoard;
    ASSERT_EQ(square.pieces().size(), 25u);
    tap("TopBar/squareHintButton");
    // Without a flight under way the refused switch below would prove nothing.
    ASSERT_TRUE(square.hintInFlight());
    control().call("ToggleEdges");
    EXPECT_FALSE(on(options().edgesToggle));
    EXPECT_FALSE(on(options().EdgledPrev));
    EXPECT_EQ(shownPieces(square).size(), 25u);
    control().call("ToggleCorners");
    EXPECT_TRUE(on(options().cornerToggle));
    EXPECT_EQ(shownPieces(square).size(), 4u);
    // Outlasts the flight. The corner filter stays on meanwhile, so the edge switch is then tried
    // with the other tick lit.
    stepSeconds(1.5);
    ASSERT_FALSE(square.hintInFlight());
    control().call("ToggleEdges");
    EXPECT_TRUE(on(options().edgesToggle)) << "once the piece is home the switch works";
}

TEST_F(PlayOptionsTest, ANewBoardStartsWithTheFiltersOffAndThePictureOn) {
    open();
    play(2, 16);
    tap("OptionsBar/FiltersButton");
    tap("playOptionsPanel/EdgesToggle");
    tap("playOptionsPanel/CornersToggle");
    tap("playOptionsPanel/PreviewToggle");
    // Makes sure the options really were changed before the board is left; otherwise the defaults
    // found afterwards would say nothing.
    ASSERT_FALSE(options().previewRend->enabled);
    control().call("Home");
    step();
    // The filters panel was still open on leaving, so its being closed below is also the work of
    // the new start.
    play(4, 16);
    EXPECT_FALSE(on(options().edgesToggle));
    EXPECT_FALSE(on(options().cornerToggle));
    EXPECT_FALSE(on(options().EdgledPrev));
    EXPECT_FALSE(on(options().CorledPrev));
    EXPECT_TRUE(on(options().previewToggle));
    EXPECT_TRUE(on(options().ledPrev));
    EXPECT_TRUE(options().previewRend->enabled);
    EXPECT_FALSE(on(options().playOptionsPanel));
    EXPECT_EQ(shownPieces().size(), 16u);
}

TEST_F(PlayOptionsTest, ThePreviewSwitchedTwiceIsBackWhereItStarted) {
    open();
    play(2);
    struct State {
        bool tick, tickImage, light, picture;
        bool operator==(const State&) const = default;
    };
    // Reads the four signs of the preview separately, since each could fall out of step with the
    // others. The light is read through its parents too, so one under a hidden parent counts as
    // dark.
    auto state = [&] {
        return State{on(options().previewToggle),
                     options().previewToggle->getComponent<eng::Image>()->enabled(),
                     options().ledPrev->activeInHierarchy(), options().previewRend->enabled};
    };
    // The panel is opened before the first reading, so that all three readings are taken with it
    // open.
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
    // The list is replaced before the board starts, so the start already picks its backdrop from
    // these three.
    backdrop().bgTextures = {LazyPicture::of(namedSprite("a")), LazyPicture::of(namedSprite("b")),
                             LazyPicture::of(namedSprite("c"))};
    play(2);
    ASSERT_EQ(backdrop().current(), 0);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        backdrop().ChangeBgTexture();
        seen.push_back(backdrop().current());
    }
    // From 0 the presses give 1, 2, then round to 0, then 1, which is "b" and the number stored.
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
    // Two steps on from "Wood", the first of the list, lead to index 2.
    EXPECT_EQ(backdropShown(), "Linen");
    EXPECT_EQ(backdrop().bgTextureRend->sprite->texture->height(), 1024);
    control().call("Home");
    step();
    // Puts the choice on the disk before the store is opened again below; the second run has only
    // that to read.
    eng::settings().flush();

    openStore();
    open();
    play(4);
    EXPECT_EQ(backdropShown(), "Linen");
    // Beyond the five backdrops: 8 goes round to 8 - 5 = 3, "Slate". The stored number is read
    // when a board starts, so it takes leaving and a new play to show.
    StoredValue(keys::currentBgID).setInt(8);
    control().call("Home");
    step();
    play(4);
    EXPECT_EQ(backdropShown(), "Slate");
    EXPECT_EQ(backdrop().current(), 3);
}

TEST_F(PlayOptionsTest, TheBackdropFollowsTheBoardCamera) {
    open();
    struct Case {
        float camera, scale;
    };
    // The scale is the camera's half height divided by 6: 9 / 6 = 1.5 and 3 / 6 = 0.5. The depth
    // scale stays 1.
    for (const Case& k : {Case{6, 1}, Case{9, 1.5f}, Case{3, 0.5f}}) {
        backdrop().ScaleBgRend(k.camera);
        EXPECT_EQ(backdrop().bgTextureRend->transform().localScale(),
                  (eng::Vec3{k.scale, k.scale, 1}));
    }
    // A new board shows its whole table, and the backdrop covers that.
    play(2, 16);
    const float whole = control().play.boardView->wholeTableHalfHeight();
    EXPECT_GT(whole, 4);
    EXPECT_EQ(board().camera().orthographicSize, whole);
    EXPECT_EQ(backdrop().bgTextureRend->transform().localScale(),
              (eng::Vec3{whole / 6, whole / 6, 1}));
}

// The backdrop keeps only what the window can show, yet covers the board camera's whole view at
// every window shape, also after the window changes shape under a board. A window wider than the
// whole backdrop shows the board's ground beside it, as it always has.
TEST_F(PlayOptionsTest, TheBackdropCoversTheBoardsViewAtEveryWindowShapeAndAfterAResize) {
    auto backdropTexture = [this] { return backdrop().bgTextureRend->sprite->texture; };
    // An orthographic camera's size is half the height of its view, and the aspect turns that into
    // half the width. Top and bottom must be covered in every shape; the sides only where across
    // is true, and otherwise the backdrop must be in use at its full width of 1024.
    auto expectCovered = [this](bool across) {
        const eng::Camera& camera = board().camera();
        const eng::Vec3 at = camera.transform().position();
        const float halfHeight = camera.orthographicSize, halfWidth = halfHeight * camera.aspect();
        const eng::Bounds shown = backdrop().bgTextureRend->bounds();
        EXPECT_LE(shown.min().y, at.y - halfHeight);
        EXPECT_GE(shown.max().y, at.y + halfHeight);
        if (across) {
            EXPECT_LE(shown.min().x, at.x - halfWidth);
            EXPECT_GE(shown.max().x, at.x + halfWidth);
        } else {
            EXPECT_EQ(backdrop().bgTextureRend->sprite->texture->width(), 1024) << "all of it";
        }
    };
    open();
    play(2, 16);
    expectCovered(true);
    EXPECT_LT(backdropTexture()->width(), 1024) << "only what a portrait window shows";

    struct Shape {
        const char* what;
        int width, height;
        bool across;
    };
    // Each shape is set under the board the previous round left, so the resize is tried on 16
    // pieces first and on 81 after that.
    for (const Shape& shape :
         {Shape{"square", 1000, 1000, true}, Shape{"landscape", 960, 540, false},
          Shape{"narrower", 720, 1280, true}}) {
        SCOPED_TRACE(shape.what);
        eng::Screen::setSize(shape.width, shape.height);
        step();
        expectCovered(shape.across);
        // Holding the old texture keeps it alive, so a new one can't turn up at the same address
        // and pass for it.
        const std::shared_ptr<eng::Texture> made = backdropTexture();
        step(2);
        EXPECT_EQ(backdropTexture(), made) << "made again once, not every frame";

        // The same shape once more by the other way: a board started in the window as it is, not
        // resized under.
        control().call("Home");
        step();
        play(3, 81);
        expectCovered(shape.across);
    }
}

TEST_F(PlayOptionsTest, ThePanelsOpenAndCloseAndTheBackKeyClosesTheRestartQuestion) {
    open();
    play(2);
    tap("OptionsBar/OptionsButton");
    EXPECT_TRUE(on(options().gameOptionsPanel));
    // The same button closes what it opened; the filters button below does likewise.
    tap("OptionsBar/OptionsButton");
    EXPECT_FALSE(on(options().gameOptionsPanel));
    tap("OptionsBar/FiltersButton");
    tap("OptionsBar/FiltersButton");
    EXPECT_FALSE(on(options().playOptionsPanel));

    tap("OptionsBar/OptionsButton");
    tap("gameOptionsPanel/RestartButton");
    EXPECT_TRUE(on(options().restartPanel));
    EXPECT_FALSE(on(options().gameOptionsPanel));
    // The back key must answer the question only: it neither brings up the saving question nor
    // leaves the play screen.
    backKey();
    EXPECT_FALSE(on(options().restartPanel));
    EXPECT_FALSE(on(control().play.saveProgressPanel));
    EXPECT_TRUE(shown(control().screens.gameMenu));

    control().call("OpenRestartPanel");
    tap("restartPanel/Card/CancelButton");
    EXPECT_FALSE(on(options().restartPanel));
    control().call("OpenRestartPanel");
    // Confirming takes the pieces off and goes back to the choice of the count; no new board
    // starts by itself.
    tap("restartPanel/Card/RestartButton");
    EXPECT_FALSE(on(options().restartPanel));
    EXPECT_FALSE(shown(control().screens.gameMenu));
    EXPECT_TRUE(shown(control().choice.dificultPanel));
    EXPECT_TRUE(board().pieces().empty());
}

TEST_F(PlayOptionsTest, TheSlidingPreviewShowsThePictureAndIsDraggedAndClosed) {
    open();
    play(5);
    SlidingPreviewControl& preview = *options().slidingPreview;
    tap("OptionsBar/OptionsButton");
    tap("gameOptionsPanel/SlidingPreviewButton");
    EXPECT_FALSE(on(options().gameOptionsPanel));
    // Gives the panel time to slide in before its place is read.
    stepSeconds(0.5);
    ASSERT_TRUE(preview.gameObject().activeInHierarchy());
    EXPECT_EQ(preview.getComponent<eng::Image>()->sprite, board().pictureShown());
    eng::RectTransform& rect = *preview.previewRect;
    EXPECT_EQ(rect.anchoredPosition, (eng::Vec2{200, 200}));

    // Dragged by the picture, the panel takes no piece with it and keeps the grip.
    const eng::Rect r = rect.screenRect();
    const eng::Vec2 grip{r.x + 30, r.y + r.height / 2};
    input.press(grip);
    step();
    // Five moves of 20 by 30 pixels add up to the 100 by 150 at which the press is let go.
    for (int i = 1; i <= 5; ++i) {
        input.move(grip + eng::Vec2{20.f * float(i), 30.f * float(i)});
        step();
    }
    input.release(grip + eng::Vec2{100, 150});
    step();
    // The panel's position is in canvas units, two to a screen pixel in this window: 200 + 2 * 100
    // = 400 and 200 + 2 * 150 = 500.
    EXPECT_EQ(rect.anchoredPosition, (eng::Vec2{400, 500}));
    EXPECT_EQ(board().piecesPlaced(), 0);

    tap("PreviewArea/slidingPreview/CloseButton");
    stepSeconds(0.5);
    EXPECT_FALSE(preview.gameObject().activeSelf());
    // The place is checked in the store after closing, in the same canvas units.
    EXPECT_FLOAT_EQ(StoredValue(keys::slidingPreviewX).getFloat(), 400);
    EXPECT_FLOAT_EQ(StoredValue(keys::slidingPreviewY).getFloat(), 500);
}

// Grown to any size and dragged past any edge, or with the window made smaller, the panel and
// everything on it stay inside the play area, its close button in reach.
TEST_F(PlayOptionsTest, TheSlidingPreviewStaysOnScreen) {
    open();
    play(5);
    tap("OptionsBar/OptionsButton");
    tap("gameOptionsPanel/SlidingPreviewButton");
    stepSeconds(0.5);
    SlidingPreviewControl& preview = *options().slidingPreview;
    const eng::Rect area =
        object(canvasPath + "PreviewArea").getComponent<eng::RectTransform>()->screenRect();
    // Half a pixel of play on each side allows for rounding.
    auto inside = [&](const eng::Rect& r) {
        return r.x >= area.x - 0.5f && r.xMax() <= area.xMax() + 0.5f && r.y >= area.y - 0.5f &&
               r.yMax() <= area.yMax() + 0.5f;
    };
    // Goes through the panel's whole subtree, because a child may stick out of the panel's own
    // rectangle.
    auto everythingInside = [&] {
        for (const auto* part : preview.gameObject().getComponentsInChildren<eng::RectTransform>())
            if (!inside(part->screenRect())) return false;
        return true;
    };
    // Targets far outside the window, one beyond each corner.
    const eng::Vec2 far[] = {{-2000, -2000}, {3000, -2000}, {3000, 4000}, {-2000, 4000}};
    for (float size : {preview.previewSlider->minValue, 1.f, preview.previewSlider->maxValue}) {
        // Growing alone must already keep the panel inside, so this is checked before any drag or
        // further frame.
        preview.previewSlider->setValue(size);
        EXPECT_TRUE(everythingInside()) << "grown to " << size;
        for (eng::Vec2 to : far) {
            SCOPED_TRACE(testing::Message() << size << " dragged towards " << to.x << ", " << to.y);
            // Read anew for each drag, since the last one left the panel elsewhere and the grip
            // must lie on it.
            const eng::Rect r = preview.previewRect->screenRect();
            const eng::Vec2 grip{r.x + 20, r.y + r.height / 2};
            input.press(grip);
            step();
            input.move(grip + eng::Vec2{0, 30});
            step();
            input.move(to);
            step();
            input.release(to);
            step();
            EXPECT_TRUE(everythingInside());
        }
    }
    // The panel still has its largest size and lies where the last drag left it, which makes the
    // shrinking hard on it.
    eng::Screen::setSize(540, 700);
    step();
    const eng::Rect smaller =
        object(canvasPath + "PreviewArea").getComponent<eng::RectTransform>()->screenRect();
    // The play area must really have become lower, or the check after it would be an empty one.
    ASSERT_LT(smaller.height, area.height);
    for (const auto* part : preview.gameObject().getComponentsInChildren<eng::RectTransform>()) {
        const eng::Rect r = part->screenRect();
        EXPECT_GE(r.y, smaller.y - 0.5f) << part->gameObject().name;
        EXPECT_LE(r.yMax(), smaller.yMax() + 0.5f) << part->gameObject().name;
    }
}

// A press anywhere on the panel, its slider's handle at either end of the track and the plate
// under it included, is the panel's: none reaches a piece under it.
TEST_F(PlayOptionsTest, PressesOnTheSlidingPreviewNeverReachTheBoard) {
    open();
    play(5, 256);
    tap("OptionsBar/OptionsButton");
    tap("gameOptionsPanel/SlidingPreviewButton");
    stepSeconds(0.5);
    SlidingPreviewControl& preview = *options().slidingPreview;
    // Climbs from whatever a press at this point would hit to its parents, so a hit on any child
    // counts as the panel's. A point that hits nothing gives false.
    auto onPanel = [&](eng::Vec2 at) {
        for (const eng::SceneObject* o = eng::pointerTarget(at); o; o = o->parent())
            if (o == &preview.gameObject()) return true;
        return false;
    };
    // The four corners, each one pixel inside so that the point surely belongs to the rectangle,
    // and the middle.
    auto edges = [](const eng::Rect& r) {
        return std::vector<eng::Vec2>{{r.x + 1, r.y + 1},
                                      {r.xMax() - 1, r.y + 1},
                                      {r.x + 1, r.yMax() - 1},
                                      {r.xMax() - 1, r.yMax() - 1},
                                      {r.x + r.width / 2, r.y + r.height / 2}};
    };
    eng::Slider& slider = *preview.previewSlider;
    // The slider's two ends set both the panel's size and the handle's place, so one loop tries
    // the handle at either end.
    for (float size : {slider.minValue, slider.maxValue}) {
        slider.setValue(size);
        step();
        const std::string what = size == slider.minValue ? "smallest" : "largest";
        // The empty part stands for the panel itself, the others for children named by their path
        // below it.
        for (const char* part : {"", "/PreviewSlider/Handle Slide Area/Handle", "/SliderPlate"}) {
            const eng::Rect r = object(canvasPath + "PreviewArea/slidingPreview" + part)
                                    .getComponent<eng::RectTransform>()
                                    ->screenRect();
            for (eng::Vec2 at : edges(r))
                EXPECT_TRUE(onPanel(at)) << what << ", " << part << " at " << at.x << ", " << at.y;
        }
    }
}
