/*
 * Holds the loop back after a frame, first for what is left of the display's interval, then until
 * an event or the engine's next work.
 */
#include "platform/sdl/paced_window.h"

#include <SDL_timer.h>
#include <SDL_video.h>

#include <algorithm>

namespace eng::sdl {

namespace {
// The display's refresh interval: no frame is worth drawing sooner.
double displayInterval() {
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0)
        return 1.0 / mode.refresh_rate;
    return 1.0 / 60;
}
} // namespace

void PacedWindow::rest(const Engine& engine) {
    if (!frameInterval) frameInterval = displayInterval();
    const double rest = *frameInterval - clock.sinceFrame();
    if (rest > 0) SDL_Delay(static_cast<Uint32>(rest * 1000));
    // An idle wait of 50 ms after a 10 ms rest leaves 40 ms.
    const double idle = pacer.idleWait(engine) - std::max(rest, 0.0);
    if (idle > 0) clock.sleep(idle);
}

} // namespace eng::sdl
