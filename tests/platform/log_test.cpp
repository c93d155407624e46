#include "platform/base/log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

#include "platform/temp_folder.h"

using namespace eng;

namespace {

// What the lines logged by `speak` put on standard error.
template <class F> std::string terminalOf(const TempFolder& folder, F&& speak) {
    const auto file = folder / "stderr.txt";
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    FILE* out = std::fopen(file.c_str(), "w");
    dup2(fileno(out), STDERR_FILENO);
    speak();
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
    EXPECT_EQ(readFile(folder / "jigsaw.log"), "CheckIfInPlace\n"
                                               "warning: Cannot open resource x\n"
                                               "error: Exception in Clock.Fail: boom\n"
                                               "NewQuad\n");
}

TEST(Log, TheFileIsMovedAsideWhenFullAndNeverTakesMoreThanTwiceItsCap) {
    TempFolder folder;
    const auto file = folder / "jigsaw.log";
    const auto older = folder / "jigsaw.log.1";
    LogCapture quiet;
    for (int run = 0; run < 3; ++run) {
        // Each run opens the file again, as each launch of the game does.
        logToFile(file, 100);
        for (int i = 0; i < 12; ++i)
            log("line " + std::to_string(run) + "." + std::to_string(i));
        logToFile({});
        EXPECT_LT(std::filesystem::file_size(file), 100u);
        EXPECT_LT(std::filesystem::file_size(older), 100u + 10u);
    }
    EXPECT_NE(readFile(file).find("line 2.11\n"), std::string::npos) << "the newest line is kept";
    EXPECT_EQ(readFile(older).find("line 0."), std::string::npos) << "the oldest lines are gone";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path),
                            std::filesystem::directory_iterator()),
              2);
}

} // namespace
