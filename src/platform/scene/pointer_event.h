#pragma once
// What a behaviour learns of the primary pointer when it is pressed, dragged
// or released over its object.
#include "platform/base/math.h"

namespace eng {

struct PointerEvent {
    Vec2 position;      // screen pixels, origin bottom-left
    Vec2 pressPosition; // where the press began
    Vec2 delta;         // movement since the last event
    bool dragging = false;
};

} // namespace eng
