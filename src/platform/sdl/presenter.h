#pragma once
// Puts a drawn frame on the window's screen, all of it or only the parts that changed.
//
//   CopySubBuffer  the OpenGL renderer on X11 with GLX_MESA_copy_sub_buffer: the frame is drawn
//                  into the back buffer, which is never swapped and so keeps its pixels from
//                  frame to frame, and the changed rectangles are copied onto the window.
//   SurfaceRects   SDL's software renderer, which draws into the window's own surface: the
//                  changed rectangles go to the screen with SDL_UpdateWindowSurfaceRects.
//   Swap           SDL_RenderPresent. After a swap the back buffer's pixels are undefined, so
//                  every frame must be drawn whole.
//
// A GPU draws a whole frame in a fraction of a millisecond and swaps it in step with the
// display, so it keeps Swap. Where the OpenGL driver is a software rasteriser (llvmpipe,
// softpipe, SwiftShader), filling the whole window is most of a frame's cost, and the window
// presents only the changed parts: CopySubBuffer where the driver has it, else Swap. Anything
// GLX is built only where SDL has X11 and used only under its X11 video driver, so the browser
// build and Wayland keep Swap.
#include <SDL_rect.h>

#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;

namespace eng::sdl {

enum class PresentMode { Swap, CopySubBuffer, SurfaceRects };

class Presenter {
  public:
    // The cheapest way `renderer` can present on `window`; Swap unless `partial` allows more.
    Presenter(SDL_Window* window, SDL_Renderer* renderer, bool partial);

    PresentMode mode() const { return how; }
    // The screen keeps what a frame does not draw again.
    bool keepsPicture() const { return how != PresentMode::Swap; }
    // The OpenGL driver's own name (GL_RENDERER), empty for other renderers.
    const std::string& driver() const { return glRenderer; }

    // Puts `changed` (SDL's pixels, origin top-left) on the screen, or all of it.
    void present(const std::vector<SDL_Rect>& changed, bool whole);

  private:
    using CopySubBufferFn = void (*)(void* display, unsigned long drawable, int x, int y, int w,
                                     int h);
    bool useCopySubBuffer();

    SDL_Window* window;
    SDL_Renderer* renderer;
    PresentMode how = PresentMode::Swap;
    std::string glRenderer;
    CopySubBufferFn copySubBuffer = nullptr;
    void* display = nullptr;
    unsigned long drawable = 0;
};

// True for the name (GL_RENDERER) of an OpenGL driver that rasterises on the CPU.
bool isSoftwareRasteriser(const std::string& glRenderer);

} // namespace eng::sdl
