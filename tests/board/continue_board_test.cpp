// Rebuilding a board from its saved record.
#include "board_fixture.h"

#include "platform/base/log.h"
#include "progress/saved_record.h"
#include "progress/stored_keys.h"

namespace {

// The text lives in the store, not in the returned object, so one call can write the record and a
// later call read it back.
const StoredValue savedRecord() {
    return StoredValue(keys::lastDificult, 3);
}

} // namespace

// Shared steps for tests that write or save a record, rebuild the board from it and then inspect
// the pieces and the static counters.
class ContinueTest : public BoardTest {
  protected:
    // Rebuilds from the record of picture 3, as continuing a saved puzzle does.
    void continueBoard(int n = 3) {
        // The count is taken from the record before the board is built. With no record it stays 0;
        // with a record the generator rejects, the generator replaces it by the count of the new
        // board.
        PeiceScript::totalPieces = int(readPieceList(savedRecord().getString()).size());
        // The side n only matters when the record gives none: four valid entries make a 2 x 2
        // board even when 3 is asked for.
        view.generator->GeneratePuzzle(n, picture, true);
    }

    // Names are the pieces' edge codes in board order, so comparing two lists checks the shapes
    // and the order at once.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& p : PieceGenerator::pieces)
            out.push_back(p->gameObject().name);
        return out;
    }
};

TEST_F(ContinueTest, ASavedBoardComesBackInOrderWithItsPlacedPieces) {
    generate(3, false, true);
    for (size_t i : {0u, 4u}) {
        // Slightly off its place and, after the next line, unturned, the piece is near enough for
        // CheckIfInPlace to count it.
        piece(i).transform().setPosition(placeOf(piece(i)) + eng::Vec3{0.2f, 0, -1});
        piece(i).transform().setLocalEulerAngles({0, 0, 0});
        piece(i).CheckIfInPlace();
    }
    stepSeconds(0.3);
    // The odd decimals show the precision that survives: x -1.04 comes back as -1.0 and y 2.46 as
    // 2.5.
    piece(2).transform().setPosition({-1.04f, 2.46f, -1});
    piece(2).transform().setLocalEulerAngles({0, 0, 90});
    const std::vector<std::string> before = names();
    std::vector<std::string> tags;
    for (const auto& p : PieceGenerator::pieces)
        tags.push_back(p->gameObject().tag);
    PieceGenerator::SavePicess();
    // The sounds, the record text and the store version are noted after the save, so a difference
    // later on can only come from the restore.
    const int soundsBefore = int(sounds->played().size());
    const std::string text = savedRecord().getString();
    const uint64_t store = eng::settings().version();

    eng::LogCapture log;
    continueBoard();
    step();
    EXPECT_EQ(names(), before);
    for (size_t i = 0; i < 9; ++i)
        EXPECT_EQ(piece(i).gameObject().tag, tags[i]) << i;
    EXPECT_EQ(PeiceScript::piecesInPlace, 2);
    EXPECT_EQ(PeiceScript::totalPieces, 9);
    for (size_t i : {0u, 4u}) {
        EXPECT_TRUE(piece(i).isInPlace);
        EXPECT_EQ(piece(i).transform().position(), placeOf(piece(i)));
        EXPECT_FALSE(piece(i).getComponent<eng::BoxCollider>()->enabled);
    }
    PeiceScript& loose = piece(2);
    EXPECT_FALSE(loose.isInPlace);
    // A restored loose piece lies at z 1, whatever z it was saved with, while a placed one lies at
    // 0.
    EXPECT_EQ(loose.transform().position(), (eng::Vec3{-1.0f, 2.5f, 1}));
    EXPECT_FLOAT_EQ(loose.transform().eulerAngles().z, 90);
    EXPECT_EQ(loose.transform().localScale(), eng::Vec3::one() * PieceGenerator::pomozi);
    // Restoring plays nothing and saves nothing.
    EXPECT_EQ(int(sounds->played().size()), soundsBefore);
    EXPECT_EQ(eng::settings().version(), store);
    EXPECT_EQ(savedRecord().getString(), text);
    // Two of nine pieces are placed, so the restore must not report the puzzle as finished.
    EXPECT_FALSE(log.contains("puzzleDone"));
    // Its next tap turns it a quarter on from its saved angle.
    tap(loose);
    EXPECT_FLOAT_EQ(loose.transform().eulerAngles().z, 180);
}

TEST_F(ContinueTest, ARestoredPieceNearItsPlaceAndUnturnedCountsAsPlaced) {
    struct Case {
        float sliderValue, distance, rotation;
        bool placed;
    };
    // The limit lies between 0.65 and 0.75 at slider 12, and between 1.4 and 1.6 at slider 132. A
    // turned piece stays loose even at distance 0.
    const Case cases[] = {
        {12, 0.65f, 0, true}, {12, 0.75f, 0, false}, {12, 0, 90, false},
        {132, 1.4f, 0, true}, {132, 1.6f, 0, false}, {200, 0, 270, false},
    };
    generate(3);
    // Codes of a real board make the hand-written records below valid, so only position and turn
    // decide the outcome.
    const std::vector<std::string> codes = names();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "slider " << c.sliderValue << ", " << c.distance << ", " << c.rotation);
        slider->setValueWithoutNotify(c.sliderValue);
        // The centre piece's place is the origin; the others lie far from theirs.
        std::string text;
        for (size_t i = 0; i < 9; ++i)
            text += i == 4 ? pieceEntry(codes[i], {c.distance, 0, -1}, c.rotation)
                           : pieceEntry(codes[i], {2.5f, 3.5f, -1}, 0);
        savedRecord().setString(text);
        continueBoard();
        EXPECT_EQ(piece(4).isInPlace, c.placed);
        EXPECT_EQ(PeiceScript::piecesInPlace, c.placed ? 1 : 0);
        EXPECT_FLOAT_EQ(piece(4).transform().position().z, c.placed ? 0 : 1);
        step();
    }
}

TEST_F(ContinueTest, APieceSavedOffTheScreenStartsLooseWhereItCanBeReached) {
    const eng::Vec3 saved[] = {
        {1e38f, 1e38f, -1}, {-1e38f, 0, -1}, {1e6f, 1e6f, -1},
        {100, 0, -1},       {0, -100, -1},   {4, 9, -1}, // a taller window's strip
    };
    generate(3);
    const std::vector<std::string> codes = names();
    for (const eng::Vec3& position : saved) {
        SCOPED_TRACE(testing::Message() << position.x << ", " << position.y);
        std::string text;
        // Only piece 2 gets the far position. The turn of 90 keeps the others loose, even one
        // whose own place is near (1, 1).
        for (size_t i = 0; i < 9; ++i)
            text += pieceEntry(codes[i], i == 2 ? position : eng::Vec3{1, 1, -1}, 90);
        savedRecord().setString(text);
        eng::LogCapture log;
        continueBoard();
        const PeiceScript& moved = piece(2);
        // The new spot itself is left open; the rule is only that it lies in view.
        EXPECT_TRUE(PeiceScript::InView(moved.transform().position().xy()));
        EXPECT_FALSE(moved.isInPlace);
        EXPECT_FLOAT_EQ(moved.transform().eulerAngles().z, 90) << "its turn is kept";
        EXPECT_EQ(piece(1).transform().position(), (eng::Vec3{1, 1, 1})) << "others as saved";
        EXPECT_TRUE(log.contains("1 of 9 pieces were saved off the screen"));
        step();
    }
}

TEST_F(ContinueTest, AFullyPlacedRecordOnlySaysItIsDone) {
    generate(2);
    std::string text;
    // With each piece at its own place and unturned, the restore counts all four as placed.
    for (const auto& p : PieceGenerator::pieces)
        text += pieceEntry(p->gameObject().name, placeOf(*p), 0);
    savedRecord().setString(text);
    eng::LogCapture log;
    continueBoard();
    // Long enough for a delayed sound or menu to show up before the checks.
    stepSeconds(2.5);
    EXPECT_EQ(PeiceScript::piecesInPlace, 4);
    EXPECT_EQ(log.count("puzzleDone"), 1);
    EXPECT_EQ(played("puzzleDone"), 0);
    for (const auto& p : PieceGenerator::pieces)
        EXPECT_FALSE(p->isInvoking("ShowPuzzleDoneMenu"));
}

TEST_F(ContinueTest, TheRecordDecidesTheBoardSizeAndTheLettersTheTemplates) {
    // A 2 x 2 board of the A/B/C style, continued with 3 asked for; unknown letters are flat.
    PieceGenerator::puzzleQuad = true;
    // Four entries give a side of 2. The last code holds two letters outside the A/B/C set.
    savedRecord().setString(pieceEntry("BABA", {0, 2, -1}, 0) + pieceEntry("CBAB", {1, 2, -1}, 0) +
                            pieceEntry("BACC", {0, -2, -1}, 0) +
                            pieceEntry("CXxB", {1, -2, -1}, 0));
    continueBoard(3);
    ASSERT_EQ(PieceGenerator::pieces.size(), 4u);
    EXPECT_EQ(PieceGenerator::cols, 2);
    EXPECT_FLOAT_EQ(PieceGenerator::GetGameCam()->orthographicSize, 2);
    // The name keeps the unknown letters as written; they are read as flat only when the templates
    // are chosen.
    EXPECT_EQ(piece(3).gameObject().name, "CXxB");
    EXPECT_EQ(piece(3).gameObject().tag, "Edge");
    // On a 2 x 2 board the cell centres lie at -0.5 and 0.5 on each axis, and index 3 is the
    // second column of the second row.
    EXPECT_EQ(piece(3).defaultPos, (eng::Vec2{0.5f, 0.5f}));
    // Same templates, same mesh: "CXxB" is built like "CBBB".
    const size_t vertices = piece(3).mFilter->mesh->vertices.size();
    savedRecord().setString(pieceEntry("BABA", {0, 2, -1}, 0) + pieceEntry("CBAB", {1, 2, -1}, 0) +
                            pieceEntry("BACC", {0, -2, -1}, 0) +
                            pieceEntry("CBBB", {1, -2, -1}, 0));
    continueBoard(3);
    EXPECT_EQ(piece(3).mFilter->mesh->vertices.size(), vertices);
}

TEST_F(ContinueTest, ADamagedRecordGivesANewBoardOfTheSizeAsked) {
    // Two entries cannot fill a square board, so the record counts as damaged although each entry
    // is well formed.
    savedRecord().setString(pieceEntry("RIRU", {0, 2, -1}, 0) + pieceEntry("UIRU", {1, 2, -1}, 0));
    continueBoard(4);
    EXPECT_EQ(PieceGenerator::pieces.size(), 16u);
    // continueBoard first set this to 2 from the damaged record, so the generator must overwrite
    // it.
    EXPECT_EQ(PeiceScript::totalPieces, 16);
    EXPECT_FALSE(savedRecord().exists());
    // Newly scattered pieces lie at z -1, which tells them from restored loose ones at z 1.
    for (const auto& p : PieceGenerator::pieces)
        EXPECT_FLOAT_EQ(p->transform().position().z, -1);
}

TEST_F(ContinueTest, AMissingRecordGivesAnEmptyBoardLaidOutForTheSizeAsked) {
    // A missing record is not treated like a damaged one: no new board is made, but the camera is
    // still set for the side of 5.
    continueBoard(5);
    EXPECT_TRUE(PieceGenerator::pieces.empty());
    EXPECT_EQ(PeiceScript::totalPieces, 0);
    EXPECT_FLOAT_EQ(PieceGenerator::GetGameCam()->orthographicSize, 5);
}
