#pragma once
// The keys the game knows, the same on every platform: each front end maps its own key codes
// into these (the desktop SDL's, the browser its key names), and scripts name them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

enum class Key : uint8_t {
    Unknown,
    Tab,
    Return,
    Space,
    Escape,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    Plus,
    Minus,
    // The digits, the letters and the function keys each run in order.
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

// The letter key of 'a' .. 'z' or 'A' .. 'Z', the digit key of '0' .. '9', the function key
// F1 .. F12; Unknown for anything else.
Key letterKey(char letter);
Key digitKey(char digit);
Key functionKey(int number);

struct KeyPress {
    Key key = Key::Unknown;
    bool shift = false, ctrl = false, alt = false;
    // Sent again by a key held down.
    bool repeat = false;

    // Ignores `repeat`.
    bool operator==(const KeyPress& o) const {
        return key == o.key && shift == o.shift && ctrl == o.ctrl && alt == o.alt;
    }
    bool plain() const { return !shift && !ctrl && !alt; }
};

// "Tab", "Left", "A", "7", "F11", "Plus"; "" for Unknown.
std::string_view keyName(Key key);
// A key name (any case) after any of "shift+", "ctrl+" and "alt+" (any case, any order):
// "shift+Tab", "ctrl+z", "Return". "+" and "-" name Plus and Minus. Nothing when it names no key.
std::optional<KeyPress> parseKeyPress(std::string_view text);
// As parseKeyPress reads it: "ctrl+shift+Z".
std::string describe(const KeyPress& press);
// A held key sends these again, and they act again: the arrows, Tab, the page keys, Plus,
// Minus, Backspace and Delete. Every other key acts once a press.
bool repeats(Key key);

} // namespace eng
