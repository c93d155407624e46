// The aids of the play screen in the game's executable, run headless: hints on the biggest board
// and the edge filter, pressed as a script presses them.
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/files/settings_store.h"
#include "platform/system/opener.h"
#include "platform/temp_folder.h"
#include "progress/stored_keys.h"

namespace {

struct Board {
    int pieces = 0, shown = 0, placed = 0;
};

// Every piece of a dumped board: shown when active, placed when it lies at depth 0.
Board boardOf(const std::string& json) {
    static const std::regex piece(
        R"re("path": "gameMenu/Board/[A-Z]{4}".*"activeSelf": (true|false).*"position": \[[-0-9.e]+, [-0-9.e]+, ([-0-9.e]+)\])re");
    Board board;
    std::istringstream lines(json);
    std::smatch m;
    for (std::string line; std::getline(lines, line);) {
        if (!std::regex_search(line, m, piece)) continue;
        ++board.pieces;
        board.shown += m[1] == "true" ? 1 : 0;
        board.placed += std::stof(m[2]) == 0 ? 1 : 0;
    }
    return board;
}

} // namespace

TEST(PlayAidsRun, TwentyHintsPlaceTwentyOfTheBiggestBoardAndTheEdgeFilterLeavesSixty) {
    // Sanitized builds: the OpenGL driver's own leftovers are not the game's leaks.
    ScopedEnv driverLeaks{"LSAN_OPTIONS", "detect_leaks=0"};
    const char* assets = std::getenv("JIGSAW_ASSETS");
    ASSERT_NE(assets, nullptr);
    TempFolder folder;
    const auto hinted = folder / "hinted.json", filtered = folder / "filtered.json";
    std::string text = "wait 0.5\n";
    for (int i = 0; i < 20; ++i)
        text += "click gameMenu/GameCanvas/TopBar/hintButton\n";
    text += "wait 1.5\ndump " + hinted.string() + "\n" +
            "click gameMenu/GameCanvas/OptionsBar/FiltersButton\n"
            "click gameMenu/GameCanvas/playOptionsPanel/EdgesToggle\n"
            "dump " +
            filtered.string() + "\n";
    const auto script = folder.write("run.txt", text);
    const auto data = folder / "data";
    const auto result =
        eng::runProgram({JIGSAW_EXE, "--headless", "--data-dir", data.string(), "--seed", "5",
                         "--board", std::string(assets) + "/Pictures/Set00/picture_04.jpg",
                         "--pieces", "256", "--script", script.string()},
                        120);
    ASSERT_EQ(result.exitCode, 0) << result.output;

    const Board afterHints = boardOf(readFile(hinted));
    EXPECT_EQ(afterHints.pieces, 256);
    EXPECT_EQ(afterHints.shown, 256);
    EXPECT_EQ(afterHints.placed, 20);
    const Board afterFilter = boardOf(readFile(filtered));
    EXPECT_EQ(afterFilter.shown, 60);
    EXPECT_EQ(afterFilter.placed, 20);

    // The quick start plays the file in a place of its own, 42.
    auto store = eng::SettingsStore::open(data / "settings.db");
    EXPECT_EQ(store->getString(StoredValue(keys::savedData, 42).name()), "20/256");
}
