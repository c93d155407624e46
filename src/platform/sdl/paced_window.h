#pragma once
// Frames at the desktop's own pace. RealTimeFrames gives each frame the real
// time since the one before (FrameClock) and draws every frame: a script
// replayed in a window. PacedWindow is the window as the player has it: a frame
// is drawn only when its picture changed (FramePacer), frames come no faster
// than the display shows them, however fast the mouse reports and whether or
// not the driver waits when presenting, and while nothing changes the loop
// sleeps until an event or the engine's next due work.
#include <optional>

#include "platform/frame/frame_loop.h"
#include "platform/frame/frame_pacer.h"
#include "platform/sdl/frame_clock.h"

namespace eng::sdl {

class RealTimeFrames : public FramePolicy {
  public:
    explicit RealTimeFrames(FrameLimits limits) : limits(limits) {}
    bool goOn(Engine&, const FramesRun& run) override { return !limits.reached(run); }
    std::optional<double> frameTime() override { return clock.next(); }

  protected:
    FrameClock clock;

  private:
    FrameLimits limits;
};

class PacedWindow : public RealTimeFrames {
  public:
    using RealTimeFrames::RealTimeFrames;
    bool wantsDrawing(const DrawList& list) override { return pacer.needsDrawing(list); }
    void pictureLost() override { pacer.invalidate(); }
    void rest(const Engine& engine) override;

  private:
    FramePacer pacer;
    // The display's refresh interval, read at the first rest: the window is open by then.
    std::optional<double> frameInterval;
};

} // namespace eng::sdl
