// Pressing, dragging, tapping, turning and snapping pieces, the autosave and the completion.
#include "board_fixture.h"

#include "host/host_contract.h"
#include "platform/base/log.h"
#include "platform/system/host.h"
#include "platform/ui/input.h"
#include "progress/saved_record.h"
#include "progress/stored_keys.h"

namespace {

// Moves pieces with simulated pointer events or by calling CheckIfInPlace, then checks their
// place, the shared count, the sounds and the saved progress. A press, move or release reaches a
// piece in the following step(), and screenOf turns world positions into the pointer's
// coordinates. A snap marks and counts the piece and saves at once, then slides it home over some
// frames and saves again on arrival. The record returned here is the list of pieces, while the
// savedData key holds the progress as placed/total, such as 1/9.
std::string record() {
    return StoredValue(keys::lastDificult, 3).getString();
}

} // namespace

// On a 3 x 3 board at 540 x 960 the centre piece's place is the origin exactly, so the distances
// below are exact.
TEST_F(BoardTest, APieceSnapsOnlyWithinTheDistanceOfTheBoardSize) {
    struct Case {
        float sliderValue, distance;
        bool snaps;
    };
    // The limit is 0.5 at slider values 12 and 131 and 0.7 at 132 and 256. The limit itself is
    // already too far: 0.49 snaps and 0.5 does not, 0.69 snaps and 0.7 does not.
    const Case cases[] = {
        {12, 0.49f, true},  {12, 0.5f, false},  {131, 0.49f, true}, {131, 0.5f, false},
        {132, 0.69f, true}, {132, 0.7f, false}, {256, 0.69f, true}, {256, 0.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slider " << c.sliderValue << ", " << c.distance);
        generate(3);
        // Setting the value without notifying leaves the 3 x 3 board alone, so the snap distance
        // is seen to follow the slider and not the number of pieces present.
        slider->setValueWithoutNotify(c.sliderValue);
        PeiceScript& centre = piece(4);
        ASSERT_EQ(placeOf(centre), (eng::Vec3{0, 0, 0}));
        centre.transform().setPosition({0, c.distance, -1});
        // The board has no rotation, so the tap moves nothing and simply runs the test for the
        // place.
        tap(centre);
        EXPECT_EQ(centre.isInPlace, c.snaps);
        EXPECT_EQ(PeiceScript::piecesInPlace, c.snaps ? 1 : 0);
        step();
    }
}

TEST_F(BoardTest, WithoutASliderTheSmallBoardDistanceHolds) {
    generate(3);
    eng::destroy(SliderScript::instance->gameObject());
    // The frame lets the destruction take effect before the first tap.
    step();
    // 0.6 tells the two limits apart: it would snap under 0.7 but not under 0.5. The second
    // position, 0.45, shows that snapping still works.
    piece(4).transform().setPosition({0.6f, 0, -1});
    tap(piece(4));
    EXPECT_FALSE(piece(4).isInPlace);
    piece(4).transform().setPosition({0.45f, 0, -1});
    tap(piece(4));
    EXPECT_TRUE(piece(4).isInPlace);
}

TEST_F(BoardTest, ADroppedPieceSlidesHomeAndIsSavedTwice) {
    generate(3);
    slider->setValueWithoutNotify(132);
    PeiceScript& p = piece(0);
    p.transform().setPosition({0, 0, -1}); // clear of the scattered pieces
    const eng::Vec3 home = placeOf(p);
    const eng::Vec2 from = screenOf(p);
    // The drop lands 0.6 from home, which snaps only because slider value 132 gives the wider
    // limit of 0.7.
    const eng::Vec2 to = screenOf(home + eng::Vec3{0.6f, 0, 0});
    input.press(from);
    step();
    for (int i = 1; i <= 10; ++i) {
        input.move(from + (to - from) * (float(i) / 10));
        step();
    }
    // At the end of the drag the piece is already within reach of its place, yet it must wait for
    // the release.
    EXPECT_FALSE(p.isInPlace);
    input.release(to);
    step();
    EXPECT_TRUE(p.isInPlace);
    EXPECT_FALSE(p.getComponent<eng::BoxCollider>()->enabled);
    EXPECT_EQ(PeiceScript::piecesInPlace, 1);
    EXPECT_TRUE(MainMenuControl::save);
    // The first save comes at the drop, while the piece is still on its way.
    std::vector<SavedPiece> atDrop = readPieceList(record());
    ASSERT_EQ(atDrop.size(), 9u);
    // A negative z in the record shows that this save caught the piece before it arrived; on its
    // place it has z 0.
    EXPECT_LT(atDrop[0].position.z, 0);
    EXPECT_EQ(StoredValue(keys::savedData, 3).getString(), "1/9");
    // The sound belongs to the arrival, not to the drop.
    EXPECT_EQ(played("puzzleInPlace"), 0);

    stepSeconds(0.25);
    EXPECT_EQ(p.transform().position(), home);
    EXPECT_EQ(p.transform().localScale(), eng::Vec3::one() * PieceGenerator::pomozi);
    std::vector<SavedPiece> done = readPieceList(record());
    EXPECT_FLOAT_EQ(done[0].position.z, 0);
    EXPECT_NEAR(done[0].position.x, home.x, 0.05f);
    EXPECT_EQ(played("puzzleInPlace"), 1);
    // A placed piece takes no more presses.
    tap(p);
    // The one click is the press that began the drag. With its collider off, the placed piece does
    // not receive the tap.
    EXPECT_EQ(PeiceScript::clicks, 1);
}

// Hiding the play screen stops the snap's routine; the piece still ends placed, counted once.
TEST_F(BoardTest, ASnapCutShortByHidingTheBoardEndsAtThePlace) {
    generate(3);
    PeiceScript& p = piece(0);
    const eng::Vec3 home = placeOf(p);
    p.transform().setPosition(home + eng::Vec3{0.3f, 0, -1});
    p.CheckIfInPlace();
    // Makes sure the slide has really been left unfinished, as otherwise hiding the board would
    // prove nothing.
    ASSERT_NE(p.transform().position(), home);
    p.gameObject().parent()->setActive(false);
    // Deactivating the parent must put the piece at its final place and scale straight away, with
    // no frame to help.
    EXPECT_EQ(p.transform().position(), home);
    EXPECT_EQ(p.transform().localScale(), eng::Vec3::one() * PieceGenerator::pomozi);
    EXPECT_EQ(PeiceScript::piecesInPlace, 1);
    EXPECT_NEAR(readPieceList(record())[0].position.z, 0, 1e-6);
    // Showing the board again must not restart the slide, which would count the piece or play its
    // sound twice.
    p.gameObject().parent()->setActive(true);
    stepSeconds(0.5);
    EXPECT_EQ(PeiceScript::piecesInPlace, 1);
    EXPECT_EQ(played("puzzleInPlace"), 1);
}

TEST_F(BoardTest, ARotatedPieceNeverSnapsAndTheTapThatTurnsItHomeSnapsIt) {
    generate(3, false, true);
    PeiceScript& p = piece(4);
    p.transform().setPosition({0, 0, -1});
    p.transform().setLocalEulerAngles({0, 0, 90});
    // The turn counter is set by hand along with the angle, one quarter for 90 degrees, because no
    // tap made this turn.
    p.myRotation = 1;
    p.CheckIfInPlace();
    EXPECT_FALSE(p.isInPlace);
    // The piece lies on its place throughout, so only the angle holds it back. The taps lead from
    // 90 through 180 and 270 to 0, and the third one turns it and snaps it.
    for (float expected : {180.f, 270.f}) {
        tap(p);
        EXPECT_FLOAT_EQ(p.transform().eulerAngles().z, expected);
        EXPECT_FALSE(p.isInPlace);
    }
    tap(p);
    EXPECT_FLOAT_EQ(p.transform().eulerAngles().z, 0);
    EXPECT_TRUE(p.isInPlace);
    EXPECT_EQ(played("puzzleSelected"), 3);
}

TEST_F(BoardTest, EightTapsBringAPieceBackToItsStartingTurn) {
    generate(3, false, true);
    PeiceScript& p = piece(1);
    p.transform().setPosition({0, 0, -1}); // 1.1 from its place
    const float start = p.transform().eulerAngles().z;
    std::vector<float> seen;
    for (int i = 0; i < 8; ++i) {
        tap(p);
        seen.push_back(p.transform().eulerAngles().z);
    }
    // Four quarter turns make a full circle, so the fourth and the eighth tap both return to the
    // start.
    EXPECT_FLOAT_EQ(seen[3], start);
    EXPECT_FLOAT_EQ(seen[7], start);
    // Adding 360 keeps the difference positive across the wrap: from 270 the first tap gives 0,
    // and 0 - 270 + 360 = 90.
    EXPECT_FLOAT_EQ(std::fmod(seen[0] - start + 360, 360), 90);
    EXPECT_FALSE(p.isInPlace);
    EXPECT_EQ(played("puzzleSelected"), 8);
}

TEST_F(BoardTest, WithoutRotationATapOnlyTests) {
    generate(3);
    PeiceScript& p = piece(1);
    p.transform().setPosition({0, 0, -1});
    eng::LogCapture log;
    tap(p);
    EXPECT_FLOAT_EQ(p.transform().eulerAngles().z, 0);
    // The log line shows that the tap did reach the test for the place, even though the piece
    // neither turns nor makes the selection sound.
    EXPECT_EQ(log.count("CheckIfInPlace"), 1);
    EXPECT_EQ(played("puzzleSelected"), 0);
}

TEST_F(BoardTest, EachPressBringsThePieceInFrontOfAllOthers) {
    generate(3);
    PeiceScript& a = piece(0);
    PeiceScript& b = piece(1);
    a.transform().setPosition({-0.5f, 0, -1});
    b.transform().setPosition({0.5f, 0, -1});
    tap(a);
    // Each press hands out the next z, 0.001 closer to the camera than the one before: -1.001,
    // -1.002, then -1.003.
    EXPECT_FLOAT_EQ(a.transform().position().z, -1.001f);
    tap(b);
    EXPECT_FLOAT_EQ(b.transform().position().z, -1.002f);
    // Where they overlap, the press goes to the one pressed last.
    tap(screenOf(eng::Vec3{0, 0, 0}));
    EXPECT_FLOAT_EQ(b.transform().position().z, -1.003f);
    EXPECT_FLOAT_EQ(a.transform().position().z, -1.001f);
}

TEST_F(BoardTest, ADragOntoTheInterfaceLeavesThePieceWhereItWasOutside) {
    generate(3);
    // A button over the left quarter of the screen.
    eng::SceneObject& button = view.canvas->addChild("Button");
    auto& rect = button.addComponent<eng::RectTransform>();
    rect.anchorMin = {0, 0};
    // A quarter of the 540 pixel width, so the button covers x from 0 to 135; the later moves to
    // 60 and 40 fall on it.
    rect.anchorMax = {0.25f, 1};
    rect.sizeDelta = {0, 0};
    button.addComponent<eng::Image>();

    PeiceScript& p = piece(4);
    p.transform().setPosition({1.5f, 0.8f, -1});
    const eng::Vec2 from = screenOf(p);
    input.press(from);
    step();
    input.move(from - eng::Vec2{100, 0}); // still right of the button
    step();
    // Noted after the first move. The next move takes the piece 50 pixels further, and reaching
    // the button must undo exactly that step.
    const eng::Vec3 beforeLastOutside = p.transform().position();
    input.move(from - eng::Vec2{150, 0});
    step();
    EXPECT_FALSE(GraphicRaycasterRaycasterExample::OverUi);
    // The probe answers before the step onto the button reaches the piece, so the piece never
    // follows the pointer onto it: it goes back to where it was before the last step outside.
    input.move({60, from.y});
    step();
    EXPECT_TRUE(GraphicRaycasterRaycasterExample::OverUi);
    EXPECT_EQ(p.transform().position(), beforeLastOutside);
    // A second move on the button must not push the piece back by yet another step.
    input.move({40, from.y});
    step();
    EXPECT_EQ(p.transform().position(), beforeLastOutside);
    input.release({40, from.y});
    step();
    EXPECT_EQ(p.transform().position(), beforeLastOutside);
    EXPECT_FALSE(p.isInPlace);
}

TEST_F(BoardTest, TheHoverProbeKeepsItsLastAnswerWhileThePointerIsUp) {
    eng::SceneObject& button = view.canvas->addChild("Button");
    auto& rect = button.addComponent<eng::RectTransform>();
    rect.anchorMin = {0, 0};
    // The button fills the bottom tenth, 96 of 960 pixels: y 40 is on it and y 500 is not.
    rect.anchorMax = {1, 0.1f};
    rect.sizeDelta = {0, 0};
    button.addComponent<eng::Image>();
    input.press({270, 40});
    step();
    EXPECT_TRUE(GraphicRaycasterRaycasterExample::OverUi);
    input.release({270, 40});
    step();
    input.move({270, 500});
    step();
    // The pointer has left the button but is up, so the old answer stands until the next press
    // renews it.
    EXPECT_TRUE(GraphicRaycasterRaycasterExample::OverUi);
    input.press({270, 500});
    step();
    EXPECT_FALSE(GraphicRaycasterRaycasterExample::OverUi);
}

TEST_F(BoardTest, EveryEleventhPressAsksForAVideoWhenNoneIsKnown) {
    auto host = std::make_unique<eng::ScriptedHost>();
    // The reference is taken before ownership passes to the engine; the object itself stays where
    // it is, so its calls can still be counted.
    eng::ScriptedHost& calls = *host;
    engine.setHost(std::move(host));
    generate(3);
    // Moved to the centre, this piece is too far from its own place to snap, so it can be pressed
    // any number of times.
    PeiceScript& p = piece(1);
    p.transform().setPosition({0, 0, -1});
    // The controller's start-up asks too; only the presses count here.
    engine.step(1.0 / 60);
    const int atStart = calls.count(HostMethod::ImaLiVideoReward);
    auto asks = [&] { return calls.count(HostMethod::ImaLiVideoReward) - atStart; };
    // Ten presses stay silent; the eleventh asks and sets the click counter back to 0.
    for (int i = 0; i < 10; ++i)
        tap(p);
    EXPECT_EQ(asks(), 0);
    tap(p);
    EXPECT_EQ(asks(), 1);
    EXPECT_EQ(PeiceScript::clicks, 0);
    // While a video is known, eleven presses bring no request. Once the flag is cleared, the next
    // eleven bring one more.
    AdManager::isVideoAvailable = true;
    for (int i = 0; i < 11; ++i)
        tap(p);
    EXPECT_EQ(asks(), 1);
    AdManager::isVideoAvailable = false;
    for (int i = 0; i < 11; ++i)
        tap(p);
    EXPECT_EQ(asks(), 2);
}

// The completion's two calls are the game's, kept by the controller (see the flow's tests);
// a board on its own plays its last snap and schedules nothing that dies with it.
TEST_F(BoardTest, TheLastSnapIsCountedOnceAndLeavesNothingOnThePieces) {
    generate(2);
    eng::LogCapture log;
    for (size_t i = 0; i < 3; ++i) {
        piece(i).transform().setPosition(placeOf(piece(i)) + eng::Vec3{0.1f, 0, -1});
        piece(i).CheckIfInPlace();
    }
    step();
    PeiceScript& last = piece(3);
    last.transform().setPosition(placeOf(last) + eng::Vec3{0.1f, 0, -1});
    tap(last);
    EXPECT_EQ(PeiceScript::piecesInPlace, 4);
    // The completion is announced with the count of the last piece and does not wait for that
    // piece's slide to end.
    EXPECT_EQ(log.count("puzzleDone"), 1);
    EXPECT_EQ(played("puzzleDone"), 1);
    EXPECT_EQ(StoredValue(keys::savedData, 3).getString(), "4/4");
    for (size_t i = 0; i < 4; ++i) {
        // A call scheduled on a piece would be lost when the piece is destroyed, so none may be
        // pending there.
        EXPECT_FALSE(piece(i).isInvoking("ShowPuzzleDoneEffect"));
        EXPECT_FALSE(piece(i).isInvoking("ShowPuzzleDoneMenu"));
    }
    // Three seconds let the last slide arrive and give a repeated completion the time to show
    // itself.
    stepSeconds(3);
    EXPECT_EQ(log.count("puzzleDone"), 1);
    EXPECT_EQ(played("puzzleDone"), 1);
    EXPECT_EQ(played("puzzleInPlace"), 4);
}

TEST_F(BoardTest, SnapsWithinTheSameMomentShareOneClockAndAllArrive) {
    generate(3);
    for (size_t i : {0u, 1u, 2u}) {
        // 0.3 in both directions is a distance of about 0.42, still under 0.5. A single frame
        // between the calls makes the three slides overlap.
        piece(i).transform().setPosition(placeOf(piece(i)) + eng::Vec3{0.3f, 0.3f, -1});
        piece(i).CheckIfInPlace();
        step();
    }
    stepSeconds(0.3);
    for (size_t i : {0u, 1u, 2u})
        EXPECT_EQ(piece(i).transform().position(), placeOf(piece(i)));
    EXPECT_EQ(played("puzzleInPlace"), 3);
}

TEST_F(BoardTest, TheBackKeyClosesAHintPanelFirst) {
    MainMenuControl& control = *MainMenuControl::Instance;
    eng::Scene& scene = engine.activeScene();
    eng::SceneObject& watch = scene.create("watchVideoForHintsPanel");
    eng::SceneObject& notDone = scene.create("videoForHintsNotCompleted");
    eng::SceneObject& done = scene.create("videoForHintsCompletedPanel");
    control.watchVideoForHintsPanel = &watch;
    control.videoForHintsNotCompleted = &notDone;
    control.videoForHintsCompletedPanel = &done;
    // With the first panel closed, two remain open, and each press of the back key may close just
    // one: the not-completed panel first, then the completed one.
    watch.setActive(false);
    for (eng::SceneObject* expected : {&notDone, &done}) {
        input.backKey();
        step();
        EXPECT_FALSE(expected->activeSelf()) << expected->name;
    }
    // Only while the board's object is active.
    notDone.setActive(true);
    view.gameMenu->setActive(false);
    input.backKey();
    step();
    EXPECT_TRUE(notDone.activeSelf());
}

// A player's way through whole boards: grab whatever lies on top, turn it upright with taps,
// drop it on its place.
TEST_F(BoardTest, WholeBoardsCanBeSolvedWithThePointer) {
    struct Case {
        int n;
        bool quad, rotate;
    };
    for (const Case& c : {Case{3, true, true}, Case{4, false, false}, Case{7, false, true}}) {
        SCOPED_TRACE(testing::Message()
                     << c.n << (c.quad ? " A/B/C" : " I/R/U") << (c.rotate ? " rotated" : ""));
        generate(c.n, c.quad, c.rotate);
        eng::Camera& camera = *PieceGenerator::GetGameCam();
        for (int moves = 0; PeiceScript::piecesInPlace < c.n * c.n; ++moves) {
            // Stops a board that makes no progress: 3 x 3 gets 90 moves, 7 x 7 gets 490.
            ASSERT_LT(moves, 10 * c.n * c.n) << "the board does not get solved";
            PeiceScript* loose = nullptr;
            for (const auto& p : PieceGenerator::pieces)
                if (!p->isInPlace) loose = p.get();
            const eng::Vec2 at = screenOf(*loose);
            input.press(at);
            step();
            ASSERT_NE(input.pressedObject(), nullptr);
            // The press goes to whatever lies on top at that point, which need not be the loose
            // piece looked up above. Everything below therefore works on the piece actually
            // grabbed, read while the pointer is still down.
            PeiceScript& grabbed = *input.pressedObject()->getComponent<PeiceScript>();
            input.release(at);
            step();
            while (grabbed.transform().eulerAngles().z != 0)
                tap(at);
            // The tap that turns a piece upright also tests its place, so it may have snapped
            // already and can no longer be dragged.
            if (grabbed.isInPlace) continue;
            const eng::Vec3 grip = camera.screenToWorldPoint({at, 0});
            // A drag keeps the distance between the piece and the point where it was gripped, so
            // the pointer must aim beside the place by that offset for the piece to land on it.
            const eng::Vec3 offset = grabbed.transform().position() - grip;
            const eng::Vec2 to = screenOf(placeOf(grabbed) - offset);
            input.press(at);
            step();
            for (int i = 1; i <= 4; ++i) {
                input.move(at + (to - at) * (float(i) / 4));
                step();
            }
            input.release(to);
            step();
            EXPECT_TRUE(grabbed.isInPlace) << grabbed.gameObject().name;
        }
        // The snaps are over; the completion menu (the controller's) is still a second away.
        stepSeconds(0.5);
        for (const auto& p : PieceGenerator::pieces)
            EXPECT_EQ(p->transform().position(), placeOf(*p)) << p->gameObject().name;
        EXPECT_EQ(StoredValue(keys::savedData, 3).getString(),
                  std::to_string(c.n * c.n) + "/" + std::to_string(c.n * c.n));
    }
}
