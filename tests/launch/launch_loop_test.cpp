// Hundreds of launches of the game's executable, headless, to the first drawn
// frame, in parallel batches, so that a race at start-up shows. SDL chooses
// its drivers itself, as on a player's machine (no SDL_VIDEODRIVER or
// SDL_AUDIODRIVER in the environment), and a guard preloaded into each launch
// stops one that writes the environment while a second thread runs.
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/temp_folder.h"

// Starts the game's executable 200 times, at most eight at once, and gathers the launches that
// fail to start, end badly or outlive their time limit. The environment is built once and shared,
// while a launch gets its own data folder and error file, both named by its index. One loop on a
// single thread starts the processes, polls them with waitpid and hands an ended one's status on
// for judging. A failure does not stop the loop; one expectation at the end reports how many there
// were and shows the first.
extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr int launches = 200;
constexpr int together = 8;
// Counted from each launch's own start, not over the whole run.
constexpr auto longestLaunch = std::chrono::seconds(60);

// This process's environment without SDL's driver choices, with the guard preloaded.
std::vector<std::string> launchEnvironment() {
    std::vector<std::string> out;
    std::string asan = "ASAN_OPTIONS=verify_asan_link_order=0";
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text = *entry;
        // The preload and leak entries go because this function adds its own below; with a name
        // present twice it would be up to the reader which value counts.
        if (text.starts_with("SDL_VIDEODRIVER=") || text.starts_with("SDL_AUDIODRIVER=") ||
            text.starts_with("LD_PRELOAD=") || text.starts_with("LSAN_OPTIONS="))
            continue;
        // Options are joined by colons behind the one set above: ASAN_OPTIONS=a=1 becomes
        // ASAN_OPTIONS=verify_asan_link_order=0:a=1. The 13 skipped characters are the name and
        // its equals sign.
        if (text.starts_with("ASAN_OPTIONS="))
            asan += ":" + std::string(text.substr(13)); // the guard comes before the runtime
        else
            out.emplace_back(text);
    }
    out.push_back(asan);
    out.push_back("LD_PRELOAD=" JIGSAW_ENVIRONMENT_GUARD);
    // The OpenGL driver's own leftovers are not the game's (see tests/sdl/driver_leaks.cpp).
    out.push_back("LSAN_OPTIONS=detect_leaks=0");
    return out;
}

// The pointers lead into the strings themselves, so `texts` must stay unchanged and alive as long
// as the result is in use. The null at the end is how the callee finds the end of the array.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (auto& t : texts)
        out.push_back(t.data());
    out.push_back(nullptr);
    return out;
}

struct Launch {
    pid_t pid = -1;
    int index = 0;
    std::chrono::steady_clock::time_point began;
};

} // namespace

TEST(LaunchLoop, HundredsOfHeadlessLaunchesAllReachTheirFirstFrame) {
    TempFolder folder;
    std::vector<std::string> environment = launchEnvironment();
    std::vector<char*> envp = pointers(environment);
    std::vector<Launch> running;
    std::vector<std::string> failures;
    int started = 0;

    auto start = [&](int index) {
        const fs::path data = folder / std::to_string(index);
        const std::string errors = (folder / (std::to_string(index) + ".err")).string();
        std::vector<std::string> args = {JIGSAW_EXE, "--headless", "--frames",
                                         "1",        "--data-dir", data.string()};
        std::vector<char*> argv = pointers(args);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        // A file, unlike a pipe, cannot fill up and block a launch that prints a lot while nobody
        // reads.
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errors.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = -1;
        const int rc = posix_spawn(&pid, JIGSAW_EXE, &files, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&files);
        // posix_spawn returns the error number itself. There is no child to wait for then, so the
        // launch never enters `running`.
        if (rc != 0) {
            failures.push_back("launch " + std::to_string(index) + ": " + std::strerror(rc));
            return;
        }
        running.push_back({pid, index, std::chrono::steady_clock::now()});
    };
    auto ended = [&](const Launch& launch, int status) {
        // Only a normal exit with code 0 passes. A launch the guard stopped shows up below as
        // "exit code 70", followed by the guard's message from the error file.
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
        std::string what = WIFSIGNALED(status)
                               ? std::string("ended by ") + strsignal(WTERMSIG(status))
                               : "exit code " + std::to_string(WEXITSTATUS(status));
        std::string errors = readFile(folder / (std::to_string(launch.index) + ".err"));
        if (errors.size() > 2000) errors.resize(2000);
        failures.push_back("launch " + std::to_string(launch.index) + ": " + what + "\n" + errors);
    };

    while (started < launches || !running.empty()) {
        while (started < launches && running.size() < together)
            start(started++);
        // The index moves on only past a launch that still runs; after an erase the next launch
        // has slid into the same place.
        for (std::size_t i = 0; i < running.size();) {
            int status = 0;
            const pid_t done = waitpid(running[i].pid, &status, WNOHANG);
            if (done == 0 && std::chrono::steady_clock::now() - running[i].began > longestLaunch) {
                kill(running[i].pid, SIGKILL);
                // Waits for the killed child to be gone, so that it does not stay behind as a
                // zombie.
                waitpid(running[i].pid, &status, 0);
                failures.push_back("launch " + std::to_string(running[i].index) + " hung");
            } else if (done == 0) {
                ++i;
                continue;
            } else {
                ended(running[i], status);
            }
            running.erase(running.begin() + static_cast<long>(i));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << launches
                                  << " launches failed; the first:\n"
                                  << (failures.empty() ? "" : failures.front());
}
