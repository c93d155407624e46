#pragma once
// Every desktop run goes through its window (an off-screen one when
// headless): the window's events come in before each frame, and closing it
// (or Ctrl+C) ends the run; a sound device opened beside the first frames is
// taken up between frames; while the window is minimised no frame runs, so no
// game time passes, and the loop only looks for events now and then.
#include "platform/frame/frame_loop.h"

namespace eng {
class PointerInput;
}

namespace eng::sdl {

class Window;

class WindowFrames : public PolicyOver {
  public:
    // Seconds between looks at a minimised window's events.
    static constexpr double backgroundWait = 0.25;

    WindowFrames(Window& window, PointerInput& input, FramePolicy& frames)
        : PolicyOver(frames), window(window), input(input) {}
    bool goOn(Engine& engine, const FramesRun& run) override;
    std::optional<double> frameTime() override;
    bool wantsDrawing(const DrawList& list) override;

  private:
    Window& window;
    PointerInput& input;
};

} // namespace eng::sdl
