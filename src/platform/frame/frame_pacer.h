#pragma once
// Keeps a window that shows nothing new from costing anything: a frame whose
// draw list matches the picture on screen is not drawn again, and once a
// frame changed nothing the loop may sleep until an event comes or the
// engine has work due (Engine::idleTime), at most `maxIdle`. Headless runs
// and scripts do not use it: they draw every stepped frame.
#include <cstdint>

#include "platform/frame/draw_list.h"

namespace eng {

class Engine;

class FramePacer {
  public:
    // Long enough to cost nothing, short enough that a change an every-frame
    // hook makes without asking for a frame still shows within a second.
    static constexpr double maxIdle = 1.0;

    // True when `list` differs from the picture on screen or the screen lost
    // it; the caller then draws it, and it becomes the picture on screen.
    // Called from the engine's draw stage.
    bool needsDrawing(const DrawList& list);
    // The window's pixels are gone or stale (exposed, resized).
    void invalidate() { shownValid = false; }
    // Seconds the loop may wait for an event before stepping again: 0 right
    // after a frame that drew something, as an animation may be under way,
    // unless only work that fell due (a clock tick) changed a resting
    // screen: nothing runs every frame then, so the loop sleeps on.
    double idleWait(const Engine& engine) const;

    long long framesDrawn() const { return drawn; }

  private:
    uint64_t shown = 0;
    bool shownValid = false;
    bool lastDrew = true;
    // The last frame drew nothing, or only what work that fell due changed
    // on a screen already at rest: nothing is moving from frame to frame.
    bool atRest = false;
    long long drawn = 0;
};

} // namespace eng
