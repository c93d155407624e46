/*
 * Draws a list and presents only the rectangles the renderer reports changed, invalidating the
 * renderer first when the window's pixels were lost.
 */
#include "platform/sdl/window_show.h"

#include "platform/sdl/renderer.h"
#include "platform/sdl/window.h"

namespace eng::sdl {

WindowShow::WindowShow(Window& window, Renderer& renderer) : window(window), renderer(renderer) {
    renderer.keepScreen(window.keepsPicture());
}

void WindowShow::operator()(const DrawList& list) {
    if (window.screenLost()) renderer.invalidate();
    renderer.draw(list);
    window.present(renderer.changed());
}

} // namespace eng::sdl
