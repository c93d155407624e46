/*
 * Works out where a window goes from plain rectangles, with no calls to the desktop. One function
 * makes a first place from the usable area, one fits a saved place to today's screens, and one
 * gives the pointer scale. They share no state, so they can be called in any order.
 */
#include "platform/sdl/window_place.h"

#include <algorithm>

namespace eng::sdl {

namespace {
// Sizes step in whole 9 x 16 blocks, so the window is exactly portrait.
constexpr int minBlocks = 10;
} // namespace

DesktopRect fittedPortrait(DesktopRect usable) {
    const int roomWidth = usable.width - 2 * fitMargin;
    const int roomHeight = usable.height - 2 * fitMargin - fitFrameAllowance;
    // For a usable area of 1920 x 1080 at 0, 0 the room is 1872 x 992, so blocks is min(208, 62) =
    // 62: a 558 x 992 window at 681, 24.
    const int blocks = std::max(minBlocks, std::min(roomWidth / 9, roomHeight / 16));
    const int width = blocks * 9, height = blocks * 16;
    return {usable.x + (usable.width - width) / 2,
            usable.y + (usable.height - height - fitFrameAllowance) / 2, width, height};
}

std::optional<DesktopRect> restoredOnScreens(DesktopRect saved,
                                             std::span<const DesktopRect> usableAreas) {
    if (saved.width < 1 || saved.height < 1) return std::nullopt;
    const int middleX = saved.x + saved.width / 2, middleY = saved.y + saved.height / 2;
    for (const DesktopRect& area : usableAreas) {
        if (middleX < area.x || middleX >= area.x + area.width || middleY < area.y ||
            middleY >= area.y + area.height)
            continue;
        DesktopRect placed = saved;
        // Cutting the size first keeps the upper bound of each clamp from falling below its lower
        // one, which std::clamp requires.
        placed.width = std::min(saved.width, area.width);
        placed.height = std::min(saved.height, area.height);
        placed.x = std::clamp(saved.x, area.x, area.x + area.width - placed.width);
        placed.y = std::clamp(saved.y, area.y, area.y + area.height - placed.height);
        return placed;
    }
    return std::nullopt;
}

PointScale drawableScale(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    // An empty size gives the default scale of 1, and nothing is divided by zero.
    if (windowWidth < 1 || windowHeight < 1 || drawableWidth < 1 || drawableHeight < 1) return {};
    return {static_cast<float>(drawableWidth) / static_cast<float>(windowWidth),
            static_cast<float>(drawableHeight) / static_cast<float>(windowHeight)};
}

} // namespace eng::sdl
