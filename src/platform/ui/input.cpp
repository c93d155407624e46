/*
 * Keeps the input of the current frame in one shared record. The input stage writes it through
 * state(), and the other functions only read it, so their answers change when that record does.
 */
#include "platform/ui/input.h"

#include <algorithm>

namespace eng {

Input::State& Input::state() {
    static State s;
    return s;
}

Vec2 Input::pointerPosition() {
    return state().position;
}
bool Input::pointerHeld() {
    return state().held;
}
bool Input::pointerWentDown() {
    return state().wentDown;
}
bool Input::pointerWentUp() {
    return state().wentUp;
}
bool Input::backKeyDown() {
    return state().back;
}
// Refers to the live record, so copy the list to keep it beyond this frame.
const std::vector<KeyPress>& Input::keysDown() {
    return state().keys;
}
bool Input::keyDown(char key) {
    if (state().typing) return false;
    const Key wanted = key == '+'                       ? Key::Plus
                       : key == '-'                     ? Key::Minus
                       : letterKey(key) != Key::Unknown ? letterKey(key)
                                                        : digitKey(key);
    const auto& keys = state().keys;
    // A character with no key of its own matches nothing, not even a press whose key is Unknown.
    return wanted != Key::Unknown && std::any_of(keys.begin(), keys.end(), [&](const KeyPress& k) {
               return k.key == wanted && !k.ctrl && !k.alt;
           });
}
float Input::wheelNotches() {
    return state().wheel;
}
Vec2 Input::wheelPosition() {
    return state().wheelAt;
}
const std::vector<Input::Touch>& Input::touches() {
    return state().touches;
}

} // namespace eng
