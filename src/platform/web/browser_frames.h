#pragma once
// Frames in a browser: the page calls FrameLoop::frame() once for each of its animation frames
// (emscripten_set_main_loop), so nothing here waits. Before each frame the window's events come
// in (SDL turns touches, the mouse and keys into them); each frame is given the real time since
// the one before; a frame's list goes to the canvas only when its picture changed, so an idle
// game draws nothing. The browser itself stops calling while the page is hidden.
#include "platform/frame/frame_loop.h"
#include "platform/frame/frame_pacer.h"
#include "platform/sdl/paced_window.h"

namespace eng {
class PointerInput;
}
namespace eng::sdl {
class Window;
}

namespace eng::web {

class BrowserFrames : public sdl::RealTimeFrames {
  public:
    BrowserFrames(sdl::Window& window, PointerInput& input)
        : RealTimeFrames(FrameLimits{}), window(window), input(input) {}
    bool goOn(Engine& engine, const FramesRun& run) override;
    bool wantsDrawing(const DrawList& list) override;
    void pictureLost() override { pacer.invalidate(); }

  private:
    sdl::Window& window;
    PointerInput& input;
    FramePacer pacer;
};

} // namespace eng::web
