#pragma once
// What game code may ask of the primary pointer and the keys this frame.
// The input stage fills it before the every-frame hooks run.
#include <vector>

#include "platform/base/math.h"
#include "platform/ui/keys.h"

namespace eng {

struct Input {
    // Screen pixels, origin bottom-left.
    static Vec2 pointerPosition();
    static bool pointerHeld();
    static bool pointerWentDown();
    static bool pointerWentUp();
    // The back key (Escape on a desktop) went down this frame.
    static bool backKeyDown();
    // The other keys that went down this frame, in order (a held key's repeats among them where
    // the key repeats); the back key and F11 (fullscreen) are the input stage's own.
    static const std::vector<KeyPress>& keysDown();
    // A key of the game's own went down this frame, named by the character it types: '+', '-',
    // '0', 's' (whatever the keyboard's layout or the number pad gives for them, Shift or not,
    // without Ctrl or Alt). While a text field has the keyboard's text, the keys are its.
    static bool keyDown(char key);
    // Notches the mouse wheel turned this frame where no interface element took them, and
    // where it was; positive turns away from the player.
    static float wheelNotches();
    static Vec2 wheelPosition();

    // A finger on a touch screen, in screen pixels, origin bottom-left.
    struct Touch {
        long long id = 0;
        Vec2 position;
    };
    // The fingers down now, in the order they came down. The first is also the primary pointer.
    static const std::vector<Touch>& touches();

    // Written by the input stage only.
    struct State {
        Vec2 position;
        bool held = false, wentDown = false, wentUp = false, back = false;
        bool anyEvent = false; // any pointer, wheel or key event came this frame
        std::vector<KeyPress> keys;
        // A text field had the keyboard's text as the keys came.
        bool typing = false;
        float wheel = 0;
        Vec2 wheelAt;
        std::vector<Touch> touches;
    };
    static State& state();
};

} // namespace eng
