// The game's window on a real X display, as a player on a 1366 x 768 laptop screen meets it:
// an Xvfb server of that size with a window manager (openbox), the game started and quit as a
// desktop starts and closes it, and the window read and keyed from outside with xwininfo and
// xdotool. Skipped, saying what is missing, where those programs are not installed.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/system/opener.h"
#include "platform/temp_folder.h"

extern char** environ;

namespace {

constexpr int screenWidth = 1366, screenHeight = 768;
constexpr auto windowWait = std::chrono::seconds(60);
constexpr double toolTimeout = 10;

// A program running beside the test, ended (SIGTERM, as a desktop ends a session) when it goes.
class Background {
  public:
    explicit Background(const std::vector<std::string>& argv, int displayPipe = -1) {
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (displayPipe >= 0) posix_spawn_file_actions_adddup2(&actions, displayPipe, 3);
        if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Background() { stop(); }
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

    bool started() const { return pid > 0; }
    // Sends SIGTERM and waits for the end; the exit code, or -1.
    int stop() {
        if (pid <= 0) return -1;
        kill(pid, SIGTERM);
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

  private:
    pid_t pid = -1;
};

// The window tests take turns, across the test processes that ctest runs side by side: two X
// servers and window managers started at once have left a window that was never managed.
class WindowTestTurn {
  public:
    WindowTestTurn() {
        const std::string path =
            (std::filesystem::temp_directory_path() / "jigsaw-window-tests.lock").string();
        fd = open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
        if (fd >= 0) flock(fd, LOCK_EX);
    }
    ~WindowTestTurn() {
        if (fd >= 0) close(fd);
    }
    WindowTestTurn(const WindowTestTurn&) = delete;
    WindowTestTurn& operator=(const WindowTestTurn&) = delete;

  private:
    int fd = -1;
};

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
    bool viewable = false;
};

std::optional<int> field(const std::string& text, const std::string& name) {
    std::smatch m;
    if (!std::regex_search(text, m, std::regex(name + ":\\s*(-?[0-9]+)"))) return std::nullopt;
    return std::stoi(m[1]);
}

class DesktopWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "openbox", "xdotool", "xwininfo", "xprop"})
            if (!eng::programExists(tool))
                GTEST_SKIP() << tool
                             << " is not installed: the window test needs a display "
                                "(apt-get install xvfb openbox xdotool x11-utils)";
        turn.emplace();
        // Under a heavy load a window manager has been seen not to come up at all: the display is
        // started afresh, a few times at most.
        bool ready = false;
        for (int attempt = 0; attempt < 3 && !ready; ++attempt)
            ready = startDisplay();
        ASSERT_TRUE(ready) << "Xvfb and openbox did not start";
    }

    // An X server and a window manager on it, and whether the window manager came up. A window
    // mapped while it is still starting may never be managed (and SDL waits for its map for
    // ever), as no desktop session starts a game that early.
    bool startDisplay() {
        windowManager.reset();
        display.reset();
        xvfb.reset();
        int fds[2];
        if (pipe(fds) != 0) return false;
        // Xvfb picks a free display and writes its number once it takes connections.
        xvfb.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0",
                                              std::to_string(screenWidth) + "x" +
                                                  std::to_string(screenHeight) + "x24",
                                              "-nolisten", "tcp"},
                     fds[1]);
        close(fds[1]);
        std::string number;
        char c;
        while (xvfb->started() && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (number.empty()) return false;
        display.emplace("DISPLAY", (":" + number).c_str());
        windowManager.emplace(std::vector<std::string>{"openbox"});
        return windowManager->started() && windowManagerReady();
    }

    // The window manager announces itself on the root window once it manages windows.
    static bool windowManagerReady() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            const eng::ProgramResult found =
                eng::runProgram({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, toolTimeout);
            if (found.exitCode == 0 && found.output.find("window id #") != std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    void TearDown() override {
        game.reset();
        windowManager.reset();
        xvfb.reset();
        turn.reset();
    }

    void startGame() {
        game.emplace(std::vector<std::string>{JIGSAW_EXE, "--data-dir", (folder / "data").string(),
                                              "--scene", "HomeWork"});
        ASSERT_TRUE(game->started());
        window.clear();
        const auto deadline = std::chrono::steady_clock::now() + windowWait;
        while (std::chrono::steady_clock::now() < deadline) {
            const eng::ProgramResult found = eng::runProgram(
                {"xdotool", "search", "--onlyvisible", "--name", "^Jigsaw Puzzle$"}, toolTimeout);
            if (found.exitCode == 0 && !found.output.empty()) {
                window = found.output.substr(0, found.output.find('\n'));
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ASSERT_FALSE(window.empty()) << "no game window showed";
    }

    void quitGame() { EXPECT_EQ(game->stop(), 0) << "the game did not end cleanly"; }

    Geometry geometry() {
        const eng::ProgramResult info = eng::runProgram({"xwininfo", "-id", window}, toolTimeout);
        Geometry g;
        g.x = field(info.output, "Absolute upper-left X").value_or(-1);
        g.y = field(info.output, "Absolute upper-left Y").value_or(-1);
        g.width = field(info.output, "Width").value_or(0);
        g.height = field(info.output, "Height").value_or(0);
        g.viewable = info.output.find("IsViewable") != std::string::npos;
        return g;
    }

    // Waits for the window manager to carry a change out.
    Geometry geometryOnceItIs(bool fullscreen) {
        Geometry g;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        do {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            g = geometry();
        } while (((g.width == screenWidth && g.height == screenHeight) != fullscreen) &&
                 std::chrono::steady_clock::now() < deadline);
        // A moment more for the frame to settle.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return geometry();
    }

    void key(const std::string& name) {
        EXPECT_EQ(
            eng::runProgram({"xdotool", "key", "--window", window, name}, toolTimeout).exitCode, 0);
    }

    TempFolder folder;
    // The test runs the game on the display, not off screen as the other tests do.
    ScopedEnv videoDriver{"SDL_VIDEODRIVER", "x11"};
    ScopedEnv driverLeaks{"LSAN_OPTIONS", "detect_leaks=0"};
    std::optional<WindowTestTurn> turn;
    std::optional<Background> xvfb, windowManager, game;
    std::optional<ScopedEnv> display;
    std::string window;
};

TEST_F(DesktopWindow, TheFirstWindowIsAPortraitThatTheWholeScreenShows) {
    startGame();
    const Geometry g = geometry();
    EXPECT_TRUE(g.viewable);
    EXPECT_GE(g.x, 0);
    EXPECT_GE(g.y, 0);
    EXPECT_LE(g.x + g.width, screenWidth);
    EXPECT_LE(g.y + g.height, screenHeight);
    EXPECT_EQ(g.width * 16, g.height * 9) << g.width << " x " << g.height;
    EXPECT_GT(g.height, screenHeight * 3 / 4) << "as large as the screen holds";
    quitGame();
}

TEST_F(DesktopWindow, F11AndThePlaceAreRememberedFromOneRunToTheNext) {
    startGame();
    ASSERT_EQ(eng::runProgram({"xdotool", "windowsize", window, "300", "500", "windowmove", window,
                               "100", "50"},
                              toolTimeout)
                  .exitCode,
              0);
    const Geometry moved = geometryOnceItIs(false);
    ASSERT_EQ(moved.width, 300);
    ASSERT_EQ(moved.height, 500);
    quitGame();

    startGame();
    Geometry back = geometry();
    EXPECT_EQ(back.x, moved.x);
    EXPECT_EQ(back.y, moved.y);
    EXPECT_EQ(back.width, 300);
    EXPECT_EQ(back.height, 500);
    key("F11");
    const Geometry full = geometryOnceItIs(true);
    EXPECT_EQ(full.x, 0);
    EXPECT_EQ(full.y, 0);
    EXPECT_EQ(full.width, screenWidth);
    EXPECT_EQ(full.height, screenHeight);
    quitGame();

    // Fullscreen again at the start, and F11 gives back the window as it was.
    startGame();
    const Geometry again = geometryOnceItIs(true);
    EXPECT_EQ(again.width, screenWidth);
    EXPECT_EQ(again.height, screenHeight);
    key("F11");
    back = geometryOnceItIs(false);
    EXPECT_EQ(back.x, moved.x);
    EXPECT_EQ(back.y, moved.y);
    EXPECT_EQ(back.width, 300);
    EXPECT_EQ(back.height, 500);
    quitGame();
}

} // namespace
