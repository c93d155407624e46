// The notice that tells the player when progress cannot be saved, driven
// through the engine with stores that cannot be written.
#include "shell/save_notice.h"

#include <csignal>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/files/settings_store.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/temp_folder.h"
#include "platform/ui/ui.h"

namespace fs = std::filesystem;

namespace {

constexpr double frame = 1.0 / 60;
// About the size of the record of a 16 x 16 board.
const std::string record(6400, 'r');

// Writes that would make any file longer fail while it lives, as on a full disk.
class FullDisk {
  public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit full = before;
        full.rlim_cur = 1;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

  private:
    rlimit before{};
};

class SaveNoticeTest : public ::testing::Test {
  protected:
    TempFolder folder;
    fs::path file = folder / "settings.db";
    eng::Engine engine;
    SaveNotice* notice = nullptr;

    void SetUp() override {
        engine.setSettings(eng::SettingsStore::open(file));
        engine.openScene("Play", [&](eng::Scene& scene) { notice = &addSaveNotice(scene); });
        step();
    }
    void step(double seconds = frame) {
        for (double t = 0; t < seconds - 1e-9; t += frame)
            engine.step(frame);
    }
    bool shown() const { return notice->banner->activeInHierarchy(); }
    std::string message() const { return notice->message->text; }
    // A placed piece: the record rewritten and flushed, as a snap does.
    bool place(int i) {
        eng::settings().setString("lastDificult3", std::to_string(i) + record);
        eng::settings().setString("savedData3", std::to_string(i) + "/49");
        return eng::settings().flush();
    }
};

} // namespace

TEST_F(SaveNoticeTest, AFullDiskIsShownAndThePlacementsAreSavedOnceThereIsRoom) {
    ASSERT_TRUE(place(0));
    step();
    EXPECT_FALSE(shown());
    {
        FullDisk full;
        eng::LogCapture log;
        for (int i = 1; i <= 8; ++i) {
            EXPECT_FALSE(place(i));
            step();
        }
        EXPECT_TRUE(shown());
        EXPECT_EQ(message().rfind(SaveNotice::prefix, 0), 0u) << message();
        EXPECT_TRUE(log.contains("the changes are kept for the next flush"));
        step(3); // the retries fail too, and the notice stays
        EXPECT_TRUE(shown());
    }
    // Room again: the notice's retry saves what waited, without another snap, and says so.
    step(SaveNotice::retrySeconds + 0.1);
    EXPECT_FALSE(eng::settings().hasPending());
    EXPECT_TRUE(shown());
    EXPECT_EQ(message(), SaveNotice::savedAgain);
    step(SaveNotice::savedAgainSeconds);
    EXPECT_FALSE(shown());
    engine.setSettings(nullptr);
    auto reopened = eng::SettingsStore::open(file);
    EXPECT_EQ(reopened->getString("savedData3"), "8/49");
    EXPECT_EQ(reopened->getString("lastDificult3"), "8" + record);
}

// Another program keeps the file locked from before the start: the game starts on what the
// file held, and the notice tries the file until it is free.
TEST_F(SaveNoticeTest, AFileHeldFromTheStartIsSavedToOnceItIsFree) {
    ASSERT_TRUE(place(4));
    engine.setSettings(nullptr);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    for (const char* sql : {"PRAGMA locking_mode=EXCLUSIVE", "BEGIN IMMEDIATE", "COMMIT"})
        ASSERT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    eng::LogCapture log;
    engine.setSettings(eng::SettingsStore::open(file));
    EXPECT_EQ(eng::settings().getString("savedData3"), "4/49");
    EXPECT_FALSE(place(5));
    step(2 * SaveNotice::retrySeconds + 0.1);
    EXPECT_TRUE(shown());
    EXPECT_EQ(message(),
              std::string(SaveNotice::prefix) + "another program is using the settings file");

    sqlite3_close(other);
    step(SaveNotice::retrySeconds + 0.1);
    EXPECT_EQ(message(), SaveNotice::savedAgain);
    EXPECT_FALSE(eng::settings().hasPending());
    engine.setSettings(nullptr);
    EXPECT_EQ(eng::SettingsStore::open(file)->getString("savedData3"), "5/49");
}

TEST_F(SaveNoticeTest, AStoreThatCanOnlyBeReadShowsItsSettingsAndSaysNothingNewIsKept) {
    ASSERT_TRUE(place(5));
    eng::settings().setInt("SoundOn", 1);
    engine.setSettings(nullptr); // closed: the file alone holds everything

    // The folder is made read-only; as root, the test reads it as another user would.
    fs::permissions(folder.path, fs::perms::owner_all | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read |
                                     fs::perms::others_exec);
    fs::permissions(folder.path,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const bool asRoot = geteuid() == 0;
    if (asRoot && seteuid(65534) != 0) GTEST_SKIP() << "cannot take another user's rights";
    {
        eng::LogCapture log;
        engine.setSettings(eng::SettingsStore::open(file));
        EXPECT_EQ(eng::settings().getString("savedData3"), "5/49");
        EXPECT_EQ(eng::settings().getInt("SoundOn"), 1);
        EXPECT_FALSE(eng::settings().isWritable());
        step();
        EXPECT_TRUE(shown());
        EXPECT_NE(message().find("nothing new will be kept"), std::string::npos) << message();
        EXPECT_FALSE(place(6));
        EXPECT_EQ(eng::settings().getString("savedData3"), "6/49"); // play goes on
        engine.setSettings(nullptr);
    }
    if (asRoot) {
        ASSERT_EQ(seteuid(0), 0);
    }
    fs::permissions(folder.path, fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(folder / "settings.db-wal"));
    EXPECT_EQ(eng::SettingsStore::open(file)->getString("savedData3"), "5/49");
}

TEST_F(SaveNoticeTest, AFullDiskAtTheFirstStartKeepsTheGameInMemoryAndSaysSo) {
    const fs::path fresh = folder / "new/settings.db";
    fs::create_directories(fresh.parent_path());
    {
        FullDisk full;
        eng::LogCapture log;
        engine.setSettings(eng::SettingsStore::open(fresh));
    }
    EXPECT_FALSE(eng::settings().isWritable());
    eng::settings().setInt("brUlaza", 1);
    EXPECT_EQ(eng::settings().getInt("brUlaza"), 1);
    step();
    EXPECT_TRUE(shown());
    EXPECT_NE(message().find("nothing new will be kept"), std::string::npos) << message();
}
