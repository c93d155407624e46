#include "platform/settings_store.h"

#include <algorithm>

#include "platform/log.h"
#include "temp_folder.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using eng::LogCapture;
using eng::SettingsStore;

namespace {

class SettingsStoreTest : public ::testing::Test {
  protected:
    TempFolder folder;
    fs::path file = folder / "saves/settings.db";

    std::unique_ptr<SettingsStore> open() { return SettingsStore::open(file); }
};

// A second connection of our own, as another program (or a crash check) would see the file.
class RawDatabase {
  public:
    explicit RawDatabase(const fs::path& file) { sqlite3_open(file.c_str(), &db); }
    ~RawDatabase() { sqlite3_close(db); }
    void exec(const char* sql) {
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    int count(const char* where) {
        const std::string sql = std::string("SELECT count(*) FROM settings WHERE ") + where;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
        sqlite3_step(statement);
        const int n = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
        return n;
    }

  private:
    sqlite3* db = nullptr;
};

} // namespace

TEST_F(SettingsStoreTest, FlushedValuesComeBackAfterReopening) {
    const std::string hostileKey = "x'); DROP TABLE settings; --";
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
    auto store = open();
    EXPECT_EQ(store->getInt("brUlaza"), -200);
    EXPECT_EQ(store->getFloat("SliderValue"), 0.1f);
    EXPECT_EQ(store->getString("lastDificult7"), record);
    EXPECT_EQ(store->getString(hostileKey), "kept");
    EXPECT_EQ(store->keys().size(), 4u);
}

TEST_F(SettingsStoreTest, UnflushedWritesStayOutOfTheFileUntilFlushOrClose) {
    auto first = open();
    first->setInt("savedTime3", 95);
    EXPECT_FALSE(open()->hasKey("savedTime3"));
    ASSERT_TRUE(first->flush());
    EXPECT_EQ(open()->getInt("savedTime3"), 95);

    first->setInt("savedTime3", 96);
    first.reset(); // closing flushes
    EXPECT_EQ(open()->getInt("savedTime3"), 96);
}

TEST_F(SettingsStoreTest, DiscardedChangesAreNotWrittenOnClose) {
    auto store = open();
    store->setInt("savedTime3", 95);
    ASSERT_TRUE(store->flush());
    store->setInt("savedTime3", 99);
    store->deleteAll();
    store->discardPending();
    store.reset();
    EXPECT_EQ(open()->getInt("savedTime3"), 95);
}

TEST_F(SettingsStoreTest, EachKeyHasOneType) {
    auto store = open();
    store->setInt("k", 5);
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
    store.reset();

    store = open();
    EXPECT_EQ(store->getString("k"), "text");
    EXPECT_EQ(store->getInt("k", -1), -1);
    EXPECT_EQ(store->getFloat("f"), 2.5f);
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"f", "k"}));
}

TEST_F(SettingsStoreTest, DeletionsArePersistedByFlush) {
    {
        auto store = open();
        for (const char* key : {"lastDificult3", "savedData3", "bestTime3"})
            store->setString(key, "v");
        ASSERT_TRUE(store->flush());
        store->deleteKey("lastDificult3");
        store->deleteKey("never-there");
        EXPECT_FALSE(store->hasKey("lastDificult3"));
        ASSERT_TRUE(store->flush());
    }
    {
        auto store = open();
        EXPECT_EQ(store->keys(), (std::vector<std::string>{"bestTime3", "savedData3"}));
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
    store->setFloat("a", 1);
    store->setString("s", "x");
    store->deleteKey("s");
    store->deleteKey("s");
    EXPECT_EQ(store->version(), start + 4);
    store->deleteAll();
    store->deleteAll();
    EXPECT_EQ(store->version(), start + 5);
    EXPECT_TRUE(store->flush());
}

TEST_F(SettingsStoreTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    const std::string garbage(4096, 'x');
    folder.write("saves/settings.db", garbage);
    {
        LogCapture log;
        auto store = open();
        EXPECT_TRUE(log.contains("settings.db is damaged"))
            << (log.lines().empty() ? "" : log.lines()[0]);
        EXPECT_TRUE(store->keys().empty());
        store->setInt("brUlaza", 1);
        EXPECT_TRUE(store->flush());
    }
    auto movedAside = [&] {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(folder / "saves"))
            if (e.path().filename().string().starts_with("settings.db.corrupt-"))
                out.push_back(e.path());
        std::sort(out.begin(), out.end());
        return out;
    };
    auto first = movedAside();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(readFile(first[0]), garbage);
    EXPECT_EQ(open()->getInt("brUlaza"), 1);

    folder.write("saves/settings.db", "not a database either, and long enough to have a header");
    LogCapture quiet;
    open();
    EXPECT_EQ(movedAside().size(), 2u) << "a second damaged file never overwrites the first";
}

TEST_F(SettingsStoreTest, FailedFlushChangesNothingAndKeepsTheChanges) {
    auto store = open();
    ASSERT_TRUE(store->flush());
    RawDatabase raw(file);
    raw.exec("CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN NEW.key = 'b' "
             "BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
    store->setInt("a", 1);
    store->setInt("b", 2);
    {
        LogCapture log;
        EXPECT_FALSE(store->flush());
        EXPECT_TRUE(log.contains("flush failed (disk is full)"));
    }
    EXPECT_EQ(raw.count("1"), 0); // "a" was rolled back with "b"
    EXPECT_EQ(store->getInt("b"), 2);

    raw.exec("DROP TRIGGER refuse");
    EXPECT_TRUE(store->flush());
    store.reset();
    store = open();
    EXPECT_EQ(store->getInt("a"), 1);
    EXPECT_EQ(store->getInt("b"), 2);
}

TEST_F(SettingsStoreTest, UnopenableFileRunsInMemoryAndReportsEveryFlush) {
    fs::create_directories(file); // a folder where the file should be
    LogCapture log;
    auto store = open();
    EXPECT_TRUE(log.contains("cannot be opened"));
    store->setInt("a", 1);
    EXPECT_EQ(store->getInt("a"), 1);
    EXPECT_FALSE(store->flush());
    EXPECT_TRUE(fs::is_directory(file)); // not moved aside: nothing was wrong with its content
}
