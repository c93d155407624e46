/*
 * Checks the handing of addresses and folders to an outside opener, and the helpers that run and
 * look up programs. The fixture names a shell script as the opener, which writes its argument
 * count and first argument to a file. The opener may still be running when the call returns, so
 * tests poll for that file before reading it. A refusal shows as a false result and a file that
 * never appears, in places with a log line as well.
 */
#include "platform/system/opener.h"

#include "platform/base/log.h"
#include "temp_folder.h"

#include <chrono>
#include <filesystem>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace eng;

namespace {

// Children of this process that ended and were never waited for.
int zombieChildren() {
    int zombies = 0;
    const std::string parent = std::to_string(getpid());
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        // Process folders in /proc are named by number alone; other entries are no processes.
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string stat = readFile(entry.path() / "stat");
        // A program's name may itself hold spaces and brackets, so only the last bracket surely
        // ends it.
        const auto afterName = stat.rfind(')');
        if (afterName == std::string::npos) continue;
        // "pid (name) state ppid ..."
        const std::string rest = stat.substr(afterName + 2);
        // For "7 (sh) Z 5 1" the rest is "Z 5 1": the state is at 0, and the parent runs from 2 to
        // the next space, giving "5".
        const char state = rest[0];
        const std::string ppid = rest.substr(2, rest.find(' ', 2) - 2);
        if (state == 'Z' && ppid == parent) ++zombies;
    }
    return zombies;
}

// Asks every 10 ms for up to about 10 s. The condition is asked before the clock, so one that
// already holds costs no sleep.
bool eventually(auto condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Members are built in the order they are declared, and each uses earlier ones: the paths need the
// folder, the script's text needs the paths, and the variable needs the script. Keep that order.
class OpenerTest : public ::testing::Test {
  protected:
    TempFolder folder;
    // The script writes to "partial" and renames it to this path afterwards, so once this file
    // exists its content is complete.
    fs::path received = folder / "received.txt";
    // Records how many arguments it got and the first one.
    fs::path script = folder.write("opener.sh", "#!/bin/sh\n"
                                                "printf '%s\\n%s' \"$#\" \"$1\" > \"" +
                                                    (folder / "partial").string() + "\"\n" +
                                                    "mv \"" + (folder / "partial").string() +
                                                    "\" \"" + received.string() + "\"\n");
    ScopedEnv opener{"JIGSAW_OPENER", script.c_str()};

    // The script is started as a program, so it needs the execute permission.
    void SetUp() override { fs::permissions(script, fs::perms::owner_all); }
};

} // namespace

TEST_F(OpenerTest, AddressReachesTheOpenerAsOneLiteralArgument) {
    // A shell would split this at the space and the semicolon and run the parts in backticks and
    // $(). The count of 1 in the received file proves that it arrived whole.
    const std::string address =
        "https://example.org/a b?x=1&y=2; rm -rf \"$HOME\" `touch hacked` $(touch hacked)";
    ASSERT_TRUE(openAddress(address));
    ASSERT_TRUE(eventually([&] { return fs::exists(received); }));
    EXPECT_EQ(readFile(received), "1\n" + address);
    EXPECT_FALSE(fs::exists("hacked"));
    // The script may still be ending after the rename, so the count is polled. It reaches zero
    // only if ended children are waited for.
    EXPECT_TRUE(eventually([] { return zombieChildren() == 0; }));
}

TEST_F(OpenerTest, OnlyWebAndMailAddressesReachTheOpener) {
    // Besides other schemes, the list has a web address with one slash, schemes with nothing after
    // them, words that a program would read as options, and the empty address.
    const char* refused[] = {
        "file:///etc/passwd",
        "FILE:///etc/passwd",
        "/etc/passwd",
        "javascript:alert(1)",
        "ftp://example.org/",
        "smb://server/share",
        "http:/example.org",
        "https://",
        "mailto:",
        "--help",
        "-e /bin/sh",
        "",
    };
    for (const char* address : refused) {
        LogCapture log;
        EXPECT_FALSE(openAddress(address)) << address;
        EXPECT_TRUE(log.contains("Refused to open the address \"" + std::string(address) + "\""));
    }
    EXPECT_FALSE(fs::exists(received));
    // The scheme is matched without regard to case.
    for (const char* address : {"HTTPS://example.org/", "mailto:games@example.org"}) {
        ASSERT_TRUE(openAddress(address)) << address;
        ASSERT_TRUE(eventually([&] { return fs::exists(received); }));
        EXPECT_EQ(readFile(received), "1\n" + std::string(address));
        // Without this the next round would find the old file at once and not wait for its own.
        fs::remove(received);
    }

    // The game's own folders go by their own door, as absolute paths only.
    LogCapture log;
    // The first path is refused for being relative, the second is absolute but does not exist.
    EXPECT_FALSE(openLocalFile("relative/folder"));
    EXPECT_FALSE(openLocalFile(folder / "missing"));
    ASSERT_TRUE(openLocalFile(folder.path));
    ASSERT_TRUE(eventually([&] { return fs::exists(received); }));
    EXPECT_EQ(readFile(received), "1\n" + folder.path.string());

    // An opener that cannot be started makes the call return false, even for a good address.
    ScopedEnv missing{"JIGSAW_OPENER", "/nonexistent/opener"};
    EXPECT_FALSE(openAddress("https://example.org/"));
}

// A newline would reach the opener inside the address, a right-to-left override would make it
// read as another address.
TEST_F(OpenerTest, AnAddressWithControlOrReorderingCharactersIsRefused) {
    // The last literal is split because a hex escape takes every hex digit that follows: joined,
    // the "e" of "example" would become part of the escape.
    const std::string refused[] = {
        "https://example.org/\nhttps://elsewhere.example/",
        "mailto:games@example.org\r\nBcc: all@example.org",
        "https://example.org/\x1b[2J",
        "https://example.org/\x7f",
        "https://example.org/\xE2\x80\xAEgnp.exe", // U+202E
        "https://\xE2\x81\xA6"
        "example.org\xE2\x81\xA9/", // U+2066, U+2069
    };
    for (const std::string& address : refused) {
        LogCapture log;
        EXPECT_FALSE(openAddress(address)) << address;
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("holds control or reordering characters"), std::string::npos);
        // Plain char may be signed, which would make UTF-8 bytes negative, hence the cast before
        // comparing.
        for (char c : log.lines()[0])
            EXPECT_GE(static_cast<unsigned char>(c), 0x20) << "the log line holds them too";
    }
    EXPECT_FALSE(fs::exists(received));
    // Other letters are welcome: an accent, a hyphen of U+2010, an Arabic word.
    const std::string letters = "https://example.org/caf\xC3\xA9\xE2\x80\x90\xD9\x84\xD8\xB9";
    ASSERT_TRUE(openAddress(letters));
    ASSERT_TRUE(eventually([&] { return fs::exists(received); }));
    EXPECT_EQ(readFile(received), "1\n" + letters);
}

TEST(RunProgram, CapturesOutputAndExitCode) {
    auto result = runProgram({"sh", "-c", "printf 'a b'; exit 3"});
    EXPECT_TRUE(result.started);
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.output, "a b");

    // More than a pipe holds: the reader must drain while the program writes.
    result = runProgram({"head", "-c", "300000", "/dev/zero"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.output.size(), 300000u);

    // An end by signal is reported as 128 plus the signal's number, here 137.
    EXPECT_EQ(runProgram({"sh", "-c", "kill -9 $$"}).exitCode, 128 + 9);

    LogCapture log;
    // Neither an unknown program nor an empty argument list counts as started.
    EXPECT_FALSE(runProgram({"no-such-program-for-jigsaw"}).started);
    EXPECT_FALSE(runProgram({}).started);
}

TEST(RunProgram, TimeOutStopsTheProgram) {
    LogCapture log;
    // The program closes its output first, so only the time limit can end the wait.
    const auto result = runProgram({"sh", "-c", "echo started; exec >&-; exec sleep 30"}, 0.2);
    EXPECT_TRUE(result.started);
    // A program stopped by the limit counts as started, has exit code -1 and keeps the output it
    // wrote before.
    EXPECT_EQ(result.exitCode, -1);
    EXPECT_EQ(result.output, "started\n");
    EXPECT_TRUE(log.contains("ran longer than"));
    // Here the output stays open, so the limit must also end a wait for more output.
    EXPECT_EQ(runProgram({"sh", "-c", "exec sleep 30"}, 0.2).exitCode, -1);
}

TEST(ProgramExists, AnEmptyOrRelativePathEntryIsNotAFolderOfPrograms) {
    TempFolder here;
    // One copy lies in the folder itself and one in its "bin", so that an empty entry, "." and
    // "bin" would each find one if they were followed.
    for (const char* place : {"jigsaw-planted-opener", "bin/jigsaw-planted-opener"}) {
        const fs::path planted = here.write(place, "#!/bin/sh\nexit 0\n");
        fs::permissions(planted, fs::perms::owner_all);
    }
    const fs::path before = fs::current_path();
    // Relative entries are resolved against the working folder, so it has to be the one with the
    // planted programs.
    fs::current_path(here.path);
    for (const char* path : {":/usr/bin", "/usr/bin:", "/usr/bin::/bin", "", ".", "./", "bin",
                             "/usr/bin:bin", "./bin:/bin"}) {
        ScopedEnv onPath{"PATH", path};
        EXPECT_FALSE(programExists("jigsaw-planted-opener")) << '"' << path << '"';
        LogCapture log;
        EXPECT_FALSE(runProgram({"jigsaw-planted-opener"}).started) << '"' << path << '"';
    }
    // The same program is found through an absolute entry, so the refusals above were due to the
    // entries.
    ScopedEnv onPath{"PATH", here.path.c_str()};
    EXPECT_TRUE(programExists("jigsaw-planted-opener"));
    EXPECT_EQ(runProgram({"jigsaw-planted-opener"}).exitCode, 0);
    // The working folder belongs to the whole process, so later tests need it put back.
    fs::current_path(before);
}

TEST(ProgramExists, SearchesPath) {
    // A bare name is looked up in PATH, while one with a slash names the file directly.
    EXPECT_TRUE(programExists("sh"));
    EXPECT_TRUE(programExists("/bin/sh"));
    EXPECT_FALSE(programExists("no-such-program-for-jigsaw"));
    EXPECT_FALSE(programExists("/etc/passwd")); // not executable
    EXPECT_FALSE(programExists("/usr/bin"));    // a folder
    EXPECT_FALSE(programExists(""));
}
