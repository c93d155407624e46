/*
 * Translates between keys and their text names in both directions. parseKeyPress strips modifier
 * words from the front of the text and hands what remains to keyNamed; describe does the reverse
 * through keyName. Letters, digits and function keys are converted by arithmetic on the Key
 * values, so these runs must stay unbroken and in order in the enum. The other keys go through one
 * table, and everything here is constant data without state.
 */
#include "platform/ui/keys.h"

#include <array>

namespace eng {

namespace {

struct Named {
    Key key;
    std::string_view name;
};

// Serves both directions: keyName returns the spelling given here, while keyNamed compares against
// it in any case.
constexpr std::array<Named, 16> namedKeys{{
    {Key::Tab, "Tab"},
    {Key::Return, "Return"},
    {Key::Space, "Space"},
    {Key::Escape, "Escape"},
    {Key::Backspace, "Backspace"},
    {Key::Delete, "Delete"},
    {Key::Left, "Left"},
    {Key::Right, "Right"},
    {Key::Up, "Up"},
    {Key::Down, "Down"},
    {Key::Home, "Home"},
    {Key::End, "End"},
    {Key::PageUp, "PageUp"},
    {Key::PageDown, "PageDown"},
    {Key::Plus, "Plus"},
    {Key::Minus, "Minus"},
}};

// Indexed by the distance from Key::A, so the order must match the enum; digits and functionNames
// below work the same way.
constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view digits = "0123456789";
constexpr std::array<std::string_view, 12> functionNames{"F1", "F2", "F3", "F4",  "F5",  "F6",
                                                         "F7", "F8", "F9", "F10", "F11", "F12"};

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool sameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// Does no range check: callers make sure first that the result stays inside the run that starts at
// `first`.
Key offset(Key first, int by) {
    return Key(int(first) + by);
}

Key keyNamed(std::string_view name) {
    if (name == "+") return Key::Plus;
    if (name == "-") return Key::Minus;
    // A single character is settled here and never reaches the table: "7" gives Digit0 + 7, and
    // "?" gives Unknown from digitKey.
    if (name.size() == 1) {
        if (Key k = letterKey(name[0]); k != Key::Unknown) return k;
        return digitKey(name[0]);
    }
    for (const Named& n : namedKeys)
        if (sameLetters(name, n.name)) return n.key;
    for (size_t i = 0; i < functionNames.size(); ++i)
        if (sameLetters(name, functionNames[i])) return offset(Key::F1, int(i));
    // The usual other names of two keys.
    if (sameLetters(name, "Enter")) return Key::Return;
    if (sameLetters(name, "Esc")) return Key::Escape;
    return Key::Unknown;
}

} // namespace

Key letterKey(char letter) {
    const char c = lower(letter);
    return c >= 'a' && c <= 'z' ? offset(Key::A, c - 'a') : Key::Unknown;
}

Key digitKey(char digit) {
    return digit >= '0' && digit <= '9' ? offset(Key::Digit0, digit - '0') : Key::Unknown;
}

Key functionKey(int number) {
    return number >= 1 && number <= 12 ? offset(Key::F1, number - 1) : Key::Unknown;
}

// The view points into constant data, so it stays valid after the call. Key::C lies 2 past Key::A
// and yields the one character at index 2, "C".
std::string_view keyName(Key key) {
    const int k = int(key);
    if (k >= int(Key::A) && k <= int(Key::Z)) return letters.substr(size_t(k - int(Key::A)), 1);
    if (k >= int(Key::Digit0) && k <= int(Key::Digit9))
        return digits.substr(size_t(k - int(Key::Digit0)), 1);
    if (k >= int(Key::F1) && k <= int(Key::F12)) return functionNames[size_t(k - int(Key::F1))];
    for (const Named& n : namedKeys)
        if (n.key == key) return n.name;
    return "";
}

std::optional<KeyPress> parseKeyPress(std::string_view text) {
    KeyPress press;
    // The key's own name may be "+" ("ctrl++"): a modifier is only a word before a '+'.
    for (;;) {
        const size_t plus = text.find('+');
        // For "ctrl++" the first plus is at 4 of 6 characters, so "ctrl" is taken off; the
        // remaining "+" has its plus at 0 and ends the loop as the key name. "ctrl+" ends at once
        // and then fails, since it names no key.
        if (plus == std::string_view::npos || plus == 0 || plus + 1 == text.size()) break;
        const std::string_view word = text.substr(0, plus);
        if (sameLetters(word, "shift"))
            press.shift = true;
        else if (sameLetters(word, "ctrl") || sameLetters(word, "control"))
            press.ctrl = true;
        else if (sameLetters(word, "alt"))
            press.alt = true;
        else
            return std::nullopt;
        text.remove_prefix(plus + 1);
    }
    press.key = keyNamed(text);
    if (press.key == Key::Unknown) return std::nullopt;
    return press;
}

// The modifiers come out in a fixed order whatever order was parsed, and `repeat` is not written.
// Plus is spelled as a word: "ctrl+Plus".
std::string describe(const KeyPress& press) {
    std::string text;
    if (press.ctrl) text += "ctrl+";
    if (press.alt) text += "alt+";
    if (press.shift) text += "shift+";
    return text + std::string(keyName(press.key));
}

bool repeats(Key key) {
    switch (key) {
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
    case Key::Tab:
    case Key::PageUp:
    case Key::PageDown:
    case Key::Plus:
    case Key::Minus:
    case Key::Backspace:
    case Key::Delete:
        return true;
    default:
        return false;
    }
}

} // namespace eng
