// `jigsaw --code CODE`: the same board from the same code, run after run; a bad code refused
// before anything starts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/system/opener.h"
#include "platform/temp_folder.h"

namespace {

// Runs the game headless as a child process and judges it from outside, by its exit code, its
// output and the files it leaves. One test plays the same code twice and compares the pieces read
// from the two JSON dumps; the other passes bad codes and expects a refusal. Both work inside one
// temporary folder, where each run names its own data subfolder.
constexpr double timeoutSeconds = 120;
// Picture 2 (never locked), 49 pieces of the round style, turned, seed 2024.
constexpr const char* code = "3SF6-VES9-5K49";

class CodeRun : public ::testing::Test {
  protected:
    eng::ProgramResult run(const std::string& data, std::vector<std::string> args) {
        // Goes in front because the program path must come first; the test's own options follow.
        args.insert(args.begin(),
                    {JIGSAW_EXE, "--headless", "--data-dir", (folder / data).string()});
        return eng::runProgram(args, timeoutSeconds);
    }
    // The pieces of a run's dump: each one's name and position, in the board's order.
    std::vector<std::string> piecesOf(const std::string& dumpFile) {
        const auto dump = nlohmann::json::parse(readFile(folder / dumpFile));
        std::vector<std::string> pieces;
        for (const auto& scene : dump["scenes"])
            for (const auto& o : scene["objects"]) {
                const auto& behaviours = o["behaviours"];
                // The name must match the dump letter for letter, or the list comes back empty.
                if (std::find(behaviours.begin(), behaviours.end(), "PeiceScript") !=
                        behaviours.end() &&
                    o["activeSelf"].get<bool>())
                    pieces.push_back(o["name"].get<std::string>() + " " + o["position"].dump() +
                                     " " + o["eulerAngles"].dump());
            }
        return pieces;
    }
    TempFolder folder;
    ScopedEnv driverLeaks{"LSAN_OPTIONS", "detect_leaks=0"};
};

TEST_F(CodeRun, TheSameCodeGivesTheSameBoardInFreshDataFolders) {
    std::vector<std::string> boards[2];
    for (int i = 0; i < 2; ++i) {
        const std::string dump = "board" + std::to_string(i) + ".json";
        // Rewritten on each pass, since the script carries the path of that pass's dump.
        const auto script =
            folder.write("run.txt", "wait 0.5\ndump " + (folder / dump).string() + "\n");
        // Stops the test here on failure, before piecesOf parses a dump that may not exist.
        ASSERT_EQ(
            run("data" + std::to_string(i), {"--code", code, "--script", script.string()}).exitCode,
            0);
        boards[i] = piecesOf(dump);
    }
    // Two empty lists would also compare equal, so the count is checked first.
    EXPECT_EQ(boards[0].size(), 49u);
    EXPECT_EQ(boards[0], boards[1]);
    EXPECT_NE(readFile(folder / "board0.json").find(std::string("\"text\": \"") + code + "\""),
              std::string::npos)
        << "the play screen's options show the code";
}

TEST_F(CodeRun, ABadCodeStopsTheRunWithItsReason) {
    // The first code has 8 characters instead of 12; the second is the valid code above with its
    // last 9 changed to A.
    const struct {
        const char* code;
        const char* reason;
    } cases[] = {{"7KQ2-MXR4", "12 letters and digits"},
                 {"3SF6-VES9-5K4A", "mistyped"},
                 {"KC5Q-ZMBW-23RE", "no picture"}};
    for (const auto& c : cases) {
        // The shell joins standard error to standard output, so the reason is found whichever
        // stream carries it.
        const auto result =
            eng::runProgram({"sh", "-c",
                             std::string(JIGSAW_EXE) + " --headless --data-dir '" +
                                 (folder / "bad").string() + "' --code '" + c.code + "' 2>&1"},
                            timeoutSeconds);
        EXPECT_EQ(result.exitCode, 2) << c.code;
        EXPECT_NE(result.output.find(c.reason), std::string::npos) << result.output;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "bad" / "settings.db")) << "nothing started";
}

} // namespace
