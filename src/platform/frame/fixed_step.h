#pragma once
// Frames of one fixed length until a limit: headless runs and --step, which
// repeat exactly whatever the machine. Every frame is drawn, with no rest
// between them.
#include "platform/frame/frame_loop.h"

namespace eng {

class FixedStep : public FramePolicy {
  public:
    FixedStep(double step, FrameLimits limits) : step(step), limits(limits) {}
    bool goOn(Engine&, const FramesRun& run) override { return !limits.reached(run); }
    std::optional<double> frameTime() override { return step; }

  private:
    double step;
    FrameLimits limits;
};

} // namespace eng
