/*
 * Turns an SDL keyboard event into the engine's KeyPress: keyOf maps the layout's key code, and
 * engineKey adds modifiers and the repeat flag, or returns nothing for an unmapped key.
 */
#include "platform/sdl/key_map.h"

#include <SDL.h>

namespace eng::sdl {

namespace {

Key keyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return letterKey(char('a' + (code - SDLK_a)));
    if (code >= SDLK_0 && code <= SDLK_9) return digitKey(char('0' + (code - SDLK_0)));
    // SDL numbers the keypad digits 1 to 9 in a row and puts 0 after the 9, so 0 needs a line of
    // its own. SDLK_KP_3 gives '1' + 2 = '3'.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return digitKey(char('1' + (code - SDLK_KP_1)));
    if (code == SDLK_KP_0) return Key::Digit0;
    // F13 and up do not follow F12 in SDL's numbering, so the range ends here. SDLK_F5 gives 4 + 1
    // = 5.
    if (code >= SDLK_F1 && code <= SDLK_F12) return functionKey(int(code - SDLK_F1) + 1);
    switch (code) {
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
        return Key::Return;
    case SDLK_SPACE:
        return Key::Space;
    // A phone's back key comes as AC_BACK.
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Escape;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    case SDLK_PAGEUP:
        return Key::PageUp;
    case SDLK_PAGEDOWN:
        return Key::PageDown;
    // '+' shares its key with '=' on many layouts: either means Plus, as in zoom keys.
    case SDLK_PLUS:
    case SDLK_EQUALS:
    case SDLK_KP_PLUS:
        return Key::Plus;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
        return Key::Minus;
    default:
        return Key::Unknown;
    }
}

} // namespace

std::optional<KeyPress> engineKey(const SDL_KeyboardEvent& event) {
    const Key key = keyOf(event.keysym.sym);
    if (key == Key::Unknown) return std::nullopt;
    const Uint16 mod = event.keysym.mod;
    // Each of these masks covers the left and the right key, so either one sets the flag.
    return KeyPress{key, (mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0,
                    event.repeat != 0};
}

} // namespace eng::sdl
