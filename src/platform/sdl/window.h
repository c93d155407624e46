#pragma once
// The desktop window and its SDL renderer. Headless, it uses SDL's offscreen
// video driver: OpenGL through Mesa, with no display needed.
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace eng {
class PointerInput;
class Texture;
} // namespace eng

namespace eng::sdl {

struct WindowOptions {
    int width = 540;
    int height = 960;
    bool headless = false;
    std::string title = "Jigsaw Puzzle";
};

class Window {
  public:
    // Sets Screen's size. Throws std::runtime_error when no window or
    // renderer can be made.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Renderer* renderer() const { return sdlRenderer; }
    // "opengl", "software", ...
    std::string rendererName() const;

    // Hands the waiting mouse, touch and key events to `input` and follows
    // size changes; false once the window has been closed.
    bool pumpEvents(PointerInput& input);
    void present();
    // The picture the desktop shows for the window in its task bar and window list.
    void setIcon(const Texture& picture);
    // True once after the window was uncovered or resized: what it showed
    // must be drawn again.
    bool pictureLost();
    // Minimised or hidden by the desktop: the game stands still, as a phone
    // game does in the background.
    bool inBackground() const { return minimised; }
    // Sleeps until an event is waiting (it stays queued for pumpEvents) or
    // `seconds` have passed.
    static void waitForEvent(double seconds);
    // Wakes a waitForEvent from any thread.
    static void wake();

  private:
    bool minimised = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    bool headless;
    bool lost = true;
};

} // namespace eng::sdl
