// A whole puzzle played with the keys alone, by a script run headless as a bug report would run
// it: the gallery, the picture, the new-puzzle panel, the nine pieces carried home, the
// completion menu and back to the gallery, the best time and the check mark in the store.
#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/files/settings_store.h"
#include "platform/system/opener.h"
#include "platform/temp_folder.h"

namespace {

constexpr double timeoutSeconds = 120;

struct Piece {
    std::string name;
    float x, y, scale;
};

std::vector<Piece> piecesOf(const std::string& json) {
    static const std::regex piece(
        R"re("path": "gameMenu/Board/([A-Z]{4})".*"position": \[([-0-9.e]+), ([-0-9.e]+), [-0-9.e]+\].*"localScale": \[([-0-9.e]+),)re");
    std::vector<Piece> out;
    std::istringstream lines(json);
    std::smatch m;
    for (std::string line; std::getline(lines, line);)
        if (std::regex_search(line, m, piece))
            out.push_back({m[1], std::stof(m[2]), std::stof(m[3]), std::stof(m[4])});
    return out;
}

bool activeInDump(const std::string& json, const std::string& path) {
    const std::regex object("\"path\": \"" + path + "\",.*\"activeInHierarchy\": true");
    return std::regex_search(json, object);
}

// The keys choose the pieces in reading order: rows a cell high from the top, each row from the
// left. The pieces lie in two bands, above and below the board.
void readingOrder(std::vector<Piece>& pieces) {
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const Piece& a, const Piece& b) { return a.y > b.y; });
    for (size_t first = 0; first < pieces.size();) {
        size_t end = first + 1;
        while (end < pieces.size() && pieces[first].y - pieces[end].y < pieces[first].scale / 2)
            ++end;
        std::stable_sort(pieces.begin() + long(first), pieces.begin() + long(end),
                         [](const Piece& a, const Piece& b) { return a.x < b.x; });
        first = end;
    }
}

// Arrow keys that carry a piece `distance` along one way: a cell (four steps) at a time with
// Shift, then single steps of a quarter cell.
std::string carry(float distance, float cell, const char* plus, const char* minus) {
    const long steps = std::lround(distance / (cell / 4));
    const std::string way = steps > 0 ? plus : minus;
    std::string keys;
    for (long i = 0; i < std::abs(steps) / 4; ++i)
        keys += " shift+" + way;
    for (long i = 0; i < std::abs(steps) % 4; ++i)
        keys += " " + way;
    return keys.empty() ? "" : "key" + keys + "\n";
}

TEST(KeysOnlyRun, AWholePuzzleIsPlayedWithTheKeysAlone) {
    TempFolder folder;
    ScopedEnv driverLeaks{"LSAN_OPTIONS", "detect_leaks=0"};
    const auto data = folder / "data";
    auto run = [&](const std::string& text) {
        const auto script = folder.write("keys.txt", text).string();
        return eng::runProgram({JIGSAW_EXE, "--headless", "--data-dir", data.string(), "--seed",
                                "7", "--script", script},
                               timeoutSeconds);
    };
    // The gallery's first key shows the focus on the first picture; the next picture is picked;
    // on the new-puzzle panel the focus starts on Start: up to the count slider, down to nine
    // pieces, down again to Start.
    const std::string start = "await MenuCanvas/imgSelection/Viewport/contentPuzzle/1/1\n"
                              "wait 0.8\n"
                              "key Tab Right Return\n"
                              "wait 0.3\n"
                              "key Up Up Up Left Left Left\n"
                              "key Down Down Down Return\n"
                              "wait 0.5\n";
    const auto scattered = folder / "scattered.json";
    ASSERT_EQ(run(start + "dump " + scattered.string() + "\n").exitCode, 0);
    std::vector<Piece> pieces = piecesOf(readFile(scattered));
    ASSERT_EQ(pieces.size(), 9u) << "a 3 x 3 puzzle";
    std::filesystem::remove_all(data);

    // Each piece home in turn: the side letters tell its cell ("R" is a flat border side).
    readingOrder(pieces);
    auto cell = [](char low, char high) { return low == 'R' ? 0 : high == 'R' ? 2 : 1; };
    std::string moves = start;
    for (const Piece& p : pieces) {
        const float homeX = float(cell(p.name[0], p.name[1]) - 1) * p.scale;
        const float homeY = float(cell(p.name[3], p.name[2]) - 1) * p.scale;
        moves += carry(homeX - p.x, p.scale, "Right", "Left");
        moves += carry(homeY - p.y, p.scale, "Up", "Down");
        moves += "key Return\nwait 0.3\n";
    }
    // The completion menu comes with the focus on Next; Close is two rows down.
    const auto end = folder / "end.json";
    moves += "wait 2.5\nkey Down Down Return\nwait 0.5\ndump " + end.string() + "\n";
    for (const char* pointer : {"tap", "click", "drag", "press", "release", "wheel"})
        ASSERT_EQ(moves.find(std::string("\n") + pointer + " "), std::string::npos);
    ASSERT_EQ(run(moves).exitCode, 0);

    const std::string json = readFile(end);
    EXPECT_TRUE(activeInDump(json, "MenuCanvas/imgSelection")) << "back in the gallery";
    EXPECT_FALSE(activeInDump(json, "MenuCanvas/puzzleDoneMenu"));
    EXPECT_TRUE(activeInDump(json, "MenuCanvas/imgSelection/Viewport/contentPuzzle/1/1/checkMark"));
    const auto store = eng::SettingsStore::open(data / "settings.db");
    EXPECT_TRUE(store->hasKey("bestTime1"));
    EXPECT_EQ(store->getInt("checkCheckMark1"), 1);
    EXPECT_FALSE(store->hasKey("lastDificult1")) << "a finished puzzle keeps no record";
}

} // namespace
