#pragma once
// Where the desktop window opens: the first time as large a portrait window as the screen
// holds, later where the player left it, as long as a screen still shows that place.
// Plain arithmetic on desktop rectangles (origin top-left, y down, in the desktop's points),
// so it is tested without a display.
#include <optional>
#include <span>

namespace eng::sdl {

struct DesktopRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const DesktopRect&) const = default;
};

// The window as the player left it: its place while not fullscreen (its frame's corner and the
// size of its drawing area), and whether it was fullscreen.
struct WindowPlace {
    DesktopRect windowed;
    bool fullscreen = false;
    bool operator==(const WindowPlace&) const = default;
};

// Room kept free round a fitted window, at each edge: the frame and title bar the desktop adds,
// and a little more.
inline constexpr int fitMargin = 24;
inline constexpr int fitFrameAllowance = 40;

// The largest 9:16 portrait window that fits `usable` (a screen less its panels) with the
// margins above, centred on it with its frame: x, y is where the frame's corner goes, the size
// is the drawing area's. Never below 90 x 160.
DesktopRect fittedPortrait(DesktopRect usable);

// A saved window back on the screens of now: on the screen its middle lies on, with its size
// cut to that screen's usable area and moved just far enough for all of it to show. Nothing
// when no screen shows its middle (the screen it was on is gone) or the saved size is empty.
std::optional<DesktopRect> restoredOnScreens(DesktopRect saved,
                                             std::span<const DesktopRect> usableAreas);

// A pointer position in window points to the drawable's pixels, which a high-density screen
// has more of.
struct PointScale {
    float x = 1, y = 1;
};
PointScale drawableScale(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

} // namespace eng::sdl
