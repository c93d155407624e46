/*
 * Measures frame lengths with SDL's performance counter; time spent in sleep() is added up until
 * next() uses it to raise its cap.
 */
#include "platform/sdl/frame_clock.h"

#include <SDL_timer.h>

#include <algorithm>

#include "platform/sdl/window.h"

namespace eng::sdl {

namespace {
double seconds(uint64_t ticks) {
    return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}
} // namespace

double FrameClock::next() {
    const uint64_t now = SDL_GetPerformanceCounter();
    double dt = last ? seconds(now - last) : firstFrameTime;
    last = now;
    // After a 0.5 s sleep the cap is 0.6 s, so a 0.52 s frame counts in full.
    dt = std::min(dt, maxFrameTime + slept);
    slept = 0;
    return dt;
}

void FrameClock::sleep(double wait) {
    const uint64_t from = SDL_GetPerformanceCounter();
    Window::waitForEvent(wait);
    slept += seconds(SDL_GetPerformanceCounter() - from);
}

double FrameClock::sinceFrame() const {
    return last ? seconds(SDL_GetPerformanceCounter() - last) : 0;
}

} // namespace eng::sdl
