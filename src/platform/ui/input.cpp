#include "platform/ui/input.h"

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

} // namespace eng
