#pragma once
// The command line of the desktop game.
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct Options {
    // In the desktop's points. Without --size a window takes the largest portrait size its
    // screen holds, or the size it had when last closed; headless runs take this one.
    int width = 540;
    int height = 960;
    bool sizeGiven = false;
    bool headless = false;
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::optional<double> step; // fixed frame step; headless runs default to 1/60 s
    std::string screenshot;
    std::string script;
    std::optional<uint64_t> seed;
    std::string dataDir;
    bool noHost = false;
    // Headless runs: the file the desktop host answers "pickImage" with.
    std::string pickImage;
    // The game opens on the counting loading screen instead of the splash screen.
    bool countingScreen = false;
    // The quick start straight onto a board of this picture.
    std::string board;
    // Not given: the file's saved puzzle is continued, else 49 pieces.
    std::optional<int> pieces;
    bool rotate = false;
    bool quad = false;
    bool verbose = false;
    // The --board as a square board: plain square pieces, no tabs.
    bool square = false;
    // A puzzle's code to play at once (already read as a code).
    std::string code;
    // The scene the run opens instead of the main scene.
    std::string scene;
    bool help = false;
    bool version = false;
};

struct OptionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Who an option is for: --help and the manual list the development options (headless runs,
// scripts, the engine's switches) apart from those a player uses.
enum class OptionFor { Players, Development };

// One option of the command line. --help and the manual page are both written
// from this table, so they always list the same options.
struct OptionLine {
    const char* name;
    const char* value; // nullptr: a flag
    const char* help;
    std::function<void(Options&, const std::string&)> apply;
    OptionFor audience = OptionFor::Players;
};
const std::vector<OptionLine>& optionTable();

// Throws OptionError for an unknown option, a bad value, or a --board option without --board.
Options parseOptions(const std::vector<std::string>& args);
std::string usageText();
