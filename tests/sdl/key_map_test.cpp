// SDL's keys as the game's: by what they type in the player's layout, with the modifiers held.
#include "platform/sdl/key_map.h"

#include <SDL.h>

#include <gtest/gtest.h>

using namespace eng;

namespace {

// Feeds hand-made key-down events to sdl::engineKey and compares each optional result with a whole
// KeyPress, so a stray modifier fails a row just as a wrong key does. The events are zeroed but
// for the fields set here and never pass through SDL's queue.
SDL_KeyboardEvent event(SDL_Keycode code, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_KeyboardEvent e{};
    e.type = SDL_KEYDOWN;
    e.keysym.sym = code;
    e.keysym.mod = mod;
    e.repeat = repeat;
    return e;
}

TEST(KeyMap, SdlKeysBecomeTheGamesWithTheirModifiers) {
    struct Case {
        SDL_Keycode code;
        Uint16 mod;
        // The flags after the key are shift, control and alt: KMOD_LALT with KMOD_RSHIFT gives
        // true, false, true.
        KeyPress press;
    } cases[] = {
        {SDLK_TAB, KMOD_LSHIFT, {Key::Tab, true}},
        {SDLK_KP_ENTER, KMOD_NONE, {Key::Return}},
        {SDLK_AC_BACK, KMOD_NONE, {Key::Escape}},
        {SDLK_r, KMOD_NONE, {Key::R}},
        {SDLK_z, KMOD_RCTRL, {Key::Z, false, true}},
        {SDLK_LEFT, KMOD_LALT | KMOD_RSHIFT, {Key::Left, true, false, true}},
        {SDLK_EQUALS, KMOD_NONE, {Key::Plus}},
        {SDLK_KP_MINUS, KMOD_NONE, {Key::Minus}},
        {SDLK_7, KMOD_NONE, {Key::Digit7}},
        {SDLK_F11, KMOD_NONE, {Key::F11}},
        {SDLK_PAGEDOWN, KMOD_NONE, {Key::PageDown}},
    };
    for (const Case& c : cases) {
        const auto press = sdl::engineKey(event(c.code, c.mod));
        // Stops before the dereference below if the key was not mapped.
        ASSERT_TRUE(press) << SDL_GetKeyName(c.code);
        EXPECT_EQ(*press, c.press) << SDL_GetKeyName(c.code);
    }
    EXPECT_TRUE(sdl::engineKey(event(SDLK_RIGHT, KMOD_NONE, 1))->repeat);
    EXPECT_FALSE(sdl::engineKey(event(SDLK_CAPSLOCK)));
    EXPECT_FALSE(sdl::engineKey(event(SDLK_LSHIFT, KMOD_LSHIFT))) << "a modifier alone";
}

} // namespace
