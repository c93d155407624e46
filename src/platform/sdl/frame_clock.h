#pragma once
// The desktop's frame clock: real time between frames, never more than
// maxFrameTime beyond the time the loop chose to sleep, so a stalled frame does
// not jump the game ahead while a wait for the next clock tick counts in full.
#include <cstdint>

namespace eng::sdl {

class FrameClock {
  public:
    static constexpr double maxFrameTime = 0.1;
    // The first frame has no frame before it and is given this.
    static constexpr double firstFrameTime = 1.0 / 60;

    // The time since the last call: the length of the frame that starts now.
    double next();
    // Sleeps until an event comes or `seconds` have gone.
    void sleep(double seconds);
    // Since the last frame began.
    double sinceFrame() const;

  private:
    uint64_t last = 0;
    double slept = 0;
};

} // namespace eng::sdl
