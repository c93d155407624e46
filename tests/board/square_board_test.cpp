// The square board's own rules: whole-pixel cells under a faint picture, the square placement
// distances of the board size, placement by a flight home, the finish that flies every piece and
// counts every landing, the ground of the screen shape, and the board's own controls.
#include <cmath>
#include <string>

#include "board_scene.h"
#include "platform/base/log.h"
#include "platform/frame/draw_list.h"

namespace {

class SquarePlay : public BothBoards<SquareBoard> {
  protected:
    DraggablePiece& named(const std::string& name) const {
        for (const auto& p : pieces())
            if (p->gameObject().name == name) return *p;
        throw std::out_of_range(name);
    }
    eng::SpriteRenderer& preview() const {
        return *object("gameMenu/Board/PuzzleGeneratorQuad/preview")
                    .getComponent<eng::SpriteRenderer>();
    }
    static std::string rectText(const eng::Rect& r) {
        return std::to_string(int(r.x)) + " " + std::to_string(int(r.y)) + " " +
               std::to_string(int(r.width)) + " " + std::to_string(int(r.height));
    }
};

} // namespace

TEST_F(SquarePlay, ThePiecesShowWholePixelCellsOfThePictureOverItsFaintWhole) {
    for (const auto& [w, h] : {std::pair{600, 450}, std::pair{601, 451}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        picture = eng::Sprite::whole(std::make_shared<eng::Texture>(w, h, eng::Color::white()));
        startNew(3);
        ASSERT_EQ(pieces().size(), 9u);
        EXPECT_EQ(rectText(preview().sprite->rect), "0 0 600 450") << "the rest is not shown";
        EXPECT_LT(preview().color.a, 1);
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y) {
                const DraggablePiece& p = piece(size_t(x * 3 + y));
                EXPECT_EQ(p.gameObject().name, std::to_string(x * 3 + y + 1));
                EXPECT_EQ(rectText(p.getComponent<eng::SpriteRenderer>()->sprite->rect),
                          std::to_string(x * 200) + " " + std::to_string(y * 150) + " 200 150");
                // Cells of 2 x 1.5 units tile the picture centred on the origin, behind the
                // loose pieces.
                EXPECT_EQ(p.home, (eng::Vec3{float(x - 1) * 2, float(y - 1) * 1.5f, 99}));
            }
        EXPECT_EQ(named("5").home, (eng::Vec3{0, 0, 99}));
        EXPECT_FLOAT_EQ(camera->orthographicSize, 12);
    }
}

// Within a square round the place, not a circle: from the slider's 132 (144 pieces) it is
// narrower.
TEST_F(SquarePlay, ADropPlacesWithinTheSquareOfTheBoardSizeOnlyUnturned) {
    struct Case {
        float slider;
        eng::Vec2 offset;
        float angle;
        bool placed;
    };
    const Case cases[] = {
        {100, {0.45f, 0}, 0, true},      {150, {0.45f, 0}, 0, false},
        {150, {0.35f, 0}, 0, true},      {100, {0.55f, 0}, 0, false},
        {100, {0, -0.55f}, 0, false},    {100, {0.45f, 0.45f}, 0, true},
        {150, {0.35f, -0.35f}, 0, true}, {100, {0.2f, 0}, 90, false},
        {100, {0.2f, 0}, 270, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slider " << c.slider << ", " << c.offset.x << ", "
                                        << c.offset.y << ", " << c.angle);
        startNew(3, true);
        events.difficulty = c.slider;
        DraggablePiece& p = named("5");
        alone(p);
        lay(p, {2, 2}, c.angle);
        dragTo(p, eng::Vec3{c.offset, 0});
        EXPECT_EQ(p.inPlace, c.placed);
        EXPECT_EQ(square->piecesPlaced(), c.placed ? 1 : 0);
        if (c.placed) {
            EXPECT_EQ(p.transform().position(), (eng::Vec3{0, 0, 99}));
            EXPECT_EQ(p.getComponent<eng::SpriteRenderer>()->sortingOrder, 28);
            EXPECT_FALSE(p.getComponent<eng::BoxCollider2D>()->enabled);
        }
    }
}

// A hint flies its piece home in about its distance less the landing over the distance; the piece
// counts as in place from its first step, and is counted when it lands. Meanwhile no piece takes
// the pointer.
TEST_F(SquarePlay, AHintFliesItsPieceHomeAndHoldsTheBoardMeanwhile) {
    startNew(3, true);
    std::vector<SavedPiece> saved = placedBut({4, 8}, {5, 0});
    saved[4].rotation = 270;
    saved[8].position = {3, -5, -1};
    restore(3, saved, true);
    square->useHint();
    const bool centreFlies = named("5").flying();
    DraggablePiece& p = named(centreFlies ? "5" : "9");
    DraggablePiece& other = named(centreFlies ? "9" : "5");
    ASSERT_TRUE(p.flying());
    const float d = eng::distance(saved[centreFlies ? 4 : 8].position.xy(), p.home.xy());
    EXPECT_TRUE(square->hintInFlight());
    EXPECT_TRUE(p.inPlace);
    EXPECT_EQ(square->piecesPlaced(), 7);
    EXPECT_EQ(events.hints, 1);
    const eng::Vec3 before = other.transform().position();
    drag(screenOf(other), screenOf(eng::Vec3{0, -2, 0}), 4);
    EXPECT_EQ(other.transform().position(), before) << "presses wait for the hint";
    EXPECT_EQ(events.presses, 0);
    int frames = 6;
    while (p.flying() && frames < 120) {
        step();
        ++frames;
    }
    // The flight's speed is its distance, and it lands within the square root of a half.
    EXPECT_NEAR(frames * frame, (d - std::sqrt(0.5f)) / d, 2 * frame);
    EXPECT_FALSE(square->hintInFlight());
    EXPECT_EQ(p.transform().position(), p.home);
    EXPECT_FLOAT_EQ(p.transform().eulerAngles().z, 0);
    EXPECT_EQ(square->piecesPlaced(), 8);
}

// Every landing counts, the placed pieces' too: the completion comes with the landing of the last
// loose piece, the (9 - placed)-th, and only then; the finished picture stays on show.
TEST_F(SquarePlay, TheFinishFliesEveryPieceAndCompletesWhenTheLastLooseOneLands) {
    for (int placed : {0, 3}) {
        SCOPED_TRACE(placed);
        events = {};
        startNew(3);
        std::vector<size_t> loose;
        for (size_t i = size_t(placed); i < 9; ++i)
            loose.push_back(i);
        restore(3, placedBut(loose));
        ASSERT_EQ(square->piecesPlaced(), placed);
        square->FinishPuzzle();
        for (int frames = 0; square->piecesPlaced() < 9 && frames < 300; ++frames) {
            EXPECT_TRUE(events.completions.empty());
            step();
        }
        EXPECT_EQ(events.completions.size(), 1u);
        stepSeconds(0.5);
        EXPECT_EQ(square->piecesPlaced(), 9 + placed) << "placed pieces count again";
        EXPECT_EQ(events.completions.size(), 1u);
        stepSeconds(1.5);
        EXPECT_TRUE(square->finished());
        EXPECT_TRUE(pieces().empty());
        EXPECT_EQ(preview().color.a, 1);
    }
}

TEST_F(SquarePlay, TheFinishFliesPiecesAFilterHidAndANewBoardShowsTheGuideFaintAgain) {
    startNew(3);
    const float faint = preview().color.a;
    square->showOnlyCorners();
    square->FinishPuzzle();
    stepSeconds(3.5);
    EXPECT_EQ(square->piecesPlaced(), 9);
    EXPECT_EQ(events.completions.size(), 1u);
    startNew(3);
    EXPECT_EQ(preview().color.a, faint);
    EXPECT_LT(faint, 1);
}

// A piece flying home in the finish takes no press on its way: no second count. The finish shows
// the pieces hidden first.
TEST_F(SquarePlay, APieceFlyingInTheFinishTakesNoPress) {
    startNew(2);
    DraggablePiece& p = piece(0);
    alone(p);
    lay(p, {4, 4});
    square->FinishPuzzle();
    step(10);
    ASSERT_TRUE(p.flying());
    EXPECT_FALSE(p.getComponent<eng::BoxCollider2D>()->enabled);
    tap(p);
    EXPECT_EQ(events.presses, 0);
    stepSeconds(1.2);
    EXPECT_EQ(square->piecesPlaced(), 4);
    EXPECT_EQ(events.completions.size(), 1u);
}

TEST_F(SquarePlay, TheGroundTakesTheScaleOfTheScreenShapeAndOnlyItsOwn) {
    struct Case {
        int w, h;
        float first, afterPortrait;
    };
    // 540 x 960 is 0.5625; 0.8 is not in the table: the last scale holds, 1 before any.
    const Case cases[] = {{540, 960, 1.3f, 1.3f}, {800, 1000, 1, 1.3f}, {500, 1000, 1.16f, 1.16f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        // A fresh board each time: the scale is the board's own.
        openBoards();
        eng::Screen::setSize(c.w, c.h);
        const eng::Vec3 jigsawGuide = jigsaw->bgRend->transform().localScale();
        startNew(2);
        EXPECT_FLOAT_EQ(square->bgRend->transform().localScale().x, c.first);
        EXPECT_EQ(jigsaw->bgRend->transform().localScale(), jigsawGuide) << "only its own";
        eng::SceneObject& shown = square->gameObject();
        eng::Screen::setSize(540, 960);
        shown.setActive(false);
        shown.setActive(true);
        eng::Screen::setSize(c.w, c.h);
        shown.setActive(false);
        shown.setActive(true);
        EXPECT_FLOAT_EQ(square->bgRend->transform().localScale().x, c.afterPortrait);
    }
}

// The square board's buttons show while it does, and the jigsaw board's hide meanwhile.
TEST_F(SquarePlay, TheBoardShowsItsOwnControlsWhileItIsShownAndEndingHidesIt) {
    eng::SceneObject& own = canvas->addChild("FinishButton");
    eng::SceneObject& others = canvas->addChild("HintButton");
    square->controls = {&own};
    square->otherControls = {&others};
    startNew(3);
    EXPECT_TRUE(square->gameObject().activeSelf());
    EXPECT_TRUE(own.activeSelf());
    EXPECT_FALSE(others.activeSelf());
    square->end();
    EXPECT_FALSE(square->gameObject().activeSelf());
    EXPECT_FALSE(own.activeSelf());
    EXPECT_TRUE(others.activeSelf());
    step();
    EXPECT_TRUE(pieces().empty());
}

// A cell the record does not list, or lists unreadably or off the screen, starts loose where it
// can be reached.
TEST_F(SquarePlay, AShortOrDamagedRecordStartsTheMissingPiecesLoose) {
    struct Case {
        const char* name;
        std::string record;
        int placed;
    };
    const Case cases[] = {
        {"empty", "", 0},
        {"two of nine", "1*(-1.3, -1.3, 99.0)*0/2*(2.0, -4.0, -1.0)*90/", 1},
        {"damaged numbers", "1*(x, -1.3, 99.0)*0/2*(-1.3, 0.0, 99.0)*0/3*(1e39, 0, 0)*0/", 1},
        {"off the screen", "1*(-40.0, -1.3, 99.0)*0/", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restore(3, readPieceList(c.record));
        ASSERT_EQ(pieces().size(), 9u);
        EXPECT_EQ(square->piecesPlaced(), c.placed);
        for (const auto& p : pieces()) {
            const eng::Vec2 at = screenOf(*p);
            EXPECT_TRUE(at.x >= 0 && at.x <= 540 && at.y >= 0 && at.y <= 960)
                << p->gameObject().name;
        }
    }
}

TEST_F(SquarePlay, ThePressedPieceIsDrawnAndHitOverTheLoosePieces) {
    startNew(2);
    DraggablePiece& under = piece(0);
    DraggablePiece& over = piece(1);
    for (const auto& p : pieces())
        if (p.get() != &under && p.get() != &over) p->gameObject().setActive(false);
    lay(under, {0, -6});
    lay(over, {0.5f, -6});
    auto drawnLast = [&] {
        const eng::SceneObject* last = nullptr;
        for (const eng::DrawItem& item : eng::buildDrawList().items)
            if (item.source == &under.gameObject() || item.source == &over.gameObject())
                last = item.source;
        return last;
    };
    // Press the part of `under` that `over` does not cover, then drag it across.
    const eng::Vec2 grip = screenOf(eng::Vec3{-0.5f, -6, 0});
    input.press(grip);
    step();
    EXPECT_EQ(drawnLast(), &under.gameObject());
    input.move(grip + eng::Vec2{30, 0});
    step();
    EXPECT_EQ(drawnLast(), &under.gameObject());
    input.release(grip + eng::Vec2{30, 0});
    step();
    // The last pressed piece stays on top, and a press on the overlap takes it.
    input.press(screenOf(eng::Vec3{0.4f, -6, 0}));
    step();
    EXPECT_EQ(input.pressedObject(), &under.gameObject());
}
