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
bool Input::keyDown(char key) {
    return state().keys.find(key) != std::string::npos;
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
