// The settings store and what it finds on disk beside its file: a write-ahead
// log of an older generation, and things that are not files at all.
#include "platform/files/settings_store.h"
#include "platform/files/store_files.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "temp_folder.h"

namespace fs = std::filesystem;
using eng::LogCapture;
using eng::SettingsStore;

namespace {

void writeRows(const fs::path& store, int from, int to) {
    auto opened = SettingsStore::open(store);
    for (int i = from; i < to; ++i)
        opened->setInt("key" + std::to_string(i), i);
}

// The names in `folder` that begin with `prefix`.
std::vector<fs::path> namesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().starts_with(prefix)) out.push_back(e.path());
    return out;
}

// Runs `body` in a child process: its exit code, or -1 when it had not ended
// after `seconds` (it is killed then), so a test of something that would hang
// fails instead of hanging.
int exitCodeInChild(double seconds, const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) _exit(body());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

// A copy of the log from an earlier run, put back beside a newer file, would
// turn the store back into that run's state if it were replayed.
TEST(SettingsStoreFiles, AnOlderLogBesideTheFileIsSetAsideAndTheFileKept) {
    TempFolder here;
    const fs::path store = here / "settings.db";
    const fs::path log = here / "settings.db-wal";
    std::string olderLog;
    {
        auto opened = SettingsStore::open(store);
        for (int i = 0; i < 4; ++i)
            opened->setInt("key" + std::to_string(i), i);
        ASSERT_TRUE(opened->flush());
        olderLog = readFile(log);
    }
    writeRows(store, 4, 30);
    ASSERT_FALSE(fs::exists(log));
    here.write("settings.db-wal", olderLog);
    {
        LogCapture lines;
        auto opened = SettingsStore::open(store);
        EXPECT_EQ(opened->keys().size(), 30u);
        EXPECT_TRUE(lines.contains("its write-ahead log is older than the file"));
        EXPECT_TRUE(opened->saveProblem().empty());
        opened->setInt("brUlaza", 2);
    }
    const auto aside = namesStartingWith(here.path, "settings.db-wal.stale-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(readFile(aside[0]) == olderLog) << "the log is kept as it was";
    LogCapture quiet;
    auto reopened = SettingsStore::open(store);
    EXPECT_EQ(reopened->keys().size(), 31u);
    EXPECT_TRUE(quiet.lines().empty()) << quiet.lines().front();
}

// A long run folds the log into the file on its way, with a new generation: a copy of the log
// from before that is older than the file too.
TEST(SettingsStoreFiles, ALogFromBeforeAFoldDuringTheRunIsOlderThanTheFile) {
    TempFolder here, copy;
    const fs::path store = here / "settings.db";
    writeRows(store, 0, 30);
    auto opened = SettingsStore::open(store);
    opened->setInt("key3", 333);
    ASSERT_TRUE(opened->flush());
    const std::string earlyLog = readFile(here / "settings.db-wal");
    const uint32_t generation = eng::store_files::fileGeneration(store);
    // Each placed piece rewrites a record of about 6.4 KB: some thousand pages of log in all.
    const std::string record(6400, 'r');
    for (int i = 100; i < 500; ++i) {
        opened->setString("lastDificult3", std::to_string(i) + record);
        ASSERT_TRUE(opened->flush());
    }
    ASSERT_GT(eng::store_files::fileGeneration(store), generation) << "the log was not folded";
    // The file as a crash would leave it, with the early copy of the log beside it.
    fs::copy_file(store, copy / "settings.db");
    copy.write("settings.db-wal", earlyLog);

    LogCapture lines;
    auto recovered = SettingsStore::open(copy / "settings.db");
    EXPECT_TRUE(lines.contains("its write-ahead log is older than the file"));
    EXPECT_EQ(recovered->getString("lastDificult3").size(), 6400u + 3u) << "not the early state";
    EXPECT_EQ(namesStartingWith(copy.path, "settings.db-wal.stale-").size(), 1u);
}

// The log of a run that ended without quitting is the newest state, and is kept.
TEST(SettingsStoreFiles, TheLogOfARunThatDidNotQuitIsReplayed) {
    TempFolder here, copy;
    const fs::path store = here / "settings.db";
    writeRows(store, 0, 30);
    {
        auto opened = SettingsStore::open(store);
        opened->setInt("key3", 333);
        opened->setInt("brUlaza", 5);
        ASSERT_TRUE(opened->flush());
        // The files as a crash leaves them.
        fs::copy_file(store, copy / "settings.db");
        fs::copy_file(here / "settings.db-wal", copy / "settings.db-wal");
    }
    LogCapture lines;
    auto recovered = SettingsStore::open(copy / "settings.db");
    EXPECT_EQ(recovered->getInt("key3"), 333);
    EXPECT_EQ(recovered->getInt("brUlaza"), 5);
    EXPECT_TRUE(lines.lines().empty()) << lines.lines().front();
    EXPECT_TRUE(namesStartingWith(copy.path, "settings.db-wal.").empty());
}

// A FIFO would hang the opening for good (and SIGTERM would not end it); a
// device is no file. Whatever stands in the place of the store or of a file
// SQLite keeps beside it is moved aside unopened, and the store works.
TEST(SettingsStoreFiles, WhatIsNotAFileInThePlaceOfOneIsSetAsideUnopened) {
    struct Case {
        const char* suffix;
        bool fifo; // otherwise a link to /dev/null
    };
    const Case cases[] = {{"", true},         {"-wal", true}, {"-shm", true},
                          {"-journal", true}, {"", false},    {"-wal", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("settings.db") + c.suffix + (c.fifo ? " a FIFO" : " /dev/null"));
        TempFolder here;
        const fs::path store = here / "settings.db";
        const bool rowsBefore = *c.suffix != 0;
        if (rowsBefore) writeRows(store, 0, 30);
        const fs::path odd = here / (std::string("settings.db") + c.suffix);
        if (c.fifo)
            ASSERT_EQ(mkfifo(odd.c_str(), 0600), 0);
        else
            fs::create_symlink("/dev/null", odd);

        const int code = exitCodeInChild(20, [&] {
            LogCapture quiet;
            auto opened = SettingsStore::open(store);
            opened->setInt("brUlaza", 7);
            const bool works = opened->isWritable() && opened->saveProblem().empty() &&
                               quiet.contains("not a file; moved it to");
            opened.reset();
            return works ? 0 : 1;
        });
        ASSERT_EQ(code, 0) << (code < 0 ? "the opening hung" : "the store does not work");

        const auto aside =
            namesStartingWith(here.path, std::string("settings.db") + c.suffix + ".corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(fs::symlink_status(aside[0]).type(),
                  c.fifo ? fs::file_type::fifo : fs::file_type::symlink)
            << "moved, not replaced";
        LogCapture quiet;
        auto reopened = SettingsStore::open(store);
        EXPECT_EQ(reopened->getInt("brUlaza"), 7);
        EXPECT_EQ(reopened->keys().size(), rowsBefore ? 31u : 1u);
        EXPECT_TRUE(quiet.lines().empty()) << quiet.lines().front();
    }
}
