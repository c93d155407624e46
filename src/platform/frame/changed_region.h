#pragma once
// The part of the screen that two frames draw differently, found from what each frame's items
// are (their fingerprints, draw_list.h) and where they fall. A backend whose screen keeps its
// pixels from one frame to the next redraws and presents only that part.
//
// An item is unchanged when the other frame has an item of the same fingerprint and the
// unchanged items come in the same order in both. Every other item, of either frame, adds the
// rectangle it covers. A pixel outside all of those is covered by the same items in the same
// order in both frames, so it comes out the same.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// Whole screen pixels, origin bottom-left as in the draw list.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    int xMax() const { return x + width; }
    int yMax() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    long long area() const { return empty() ? 0 : static_cast<long long>(width) * height; }
    bool overlaps(const PixelRect& o) const {
        return o.x < xMax() && o.xMax() > x && o.y < yMax() && o.yMax() > y;
    }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The smallest rectangle holding both (either may be empty).
PixelRect unite(const PixelRect& a, const PixelRect& b);
PixelRect intersect(const PixelRect& a, const PixelRect& b);

// One drawn item: its fingerprint and the pixels it may touch.
struct DrawnItem {
    uint64_t print = 0;
    PixelRect bounds;
};

// At most this many rectangles come back; more are joined into fewer, larger ones.
constexpr size_t maxChangedRects = 8;

// The rectangles, none overlapping another, inside a screen of `width` x `height`, that cover
// every pixel `before` and `after` draw differently; none when they draw the same. When they
// would cover most of the screen, the whole screen.
std::vector<PixelRect> changedRegion(const std::vector<DrawnItem>& before,
                                     const std::vector<DrawnItem>& after, int width, int height);

} // namespace eng
