// The saved puzzle of a play session: what the autosave after every placed piece and leaving
// with saving write (the piece list in the record's grammar, the progress text, the clock and
// the writer mark, in one commit), and what leaving without saving and the completion remove.
#include "flow/play_session.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "board/square/square_board.h"
#include "home_work_fixture.h"
#include "progress/flush_together.h"
#include "progress/saved_record.h"
#include "progress/stored_keys.h"

using namespace std::chrono_literals;

namespace {

class PlaySessionTest : public HomeWorkFixture {
  protected:
    static constexpr int picture = 7;

    void SetUp() override {
        HomeWorkFixture::SetUp();
        StoredValue(keys::slika, picture + 1).setString(std::string(keys::unlocked));
        open();
    }

    // A new puzzle of the picture at the count chosen on the slider, on a clock the test sets.
    void startBoard(int pieces, PieceStyle style = PieceStyle::Dovetail) {
        pick(picture);
        tap(style == PieceStyle::Round ? "MenuCanvas/dificultPanel/PuzzleLeft"
                                       : "MenuCanvas/dificultPanel/PuzzleRight");
        control().choice.slider->SetSliderValue(pieces);
        ASSERT_EQ(control().choices.pieces, pieces);
        tap("MenuCanvas/dificultPanel/StartButton");
        ASSERT_NE(session(), nullptr);
    }

    PlaySession* session() const { return control().play.session(); }

    // The record the board must leave for its pieces as they lie now.
    std::string expectedRecord() const {
        std::string record;
        for (const auto& piece : board().pieces()) {
            const eng::Transform& t = piece->transform();
            record += pieceEntry(piece->gameObject().name, t.position(), t.eulerAngles().z);
        }
        return record;
    }

    // A press on a loose piece and a drop on its place, and the snap waited out.
    void placeOne() {
        const DraggablePiece* placed = dropHome(lastLoose());
        ASSERT_NE(placed, nullptr);
        ASSERT_TRUE(placed->inPlace);
        stepSeconds(0.3);
    }

    std::string stored(const StoredKey& key) const { return StoredValue(key, picture).getString(); }

    std::unique_ptr<eng::SettingsStore> disk() const {
        return eng::SettingsStore::open(folder / "settings.db");
    }
};

TEST_F(PlaySessionTest, EverySnapLeavesTheRecordMatchingTheBoard) {
    startBoard(49);
    for (int placed = 1; placed <= 12; ++placed) {
        SCOPED_TRACE("snap " + std::to_string(placed));
        // The clock runs on for the quarter second of the drop and the snap.
        session()->clock = 61s;
        placeOne();
        EXPECT_EQ(stored(keys::lastDificult), expectedRecord());
        EXPECT_EQ(stored(keys::savedData), std::to_string(placed) + "/49");
        EXPECT_EQ(StoredValue(keys::savedTime, picture).getInt(), 61);
    }
    const auto entries = readPieceList(stored(keys::lastDificult));
    EXPECT_EQ(entries.size(), 49u);
    EXPECT_FALSE(classicBoardProblem(entries));
    EXPECT_EQ(StoredValue(keys::player, picture).getInt(), 1);
    EXPECT_TRUE(control().choices.recordKept);
}

// A continued board shows each piece where it lay, stacked as it was: loose pieces over the
// placed ones, the last one moved on top.
TEST_F(PlaySessionTest, AContinuedBoardShowsEachPieceWhereItLayStackedAsItWas) {
    startBoard(16);
    placeOne();
    placeOne();
    // Loose pieces pressed and dragged a little, the first of them twice.
    std::vector<DraggablePiece*> loose;
    for (const auto& piece : board().pieces())
        if (!piece->inPlace) loose.push_back(piece.get());
    const DraggablePiece* lastMoved = nullptr;
    for (DraggablePiece* piece : {loose[0], loose[3], loose[5], loose[1], loose[0]}) {
        const eng::Vec2 from = onScreen(piece->transform().position());
        input.press(from);
        step();
        // The press takes the piece on top there, or the interface over it.
        if (eng::SceneObject* taken = input.pressedObject())
            if (auto* moved = taken->getComponent<DraggablePiece>()) lastMoved = moved;
        const eng::Vec3 grip = board().camera().screenToWorldPoint({from, 0});
        const eng::Vec2 to = onScreen(grip + eng::Vec3{0.37f, -0.23f, 0});
        input.move(to);
        step();
        input.release(to);
        step();
    }
    struct Lay {
        eng::Vec3 position;
        bool placed;
    };
    auto layout = [this] {
        std::map<std::string, Lay> lays;
        for (const auto& piece : board().pieces())
            lays[piece->gameObject().name] = {piece->transform().position(), piece->inPlace};
        return lays;
    };
    // The pieces' names from the bottom of the stack to its top.
    auto stacking = [this] {
        std::vector<const DraggablePiece*> order;
        for (const auto& piece : board().pieces())
            order.push_back(piece.get());
        std::stable_sort(order.begin(), order.end(), [](const auto* a, const auto* b) {
            return a->transform().position().z > b->transform().position().z;
        });
        std::vector<std::string> names;
        for (const auto* piece : order)
            names.push_back(piece->gameObject().name);
        return names;
    };
    const auto before = layout();
    const auto stackedBefore = stacking();
    ASSERT_NE(lastMoved, nullptr);
    ASSERT_EQ(stackedBefore.back(), lastMoved->gameObject().name) << "the last one moved";
    leaveSaving();

    pick(picture);
    tap("MenuCanvas/continuePuzzleMenu/Card/ContinueButton");
    ASSERT_EQ(board().pieces().size(), 16u);
    const auto after = layout();
    for (const auto& [name, lay] : before) {
        SCOPED_TRACE(name);
        const Lay& now = after.at(name);
        EXPECT_EQ(now.placed, lay.placed);
        EXPECT_NEAR(now.position.x, lay.position.x, 1e-3f);
        EXPECT_NEAR(now.position.y, lay.position.y, 1e-3f);
        if (!lay.placed) {
            EXPECT_LT(now.position.z, 0) << "over the placed pieces";
        }
    }
    EXPECT_EQ(stacking(), stackedBefore);
}

// The controller taken down (as a scene going may take it before its boards) while a piece
// snaps and another flies home as a hint: the board, there a moment longer, tells it nothing
// more; nothing is saved, and a sanitizer build sees any call into the controller that is gone.
TEST_F(PlaySessionTest, TheControllerGoneDuringASnapAndAFlightHearsNothing) {
    startBoard(16);
    const DraggablePiece* snapping = dropHome(lastLoose());
    ASSERT_NE(snapping, nullptr);
    ASSERT_TRUE(snapping->snapping());
    tap(std::string(gameCanvas) + "TopBar/hintButton");
    bool flying = false;
    for (const auto& piece : board().pieces())
        flying |= piece->flying();
    ASSERT_TRUE(flying);
    JigsawBoard& played = board();
    eng::destroy(control().gameObject());
    step();
    const uint64_t before = eng::settings().version();
    stepSeconds(1.5);
    for (const auto& piece : played.pieces())
        EXPECT_FALSE(piece->snapping() || piece->flying());
    EXPECT_EQ(eng::settings().version(), before);
}

// What a crash right after the autosave would leave on the disk.
TEST_F(PlaySessionTest, TheAutosaveCommitsTheRecordAndItsCompanionsTogether) {
    startBoard(9);
    placeOne();
    DraggablePiece& loose = lastLoose();
    loose.transform().setPosition({1.0f, 2.0f, -1.0f});
    session()->clock = 90.5s;
    {
        // Inside a larger save the record waits for it: nothing of it is on the disk before.
        FlushTogether together;
        control().call("SaveProgres");
        EXPECT_NE(disk()->getString("lastDificult7"), expectedRecord());
        EXPECT_NE(disk()->getInt("savedTime7"), 90);
    }
    const auto onDisk = disk();
    EXPECT_EQ(onDisk->getString("lastDificult7"), expectedRecord());
    EXPECT_NE(onDisk->getString("lastDificult7")
                  .find(loose.gameObject().name + "*(1.0000, 2.0000, -1.0000)*0/"),
              std::string::npos);
    EXPECT_EQ(onDisk->getString("savedData7"), "1/9");
    EXPECT_EQ(onDisk->getInt("savedTime7"), 90) << "halves go to the even second";
    EXPECT_FALSE(eng::settings().hasPending());
}

TEST_F(PlaySessionTest, TheClockIsSavedToTheNearestSecond) {
    startBoard(9);
    const std::pair<std::chrono::duration<double>, int> cases[] = {
        {0s, 0}, {0.49s, 0}, {0.5s, 0}, {1.5s, 2}, {2.5s, 2}, {59.51s, 60}, {3600.2s, 3600}};
    for (auto [clock, seconds] : cases) {
        session()->clock = clock;
        control().call("SaveProgres");
        EXPECT_EQ(StoredValue(keys::savedTime, picture).getInt(), seconds) << clock.count();
    }
}

// The writer mark ("player" + picture) says which board wrote the record; the autosave and the
// save on leaving each leave it alone in one combination of the picked record's mark and the
// piece style.
TEST_F(PlaySessionTest, TheWriterMarkOfTheAutosaveAndOfLeaving) {
    constexpr int untouched = -1;
    const struct {
        bool leaving, puzzleOpt;
        PieceStyle style;
        int player;
    } cases[] = {
        {false, true, PieceStyle::Dovetail, 1},  {false, true, PieceStyle::Round, 1},
        {false, false, PieceStyle::Dovetail, 1}, {false, false, PieceStyle::Round, untouched},
        {true, true, PieceStyle::Dovetail, 1},   {true, true, PieceStyle::Round, untouched},
        {true, false, PieceStyle::Dovetail, 1},  {true, false, PieceStyle::Round, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.leaving ? "leaving" : "autosave") + ", picked mark " +
                     std::to_string(c.puzzleOpt) +
                     (c.style == PieceStyle::Round ? ", round" : ", dovetail"));
        startBoard(9, c.style);
        ASSERT_EQ(session()->setup().style, c.style);
        StoredValue(keys::player, picture).setInt(untouched);
        session()->writeRecord(c.leaving, c.puzzleOpt);
        EXPECT_EQ(StoredValue(keys::player, picture).getInt(), c.player);
        EXPECT_EQ(stored(keys::lastDificult), expectedRecord());
        leaveWithoutSaving();
    }
}

TEST_F(PlaySessionTest, TheAutosaveKeepsTheBoardAndLeavingWithSavingTakesItOff) {
    startBoard(16);
    placeOne();
    const std::string record = expectedRecord();
    control().call("SaveProgres");
    EXPECT_TRUE(control().choices.recordKept);
    EXPECT_EQ(board().pieces().size(), 16u);
    EXPECT_EQ(disk()->getString("lastDificult7"), record);

    leaveSaving();
    EXPECT_FALSE(control().choices.recordKept) << "the pieces went with the board";
    EXPECT_TRUE(board().pieces().empty());
    EXPECT_EQ(session(), nullptr);
    step();
    EXPECT_TRUE(engine.findObjectsOfType<DraggablePiece>().empty());
    const auto onDisk = disk();
    EXPECT_EQ(onDisk->getString("lastDificult7"), record);
    EXPECT_EQ(onDisk->getString("savedData7"), "1/16");
    EXPECT_EQ(onDisk->getInt("player7"), 1);
}

// The square board keeps its own record and clock, and neither touches the jigsaw board's save
// of the same picture.
TEST_F(PlaySessionTest, TheSquareBoardWritesAndErasesOnlyItsOwnKeys) {
    startBoard(9);
    placeOne();
    leaveSaving();
    const std::string jigsawRecord = stored(keys::lastDificult);
    ASSERT_FALSE(jigsawRecord.empty());

    control().picked.index = picture;
    control().choices.pieces = 16;
    control().call("PlaySquareBoard", false);
    const SquareBoard& square = *control().play.squareBoard;
    ASSERT_EQ(&session()->board(), static_cast<const Board*>(&square));
    session()->clock = 42.4s;
    const std::string squareRecord = square.record();
    leaveSaving();
    EXPECT_EQ(stored(keys::lastDificultQuad), squareRecord);
    EXPECT_EQ(readPieceList(stored(keys::lastDificultQuad)).size(), 16u);
    EXPECT_EQ(StoredValue(keys::savedTimeQuad, picture).getInt(), 42);
    EXPECT_EQ(stored(keys::lastDificult), jigsawRecord);
    EXPECT_EQ(stored(keys::savedData), "1/9");
    EXPECT_TRUE(disk()->hasKey("lastDificultQuad7"));

    control().call("PlaySquareBoard", true);
    leaveWithoutSaving();
    EXPECT_FALSE(StoredValue(keys::lastDificultQuad, picture).exists());
    EXPECT_FALSE(StoredValue(keys::savedTimeQuad, picture).exists());
    EXPECT_EQ(stored(keys::lastDificult), jigsawRecord) << "the jigsaw board's save stays";
    EXPECT_FALSE(disk()->hasKey("lastDificultQuad7"));
}

// What the savers removed: leaving unsaved takes the piece list, the progress text and the
// clock, the completion keeps the clock; the writer mark stays, and one commit carries it all.
TEST_F(PlaySessionTest, ErasingASavedPuzzleTakesItsRecordInOneCommit) {
    const struct {
        const char* what;
        const BoardRecordKeys& keys;
        bool withClock;
        std::vector<const char*> gone, kept;
    } cases[] = {
        {"jigsaw, left unsaved",
         JigsawBoard::savedRecord,
         true,
         {"lastDificult7", "savedData7", "savedTime7"},
         {"player7"}},
        {"jigsaw, completed",
         JigsawBoard::savedRecord,
         false,
         {"lastDificult7", "savedData7"},
         {"savedTime7", "player7"}},
        {"square, left unsaved",
         SquareBoard::savedRecord,
         true,
         {"lastDificultQuad7", "savedTimeQuad7"},
         {"lastDificult7", "savedData7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* key : {"lastDificult7", "lastDificultQuad7", "savedData7"})
            eng::settings().setString(key, "RRUA*(0.0, 0.0, 0.0)*0/");
        for (const char* key : {"savedTime7", "savedTimeQuad7", "player7"})
            eng::settings().setInt(key, 1);
        eng::settings().flush();
        ASSERT_TRUE(hasSavedPuzzle(c.keys, picture));
        {
            FlushTogether together;
            eraseSavedPuzzle(c.keys, picture, c.withClock);
            for (const char* key : c.gone)
                EXPECT_TRUE(disk()->hasKey(key)) << key << " went before the commit";
        }
        EXPECT_FALSE(hasSavedPuzzle(c.keys, picture));
        const auto onDisk = disk();
        for (const char* key : c.gone)
            EXPECT_FALSE(onDisk->hasKey(key)) << key;
        for (const char* key : c.kept)
            EXPECT_TRUE(onDisk->hasKey(key)) << key;
    }
}

} // namespace
