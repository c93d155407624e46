/*
 * Turns the command line's words into an Options value and writes the usage text, both from one
 * table. A row of that table holds an option's name, the placeholder of its value, its help line
 * and a function that checks the value and stores it. parseOptions finds the row for a word and
 * calls that function; rules that join several options wait until every word has been read.
 * Whatever is refused leaves as an OptionError, so a caller gets either complete options or none.
 */
#include "app/options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "platform/base/format.h"
#include "scenes/code_start.h"
#include "scenes/quick_start.h"
#include "scenes/scenes.h"

namespace {

// The largest width or height --size takes, itself included.
constexpr int maxWindowSide = 16384;

// The text is read as a float and then widened, so the result has float precision: "0.1" comes
// back as about 0.1000000015. Infinity and NaN are refused along with zero and negative numbers.
double positiveSeconds(const std::string& name, const std::string& text) {
    float v = 0;
    if (!eng::parseFloat(text, v) || !std::isfinite(v) || v <= 0)
        throw OptionError(name + " wants a positive number of seconds, not \"" + text + "\"");
    return v;
}

// A whole number of type T from lo to hi, the whole text read: a value that
// does not fit T is refused, never narrowed.
template <class T>
T wholeNumber(const std::string& name, const std::string& text, T lo,
              T hi = std::numeric_limits<T>::max()) {
    T v{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character it can't use, so "12px" leaves end short of the
    // text's end and is refused. Empty text, a leading space or a plus sign give an error code, as
    // does a number too large for T; for an unsigned T, so does a minus sign.
    if (ec != std::errc() || end != text.data() + text.size() || v < lo || v > hi)
        throw OptionError(name + " wants a whole number from " + std::to_string(lo) + " to " +
                          std::to_string(hi) + ", not \"" + text + "\"");
    return v;
}

// A file or folder name: an empty one would quietly mean "none" or the default.
std::string nonEmpty(const std::string& name, const std::string& text) {
    if (text.empty()) throw OptionError(name + " must not be empty");
    return text;
}

// The name must match a registered one exactly, capitals included; the refusal lists every name
// that would have been taken.
std::string sceneName(const std::string& text) {
    const auto names = sceneNames();
    if (std::find(names.begin(), names.end(), text) != names.end()) return text;
    std::string known;
    for (std::string_view n : names)
        known += (known.empty() ? "" : ", ") + std::string(n);
    throw OptionError("--scene: no scene \"" + text + "\" (" + known + ")");
}

} // namespace

// One line an option; options that later parts of the game add go here too.
const std::vector<OptionLine>& optionTable() {
    constexpr OptionFor development = OptionFor::Development;
    // Built on the first call and kept for the whole run, so references to its rows stay valid.
    // The functions capture nothing and write only to the Options they are handed. A row that ends
    // without an audience gets the default, Players.
    static const std::vector<OptionLine> lines{
        {"--size", "WxH",
         "window size in pixels (default: as large as the screen holds, or as last closed; "
         "headless 540x960)",
         [](Options& o, const std::string& v) {
             // For "540x960" x is 3, so the sides are "540" and "960". Only the first x splits:
             // "5x6x7" leaves "6x7" as the height, which wholeNumber refuses.
             size_t x = v.find('x');
             if (x == std::string::npos) throw OptionError("--size wants WxH, not \"" + v + "\"");
             o.width = wholeNumber("--size", v.substr(0, x), 1, maxWindowSide);
             o.height = wholeNumber("--size", v.substr(x + 1), 1, maxWindowSide);
             o.sizeGiven = true;
         }},
        {"--headless", nullptr, "no display and no sound device; fixed frame steps",
         [](Options& o, const std::string&) { o.headless = true; }, development},
        {"--frames", "N", "stop after N frames",
         [](Options& o, const std::string& v) { o.frames = wholeNumber("--frames", v, 0LL); },
         development},
        {"--seconds", "S", "stop after S seconds of frames",
         [](Options& o, const std::string& v) { o.seconds = positiveSeconds("--seconds", v); },
         development},
        {"--step", "S", "fixed frame step in seconds (headless default 1/60)",
         [](Options& o, const std::string& v) { o.step = positiveSeconds("--step", v); },
         development},
        {"--screenshot", "FILE", "save the last frame as PNG",
         [](Options& o, const std::string& v) { o.screenshot = nonEmpty("--screenshot", v); },
         development},
        {"--script", "FILE", "run the automation commands in FILE",
         [](Options& o, const std::string& v) { o.script = nonEmpty("--script", v); }, development},
        {"--seed", "N", "seed of the random numbers",
         [](Options& o, const std::string& v) { o.seed = wholeNumber<uint64_t>("--seed", v, 0); },
         development},
        {"--data-dir", "DIR", "folder of the settings store and the game's files",
         [](Options& o, const std::string& v) { o.dataDir = nonEmpty("--data-dir", v); },
         development},
        {"--no-host", nullptr, "run without a host activity (development environment)",
         [](Options& o, const std::string&) { o.noHost = true; }, development},
        {"--pick-image", "PATH", "the picture the desktop host picks (headless runs)",
         [](Options& o, const std::string& v) { o.pickImage = nonEmpty("--pick-image", v); },
         development},
        {"--loading", "SCREEN",
         "the loading screen: splash (the title puzzle, default) or counting (a percentage)",
         [](Options& o, const std::string& v) {
             if (v != "splash" && v != "counting")
                 throw OptionError("--loading wants splash or counting, not \"" + v + "\"");
             // Set either way, so a later "--loading splash" undoes an earlier "--loading
             // counting".
             o.countingScreen = v == "counting";
         },
         development},
        {"--board", "PICTURE", "open straight onto a board of this picture file",
         [](Options& o, const std::string& v) { o.board = nonEmpty("--board", v); }},
        {"--pieces", "N",
         "pieces of the --board: 9, 16, 25, 49, 81, 121, 144, 196, 256, 324, 400, 576, 784 or "
         "1024 (default: continue its saved puzzle, else 49)",
         [](Options& o, const std::string& v) {
             // The accepted counts are a list and not a range, so this does its own reading
             // instead of calling wholeNumber, and its message names the counts.
             int pieces = 0;
             auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), pieces);
             if (ec != std::errc() || end != v.data() + v.size() || !offeredPieceCount(pieces))
                 throw OptionError("--pieces must be " + offeredPieceCountsText() + ", not \"" + v +
                                   "\"");
             o.pieces = pieces;
         }},
        {"--rotate", nullptr, "the --board's pieces start turned",
         [](Options& o, const std::string&) { o.rotate = true; }},
        {"--quad", nullptr, "the --board in the A/B/C piece style (round knobs)",
         [](Options& o, const std::string&) { o.quad = true; }},
        {"--square", nullptr, "the --board as a board of plain square pieces",
         [](Options& o, const std::string&) { o.square = true; }},
        {"--code", "CODE",
         "play the puzzle a code names (12 letters and digits, as XXXX-XXXX-XXXX)",
         [](Options& o, const std::string& v) {
             // An empty answer means the code can be played; otherwise the answer is the reason
             // shown to the player. The code is stored as it was typed.
             if (const std::optional<std::string> why = whyNoCode(v))
                 throw OptionError("--code \"" + v + "\": " + *why);
             o.code = v;
         }},
        {"--scene", "NAME",
         "open this scene first: HomeWork (no loading screen), SplashScreen, LoadingScreen, "
         "GamePage or GalleryPage",
         [](Options& o, const std::string& v) { o.scene = sceneName(v); }, development},
        {"--verbose", nullptr, "debug lines on the terminal too (they always go to jigsaw.log)",
         [](Options& o, const std::string&) { o.verbose = true; }, development},
        {"--help", nullptr, "print the options and leave",
         [](Options& o, const std::string&) { o.help = true; }},
        {"--version", nullptr, "print the version and leave",
         [](Options& o, const std::string&) { o.version = true; }},
    };
    return lines;
}

Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i], value;
        bool inlineValue = false;
        // Only the first equals sign splits: "--board=a=b.png" gives the value "a=b.png".
        if (size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            // Remembered apart from the value, because "--board=" gives an empty one: it must
            // reach the option's own check and not take the next word instead.
            inlineValue = true;
        }
        const OptionLine* line = nullptr;
        for (const OptionLine& s : optionTable())
            if (name == s.name) line = &s;
        if (!line) throw OptionError("unknown option \"" + args[i] + "\"");
        if (line->value && !inlineValue) {
            if (i + 1 >= args.size()) throw OptionError(name + " wants " + line->value);
            // The next word is taken as it stands, even if it begins with dashes, and stepping i
            // keeps the loop from reading it again as an option.
            value = args[++i];
        } else if (!line->value && inlineValue) {
            throw OptionError(name + " takes no value");
        }
        // A flag gets an empty value. Options apply in the order given, so when one with a value
        // is repeated, the last wins.
        line->apply(o, value);
    }
    // Checked after the loop, so "--quad --board cat.png" works as well as the other order.
    if (o.board.empty() && (o.pieces || o.rotate || o.quad || o.square))
        throw OptionError("--pieces, --rotate, --quad and --square go with --board PICTURE");
    if (o.square && o.quad) throw OptionError("--quad is a jigsaw piece style: not with --square");
    // --code with --pieces or --rotate needs no test here: without a --board the first check has
    // already refused it.
    if (!o.code.empty() && (!o.board.empty() || !o.scene.empty()))
        throw OptionError(
            "--code plays a puzzle of the game's pictures: not with --board or --scene");
    return o;
}

std::string usageText() {
    std::string out = "Usage: jigsaw [options]\n";
    // Two passes over the table keep the players' options first, whatever order the rows stand in.
    for (OptionFor audience : {OptionFor::Players, OptionFor::Development}) {
        if (audience == OptionFor::Development) out += "\nDevelopment options:\n";
        for (const OptionLine& s : optionTable()) {
            if (s.audience != audience) continue;
            std::string left =
                std::string("  ") + s.name + (s.value ? std::string(" ") + s.value : "");
            // "  --size WxH" is 12 characters and is padded to 24, so the help texts line up. The
            // test matters because resize would cut a longer entry short.
            if (left.size() < 24) left.resize(24, ' ');
            out += left + " " + s.help + "\n";
        }
    }
    return out;
}
