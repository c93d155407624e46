#pragma once
// The desktop window and its SDL renderer. Headless, it uses SDL's offscreen
// video driver: OpenGL through Mesa, with no display needed.
//
// A window opens hidden and shows itself with its first picture, so it can be put back where
// the player left it (restorePlace) before anyone sees it. It draws at the drawable's size,
// which a high-density screen makes larger than the window's size in points; pointer
// positions are scaled to match. Keys go to the input stage as the engine's keys (key_map.h),
// and the window carries out what the game asks through Screen (fullscreen, which F11 toggles,
// holding the screensaver off) between frames.
#include <optional>
#include <string>
#include <vector>

#include <SDL_rect.h>

#include "platform/base/math.h"
#include "platform/sdl/presenter.h"
#include "platform/sdl/screensaver_hold.h"
#include "platform/sdl/window_place.h"

struct SDL_Window;
struct SDL_Renderer;

namespace eng {
class PointerInput;
class Texture;
} // namespace eng

namespace eng::sdl {

struct WindowOptions {
    // In the desktop's points.
    int width = 540;
    int height = 960;
    bool headless = false;
    std::string title = "Jigsaw Puzzle";
    // The size is the largest portrait one the screen's usable area holds
    // (fittedPortrait), not width x height.
    bool fitScreen = false;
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
    // Shows the window the first time.
    void present();
    // Puts only `changed` on the screen (SDL's pixels, origin top-left) where the screen keeps
    // the rest (keepsPicture), else all of it; all of it too after the window was uncovered.
    void present(const std::vector<SDL_Rect>& changed);
    // The screen keeps what a frame does not draw again: the renderer may draw only changes.
    bool keepsPicture() const;
    // True once after the screen's pixels were lost (uncovered, resized, fullscreen): the next
    // frame must be drawn whole. Apart from pictureLost, which the frame policy takes.
    bool screenLost();
    const Presenter& presenting() const { return *presenter; }
    // Puts the window back where it was, as far as today's screens allow (restoredOnScreens),
    // fullscreen again if it was. Before the first present, so it opens there.
    void restorePlace(const WindowPlace& saved);
    // Where the window is now, to be restored next time: its place out of fullscreen (and
    // out of a maximised state), and whether it is fullscreen.
    WindowPlace place() const;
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
    void followSize();
    void rememberWindowed();
    // Carries out the wishes made through Screen.
    void followRequests();
    void followScreensaver();
    // A pointer position in window points to the screen point it is over.
    Vec2 toScreen(float x, float y) const;

    bool minimised = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    void loseScreen();
    void show(const std::vector<SDL_Rect>& changed, bool whole);

    bool headless;
    std::optional<Presenter> presenter;
    bool lost = true;
    bool redrawWhole = true;
    bool presentWhole = true;
    bool shown = false;
    DesktopRect windowed;
    PointScale pointScale;
    ScreensaverHold screensaver;
    bool screensaverHeld = false;
};

} // namespace eng::sdl
