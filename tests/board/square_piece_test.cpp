// Pressing, dragging, tapping, turning and placing square pieces, the hint flight, the press
// counter and the completion.
#include "square_fixture.h"

#include "host/host_contract.h"
#include "platform/base/log.h"
#include "platform/frame/draw_list.h"
#include "platform/system/host.h"
#include "platform/ui/ui.h"

// The cases close in on the limit from both sides: between 0.45 and 0.55 units at slider 100,
// between 0.35 and 0.45 at 150. The two turned pieces are dropped at 0.2, well within reach, so
// only their angle can refuse them.
TEST_F(SquareTest, ADropPlacesWithinTheSlidersDistanceOnlyUnturned) {
    struct Case {
        float slider, distance, angle;
        bool placed;
    };
    const Case cases[] = {
        {100, 0.45f, 0, true},  {150, 0.45f, 0, false}, {150, 0.35f, 0, true},
        {100, 0.55f, 0, false}, {100, 0.2f, 90, false}, {100, 0.2f, 180, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "slider " << c.slider << ", " << c.distance << ", " << c.angle << "°");
        generate(3, true);
        host->slider = c.slider;
        PuzzleDragScript& p = named("5");
        alone(p);
        // Starts away from the cell, so the drop at the end of the drag decides the outcome. The
        // cell of "5" is at the origin, which makes the drop point's x the distance itself.
        p.transform().setPosition({2, 2, -1});
        p.transform().setLocalEulerAngles({0, 0, c.angle});
        drag(screenOf(p), screenOf(eng::Vec3{c.distance, 0, 0}));
        EXPECT_EQ(p.isinPlaceQ, c.placed);
        // Expecting 1 again in the third case, after the first also placed a piece, relies on a
        // new board starting its count at zero.
        EXPECT_EQ(PuzzleDragScript::piecesInPlace, c.placed ? 1 : 0);
        if (c.placed) {
            EXPECT_EQ(p.transform().position(), (eng::Vec3{0, 0, 99}));
            EXPECT_EQ(p.getComponent<eng::SpriteRenderer>()->sortingOrder, 28);
            // With its collider off, a placed piece can no longer be pressed.
            EXPECT_FALSE(p.getComponent<eng::BoxCollider2D>()->enabled);
        }
    }
}

TEST_F(SquareTest, ATapTurnsAQuarterWhenRotationIsOnAndAlwaysTestsThePlace) {
    struct Case {
        bool rotate;
        float angle;
        float after;
        bool placed;
    };
    const Case cases[] = {
        {true, 270, 0, true},   // the turn to 0 places a piece lying on its cell
        {true, 90, 180, false}, // still turned
        {false, 0, 0, true},    // no turn, but the place is tested
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rotate << " " << c.angle);
        generate(3, c.rotate);
        PuzzleDragScript& p = named("5");
        alone(p);
        // About 0.36 units from the cell (the root of 0.09 + 0.04), near enough at slider 100.
        // Whether the piece is placed then depends on its angle after the tap.
        p.transform().setPosition({0.3f, -0.2f, -1});
        p.transform().setLocalEulerAngles({0, 0, c.angle});
        // Holds the angle as quarter turns, 270 becoming 3. It is set together with the transform
        // so that the next turn starts from the angle shown.
        p.myRotation = int(c.angle / 90);
        const int clicks = played("puzzleSelected");
        tap(p);
        EXPECT_FLOAT_EQ(p.transform().eulerAngles().z, c.after);
        EXPECT_EQ(p.isinPlaceQ, c.placed);
        EXPECT_EQ(played("puzzleSelected") - clicks, c.rotate ? 1 : 0);
    }
}

TEST_F(SquareTest, EveryEleventhPressAsksForAVideoWhenNoneIsKnown) {
    auto scripted = std::make_unique<eng::ScriptedHost>();
    // The reference is taken before ownership passes to the engine; moving the pointer does not
    // move the object.
    eng::ScriptedHost& calls = *scripted;
    engine.setHost(std::move(scripted));
    generate(3);
    PuzzleDragScript& p = piece(1);
    alone(p);
    // Away from its cell, because a tap also tests the place and a placed piece would take no
    // further presses.
    p.transform().setPosition({3, 3, -1});
    auto asks = [&] { return calls.count(HostMethod::ImaLiVideoReward); };
    for (int i = 0; i < 10; ++i)
        tap(p);
    EXPECT_EQ(asks(), 0);
    tap(p);
    EXPECT_EQ(asks(), 1);
    EXPECT_EQ(PuzzleDragScript::clicks, 0);
    AdManager::isVideoAvailable = true;
    // The counter went back to zero at the eleventh press, so eleven more complete a second round.
    // With a video known the round ends without a request, yet the counter still starts over.
    for (int i = 0; i < 11; ++i)
        tap(p);
    EXPECT_EQ(asks(), 1);
    EXPECT_EQ(PuzzleDragScript::clicks, 0);
}

TEST_F(SquareTest, TheLastPlacementSoundsThenTheEffectAndTheMenuComeASecondLater) {
    generate(2);
    // Places three of the four pieces directly, without a pointer. They count as placed but make
    // no placing sound, which is why a single "puzzleInPlace" is expected below.
    for (size_t i = 0; i < 3; ++i)
        piece(i).ContinueQuadCheck();
    PuzzleDragScript& last = piece(3);
    alone(last);
    // A home position has z 99, so taking 100 off brings the piece to -1, the depth these tests
    // give loose pieces. The sideways shift is about 0.14 units, within reach of the cell.
    last.transform().setPosition(last.defaultPos + eng::Vec3{0.1f, 0.1f, -100});
    tap(last);
    EXPECT_EQ(PuzzleDragScript::piecesInPlace, 4);
    EXPECT_EQ(played("puzzleDone"), 1);
    EXPECT_EQ(played("puzzleInPlace"), 1);
    // The two waits stand on either side of one second: 54 frames with nothing reported, then 12
    // more, by which time both calls must have come, once each.
    stepSeconds(0.9);
    EXPECT_EQ(host->doneEffects + host->doneMenus, 0);
    stepSeconds(0.2);
    EXPECT_EQ(host->doneEffects, 1);
    EXPECT_EQ(host->doneMenus, 1);
}

TEST_F(SquareTest, AHintFliesAPieceHomeInAboutItsDistanceLessTheLandingOverTheDistance) {
    generate(3, true);
    PuzzleDragScript& p = named("5");
    // With the others placed, "5" is the only piece left for the hint to choose.
    for (const auto& other : PuzzleGeneratorQuad::pieces)
        if (other.get() != &p) other->ContinueQuadCheck();
    p.transform().setPosition({5, 0, -1});
    p.transform().setLocalEulerAngles({0, 0, 270});
    board->UseHintForPuzzle();
    ASSERT_TRUE(p.flying());
    int frames = 0;
    // The cap of 120 frames, two seconds, turns a flight that never lands into a failed check
    // instead of an endless loop.
    while (p.flying() && frames < 120) {
        step();
        ++frames;
    }
    // (5 - 0.707) / 5 = 0.86 s
    EXPECT_NEAR(frames * frame, 0.86, 2 * frame);
    EXPECT_TRUE(p.isinPlaceQ);
    EXPECT_EQ(p.transform().position(), (eng::Vec3{0, 0, 99}));
    // The piece set off at 270 degrees, an angle at which a drop would not be accepted, so the
    // flight has to straighten it as well.
    EXPECT_FLOAT_EQ(p.transform().eulerAngles().z, 0);
    EXPECT_EQ(PuzzleDragScript::piecesInPlace, 9);
    EXPECT_FALSE(PuzzleDragScript::usingHint);
}

TEST_F(SquareTest, NothingIsDraggedDuringAHintAndAFlyingPieceCannotBeGrabbed) {
    generate(3);
    PuzzleDragScript& flying = piece(0);
    PuzzleDragScript& other = piece(8);
    for (const auto& p : PuzzleGeneratorQuad::pieces)
        if (p.get() != &flying && p.get() != &other) p->gameObject().setActive(false);
    flying.transform().setPosition({-3, 5, -1});
    other.transform().setPosition({3, -5, -1});
    flying.UseHint();
    step();
    const eng::Vec3 before = other.transform().position();
    // Four moves keep the drag to six frames, a tenth of a second, so it is over while the hint is
    // still flying.
    drag(screenOf(other), screenOf(eng::Vec3{0, -2, 0}), 4);
    EXPECT_EQ(other.transform().position(), before) << "presses wait for the hint";

    // A piece flying home after a finish takes no presses on its way: no second count.
    generate(2);
    PuzzleDragScript& p = piece(0);
    alone(p);
    p.transform().setPosition({4, 4, -1});
    p.DoFinishAnim();
    step(10);
    ASSERT_TRUE(p.flying());
    EXPECT_FALSE(p.getComponent<eng::BoxCollider2D>()->enabled);
    // Aims at where the piece is at this moment of its flight. If the tap placed it, the landing
    // would count it a second time.
    tap(p);
    stepSeconds(1.2);
    EXPECT_EQ(PuzzleDragScript::piecesInPlace, 1);
}

TEST_F(SquareTest, HidingAFlyingPieceLandsItCountedOnce) {
    generate(2);
    PuzzleDragScript& p = piece(0);
    p.transform().setPosition({4, 4, -1});
    p.UseHint();
    step(5);
    // Hiding must finish the flight at once: the piece is counted and `usingHint` is cleared, or
    // presses would stay blocked.
    PuzzleGeneratorQuad::turnOffAll();
    step();
    EXPECT_FALSE(p.flying());
    EXPECT_EQ(PuzzleDragScript::piecesInPlace, 1);
    EXPECT_FALSE(PuzzleDragScript::usingHint);
    PuzzleGeneratorQuad::ShowAllPieces();
    // Longer than the flight would have lasted, to show that it does not resume and count the
    // piece again once shown.
    stepSeconds(1.2);
    EXPECT_EQ(PuzzleDragScript::piecesInPlace, 1);
    EXPECT_EQ(p.transform().position(), p.defaultPos);
}

TEST_F(SquareTest, ADragOverTheInterfaceKeepsTheLastPositionOutside) {
    // A button over the left quarter of the screen.
    eng::SceneObject& button = view.canvas->addChild("Button");
    auto& rect = button.addComponent<eng::RectTransform>();
    rect.anchorMin = {0, 0};
    // A quarter of the 540 pixel width is 135, so the later moves to x 60 and x 40 are both over
    // the button.
    rect.anchorMax = {0.25f, 1};
    rect.sizeDelta = {0, 0};
    button.addComponent<eng::Image>();
    generate(3);
    PuzzleDragScript& p = piece(4);
    alone(p);
    p.transform().setPosition({3, 3, -1});
    const eng::Vec2 from = screenOf(p);
    input.press(from);
    step();
    input.move(from - eng::Vec2{150, 0});
    step();
    // Read after a move that is still clear of the button, so it is the last position the drag may
    // leave behind, even after a release over the button.
    const eng::Vec3 outside = p.transform().position();
    input.move({60, from.y});
    step();
    input.move({40, from.y});
    step();
    EXPECT_EQ(p.transform().position(), outside);
    input.release({40, from.y});
    step();
    EXPECT_EQ(p.transform().position(), outside);
    EXPECT_FALSE(p.isinPlaceQ);
}

TEST_F(SquareTest, ThePressedPieceIsDrawnAndHitOverTheLoosePieces) {
    generate(2);
    PuzzleDragScript& under = piece(0);
    PuzzleDragScript& over = piece(1);
    for (const auto& p : PuzzleGeneratorQuad::pieces)
        if (p.get() != &under && p.get() != &over) p->gameObject().setActive(false);
    // Both pieces get the same depth, so neither is put in front by its position. At y -6 they are
    // also far from their cells, and releasing one does not place it.
    under.transform().setPosition({0, -6, -1});
    over.transform().setPosition({0.5f, -6, -1});
    // Later items are painted over earlier ones, so the last match is the piece on top. The result
    // is null if neither piece is drawn.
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
    EXPECT_EQ(PuzzleDragScript::selectedPiece.get(), &under);
}
