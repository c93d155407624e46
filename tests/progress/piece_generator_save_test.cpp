/*
 * Saves a live board through SavePicess, SavePices or SaveProgres, then checks the stored text or
 * lays the board out again with continueBoard and compares the pieces. LiveBoard supplies the
 * engine, the board and picture number 7, which is why the keys end in 7. The record is one string
 * with an entry for each piece in list order, so an index into pieces() means the same piece
 * before and after. Expected values must be taken before a step that removes or rebuilds the
 * board.
 */
#include "live_board.h"

#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/temp_folder.h"

#include <algorithm>
#include <cmath>

namespace {

using Writer = void (*)();

// As the record keeps a coordinate: to the nearest tenth of its exact value.
float tenth(float v) {
    // Widening to double first lets the rounding see the float's exact value, where a product
    // taken in float could land on a half and tip the wrong way. Halves go away from zero: 0.25
    // becomes 2.5, then 3, then 0.3.
    return float(std::round(double(v) * 10) / 10);
}

} // namespace

TEST_F(LiveBoard, SevenBySevenRecordHasOneEntryAPiece) {
    newBoard(7, true);
    PieceGenerator::SavePicess();
    const std::string record = storedRecord();
    // A '/' ends each entry and a '*' stands twice in it, before the position and before the
    // rotation, so 7 x 7 pieces give 49 and 98.
    EXPECT_EQ(std::count(record.begin(), record.end(), '/'), 49);
    EXPECT_EQ(std::count(record.begin(), record.end(), '*'), 98);
    EXPECT_EQ(record, expectedRecord());
    const auto entries = readPieceList(record);
    EXPECT_EQ(entries.size(), 49u);
    EXPECT_EQ(boardSide(entries.size()), 7);
    // A result that tests false means no problem was found, so the record can be laid out.
    EXPECT_FALSE(classicBoardProblem(entries));
}

TEST_F(LiveBoard, LoosePieceKeepsItsTenthsAndComesBackBehindThePlacedOnes) {
    // 7 x 7: on a smaller board that spot lies off the portrait screen, and the
    // piece would come back scattered where it can be reached.
    newBoard(7, false);
    PeiceScript& piece = *pieces()[4];
    // Copied as a string because the board is laid out anew below and the piece is then looked up
    // again by its index.
    const std::string code = piece.gameObject().name;
    piece.transform().setPosition({-2.46f, 3.0f, -1.0f});
    PieceGenerator::SavePicess();
    EXPECT_NE(storedRecord().find(code + "*(-2.5, 3.0, -1.0)*0/"), std::string::npos)
        << storedRecord();

    continueBoard();
    PeiceScript& restored = *pieces()[4];
    EXPECT_EQ(restored.gameObject().name, code);
    EXPECT_EQ(restored.transform().position(), (eng::Vec3{-2.5f, 3.0f, 1.0f}));
    EXPECT_FALSE(restored.isInPlace);
}

TEST_F(LiveBoard, PlacedPieceIsWrittenAtDepthZeroUnrotatedAndRestoredPlaced) {
    newBoard(3, false);
    PeiceScript* snapped = dragHome(*pieces()[0]);
    ASSERT_TRUE(snapped && snapped->isInPlace);
    const auto live = pieces();
    // The press may have taken a piece lying over the one aimed at, so the index is found from the
    // piece that really snapped.
    const auto index = std::find(live.begin(), live.end(), snapped) - live.begin();
    const eng::Vec3 place = placeOf(*snapped);
    const std::string entry = snapped->gameObject().name + "*(" + eng::formatFixed1(place.x) +
                              ", " + eng::formatFixed1(place.y) + ", 0.0)*0/";
    EXPECT_NE(storedRecord().find(entry), std::string::npos) << storedRecord();

    continueBoard();
    PeiceScript& restored = *pieces()[size_t(index)];
    EXPECT_TRUE(restored.isInPlace);
    // Compared with the computed place itself, not with the shorter number in the text, so
    // rounding in the record must not shift a placed piece.
    EXPECT_EQ(restored.transform().position(), place);
    EXPECT_EQ(PeiceScript::piecesInPlace, 1);
    EXPECT_EQ(PeiceScript::totalPieces, 9);
}

// "player" + picture says which board wrote the record; each writer leaves it
// alone in one combination of the picked record's board and the piece style.
TEST_F(LiveBoard, PlayerMarkOfBothWriters) {
    // Put in the store before each call. A writer that sets the mark replaces it with 1, so
    // reading -1 back shows that the mark was left alone.
    constexpr int untouched = -1;
    struct Case {
        const char* writerName;
        Writer writer;
        bool puzzleOpt, puzzleQuad;
        int player;
    };
    const Case cases[] = {
        {"SavePicess", &PieceGenerator::SavePicess, true, false, 1},
        {"SavePicess", &PieceGenerator::SavePicess, true, true, 1},
        {"SavePicess", &PieceGenerator::SavePicess, false, false, 1},
        {"SavePicess", &PieceGenerator::SavePicess, false, true, untouched},
        {"SavePices", &PieceGenerator::SavePices, true, false, 1},
        {"SavePices", &PieceGenerator::SavePices, true, true, untouched},
        {"SavePices", &PieceGenerator::SavePices, false, false, 1},
        {"SavePices", &PieceGenerator::SavePices, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.writerName) + " _puzzleOpt " + std::to_string(c.puzzleOpt) +
                     " puzzleQuad " + std::to_string(c.puzzleQuad));
        // Set before newBoard so that the style under test is already in force when the pieces are
        // generated.
        PieceGenerator::puzzleQuad = c.puzzleQuad;
        newBoard(3, false);
        control->_puzzleOpt = c.puzzleOpt;
        eng::settings().setInt("player7", untouched);
        // Taken before the writer runs, because SavePices removes the pieces this text is built
        // from.
        const std::string record = expectedRecord();
        c.writer();
        EXPECT_EQ(eng::settings().getInt("player7"), c.player);
        EXPECT_EQ(storedRecord(), record);
    }
}

TEST_F(LiveBoard, SavePicessKeepsTheBoardAndSavePicesRemovesIt) {
    TempFolder folder;
    engine.setSettings(eng::SettingsStore::open(folder / "settings.db"));
    newBoard(4, true);
    const std::string record = expectedRecord();

    PieceGenerator::SavePicess();
    EXPECT_TRUE(MainMenuControl::save);
    EXPECT_EQ(pieces().size(), 16u);
    // Opening the file a second time shows that the record is on the disk, not just in the live
    // store.
    EXPECT_EQ(eng::SettingsStore::open(folder / "settings.db")->getString("lastDificult7"), record);

    PieceGenerator::SavePices();
    EXPECT_FALSE(MainMenuControl::save); // the pieces went with the board
    EXPECT_TRUE(PieceGenerator::pieces.empty());
    // The list is empty at once; the scene is searched for leftover pieces only after the engine
    // has run a frame.
    step();
    EXPECT_TRUE(engine.findObjectsOfType<PeiceScript>().empty());
    // The record outlives the board: removing the pieces must not overwrite it with an empty one.
    EXPECT_EQ(eng::SettingsStore::open(folder / "settings.db")->getString("lastDificult7"), record);
    EXPECT_EQ(eng::settings().getInt("player7"), 1);
}

// Boards of every size the game offers, scattered, turned and partly solved at
// random, come back from their record as they were.
TEST_F(LiveBoard, EveryBoardSizeRoundTrips) {
    for (int side : {3, 4, 5, 7, 9, 11, 12, 14, 16}) {
        SCOPED_TRACE("side " + std::to_string(side));
        newBoard(side, true);
        for (int i = 0; i < side; ++i) {
            auto live = pieces();
            // The same piece may be tapped more than once, so fewer than `side` pieces may end up
            // turned.
            tap(*live[size_t(eng::Random::range(0, int(live.size())))]);
        }
        // Turn a few pieces upright so they can snap.
        for (PeiceScript* piece : pieces())
            if (eng::Random::range(0, 3) == 0) piece->transform().setLocalEulerAngles({0, 0, 0});
        int snaps = 0;
        // The picks are random and many are skipped or fail to snap, so the tries are bounded:
        // side 3 stops after 3 snaps or 30 tries.
        for (int attempt = 0; attempt < 10 * side && snaps < side; ++attempt) {
            auto live = pieces();
            PeiceScript& aim = *live[size_t(eng::Random::range(0, int(live.size())))];
            if (aim.isInPlace || !(aim.transform().eulerAngles() == eng::Vec3{})) continue;
            // The press may take a turned piece lying over it: that one stays loose on its place.
            PeiceScript* dragged = dragHome(aim);
            // dragHome gives null when the press took no piece, and that try adds nothing.
            snaps += dragged && dragged->isInPlace;
        }
        const auto before = boardState();
        const int placedBefore = PeiceScript::piecesInPlace;
        // Keeps the comparison from passing on a board with hardly anything solved: side 3 needs
        // at least 1 placed piece, side 16 needs 8.
        ASSERT_GE(placedBefore, side / 2);
        control->SaveProgres();

        // With the old pieces gone, whatever comes back below can come only from the record.
        PieceGenerator::DestroyAllPiecesStatic();
        step();
        // Called with its default size of 3, so for the larger boards the check on cols shows that
        // the size comes from the record and not from the caller.
        continueBoard();
        const auto after = boardState();
        ASSERT_EQ(after.size(), before.size());
        EXPECT_EQ(PieceGenerator::cols, side);
        EXPECT_EQ(PeiceScript::totalPieces, side * side);
        EXPECT_EQ(PeiceScript::piecesInPlace, placedBefore);
        for (size_t i = 0; i < before.size(); ++i) {
            SCOPED_TRACE("piece " + std::to_string(i));
            EXPECT_EQ(after[i].name, before[i].name);
            EXPECT_EQ(after[i].placed, before[i].placed);
            EXPECT_FLOAT_EQ(after[i].position.x,
                            before[i].placed ? before[i].position.x : tenth(before[i].position.x));
            EXPECT_FLOAT_EQ(after[i].position.y,
                            before[i].placed ? before[i].position.y : tenth(before[i].position.y));
            // Placed pieces come back at depth 0 and loose ones at 1, whatever depth a loose piece
            // had when it was saved.
            EXPECT_FLOAT_EQ(after[i].position.z, before[i].placed ? 0.0f : 1.0f);
            EXPECT_NEAR(after[i].rotation, before[i].rotation, 1e-4);
        }
        // Saved again, the continued board writes the same record.
        const std::string first = storedRecord();
        PieceGenerator::SavePicess();
        EXPECT_EQ(readPieceList(storedRecord()).size(), readPieceList(first).size());
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(readPieceList(storedRecord())[i].name, readPieceList(first)[i].name);
    }
}

TEST_F(LiveBoard, AnUnreadableEntryComesBackLooseInItsCell) {
    newBoard(3, true);
    PieceGenerator::SavePicess();
    auto entries = readPieceList(storedRecord());
    std::string record;
    // Entry 4 gets a word where its y should be; the other eight are written again from the values
    // just read.
    for (size_t i = 0; i < entries.size(); ++i)
        record += i == 4 ? entries[i].name + "*(0.0, zero, 1.0)*90/"
                         : pieceEntry(entries[i].name, entries[i].position, entries[i].rotation);
    eng::settings().setString("lastDificult7", record);
    eng::LogCapture log;

    continueBoard();
    ASSERT_EQ(pieces().size(), 9u);
    PeiceScript& loose = *pieces()[4];
    EXPECT_EQ(loose.gameObject().name, entries[4].name);
    EXPECT_FALSE(loose.isInPlace);
    // The 90 in the damaged entry is not used: a piece whose entry cannot be read starts upright.
    EXPECT_EQ(loose.transform().eulerAngles(), (eng::Vec3{0, 0, 0}));
    EXPECT_FLOAT_EQ(loose.transform().position().z, -1); // scattered like a new piece
    const float y = std::fabs(loose.transform().position().y);
    // The distance from the middle must lie between 1.8 and 2.025, with a thousandth of slack for
    // float error; fabs lets the piece lie above or below.
    EXPECT_GE(y, 0.6f * 3 * 0.999f);
    EXPECT_LE(y, 0.675f * 3 * 1.001f);
    // The first and last pieces keep their saved x, so the damage stays within its own entry.
    for (size_t i : {0u, 8u})
        EXPECT_FLOAT_EQ(pieces()[i]->transform().position().x, entries[i].position.x);
    // The message counts from one, so index 4 is reported as entry 5.
    EXPECT_TRUE(log.contains("Saved record: 1 of 9 entries cannot be read (first: entry 5"));
}

TEST_F(LiveBoard, ARecordThatIsNoBoardIsSetAsideForANewGame) {
    newBoard(3, false);
    PieceGenerator::SavePicess();
    const std::string full = storedRecord();
    const size_t firstEnd = full.find('/') + 1;
    // Keeps the first entry whole and cuts the second after six characters: four letters, '*' and
    // '('. Two entries cannot form a square, so the record as a whole is refused.
    const std::string record = full.substr(0, firstEnd) + full.substr(firstEnd, 6) + "/";
    eng::settings().setString("lastDificult7", record);
    eng::settings().setString("savedData7", "0/9");
    eng::LogCapture log;

    continueBoard(3);
    // The refused text is kept unchanged under another key, while the record and its progress text
    // are both removed so that neither is left without the other.
    EXPECT_EQ(eng::settings().getString("unreadableRecord7"), record);
    EXPECT_FALSE(eng::settings().hasKey("lastDificult7"));
    EXPECT_FALSE(eng::settings().hasKey("savedData7"));
    EXPECT_TRUE(log.contains("Saved puzzle of picture 7 cannot be continued"));
    // A fresh board of the size asked for.
    EXPECT_EQ(pieces().size(), 9u);
    EXPECT_EQ(PeiceScript::piecesInPlace, 0);
}
