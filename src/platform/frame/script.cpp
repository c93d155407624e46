/*
 * Reads a script of one command a line and plays it into the engine frame by frame. Parsing checks
 * the words and numbers of every line first, so a misspelt command stops the script before any of
 * it has run. The runner then works before each frame: it sends one queued input event, or else
 * sees to a running wait or await, or else takes the next commands. Commands that cause input only
 * fill the queue; the others act at once, several in one turn if they follow each other.
 */
#include "platform/frame/script.h"

#include <cmath>

#include "platform/base/format.h"
#include "platform/files/file_read.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/ui.h"

namespace eng {

namespace {

constexpr int defaultDragSteps = 10;
constexpr int maxDragSteps = 10000;

// Waits compare times with this slack, so 60 steps of 1/60 s make 1 s.
constexpr double timeSlack = 1e-6;
// How long "await" lets the frames pass before it gives up.
constexpr double awaitSeconds = 30;
// The longest wait: a longer one would have the run go on for good.
constexpr double longestWait = 24 * 60 * 60;
// Script text longer than this is cut in messages, so one line of megabytes is not echoed whole.
constexpr std::size_t longestEchoed = 120;

// Script text in a message, in quotes; a long one cut at a whole letter, with how much was cut.
std::string echoed(std::string_view text) {
    // The cut steps back over UTF-8 continuation bytes. If byte 120 is the second byte of a
    // letter, the cut moves to 119, where the letter begins, and the whole letter is left out.
    if (text.size() <= longestEchoed) return "\"" + std::string(text) + "\"";
    std::size_t cut = longestEchoed;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return "\"" + std::string(text.substr(0, cut)) + "...\" (" + std::to_string(text.size() - cut) +
           " more bytes cut)";
}

// A carriage return counts as space, so lines ending in CR LF read the same. The line feed is not
// needed here: parse has already split on it.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// The next word, or a "quoted" run that may hold spaces; `rest` moves past it.
bool nextToken(std::string_view& rest, std::string& token) {
    rest = trim(rest);
    if (rest.empty()) return false;
    // Quotes count only at the start of a word; inside one they are plain characters. An empty
    // pair gives an empty token and still returns true, so callers must go by the result and not
    // by the token.
    if (rest.front() == '"') {
        size_t close = rest.find('"', 1);
        if (close == std::string_view::npos) throw std::invalid_argument("unclosed quote");
        token = std::string(rest.substr(1, close - 1));
        rest.remove_prefix(close + 1);
        return true;
    }
    size_t end = 0;
    while (end < rest.size() && !isSpace(rest[end]))
        ++end;
    token = std::string(rest.substr(0, end));
    rest.remove_prefix(end);
    return true;
}

// What is left of the line as one argument; quotes around it are dropped.
std::string restOfLine(std::string_view rest) {
    rest = trim(rest);
    // Only the outermost pair goes: `"a" "b"` becomes `a" "b`. Spaces inside the quotes stay, as
    // trimming comes first.
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"')
        rest = rest.substr(1, rest.size() - 2);
    return std::string(rest);
}

float number(const std::string& text) {
    float v = 0;
    if (!parseFloat(text, v) || !std::isfinite(v))
        throw std::invalid_argument(echoed(text) + " is not a number");
    return v;
}

void expectCount(const std::vector<std::string>& args, size_t lo, size_t hi, const char* usage) {
    if (args.size() < lo || args.size() > hi)
        throw std::invalid_argument(std::string("usage: ") + usage);
}

// Checks a line but keeps its arguments as text. runCommand converts them again and indexes them
// without looking, so a count or format let through here would break it there.
ScriptCommand parseLine(std::string_view line, int lineNumber) {
    ScriptCommand c;
    c.line = lineNumber;
    std::string_view rest = line;
    nextToken(rest, c.verb);
    const std::string& v = c.verb;
    auto words = [&] {
        std::string t;
        while (nextToken(rest, t))
            c.args.push_back(t);
    };
    if (v == "wait") {
        words();
        expectCount(c.args, 1, 1, "wait SECONDS");
        const float seconds = number(c.args[0]);
        if (seconds < 0) throw std::invalid_argument("a wait cannot be negative");
        if (seconds > longestWait)
            throw std::invalid_argument("a wait is at most " + std::to_string(int(longestWait)) +
                                        " seconds (a day)");
    } else if (v == "tap" || v == "press" || v == "move" || v == "release") {
        words();
        expectCount(c.args, 2, 2, "tap|press|move|release X Y");
        // Called for the exception alone; the value is dropped.
        for (auto& a : c.args)
            number(a);
    } else if (v == "wheel") {
        words();
        expectCount(c.args, 3, 3, "wheel X Y NOTCHES");
        for (auto& a : c.args)
            number(a);
    } else if (v == "drag") {
        words();
        expectCount(c.args, 4, 5, "drag X1 Y1 X2 Y2 [STEPS]");
        for (size_t i = 0; i < 4; ++i)
            number(c.args[i]);
        int steps = 0;
        // Each step takes a frame of its own, so the upper bound also limits how long one drag can
        // run: 10000 moves, a press and a release.
        if (c.args.size() == 5 &&
            (!parseInt(c.args[4], steps) || steps < 1 || steps > maxDragSteps))
            throw std::invalid_argument("STEPS must be a whole number from 1 to " +
                                        std::to_string(maxDragSteps));
    } else if (v == "key") {
        words();
        if (c.args.empty()) throw std::invalid_argument("usage: key NAME [NAME...]");
        for (const std::string& name : c.args)
            if (!parseKeyPress(name))
                throw std::invalid_argument("unknown key " + echoed(name) +
                                            " (a key such as Tab, Return, Left, F11 or z, with "
                                            "shift+, ctrl+ or alt+ before it)");
    } else if (v == "click" || v == "await" || v == "screenshot" || v == "dump") {
        // The rest of the line is one argument, so a path with spaces needs no quotes.
        std::string arg = restOfLine(rest);
        if (arg.empty())
            throw std::invalid_argument("usage: " + v +
                                        (v == "click" || v == "await" ? " PATH" : " FILE"));
        c.args.push_back(std::move(arg));
    } else if (v == "type") {
        std::string arg = restOfLine(rest);
        if (arg.empty()) throw std::invalid_argument("usage: type TEXT");
        c.args.push_back(std::move(arg));
    } else if (v == "send") {
        std::string object, operation;
        if (!nextToken(rest, object) || !nextToken(rest, operation))
            throw std::invalid_argument("usage: send OBJECT OPERATION [TEXT]");
        // The third argument is stored even when it is empty, as runCommand reads all three.
        c.args = {object, operation, restOfLine(rest)};
    } else if (v == "quit") {
        words();
        expectCount(c.args, 0, 0, "quit");
    } else {
        throw std::invalid_argument("unknown command " + echoed(v));
    }
    return c;
}

} // namespace

// The message has the form source:line: what; the line is kept as a number too.
ScriptError::ScriptError(const std::string& source, int line, const std::string& what)
    : std::runtime_error(source + ":" + std::to_string(line) + ": " + what), lineNumber(line) {}

Script Script::parse(std::string_view text, std::string source) {
    Script script;
    script.source = std::move(source);
    int lineNumber = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        // On a last line without a line feed `end` is npos, and substr then takes all that is
        // left.
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before blank lines and comments are skipped, so that messages give the line as
        // an editor shows it. A # further along a line belongs to its command.
        ++lineNumber;
        line = trim(line);
        if (line.empty() || line.front() == '#') continue;
        try {
            script.commands.push_back(parseLine(line, lineNumber));
        } catch (const std::invalid_argument& e) {
            // parseLine knows nothing of the source; its plain error gains the name and line here.
            throw ScriptError(script.source, lineNumber, e.what());
        }
    }
    return script;
}

Script Script::load(const std::filesystem::path& file) {
    FileBytes read = readRegularFile(file, maxScriptBytes);
    if (!read) throw ScriptError(file.string(), 0, "cannot read the script: " + read.error);
    return parse(read.bytes, file.string());
}

ScriptRunner::ScriptRunner(Script s, PointerInput& in, Actions a)
    : script(std::move(s)), input(in), actions(std::move(a)) {}

// Throws on every call, so code after a call to it may count on the tested condition.
void ScriptRunner::fail(const ScriptCommand& c, const std::string& what) const {
    throw ScriptError(script.source, c.line, c.verb + ": " + what);
}

// Returns true while the script still needs frames and false once it is over. The order of the
// checks matters: queued events go out before any wait is looked at, and new commands are read
// only when nothing is outstanding.
bool ScriptRunner::beforeFrame(Engine& engine) {
    // The clock moves once per engine frame. A second call within the same frame, such as the one
    // made further down, adds nothing.
    if (lastFrame >= 0 && engine.frameCount() != lastFrame) clock += engine.unscaledDeltaTime();
    lastFrame = engine.frameCount();
    // One event a frame: a tap is pressed in one frame and released in the next, so the game sees
    // both states.
    if (pendingAt < pending.size()) {
        const FrameEvent& e = pending[pendingAt++];
        switch (e.kind) {
        case FrameEvent::Kind::Press:
            input.press(e.position);
            break;
        case FrameEvent::Kind::Move:
            input.move(e.position);
            break;
        case FrameEvent::Kind::Release:
            input.release(e.position);
            break;
        case FrameEvent::Kind::Key:
            input.key(e.key);
            break;
        case FrameEvent::Kind::Wheel:
            input.wheel(e.position, e.notches);
            break;
        case FrameEvent::Kind::Type:
            input.typeText(e.text);
            break;
        }
        return true;
    }
    // A negative value means no wait is running. Once the time is reached, control falls through
    // and the next command runs in this same turn.
    if (waitUntil >= 0) {
        if (clock + timeSlack < waitUntil) return true;
        waitUntil = -1;
    }
    if (awaiting) {
        // The search comes before the time check, so an object that turns up just at the limit
        // still counts.
        if (!engine.find(awaiting->args[0])) {
            if (clock + timeSlack >= awaitUntil)
                fail(*awaiting, "no active object " + echoed(awaiting->args[0]) + " after " +
                                    std::to_string(int(awaitSeconds)) + " s");
            return true;
        }
        // It came with a new scene: one frame more, so that scene has started (and been
        // drawn) before the next command looks at it.
        awaiting = nullptr;
        return true;
    }
    while (next < script.commands.size() && !quitAsked) {
        // A command that queued events calls this method again to send the first of them before
        // this very frame. That goes one level deep only, since the queue is no longer empty.
        if (runCommand(engine, script.commands[next++])) return beforeFrame(engine);
        if (waitUntil >= 0 || awaiting) return true;
    }
    // Reached when the commands have run out or quit was asked; commands after a quit are not run.
    return false;
}

// Starts one command and returns true if it queued events. `c` must be an element of the script's
// own list, because an await keeps its address over later frames.
bool ScriptRunner::runCommand(Engine& engine, const ScriptCommand& c) {
    using Kind = FrameEvent::Kind;
    const auto& a = c.args;
    // Takes two neighbouring arguments, from index `i`, as a window pixel.
    auto at = [&](size_t i) { return fromWindowPixel(number(a[i]), number(a[i + 1])); };
    // Nothing is lost by clearing: beforeFrame gets here only when the queue has been sent.
    pending.clear();
    pendingAt = 0;
    if (c.verb == "wait") {
        double seconds = number(a[0]);
        // A wait of 0 sets nothing, and the next command follows in the same turn. At clock 2,
        // "wait 0.5" holds the script until 2.5.
        if (seconds > 0) waitUntil = clock + seconds;
    } else if (c.verb == "tap") {
        pending = {{Kind::Press, at(0)}, {Kind::Release, at(0)}};
    } else if (c.verb == "press") {
        pending = {{Kind::Press, at(0)}};
    } else if (c.verb == "move") {
        pending = {{Kind::Move, at(0)}};
    } else if (c.verb == "release") {
        pending = {{Kind::Release, at(0)}};
    } else if (c.verb == "wheel") {
        pending = {{Kind::Wheel, at(0), number(a[2])}};
    } else if (c.verb == "drag") {
        int steps = defaultDragSteps;
        if (a.size() == 5) parseInt(a[4], steps);
        float x1 = number(a[0]), y1 = number(a[1]), x2 = number(a[2]), y2 = number(a[3]);
        pending.push_back({Kind::Press, fromWindowPixel(x1, y1)});
        // Counts from 1, as the press already stands at the start, and ends with t = 1, so the
        // pointer is at the goal before the release. "drag 0 0 100 0 4" moves to x = 25, 50, 75
        // and 100, and takes six frames with press and release.
        for (int i = 1; i <= steps; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(steps);
            pending.push_back({Kind::Move, fromWindowPixel(lerp(x1, x2, t), lerp(y1, y2, t))});
        }
        pending.push_back({Kind::Release, fromWindowPixel(x2, y2)});
    } else if (c.verb == "key") {
        // Each name becomes an event, so three keys take three frames. The result is dereferenced
        // unchecked because parseLine has refused unknown names.
        for (const std::string& name : a)
            pending.push_back({Kind::Key, {}, 0, *parseKeyPress(name)});
    } else if (c.verb == "type") {
        pending = {{Kind::Type, {}, 0, {}, a[0]}};
    } else if (c.verb == "click") {
        SceneObject* o = engine.find(a[0]);
        if (!o) fail(c, "no active object " + echoed(a[0]));
        auto* rt = o->getComponent<RectTransform>();
        if (!rt) fail(c, echoed(a[0]) + " is not an interface object");
        // Worked out once: if the object moves after the press, the release still goes to the old
        // centre.
        Vec2 centre = rt->screenRect().center();
        pending = {{Kind::Press, centre}, {Kind::Release, centre}};
    } else if (c.verb == "await") {
        // An object already there costs no frame; the script goes straight on.
        if (!engine.find(a[0])) {
            awaiting = &c;
            awaitUntil = clock + awaitSeconds;
        }
    } else if (c.verb == "send") {
        engine.postMessage(a[0], a[1], a[2]);
    } else if (c.verb == "screenshot") {
        // An action that was not supplied fails the script just as one that reports failure does.
        if (!actions.screenshot || !actions.screenshot(a[0]))
            fail(c, "cannot save " + echoed(a[0]));
    } else if (c.verb == "dump") {
        if (!actions.dump || !actions.dump(a[0])) fail(c, "cannot write " + echoed(a[0]));
    } else if (c.verb == "quit") {
        // Ends the command loop in beforeFrame, which then returns false.
        quitAsked = true;
    }
    return !pending.empty();
}

} // namespace eng
