#pragma once
// A frame put on the window: drawn by the renderer and presented. Where the window keeps its
// picture from one frame to the next, only what changed is drawn and presented; after the
// window lost its pixels (uncovered, resized) the next frame is drawn whole.
#include "platform/frame/draw_list.h"

namespace eng::sdl {

class Renderer;
class Window;

class WindowShow {
  public:
    WindowShow(Window& window, Renderer& renderer);
    void operator()(const DrawList& list);

  private:
    Window& window;
    Renderer& renderer;
};

} // namespace eng::sdl
