/*
 * Checks the text form of a saved board in both directions and the rules for continuing it.
 * pieceEntry writes one piece, readPieceList turns such text back into SavedPiece values, and
 * boardSide and classicBoardProblem judge whether the entries make a board. readClassicRecord and
 * hasContinuableRecord apply this to the record under a picture's key, so their tests need the
 * store that ClassicRecordTest opens in a temporary folder. A single unreadable entry does not
 * stop a board from being continued, while a wrong count or piece code sets the whole record
 * aside.
 */
#include "progress/saved_record.h"

#include "platform/base/log.h"
#include "platform/files/settings_store.h"
#include "platform/scene/engine.h"
#include "platform/temp_folder.h"
#include "progress/stored_keys.h"

#include <gtest/gtest.h>

namespace {

// What one entry should read as. An entry that cannot be read is listed with its name, a zero
// position, rotation 0 and `readable` false.
struct Expected {
    std::string name;
    eng::Vec3 position;
    float rotation;
    bool readable = true;
};

void expectPieces(const std::vector<SavedPiece>& got, const std::vector<Expected>& want) {
    // Stops this helper before the loop can index past the shorter list; the calling test itself
    // goes on.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        EXPECT_EQ(got[i].name, want[i].name);
        EXPECT_EQ(got[i].readable, want[i].readable);
        EXPECT_FLOAT_EQ(got[i].position.x, want[i].position.x);
        EXPECT_FLOAT_EQ(got[i].position.y, want[i].position.y);
        EXPECT_FLOAT_EQ(got[i].position.z, want[i].position.z);
        EXPECT_FLOAT_EQ(got[i].rotation, want[i].rotation);
    }
}

} // namespace

TEST(SavedRecord, EntryGrammar) {
    // Coordinates get four decimals, while the rotation is written as short as it can be, here a
    // bare 0.
    EXPECT_EQ(pieceEntry("RCUR", {-2.46f, 3.0f, -1.0f}, 0), "RCUR*(-2.4600, 3.0000, -1.0000)*0/");
    // Both tiny values round to zero, and the negative one must not leave a minus sign behind.
    EXPECT_EQ(pieceEntry("AACB", {0.00004f, -0.00004f, 0}, 90),
              "AACB*(0.0000, 0.0000, 0.0000)*90/");
    // 12.34567 is rounded to 12.3457, but the rotation keeps all its digits and is not rounded up
    // to 90.
    EXPECT_EQ(pieceEntry("B", {12.34567f, 1, -1.003f}, 89.99999f),
              "B*(12.3457, 1.0000, -1.0030)*89.99999/");
    // A very small rotation is written with an exponent, which the reader must accept as well.
    EXPECT_EQ(pieceEntry("17", {1, 2, 3}, 1.001791e-05f),
              "17*(1.0000, 2.0000, 3.0000)*1.001791E-05/");
}

// The writer's positions come back to a ten-thousandth, and the one-decimal positions of
// earlier games' records read alike.
TEST(SavedRecord, ReadsWhatTheWriterWrites) {
    const std::string record =
        pieceEntry("RCUR", {-2.46f, 3.0f, -1.0f}, 0) + pieceEntry("CAUI", {1, 0, 0}, 270) +
        pieceEntry("17", {0.5f, -7.25f, -1.017f}, 1.001791e-05f) + "RRUA*(-2.5, 3.0, -1.0)*90/";
    expectPieces(readPieceList(record), {{"RCUR", {-2.46f, 3, -1}, 0},
                                         {"CAUI", {1, 0, 0}, 270},
                                         {"17", {0.5f, -7.25f, -1.017f}, 1.001791e-05f},
                                         {"RRUA", {-2.5f, 3, -1}, 90}});
    EXPECT_TRUE(readPieceList("").empty());
}

// Brackets are dropped wherever they stand and empty parts do not count as fields. So "(UARR*)1.0,
// 2.0, 3.0*(0)" gives the name UARR, the position 1, 2, 3 and the rotation 0.
TEST(SavedRecord, EmptyPartsAndBracketsAreDropped) {
    // Repeated separators, stray brackets and spaces around numbers all read.
    expectPieces(readPieceList("//RCUR**(-2.5,,  3.0 ,-1.0)**90///(UARR*)1.0, 2.0, 3.0*(0)"),
                 {{"RCUR", {-2.5f, 3, -1}, 90}, {"UARR", {1, 2, 3}, 0}});
}

TEST(SavedRecord, BoardSideIsTheNearestRoot) {
    // The side changes just past n * n + n: the root of 12 is 3.46 and gives 3, that of 13 is 3.61
    // and gives 4. A side is returned for counts that are no square too, so it does not prove that
    // the entries fill a board.
    const std::pair<size_t, int> cases[] = {
        {0, 0},  {1, 1},  {2, 1},  {3, 2},    {9, 3},    {12, 3},   {13, 4},
        {49, 7}, {56, 7}, {57, 8}, {256, 16}, {272, 16}, {273, 17}, {1u << 30, 1 << 15}};
    for (auto [entries, side] : cases)
        EXPECT_EQ(boardSide(entries), side) << entries;
}

// The damaged records: every entry keeps its place; one that does not read
// keeps only its name (the text before its first '*') and no position.
TEST(SavedRecord, UnreadableEntriesKeepTheirPlace) {
    struct Case {
        const char* record;
        std::vector<Expected> pieces;
    };
    const Expected good{"RRUA", {1, 2, 1}, 90};
    const std::string goodText = "RRUA*(1.0, 2.0, 1.0)*90/";
    // The decimal comma fails because "1,0" splits in two and makes four coordinates; 1e39 fails
    // because the largest float is about 3.4e38.
    const Case cases[] = {
        {"RRUA*(1.0, 2.0, 1.0)/", {{"RRUA", {}, 0, false}}},         // no rotation
        {"RRUA*90/", {{"RRUA", {}, 0, false}}},                      // no position
        {"*(1.0, 2.0, 1.0)*90/", {{"", {}, 0, false}}},              // no name
        {"RRUA*(1.0, 2.0)*90/", {{"RRUA", {}, 0, false}}},           // two coordinates
        {"RRUA*(1.0, 2.0, 1.0, 4.0)*90/", {{"RRUA", {}, 0, false}}}, // four coordinates
        {"RRUA*(1,0, 2.0, 1.0)*90/", {{"RRUA", {}, 0, false}}},      // decimal comma
        {"RRUA*(1.0, x, 1.0)*90/", {{"RRUA", {}, 0, false}}},        // not a number
        {"RRUA*(1.0, 2.0, 1.0)*ninety/", {{"RRUA", {}, 0, false}}},
        {"RRUA*(NaN, 2.0, 1.0)*90/", {{"RRUA", {}, 0, false}}}, // not finite
        {"RRUA*(1.0, 2.0, 1.0)*Infinity/", {{"RRUA", {}, 0, false}}},
        {"RRUA*(1.0, 2.0, 1e39)*90/", {{"RRUA", {}, 0, false}}},  // beyond a float
        {"RRUA*(1.0, 2.0, 1.0)*90*7/", {{"RRUA", {}, 0, false}}}, // a fourth field
        {"RRUA/", {{"RRUA", {}, 0, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        eng::LogCapture log;
        std::vector<Expected> want = {good};
        want.insert(want.end(), c.pieces.begin(), c.pieces.end());
        want.push_back(good);
        // The damaged entry stands between two good ones, so dropping it or splitting it in two
        // would change the count or shift the last piece.
        expectPieces(readPieceList(goodText + c.record + goodText), want);
        EXPECT_TRUE(log.contains("Saved record: 1 of 3 entries cannot be read (first: entry 2"))
            << (log.lines().empty() ? "" : log.lines().front());
    }
}

TEST(SavedRecord, OneLineNamesTheDamage) {
    eng::LogCapture log;
    // Longer than the message will quote: 60 characters are kept and "..." stands for the rest.
    const std::string longJunk(200, 'x');
    readPieceList("RRUA*(1.0, 2.0, 1.0)*90/" + longJunk + "/RRUA*bad*0/");
    // Two entries are damaged but one line is logged, with the total and the text of the first, so
    // a badly damaged record cannot flood the log.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "Saved record: 2 of 3 entries cannot be read (first: entry 2 \"" +
                                  std::string(60, 'x') + "...\"); those pieces start loose");
}

TEST(SavedRecord, ClassicBoardNeedsASquareOfFourLetterCodes) {
    // Builds `count` readable entries that share one name, so a case differs from a good board
    // only in the count or the code it sets.
    auto entries = [](size_t count, const std::string& name = "RRUA") {
        return std::vector<SavedPiece>(count, SavedPiece{name, {}, 0, true});
    };
    EXPECT_FALSE(classicBoardProblem(entries(1)));
    EXPECT_FALSE(classicBoardProblem(entries(49)));
    EXPECT_FALSE(classicBoardProblem(entries(256)));
    EXPECT_FALSE(classicBoardProblem(entries(1024))) << "the largest board, 32 x 32";
    // 1089 is 33 x 33, a true square, so size alone is the reason here; 32 x 32 = 1024 above is
    // still accepted.
    EXPECT_EQ(classicBoardProblem(entries(1089)),
              "1089 pieces is more than the largest board of 1024");
    // An unreadable entry with a good code is still laid out (its piece starts loose).
    auto withLoose = entries(9);
    withLoose[4].readable = false;
    EXPECT_FALSE(classicBoardProblem(withLoose));

    EXPECT_EQ(classicBoardProblem(entries(0)), "no pieces");
    EXPECT_EQ(classicBoardProblem(entries(48)), "48 pieces is not a square board");
    EXPECT_EQ(classicBoardProblem(entries(50)), "50 pieces is not a square board");
    auto badCode = entries(16);
    // Index 5 is reported as entry 6, since messages count from one.
    badCode[5].name = "RRU";
    EXPECT_EQ(classicBoardProblem(badCode), "entry 6 has the piece code \"RRU\", not four letters");
    badCode[5].name = "";
    EXPECT_TRUE(classicBoardProblem(badCode));
    EXPECT_TRUE(classicBoardProblem(entries(16, "17"))); // a square board's names
}

// Gives each test an empty store of its own in a temporary folder. It is opened in SetUp because
// it has to be handed to the engine before eng::settings() is used.
class ClassicRecordTest : public ::testing::Test {
  protected:
    TempFolder folder;
    eng::Engine engine;
    void SetUp() override { engine.setSettings(eng::SettingsStore::open(folder / "settings.db")); }
    eng::SettingsStore& store() { return eng::settings(); }
};

TEST_F(ClassicRecordTest, MissingRecordReadsAsAnEmptyBoard) {
    const auto pieces = readClassicRecord(3);
    // A missing record is a result with no pieces, not a failed one; callers can tell "nothing
    // saved" from "saved but unusable". There is still nothing to continue.
    ASSERT_TRUE(pieces);
    EXPECT_TRUE(pieces->empty());
    EXPECT_FALSE(hasContinuableRecord(3));
    EXPECT_TRUE(store().keys().empty()); // reading creates nothing
}

TEST_F(ClassicRecordTest, ALooseEntryStillContinues) {
    std::string record;
    // Four entries make a 2 x 2 board, and the third has a word for its y. Its code is sound, so
    // the board can still be laid out.
    for (int i = 0; i < 4; ++i)
        record += i == 2 ? "RRUA*(1.0, oops, 1.0)*0/" : pieceEntry("RRUA", {float(i), 0, 1}, 0);
    store().setString("lastDificult3", record);
    EXPECT_TRUE(hasContinuableRecord(3));
    const auto pieces = readClassicRecord(3);
    ASSERT_TRUE(pieces);
    ASSERT_EQ(pieces->size(), 4u);
    EXPECT_FALSE((*pieces)[2].readable);
    EXPECT_EQ((*pieces)[2].name, "RRUA");
    // Reading must not rewrite or move a record that can be continued, even when one entry is
    // damaged.
    EXPECT_EQ(store().getString("lastDificult3"), record);
}

std::string repeated(const std::string& entry, std::size_t times) {
    std::string out;
    // Reserves the full length once, as the longest use joins 65536 entries.
    out.reserve(entry.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        out += entry;
    return out;
}

TEST_F(ClassicRecordTest, ARecordThatCannotBeLaidOutIsMovedAside) {
    // The first record has two entries, which is no square. The second has four, but one code is
    // only two letters long. The third holds nothing but separators.
    const std::string records[] = {
        pieceEntry("RRUA", {}, 0) + pieceEntry("RRUA", {}, 0), // 2 entries
        pieceEntry("RRUA", {}, 0) + "RR*(1.0, 1.0, 1.0)*0/" + pieceEntry("RRUA", {}, 0) +
            pieceEntry("RRUA", {}, 0),
        "///",
        "",
        // Square, but larger than any board the game makes: set aside unread.
        repeated(pieceEntry("RRUA", {}, 0), 33 * 33),
        repeated(pieceEntry("RRUA", {1e38f, 1e6f, 0}, 0), 256 * 256),
    };
    for (const std::string& record : records) {
        SCOPED_TRACE(record.substr(0, 80));
        // Clears what the round before left, above all its unreadableRecord5, which could
        // otherwise pass for this round's result.
        store().deleteAll();
        store().setString("lastDificult5", record);
        store().setString("savedData5", "1/2");
        store().setInt("savedTime5", 40);
        store().setInt("player5", 1);
        store().setString("lastDificult6", "other picture");
        // Puts the damaged record on the disk first, so that its absence from the reopened file
        // below shows that the move was flushed as well.
        store().flush();
        eng::LogCapture log;

        // This question is what moves the record aside, so it has to come before the checks on the
        // keys.
        EXPECT_FALSE(hasContinuableRecord(5));
        EXPECT_FALSE(store().hasKey("lastDificult5"));
        EXPECT_FALSE(store().hasKey("savedData5"));
        // The fallback differs from every record in the table, so an absent key cannot pass for a
        // kept one.
        EXPECT_EQ(store().getString("unreadableRecord5", "missing"), record);
        // Only the record and its progress text go; the time, the player mark and the other
        // picture's record stay.
        EXPECT_EQ(store().getInt("savedTime5"), 40);
        EXPECT_EQ(store().getInt("player5"), 1);
        EXPECT_EQ(store().getString("lastDificult6"), "other picture");
        EXPECT_TRUE(log.contains("Saved puzzle of picture 5 cannot be continued ("));
        EXPECT_TRUE(log.contains("it is kept under unreadableRecord5 and a new game is offered"));
        // Already on the disk: a crash now cannot bring the damaged record back.
        auto reopened = eng::SettingsStore::open(folder / "settings.db");
        EXPECT_FALSE(reopened->hasKey("lastDificult5"));
        EXPECT_EQ(reopened->getString("unreadableRecord5", "missing"), record);
        // The picture now offers a new game, and reading again changes nothing.
        const auto pieces = readClassicRecord(5);
        ASSERT_TRUE(pieces);
        EXPECT_TRUE(pieces->empty());
    }
}
