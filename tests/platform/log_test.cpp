/*
 * Writes through the logger into a temporary folder and reads back what reached standard error and
 * the log file. Each test ends file logging with an empty path before it reads the file.
 */
#include "platform/base/log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <regex>
#include <unistd.h>

#include "platform/temp_folder.h"

using namespace eng;

namespace {

// What the lines logged by `speak` put on standard error.
template <class F> std::string terminalOf(const TempFolder& folder, F&& speak) {
    const auto file = folder / "stderr.txt";
    // Text still buffered must go to the real terminal before the descriptor is swapped.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    FILE* out = std::fopen(file.c_str(), "w");
    // Swapping the descriptor itself catches all that is written to standard error, by whatever
    // route; the saved copy brings the terminal back.
    dup2(fileno(out), STDERR_FILENO);
    speak();
    // Must come before the swap back, or buffered lines would land on the terminal and be missing
    // from the file.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::fclose(out);
    return readFile(file);
}

TEST(Log, DebugLinesReachTheTerminalOnlyWhenVerboseAndTheFileAlways) {
    TempFolder folder;
    logToFile(folder / "jigsaw.log");
    const std::string quiet = terminalOf(folder, [] {
        log("CheckIfInPlace");
        logWarning("Cannot open resource x");
        logError("Exception in Clock.Fail: boom");
    });
    EXPECT_EQ(quiet, "Cannot open resource x\nException in Clock.Fail: boom\n");
    setVerboseLog(true);
    EXPECT_EQ(terminalOf(folder, [] { log("NewQuad"); }), "NewQuad\n");
    setVerboseLog(false);
    logToFile({});
    // Each line of the file after its local time.
    std::string lines = readFile(folder / "jigsaw.log");
    static const std::regex stamp(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}[+-]\d\d:\d\d )",
                                  std::regex::multiline);
    // Four lines in the file against three on the terminal: the first debug line was logged while
    // verbose was off.
    EXPECT_EQ(std::distance(std::sregex_iterator(lines.begin(), lines.end(), stamp),
                            std::sregex_iterator()),
              4)
        << lines;
    EXPECT_EQ(std::regex_replace(lines, stamp, ""), "CheckIfInPlace\n"
                                                    "warning: Cannot open resource x\n"
                                                    "error: Exception in Clock.Fail: boom\n"
                                                    "NewQuad\n");
}

TEST(Log, TheTimeIsTheLocalOne) {
    TempFolder folder;
    ScopedEnv zone("TZ", "Asia/Kolkata");
    // Makes the C library read TZ again after the change.
    tzset();
    logToFile(folder / "jigsaw.log");
    const auto before = std::chrono::system_clock::now();
    log("NewQuad");
    logToFile({});
    ScopedEnv back("TZ", nullptr);
    tzset();
    const std::string line = readFile(folder / "jigsaw.log");
    // Date and time with milliseconds take 23 characters and the offset 6, so a shorter line has
    // no whole stamp.
    ASSERT_GE(line.size(), 29u) << line;
    EXPECT_EQ(line.substr(23, 6), "+05:30") << line;
    // The clock reads half past five hours ahead of UTC.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(before) + 5 * 3600 + 1800;
    std::tm shifted{};
    // The offset is already added, so the UTC conversion gives the hour in that zone whatever TZ
    // says: 20:00 UTC becomes 01:30 and "01".
    gmtime_r(&seconds, &shifted);
    char hour[4];
    std::strftime(hour, sizeof hour, "%H", &shifted);
    EXPECT_EQ(line.substr(11, 2), hour) << line;
}

TEST(Log, TheFileIsMovedAsideWhenFullAndNeverTakesMoreThanTwiceItsCap) {
    TempFolder folder;
    const auto file = folder / "jigsaw.log";
    const auto older = folder / "jigsaw.log.1";
    LogCapture quiet;
    for (int run = 0; run < 3; ++run) {
        // Each run opens the file again, as each launch of the game does.
        logToFile(file, 100);
        // A line takes about 39 bytes, 30 of them its stamp, so the third brings the file to about
        // 117, over the cap of 100.
        for (int i = 0; i < 12; ++i)
            log("line " + std::to_string(run) + "." + std::to_string(i));
        logToFile({});
        EXPECT_LT(std::filesystem::file_size(file), 100u);
        // A file is moved aside after the line that fills it: a line, with its time, more.
        EXPECT_LT(std::filesystem::file_size(older), 100u + 40u);
    }
    // The newest line may itself have filled the file and been moved, so both files are searched.
    EXPECT_NE((readFile(older) + readFile(file)).find("line 2.11\n"), std::string::npos)
        << "the newest line is kept";
    EXPECT_EQ(readFile(older).find("line 0."), std::string::npos) << "the oldest lines are gone";
    // Just the current file and one older one: each move replaces the last older file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path),
                            std::filesystem::directory_iterator()),
              2);
}

} // namespace
