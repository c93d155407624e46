#pragma once
// What game code may ask of the primary pointer and the keys this frame.
// The input stage fills it before the every-frame hooks run.
#include "platform/base/math.h"

namespace eng {

struct Input {
    // Screen pixels, origin bottom-left.
    static Vec2 pointerPosition();
    static bool pointerHeld();
    static bool pointerWentDown();
    static bool pointerWentUp();
    // The back key (Escape on a desktop) went down this frame.
    static bool backKeyDown();

    // Written by the input stage only.
    struct State {
        Vec2 position;
        bool held = false, wentDown = false, wentUp = false, back = false;
        bool anyEvent = false; // any pointer, wheel or key event came this frame
    };
    static State& state();
};

} // namespace eng
