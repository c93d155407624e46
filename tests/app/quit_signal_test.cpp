// The game's executable ended by a signal, as a closed terminal or the quit key
// ends it: like every other way of quitting, it leaves one complete settings file.
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/files/settings_store.h"
#include "platform/temp_folder.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr auto patience = std::chrono::seconds(60);

bool waitFor(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

} // namespace

TEST(QuitSignal, HangingUpOrTheQuitKeyQuitsAsTerminatingDoes) {
    ScopedEnv driverLeaks("LSAN_OPTIONS", "detect_leaks=0");
    for (int signal : {SIGHUP, SIGQUIT, SIGTERM}) {
        SCOPED_TRACE(strsignal(signal));
        TempFolder folder;
        const fs::path data = folder / "data", ready = folder / "ready.json";
        // The gallery is up and the first start counted, then the run would go on for an hour.
        const std::string script =
            folder
                .write("run.txt", "await MenuCanvas/downMenu/SettingsButton\ndump " +
                                      ready.string() + "\nwait 3600\n")
                .string();
        std::vector<std::string> args = {JIGSAW_EXE,    "--headless", "--data-dir",
                                         data.string(), "--script",   script};
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t game = -1;
        ASSERT_EQ(posix_spawn(&game, JIGSAW_EXE, nullptr, nullptr, argv.data(), environ), 0);
        const bool up = waitFor([&] { return fs::exists(ready); });
        kill(game, signal);
        int status = 0;
        const bool ended = waitFor([&] { return waitpid(game, &status, WNOHANG) == game; });
        if (!ended) {
            kill(game, SIGKILL);
            waitpid(game, &status, 0);
        }
        ASSERT_TRUE(up) << "the gallery never came";
        ASSERT_TRUE(ended) << "the game went on";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << (WIFSIGNALED(status) ? "ended by the signal" : "exit code not 0");
        EXPECT_FALSE(fs::exists(data / "settings.db-wal"));
        EXPECT_FALSE(fs::exists(data / "settings.db-shm"));
        // The file alone, as a copy of it would be.
        fs::copy_file(data / "settings.db", folder / "copy.db");
        EXPECT_EQ(eng::SettingsStore::open(folder / "copy.db")->getInt("brUlaza"), 1);
    }
}
