/*
 * Checks the settings store through its public calls: what it holds in memory, what reaches the
 * file at a flush or a close, and what it does at opening with a file that is damaged, foreign,
 * locked or no file at all. Tests write through one store, let it go and open the path again,
 * because only a fresh store shows what the file holds. RawDatabase plays the other program, a
 * plain SQLite connection that plants tables, triggers and locks. A LogCapture has to stand before
 * the open or flush whose messages it is to see.
 */
#include "platform/files/settings_store.h"

#include <algorithm>
#include <functional>

#include "platform/base/log.h"
#include "temp_folder.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using eng::LogCapture;
using eng::SettingsStore;

namespace {

// Each test gets its own fixture object and so its own folder; nothing carries over from one test
// to the next.
class SettingsStoreTest : public ::testing::Test {
  protected:
    // Must stay above `file`: members are built in the order they are declared, and `file` is made
    // from this one.
    TempFolder folder;
    fs::path file = folder / "saves/settings.db";

    // Every call builds a separate store with its own state on the same path, so a test can keep
    // one open and look at the file through another.
    std::unique_ptr<SettingsStore> open() { return SettingsStore::open(file); }
};

// A second connection of our own, as another program (or a crash check) would see the file.
class RawDatabase {
  public:
    // SQLite creates a database that is not there yet, which is how the test of foreign databases
    // makes its files.
    explicit RawDatabase(const fs::path& file) { sqlite3_open(file.c_str(), &db); }
    // Closing also gives up any lock the connection still holds; the test with the exclusive lock
    // frees the file this way.
    ~RawDatabase() { sqlite3_close(db); }
    // ASSERT_EQ returns from the function it stands in, so this one has to be void, and a failure
    // ends exec but not the test that called it.
    void exec(const char* sql) {
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    // `where` is pasted in as SQL: "1" counts every row, "key = 'b'" the rows of one key.
    int count(const char* where) {
        const std::string sql = std::string("SELECT count(*) FROM settings WHERE ") + where;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
        // One step is enough, as count(*) without grouping gives exactly one row.
        sqlite3_step(statement);
        const int n = sqlite3_column_int(statement, 0);
        // A statement left open would make sqlite3_close refuse to close the connection.
        sqlite3_finalize(statement);
        return n;
    }

  private:
    sqlite3* db = nullptr;
};

} // namespace

TEST_F(SettingsStoreTest, FlushedValuesComeBackAfterReopening) {
    // Pasted into a statement, this key would end the string literal and drop the table; it has to
    // come back as an ordinary key.
    const std::string hostileKey = "x'); DROP TABLE settings; --";
    // The length is given because a string built from the bare literal would stop at the embedded
    // null, after 17 characters.
    const std::string record("(-2.5, 3.0, -1.0)\0tail \xC3\xA9", 24);
    {
        auto store = open();
        store->setInt("brUlaza", -200);
        store->setFloat("SliderValue", 0.1f);
        store->setString("lastDificult7", record);
        store->setString(hostileKey, "kept");
        EXPECT_EQ(store->getString("lastDificult7"), record); // seen before any flush
        EXPECT_TRUE(store->flush());
    }
    // The store that wrote the values ended with the block above, so these reads can only be
    // served from the file.
    auto store = open();
    EXPECT_EQ(store->getInt("brUlaza"), -200);
    // Compared exactly: 0.1f has no exact binary form, so a detour through rounded text would show
    // here.
    EXPECT_EQ(store->getFloat("SliderValue"), 0.1f);
    EXPECT_EQ(store->getString("lastDificult7"), record);
    EXPECT_EQ(store->getString(hostileKey), "kept");
    EXPECT_EQ(store->keys().size(), 4u);
}

TEST_F(SettingsStoreTest, UnflushedWritesStayOutOfTheFileUntilFlushOrClose) {
    auto first = open();
    first->setInt("savedTime3", 95);
    // The temporary store opens, reads the file and closes within this line, while `first` still
    // holds its change.
    EXPECT_FALSE(open()->hasKey("savedTime3"));
    ASSERT_TRUE(first->flush());
    EXPECT_EQ(open()->getInt("savedTime3"), 95);

    // The file holds 95 at this point; 96 exists only in `first` until the reset.
    first->setInt("savedTime3", 96);
    first.reset(); // closing flushes
    EXPECT_EQ(open()->getInt("savedTime3"), 96);
}

TEST_F(SettingsStoreTest, EachKeyHasOneType) {
    auto store = open();
    store->setInt("k", 5);
    // A read of another type gives the caller's default; the stored 5 is not converted to 5.0 or
    // "5".
    EXPECT_EQ(store->getFloat("k", -1), -1);
    EXPECT_EQ(store->getString("k", "def"), "def");
    store->setString("k", "text"); // replaces the int
    EXPECT_EQ(store->getInt("k", -1), -1);
    EXPECT_EQ(store->getString("k"), "text");
    store->setFloat("f", 2.5f);
    EXPECT_EQ(store->getInt("f", 7), 7);
    EXPECT_EQ(store->getInt("missing", 3), 3);
    EXPECT_FALSE(store->hasKey("missing")); // a read creates nothing
    ASSERT_TRUE(store->flush());
    // Closed before the reopening: `store = open()` alone would open the new store while the old
    // one was still alive.
    store.reset();

    store = open();
    EXPECT_EQ(store->getString("k"), "text");
    EXPECT_EQ(store->getInt("k", -1), -1);
    EXPECT_EQ(store->getFloat("f"), 2.5f);
    // Keys come back sorted, as "k" was written before "f".
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"f", "k"}));
}

TEST_F(SettingsStoreTest, DeletionsArePersistedByFlush) {
    {
        auto store = open();
        for (const char* key : {"lastDificult3", "savedData3", "bestTime3"})
            store->setString(key, "v");
        ASSERT_TRUE(store->flush());
        store->deleteKey("lastDificult3");
        // Deleting a key that does not exist is allowed and must not disturb the flush below.
        store->deleteKey("never-there");
        EXPECT_FALSE(store->hasKey("lastDificult3"));
        ASSERT_TRUE(store->flush());
    }
    {
        auto store = open();
        EXPECT_EQ(store->keys(), (std::vector<std::string>{"bestTime3", "savedData3"}));
        // Deletion and new key go into the same flush, so their order counts: applied the other
        // way round, "brUlaza" would be lost too.
        store->deleteAll();
        store->setInt("brUlaza", 1);
        EXPECT_EQ(store->keys(), (std::vector<std::string>{"brUlaza"}));
        ASSERT_TRUE(store->flush());
    }
    EXPECT_EQ(open()->keys(), (std::vector<std::string>{"brUlaza"}));
}

TEST_F(SettingsStoreTest, VersionCountsRealChanges) {
    auto store = SettingsStore::openInMemory();
    const auto start = store->version();
    store->setInt("a", 1);
    store->setInt("a", 1); // same value: no change
    EXPECT_EQ(store->version(), start + 1);
    // The same number under another type is a change. From start + 1 this makes 2, the string 3
    // and its deletion 4; the second deletion finds nothing and adds nothing.
    store->setFloat("a", 1);
    store->setString("s", "x");
    store->deleteKey("s");
    store->deleteKey("s");
    EXPECT_EQ(store->version(), start + 4);
    // Only "a" is left, so the first call adds one, and the second, on an empty store, adds none.
    store->deleteAll();
    store->deleteAll();
    EXPECT_EQ(store->version(), start + 5);
    // With no file behind the store, a flush still reports success.
    EXPECT_TRUE(store->flush());
}

// A store of `rows` strings of `valueSize` characters, closed, so the file alone holds it.
std::string storeBytes(const fs::path& file, int rows, std::size_t valueSize) {
    {
        // The block closes the store before the file is read; until then rows could be missing
        // from it.
        auto store = SettingsStore::open(file);
        // Counting from 1000 gives all keys the same length, so the rows are equally large and
        // sort in the order of their numbers.
        for (int i = 0; i < rows; ++i)
            store->setString("key" + std::to_string(1000 + i), std::string(valueSize, 'v'));
    }
    return readFile(file);
}

// Names ending in "-wal" are left out, so a log set aside along with its file does not count as a
// second file.
std::vector<fs::path> movedAside(const fs::path& folder) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().starts_with("settings.db.corrupt-") &&
            !e.path().string().ends_with("-wal"))
            out.push_back(e.path());
    // A directory iterator promises no order.
    std::sort(out.begin(), out.end());
    return out;
}

// SQLite's default page size. The damage below is aimed by page, so this has to match the files
// the store writes.
constexpr std::size_t pageSize = 4096;

// Each case builds a good store, spoils its bytes, and opens it twice: the first opening must
// rescue what it can into a new file, the second must find that file in order.
TEST_F(SettingsStoreTest, ADamagedFileIsSetAsideUntouchedAndEveryRowThatReadsIsKept) {
    struct Case {
        const char* name;
        int rows;
        std::size_t valueSize;
        std::function<void(std::string&)> damage;
        // A range, since how many rows share the destroyed page depends on how SQLite laid them
        // out.
        std::size_t fewest, most; // rows kept
        const char* logged;
    };
    // Pages count from 1: for page 3 the fill runs from byte 2 * 4096 + 8 = 8200 to 12287. The 8
    // bytes spared are the length of a leaf page's header, so such a page still states its kind
    // and number of cells while the cells are noise.
    auto overwritePage = [](std::size_t page) {
        return [page](std::string& bytes) {
            std::fill_n(bytes.begin() + long((page - 1) * pageSize + 8), pageSize - 8, '\xa5');
        };
    };
    // The last two cases destroy the 16 bytes by which SQLite knows its files, so no row can be
    // read and both bounds are 0.
    const Case cases[] = {
        // Only the integrity check minds it; every row still reads.
        {"one header byte flipped", 17, 10, [](std::string& b) { b[66] ^= '\xff'; }, 17, 17,
         "is damaged"},
        {"the key index destroyed", 17, 10, overwritePage(3), 17, 17, "is damaged"},
        // About 33 rows on the page are lost; the table is read from both ends.
        {"one page of rows destroyed", 300, 100, overwritePage(8), 260, 299, "is damaged"},
        {"the header is garbage", 17, 10, [](std::string& b) { b.replace(0, 16, 16, 'x'); }, 0, 0,
         "is not a settings store"},
        {"not a database at all", 0, 0, [](std::string& b) { b = std::string(4096, 'x'); }, 0, 0,
         "is not a settings store"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder here;
        const fs::path store = here / "settings.db";
        std::string bytes = storeBytes(store, c.rows, c.valueSize);
        c.damage(bytes);
        // `bytes` is also the reference for the comparison with the file set aside.
        here.write("settings.db", bytes);
        {
            LogCapture log;
            auto opened = SettingsStore::open(store);
            EXPECT_TRUE(log.contains(c.logged));
            EXPECT_GE(opened->keys().size(), c.fewest);
            EXPECT_LE(opened->keys().size(), c.most);
            EXPECT_TRUE(opened->saveProblem().empty());
            // With no rows to rescue there is neither a count in the log nor a first key to look
            // for.
            if (c.most > 0) {
                EXPECT_TRUE(
                    log.contains("and saved " + std::to_string(opened->keys().size()) + " rows"));
                // The default "lost" has 4 characters, so a missing row cannot pass for a value of
                // 10 or 100.
                EXPECT_EQ(opened->getString("key1000", "lost").size(), c.valueSize);
            }
        }
        // Looked at after the store has closed, so a write into the old file at closing would show
        // as well.
        const auto aside = movedAside(here.path);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(readFile(aside[0]) == bytes) << "the damaged file is kept as it was";
        LogCapture quiet;
        auto reopened = SettingsStore::open(store);
        EXPECT_GE(reopened->keys().size(), c.fewest) << "what was saved is in the new file";
        // A second file set aside would mean that the rebuilt store was itself taken for damaged.
        EXPECT_TRUE(movedAside(here.path).size() == 1u) << "the new file is whole";
    }
}

TEST_F(SettingsStoreTest, AnotherProgramsDatabaseIsSetAsideBeforeAnythingIsWritten) {
    // The second schema has a table with our table's name but without its `type` column: the name
    // alone must not make it a settings store.
    const char* schemas[] = {
        "CREATE TABLE scores(name TEXT, points INT); INSERT INTO scores VALUES('ann', 3)",
        "CREATE TABLE settings(key TEXT, value); INSERT INTO settings VALUES('SoundOn', 1)",
    };
    for (const char* schema : schemas) {
        SCOPED_TRACE(schema);
        TempFolder here;
        const fs::path store = here / "settings.db";
        {
            // The block closes the connection, so `before` is read from a finished file.
            RawDatabase raw(store);
            raw.exec(schema);
        }
        const std::string before = readFile(store);
        {
            LogCapture log;
            auto opened = SettingsStore::open(store);
            EXPECT_TRUE(log.contains("is not a settings store"));
            // The foreign row "SoundOn" is not taken over either.
            EXPECT_TRUE(opened->keys().empty());
            opened->setInt("brUlaza", 1);
        }
        const auto aside = movedAside(here.path);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(readFile(aside[0]) == before) << "nothing was written into it";
        LogCapture quiet;
        EXPECT_EQ(SettingsStore::open(store)->getInt("brUlaza"), 1);
    }
}

// Whatever else a file holds, the rows of a settings table of ours in it are kept.
TEST_F(SettingsStoreTest, AFileThatHoldsMoreThanOurTableIsSetAsideWithEveryRowKept) {
    // Each statement adds one object to a sound store: a table, an index, a view or a trigger.
    // None of them harms a row, yet each makes the file something other than the store wrote.
    const char* extras[] = {
        "CREATE TABLE extra(x); INSERT INTO extra VALUES(1)",
        "CREATE INDEX byType ON settings(type)",
        "CREATE VIEW everything AS SELECT * FROM settings",
        "CREATE TRIGGER noted AFTER INSERT ON settings BEGIN SELECT 1; END",
    };
    for (const char* extra : extras) {
        SCOPED_TRACE(extra);
        TempFolder here;
        const fs::path store = here / "settings.db";
        storeBytes(store, 30, 10);
        // The temporary connection closes at the end of this line, before the file is read for
        // comparison.
        RawDatabase(store).exec(extra);
        const std::string before = readFile(store);
        {
            LogCapture log;
            auto opened = SettingsStore::open(store);
            EXPECT_TRUE(log.contains("is not a settings store"));
            EXPECT_TRUE(log.contains("and saved 30 rows"));
            EXPECT_EQ(opened->keys().size(), 30u);
            // The last of the 30 rows: 1000 + 29.
            EXPECT_EQ(opened->getString("key1029").size(), 10u);
        }
        const auto aside = movedAside(here.path);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(readFile(aside[0]) == before) << "nothing was written into it";
        LogCapture quiet;
        EXPECT_EQ(SettingsStore::open(store)->keys().size(), 30u);
    }
}

TEST_F(SettingsStoreTest, ASecondDamagedFileNeverOverwritesTheFirst) {
    LogCapture quiet;
    folder.write("saves/settings.db", std::string(4096, 'x'));
    // The returned store is dropped at once, so nothing holds the file when the next line replaces
    // it.
    open();
    folder.write("saves/settings.db", "not a database either, and long enough to have a header");
    open();
    // The two openings follow closely on each other; a name made from the time alone could repeat,
    // and one file would replace the other.
    EXPECT_EQ(movedAside(folder / "saves").size(), 2u);
}

TEST_F(SettingsStoreTest, ANormalCloseLeavesOneFileThatIsACompleteCopy) {
    {
        auto store = open();
        // Flushes come after 0, 4, 8, 12 and 16, so the close has the work of several transactions
        // to bring together.
        for (int i = 0; i < 17; ++i) {
            store->setInt("key" + std::to_string(i), i);
            if (i % 4 == 0) {
                ASSERT_TRUE(store->flush());
            }
        }
    }
    // SQLite's log and its shared index must be gone: if either were still needed, a copy of
    // settings.db alone would be incomplete.
    EXPECT_FALSE(fs::exists(folder / "saves/settings.db-wal"));
    EXPECT_FALSE(fs::exists(folder / "saves/settings.db-shm"));
    TempFolder backup;
    fs::copy_file(file, backup / "settings.db");
    auto copy = SettingsStore::open(backup / "settings.db");
    EXPECT_EQ(copy->keys().size(), 17u);
    EXPECT_EQ(copy->getInt("key16"), 16);
}

TEST_F(SettingsStoreTest, AHeldLockFailsTheFlushAtOnceAndTheChangesWait) {
    auto store = open();
    store->setInt("a", 1);
    ASSERT_TRUE(store->flush());
    RawDatabase other(file);
    // Takes the write lock without changing anything: the file can still be read, but no other
    // connection can write.
    other.exec("BEGIN IMMEDIATE");
    store->setInt("b", 2);
    LogCapture log;
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(store->flush());
    EXPECT_EQ(log.lines().size(), 1u) << "a failure is logged once, not once a flush";
    EXPECT_EQ(store->saveProblem(), "another program is using the settings file");
    EXPECT_TRUE(store->hasPending());
    // Ends the empty transaction and with it the lock; the change to "b", still pending, can now
    // go through.
    other.exec("COMMIT");
    EXPECT_TRUE(store->flush());
    EXPECT_TRUE(store->saveProblem().empty());
    EXPECT_EQ(other.count("key = 'b'"), 1);
    // One line for the five failures and one for the recovery.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.contains("saving works again")) << log.lines().back();
}

// Another program that keeps the file locked (locking_mode=EXCLUSIVE) is not waited for: the
// store reads what the file held, keeps the player's changes and tries the file with each flush.
TEST_F(SettingsStoreTest, AFileHeldByAnotherProgramIsReadAndTriedAgainUntilItIsFree) {
    storeBytes(file, 30, 10);
    auto other = std::make_unique<RawDatabase>(file);
    other->exec("PRAGMA locking_mode=EXCLUSIVE");
    // In this locking mode the lock taken by the write is not given back when the statement
    // commits, only when the connection closes.
    other->exec("UPDATE settings SET value = 'changed' WHERE key = 'key1001'");
    LogCapture log;
    auto store = open();
    EXPECT_EQ(store->keys().size(), 30u) << "what the file held before";
    EXPECT_EQ(store->saveProblem(), "another program is using the settings file");
    EXPECT_TRUE(store->worthRetrying());
    // A new key and a deletion, so that both kinds of pending change have to outlast the waiting.
    store->setInt("brUlaza", 3);
    store->deleteKey("key1002");
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(store->flush());
    EXPECT_EQ(store->getInt("brUlaza"), 3);
    // The one line comes from the opening; the five flushes that fail add none.
    EXPECT_EQ(log.lines().size(), 1u);

    other.reset(); // the other program lets go
    EXPECT_TRUE(store->flush());
    EXPECT_TRUE(store->saveProblem().empty());
    EXPECT_TRUE(store->isWritable());
    // The other program's change is read from the file and the pending changes are laid over it,
    // so neither side's work is lost.
    EXPECT_EQ(store->getString("key1001"), "changed") << "the file was read anew";
    EXPECT_EQ(store->getInt("brUlaza"), 3);
    EXPECT_FALSE(store->hasKey("key1002"));
    EXPECT_TRUE(log.contains("saving works again"));
    EXPECT_EQ(log.lines().size(), 2u);
    store.reset();
    store = open();
    // 30 rows, less key1002, plus brUlaza.
    EXPECT_EQ(store->keys().size(), 30u);
    EXPECT_EQ(store->getInt("brUlaza"), 3);
    EXPECT_EQ(store->getString("key1001"), "changed");
}

TEST_F(SettingsStoreTest, FailedFlushChangesNothingAndKeepsTheChanges) {
    auto store = open();
    ASSERT_TRUE(store->flush());
    RawDatabase raw(file);
    // Added while the store is open, because a store that finds a trigger at opening sets the
    // whole file aside. The refusal hits only "b", so "a" shows whether the flush is all or
    // nothing.
    raw.exec("CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN NEW.key = 'b' "
             "BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
    store->setInt("a", 1);
    store->setInt("b", 2);
    {
        LogCapture log;
        EXPECT_FALSE(store->flush());
        // The trigger's own text reaches the log as SQLite's error message.
        EXPECT_TRUE(log.contains("flush failed (disk is full)"));
    }
    EXPECT_EQ(raw.count("1"), 0); // "a" was rolled back with "b"
    EXPECT_EQ(store->getInt("b"), 2);

    // Has to go before the reopening below too, or the file would be set aside for holding a
    // trigger.
    raw.exec("DROP TRIGGER refuse");
    EXPECT_TRUE(store->flush());
    store.reset();
    store = open();
    EXPECT_EQ(store->getInt("a"), 1);
    EXPECT_EQ(store->getInt("b"), 2);
}

TEST_F(SettingsStoreTest, UnopenableFileRunsInMemoryAndSaysWhatIsLost) {
    fs::create_directories(file); // a folder where the file should be
    LogCapture log;
    auto store = open();
    EXPECT_TRUE(log.contains("cannot be opened"));
    store->setInt("a", 1);
    EXPECT_EQ(store->getInt("a"), 1);
    EXPECT_FALSE(store->flush());
    // Closing is the last chance to save, so this is where the loss of the one change to "a" is
    // reported.
    store.reset();
    EXPECT_TRUE(log.contains("1 change could not be saved")) << log.lines().back();
    EXPECT_TRUE(fs::is_directory(file)); // not moved aside: nothing was wrong with its content
}
