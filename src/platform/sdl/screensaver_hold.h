#pragma once
// When the window holds the desktop's screensaver off: while a puzzle is being played
// (Screen::holdAwake) and the player touched the window in the last few minutes, as a video
// player holds it while it plays. The gallery, the menus, a paused puzzle, a minimised window
// and a player who walked away all let it start. Times are seconds of any steady clock.
#include <optional>

namespace eng::sdl {

class ScreensaverHold {
  public:
    // Long enough to think over a piece; short enough that a game left open lets the
    // screen sleep.
    static constexpr double touchLasts = 180;

    void touched(double now) { lastTouch = now; }
    bool holds(bool playing, bool minimised, double now) const;
    // Seconds from `now` until the last touch stops counting (0 once it has).
    double touchLeft(double now) const;

  private:
    std::optional<double> lastTouch;
};

} // namespace eng::sdl
