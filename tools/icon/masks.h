#pragma once
// Anti-aliased coverage masks of a square picture, n x n values from 0 to 1, row by row from
// the top. Shapes are given in icon units (0..1).
#include "platform/base/math.h"

#include <vector>

namespace icon {

struct Mask {
    int n = 0;
    std::vector<float> cover;

    explicit Mask(int size) : n(size), cover(size_t(size) * size_t(size), 0.f) {}
    float at(int x, int y) const { return cover[size_t(y) * size_t(n) + size_t(x)]; }
};

// Inside the closed polygon (even-odd), with exact coverage along each of several sample rows
// a pixel, so curves stay smooth at 48 pixels.
Mask polygon(int n, const std::vector<eng::Vec2>& points);

Mask roundedSquare(int n, float inset, float corner);

// A line of `width` along the closed polygon; never thinner than one pixel, so the rim of
// the smallest icon still shows.
Mask outline(int n, const std::vector<eng::Vec2>& points, float width);

// A soft copy, close to a Gaussian blur of `radius` icon units.
Mask blurred(const Mask& mask, float radius);

} // namespace icon
