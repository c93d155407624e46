/*
 * Turns the last touch into the seconds it still counts: touched at 100, it leaves 30 at 250 and 0
 * from 280 on.
 */
#include "platform/sdl/screensaver_hold.h"

#include <algorithm>

namespace eng::sdl {

bool ScreensaverHold::holds(bool playing, bool minimised, double now) const {
    return playing && !minimised && touchLeft(now) > 0;
}

double ScreensaverHold::touchLeft(double now) const {
    if (!lastTouch) return 0;
    return std::max(0.0, *lastTouch + touchLasts - now);
}

} // namespace eng::sdl
