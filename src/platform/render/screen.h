#pragma once
// The window the game draws into: its size in pixels (the drawable's pixels, so a high-density
// screen gets a sharp picture), and the two things the game may ask of it. The desktop window
// carries the requests out between frames; headless runs and tests have no window, and the
// requests are only remembered there.
namespace eng {

struct Screen {
    static int width();
    static int height();
    static void setSize(int width, int height);
    static float aspect() { return static_cast<float>(width()) / static_cast<float>(height()); }

    // Desktop fullscreen (the whole screen, no frame), as F11 toggles it. Reads the wish last
    // made, by the game or the player.
    static bool fullscreen();
    static void setFullscreen(bool on);
    static void toggleFullscreen() { setFullscreen(!fullscreen()); }

    // Whether a puzzle is being played now (not paused, not on a menu). While it is, and the
    // player touched the window in the last few minutes, the screensaver is held off; in the
    // gallery, the menus and a paused puzzle it starts as usual.
    static void holdAwake(bool playing);
    static bool playing();

    // The window's call to carry a changed wish out soon (it wakes the frame loop); any thread.
    static void setRequestHook(void (*hook)());
};

} // namespace eng
