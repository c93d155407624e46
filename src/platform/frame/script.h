#pragma once
// Automation scripts: one command a line, run between frames, so a run can
// replay a session exactly. Blank lines and lines starting with '#' are skipped.
//
//   wait SECONDS                  let frames pass for that long (the
//                                 steps the loop gives, whatever the time scale)
//   tap X Y                       press, then release a frame later
//   press X Y | move X Y | release X Y
//   drag X1 Y1 X2 Y2 [STEPS]      press, STEPS moves (default 10), release
//   wheel X Y NOTCHES             turn the mouse wheel over a point
//                                 (positive: away from the player, up the list)
//   key NAME [NAME...]            keys, one a frame: Escape (the back key), Tab,
//                                 Return, Space, Left, Right, Up, Down, Home, End,
//                                 PageUp, PageDown, Plus, Minus, Backspace, Delete,
//                                 A .. Z, 0 .. 9, F1 .. F12, any of them after
//                                 shift+, ctrl+ or alt+ (shift+Tab, ctrl+z); "+"
//                                 and "-" name Plus and Minus (the game's zoom
//                                 keys, with 0 for the whole table and S to spread)
//   type TEXT                     text typed on the keyboard, into the text field that has
//                                 the focus (quotes around it are dropped)
//   click PATH                    tap the centre of an interface object
//   await PATH                    let frames pass until an active object of
//                                 that name or path exists (a scene that is
//                                 still loading), then one more; fails after
//                                 30 s of frames
//   send OBJECT OPERATION [TEXT]  a message, as the host sends them
//   screenshot FILE | dump FILE   the current picture (PNG) or scenes (JSON)
//   quit
//
// Coordinates are window pixels, origin top-left, y down (as in a
// screenshot). Each pointer or key event takes a frame of its own.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/ui/keys.h"

namespace eng {

class Engine;
class PointerInput;

// The message names the script and the line.
class ScriptError : public std::runtime_error {
  public:
    ScriptError(const std::string& source, int line, const std::string& what);
    int line() const { return lineNumber; }

  private:
    int lineNumber;
};

struct ScriptCommand {
    int line = 0;
    std::string verb;
    std::vector<std::string> args;
};

struct Script {
    std::string source; // the file name, for messages
    std::vector<ScriptCommand> commands;

    // Checks every line; throws ScriptError at the first bad one.
    static Script parse(std::string_view text, std::string source = "script");
    // Only a regular file of at most maxScriptBytes is read.
    static Script load(const std::filesystem::path& file);
    static constexpr std::uintmax_t maxScriptBytes = 64ull * 1024 * 1024;
};

class ScriptRunner {
  public:
    struct Actions {
        std::function<bool(const std::filesystem::path&)> screenshot;
        std::function<bool(const std::filesystem::path&)> dump;
    };

    ScriptRunner(Script script, PointerInput& input, Actions actions);

    // Runs the commands due before the next frame: up to and including the
    // next one that needs a frame. False once every command has run and
    // nothing was left for this frame. Throws ScriptError when a command fails.
    bool beforeFrame(Engine& engine);
    bool quitRequested() const { return quitAsked; }

  private:
    struct FrameEvent {
        enum class Kind { Press, Move, Release, Key, Wheel, Type } kind;
        Vec2 position;
        float notches = 0;
        KeyPress key{};
        std::string text = {};
    };
    bool runCommand(Engine& engine, const ScriptCommand& c); // true: it took the frame
    [[noreturn]] void fail(const ScriptCommand& c, const std::string& what) const;

    Script script;
    PointerInput& input;
    Actions actions;
    size_t next = 0;
    std::vector<FrameEvent> pending; // events of the current command, one a frame
    size_t pendingAt = 0;
    double clock = 0; // the steps run since the script began
    long long lastFrame = -1;
    double waitUntil = -1;
    const ScriptCommand* awaiting = nullptr;
    double awaitUntil = 0;
    bool quitAsked = false;
};

} // namespace eng
