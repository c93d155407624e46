#pragma once
// Axis-aligned rectangles (sprite cut-outs, interface areas) and boxes (what a
// renderer or a piece covers in the world).
#include <algorithm>

#include "platform/base/math.h"

namespace eng {

// x, y is the bottom-left corner; y grows upward.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }

    // The right and top edges belong to the neighbour, so touching
    // rectangles never both claim a point.
    constexpr bool contains(Vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool overlaps(const Rect& o) const {
        return o.x < xMax() && o.xMax() > x && o.y < yMax() && o.yMax() > y;
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Bounds {
    Vec3 center, extents;

    static constexpr Bounds fromMinMax(Vec3 lo, Vec3 hi) { return {(lo + hi) / 2, (hi - lo) / 2}; }

    constexpr Vec3 min() const { return center - extents; }
    constexpr Vec3 max() const { return center + extents; }
    constexpr Vec3 size() const { return extents * 2; }

    // Points on the faces are inside.
    constexpr bool contains(Vec3 p) const {
        Vec3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z &&
               p.z <= hi.z;
    }

    // Grows to take in the point; a default box starts as the point at the origin.
    constexpr void encapsulate(Vec3 p) {
        Vec3 lo = min(), hi = max();
        *this = fromMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                           {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
    }
    constexpr void encapsulate(const Bounds& b) {
        encapsulate(b.min());
        encapsulate(b.max());
    }

    // Overlap seen along the depth axis, as the camera sees sprites and
    // pieces; touching edges count.
    constexpr bool intersects2D(const Bounds& b) const {
        Vec3 lo = min(), hi = max(), blo = b.min(), bhi = b.max();
        return lo.x <= bhi.x && hi.x >= blo.x && lo.y <= bhi.y && hi.y >= blo.y;
    }
};

// The box that holds `local` once placed by `m`: all eight corners go through the matrix, so a
// turned box grows to hold its corners.
Bounds transformed(const Bounds& local, const Mat4& m);

} // namespace eng
