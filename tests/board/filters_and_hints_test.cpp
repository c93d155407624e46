// The edge and corner filters and the hint that flies a loose piece home.
#include <set>

#include "board_fixture.h"

#include "progress/saved_record.h"
#include "progress/stored_keys.h"

namespace {

// Runs the filters and the hint on generated boards and reads the outcome from the shared list
// PieceGenerator::pieces. An index into that list stands for a cell, counted row by row, so on a 5
// x 5 board 0 to 4 make the first row. The filters are static functions that change the pieces at
// once, while snaps and hint flights need frames, which step() and stepSeconds() supply. The count
// PeiceScript::piecesInPlace and the stored record belong to the whole board, which is why many
// tests check them after a piece has landed.
std::set<size_t> shown() {
    std::set<size_t> out;
    for (size_t i = 0; i < PieceGenerator::pieces.size(); ++i)
        if (PieceGenerator::pieces[i]->gameObject().activeSelf()) out.insert(i);
    return out;
}

std::set<size_t> all(size_t count) {
    std::set<size_t> out;
    for (size_t i = 0; i < count; ++i)
        out.insert(i);
    return out;
}

int looseCount() {
    int n = 0;
    for (const auto& p : PieceGenerator::pieces)
        if (!p->isInPlace) ++n;
    return n;
}

} // namespace

class AidsTest : public BoardTest {
  protected:
    // Places a piece the way a drop does, and lets the snap finish.
    void place(size_t i) {
        // The offset of 0.1 lies well within the snap distance, and z -1 holds the piece in front
        // of the placed ones at z 0. The angle has to be cleared before the check, because a
        // turned piece does not snap.
        piece(i).transform().setPosition(placeOf(piece(i)) + eng::Vec3{0.1f, 0, -1});
        piece(i).transform().setLocalEulerAngles({0, 0, 0});
        piece(i).CheckIfInPlace();
        // A failed ASSERT leaves only this helper; the test that called it carries on.
        ASSERT_TRUE(piece(i).isInPlace);
    }
    // UseGeneralHint picks the piece itself. A test that needs a certain piece leaves just that
    // one loose or calls UseHint on it directly.
    void hint() { view.generator->UseGeneralHint(); }
};

// A filter hides pieces and brings none back: edges after corners still shows the four corners,
// and it takes ShowAllPieces to return the rest.
TEST_F(AidsTest, FiltersLeaveTheBorderOrTheCornersAndHideOnly) {
    using Op = void (*)();
    struct Case {
        const char* name;
        int n;
        std::vector<Op> ops;
        std::set<size_t> expected;
    };
    // The border of an n x n board has 4n - 4 pieces, here 16. Index 9 is row 1, column 4, so it
    // belongs to the right side; 6 to 8, 11 to 13 and 16 to 18 are the inner cells.
    const std::set<size_t> border5{0, 1, 2, 3, 4, 5, 9, 10, 14, 15, 19, 20, 21, 22, 23, 24};
    const Case cases[] = {
        {"corners of 5 x 5", 5, {PieceGenerator::ShowOnlyCorners}, {0, 4, 20, 24}},
        {"edges of 5 x 5", 5, {PieceGenerator::ShowOnlyEdges}, border5},
        {"edges after corners",
         5,
         {PieceGenerator::ShowOnlyCorners, PieceGenerator::ShowOnlyEdges},
         {0, 4, 20, 24}},
        {"corners after edges",
         5,
         {PieceGenerator::ShowOnlyEdges, PieceGenerator::ShowOnlyCorners},
         {0, 4, 20, 24}},
        {"all after corners",
         5,
         {PieceGenerator::ShowOnlyCorners, PieceGenerator::ShowAllPieces},
         all(25)},
        {"corners of 3 x 3", 3, {PieceGenerator::ShowOnlyCorners}, {0, 2, 6, 8}},
        {"edges of 3 x 3", 3, {PieceGenerator::ShowOnlyEdges}, {0, 1, 2, 3, 5, 6, 7, 8}},
        {"corners of 2 x 2", 2, {PieceGenerator::ShowOnlyCorners}, all(4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        generate(c.n);
        for (Op op : c.ops)
            op();
        // No frame has run since the filters were called, so they must take effect immediately.
        EXPECT_EQ(shown(), c.expected);
        step();
    }
}

TEST_F(AidsTest, TheEdgeFilterLeavesSixtyOfTheBiggestBoard) {
    generate(16);
    PieceGenerator::ShowOnlyEdges();
    step();
    // 4 x 16 - 4 = 60; the corners are shared by two sides and count once.
    EXPECT_EQ(shown().size(), 60u);
    int counted = 0;
    for (const auto& p : PieceGenerator::pieces)
        counted += p->gameObject().activeInHierarchy() ? 1 : 0;
    EXPECT_EQ(counted, 60);
    PieceGenerator::ShowAllPieces();
    EXPECT_EQ(shown().size(), 256u);
}

TEST_F(AidsTest, PlacedPiecesAreHiddenLikeLooseOnesAndComeBackWhereTheyLay) {
    generate(3);
    place(0); // a corner
    place(4); // the centre
    // The snaps of both pieces must be over before the filters hide them, since this test is about
    // pieces at rest. The next one hides a piece on its way.
    stepSeconds(0.3);
    PieceGenerator::ShowOnlyEdges();
    EXPECT_FALSE(piece(4).gameObject().activeSelf());
    PieceGenerator::ShowOnlyCorners();
    EXPECT_EQ(shown(), (std::set<size_t>{0, 2, 6, 8}));
    step();
    PieceGenerator::ShowAllPieces();
    EXPECT_EQ(shown(), all(9));
    for (size_t i : {0u, 4u}) {
        EXPECT_TRUE(piece(i).isInPlace);
        EXPECT_EQ(piece(i).transform().position(), placeOf(piece(i)));
    }
    // Hiding a placed piece must not take it out of the count, nor may showing it count it a
    // second time.
    EXPECT_EQ(PeiceScript::piecesInPlace, 2);
}

TEST_F(AidsTest, AFilterThatHidesASnappingPieceLeavesItOnItsPlace) {
    generate(3);
    PeiceScript& centre = piece(4);
    // 0.45 is just inside the limit of 0.5, so the slide has a long way to go when the filter
    // strikes.
    centre.transform().setPosition({0.45f, 0, -1});
    centre.CheckIfInPlace();
    ASSERT_TRUE(centre.isInPlace);
    step();
    PieceGenerator::ShowOnlyEdges();
    // Checked without a frame in between: hiding the piece has to finish the slide itself, as the
    // centre is not an edge piece and gets hidden here.
    EXPECT_EQ(centre.transform().position(), placeOf(centre));
    PieceGenerator::ShowAllPieces();
    // Long enough for a slide that wrongly resumed to move the piece or count it again.
    stepSeconds(0.5);
    EXPECT_EQ(PeiceScript::piecesInPlace, 1);
    EXPECT_EQ(centre.transform().position(), placeOf(centre));
}

TEST_F(AidsTest, WithNoPiecesTheFiltersAndTheHintDoNothing) {
    generate(3);
    PieceGenerator::DestroyAllPiecesStatic();
    step();
    ASSERT_TRUE(PieceGenerator::pieces.empty());
    PieceGenerator::ShowOnlyCorners();
    PieceGenerator::ShowOnlyEdges();
    PieceGenerator::ShowAllPieces();
    // With an empty list there is no piece to choose, and the hint must return without picking
    // one.
    hint();
    step();
    EXPECT_EQ(PeiceScript::piecesInPlace, 0);
}

// With eight of nine pieces placed, a random choice that could fall on a placed piece would soon
// show. Three loose cells with six seeds each give 18 boards.
TEST_F(AidsTest, TheOneLoosePieceIsAlwaysTheOneThatFlies) {
    for (size_t last : {0u, 4u, 8u}) {
        for (uint32_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(testing::Message() << "loose " << last << ", seed " << seed);
            generate(3);
            for (size_t i = 0; i < 9; ++i)
                if (i != last) place(i);
            stepSeconds(0.3);
            // Seeded after the board is built, so the seed governs the hint's choice and not the
            // board.
            eng::Random::seed(seed);
            hint();
            EXPECT_TRUE(piece(last).hinItsOn);
            stepSeconds(1.1);
            EXPECT_TRUE(piece(last).isInPlace);
            EXPECT_EQ(PeiceScript::piecesInPlace, 9);
            // The ninth piece completes the board; what follows a completion gets time to run out
            // before the next board is generated.
            stepSeconds(2.5);
        }
    }
}

TEST_F(AidsTest, AHintWhenEveryPieceIsPlacedChangesNothing) {
    generate(2);
    for (size_t i = 0; i < 4; ++i)
        place(i);
    // The record and the list of sounds must have settled before they are noted, or late effects
    // of the last snap would look like the hint's work.
    stepSeconds(2.5);
    const std::string record = StoredValue(keys::lastDificult, 3).getString();
    // The local variable hides the fixture's member of the same name, so the member needs this->.
    const int sounds = int(this->sounds->played().size());
    hint();
    stepSeconds(1.5);
    EXPECT_EQ(PeiceScript::piecesInPlace, 4);
    EXPECT_EQ(StoredValue(keys::lastDificult, 3).getString(), record);
    EXPECT_EQ(int(this->sounds->played().size()), sounds);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_FALSE(piece(i).hinItsOn);
}

TEST_F(AidsTest, AFlightGrowsTurnsBackThroughTheWholeAngleAndSnapsInOneSecond) {
    for (float start : {270.f, 90.f, 180.f, 0.f}) {
        SCOPED_TRACE(testing::Message() << "from " << start << " degrees");
        generate(3, false, true);
        // Only the centre stays loose, so the general hint has to choose it.
        for (size_t i = 0; i < 9; ++i)
            if (i != 4) place(i);
        stepSeconds(0.3);
        PeiceScript& p = piece(4);
        p.transform().setPosition({2, -2.5f, -1});
        p.transform().setLocalEulerAngles({0, 0, start});
        hint();
        ASSERT_TRUE(p.hinItsOn);
        // At take-off the piece gets the frontmost z and loses its collider, so it flies above the
        // others and the pointer cannot grab it.
        EXPECT_EQ(p.transform().position().z, PeiceScript::lastZ);
        EXPECT_FALSE(p.getComponent<eng::BoxCollider>()->enabled);
        EXPECT_GT(p.transform().localScale().x, 1.4f * PieceGenerator::pomozi);
        std::vector<float> angles;
        int frames = 0;
        // The bound of 120 frames, twice the expected flight, ends the loop if the piece does not
        // land.
        while (!p.isInPlace && frames < 120) {
            angles.push_back(p.transform().eulerAngles().z);
            step();
            ++frames;
        }
        // One second of 60 frames, give or take the frame that lands.
        EXPECT_NEAR(frames, 60, 2);
        // From 270 degrees the short way home would climb towards 360, so a rising angle gives it
        // away. The margin of 1e-3 is for rounding, and the last reading is not compared.
        for (size_t k = 1; k + 1 < angles.size(); ++k)
            EXPECT_LE(angles[k], angles[k - 1] + 1e-3f) << "the turn went the short way";
        if (start == 270) {
            // Half-way through the second the piece is half-way round: 135 degrees.
            EXPECT_NEAR(angles[29], 135, 1);
        }
        // Angle and scale must be exact in the frame that lands; the position may still need the
        // short slide and is checked after it.
        EXPECT_EQ(p.transform().eulerAngles(), (eng::Vec3{0, 0, 0}));
        EXPECT_EQ(p.transform().localScale(), eng::Vec3::one() * PieceGenerator::pomozi);
        stepSeconds(0.3);
        EXPECT_EQ(p.transform().position(), placeOf(p));
        EXPECT_FALSE(p.hinItsOn);
        EXPECT_EQ(PeiceScript::piecesInPlace, 9);
        stepSeconds(2.5);
    }
}

TEST_F(AidsTest, AHiddenPieceIsShownForItsFlight) {
    generate(3);
    for (size_t i = 0; i < 9; ++i)
        if (i != 4) place(i);
    stepSeconds(0.3);
    PieceGenerator::ShowOnlyEdges();
    ASSERT_FALSE(piece(4).gameObject().activeSelf());
    hint();
    EXPECT_TRUE(piece(4).gameObject().activeSelf());
    EXPECT_TRUE(piece(4).hinItsOn);
}

// The player grabs the flying piece and drops it on its place before the hint lands: it is
// still counted once and the board is not finished early.
TEST_F(AidsTest, APieceInFlightTakesNoPointerAndIsCountedOnce) {
    generate(2);
    place(0);
    // Piece 3 stays loose and far from its place, so a second count of piece 2 would show as 4 and
    // complete the board by mistake.
    place(1);
    stepSeconds(0.3);
    PeiceScript& flying = piece(2);
    flying.transform().setPosition({1.5f, 2.5f, -1});
    flying.transform().setLocalEulerAngles({0, 0, 0});
    piece(3).transform().setPosition({-1.5f, -2.5f, -1});
    flying.UseHint();
    // Twenty of about sixty frames, so the flight is still under way during the whole drag that
    // follows.
    step(20);
    const eng::Vec2 at = screenOf(flying);
    const eng::Vec2 home = screenOf(placeOf(flying));
    input.press(at);
    step();
    EXPECT_NE(input.pressedObject(), &flying.gameObject());
    for (int i = 1; i <= 4; ++i) {
        input.move(at + (home - at) * (float(i) / 4));
        step();
    }
    input.release(home);
    step();
    // And straight through the routine's own doors.
    flying.CheckPlace();
    // Two placed pieces and the flying one make 3, reached 26 frames into the flight. The
    // remaining flight must not raise it.
    EXPECT_EQ(PeiceScript::piecesInPlace, 3);
    stepSeconds(1.5);
    EXPECT_EQ(PeiceScript::piecesInPlace, 3);
    EXPECT_EQ(PeiceScript::piecesInPlace, 3) << "no completion of a board not finished";
    EXPECT_FALSE(piece(3).isInPlace);
    EXPECT_EQ(StoredValue(keys::savedData, 3).getString(), "3/4");
}

TEST_F(AidsTest, HidingThePlayScreenLandsAFlightAtOnceAndCountsItOnce) {
    generate(3);
    PeiceScript& p = piece(4);
    p.transform().setPosition({2, 2.5f, -1});
    p.UseHint();
    step(30);
    ASSERT_TRUE(p.hinItsOn);
    view.gameMenu->setActive(false);
    // Nothing steps between hiding and these checks: the hiding itself has to land the piece,
    // count it and save.
    EXPECT_FALSE(p.hinItsOn);
    EXPECT_TRUE(p.isInPlace);
    EXPECT_EQ(PeiceScript::piecesInPlace, 1);
    EXPECT_EQ(p.transform().position(), placeOf(p));
    EXPECT_EQ(p.transform().localScale(), eng::Vec3::one() * PieceGenerator::pomozi);
    EXPECT_EQ(StoredValue(keys::savedData, 3).getString(), "1/9");
    const std::vector<SavedPiece> saved =
        readPieceList(StoredValue(keys::lastDificult, 3).getString());
    ASSERT_EQ(saved.size(), 9u);
    // A z of 0 in the record means the piece was saved at rest on its place and not somewhere
    // along its flight.
    EXPECT_FLOAT_EQ(saved[4].position.z, 0);
    step(10);
    view.gameMenu->setActive(true);
    stepSeconds(1.5);
    EXPECT_EQ(PeiceScript::piecesInPlace, 1);
    EXPECT_EQ(p.transform().position(), placeOf(p));
}

TEST_F(AidsTest, LeavingTheBoardDuringAFlightWritesNoRecord) {
    generate(3);
    piece(4).UseHint();
    step(10);
    // The record is overwritten in mid-flight, so a save made while the pieces are destroyed would
    // show as a changed value. Hiding the screen saves the landing; leaving the board must not.
    StoredValue(keys::lastDificult, 3).setString("");
    PieceGenerator::DestroyAllPiecesStatic();
    step();
    EXPECT_EQ(StoredValue(keys::lastDificult, 3).getString(), "");
}

// Twenty presses of the hint button in a row on the biggest board: twenty different pieces
// fly home, each counted once.
TEST_F(AidsTest, TwentyHintsInARowPlaceTwentyPieces) {
    generate(16);
    for (int i = 0; i < 20; ++i) {
        hint();
        step();
    }
    int flying = 0;
    for (const auto& p : PieceGenerator::pieces)
        flying += p->hinItsOn ? 1 : 0;
    // The twenty presses take twenty frames, less than one flight, so all are in the air together.
    // A piece chosen twice would leave fewer than 20.
    EXPECT_EQ(flying, 20);
    stepSeconds(1.5);
    EXPECT_EQ(PeiceScript::piecesInPlace, 20);
    EXPECT_EQ(looseCount(), 236);
    EXPECT_EQ(StoredValue(keys::savedData, 3).getString(), "20/256");
    for (const auto& p : PieceGenerator::pieces) {
        if (p->isInPlace) {
            EXPECT_EQ(p->transform().position(), placeOf(*p));
        }
    }
}
