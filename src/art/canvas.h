#pragma once
// A square picture being painted, with the ways the painters put colour on it. All shapes are
// given by signed distance functions in picture units and are anti-aliased over one pixel, so
// a picture painted small looks like the large one scaled down.
#include "art/color.h"
#include "art/vec.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace art {

struct Box {
    float x0, y0, x1, y1;
};
inline Box around(Vec2 c, float r) {
    return {c.x - r, c.y - r, c.x + r, c.y + r};
}
inline Box around(Vec2 c, float rx, float ry) {
    return {c.x - rx, c.y - ry, c.x + rx, c.y + ry};
}
constexpr Box whole{0, 0, 1, 1};

class Canvas {
  public:
    explicit Canvas(int size) : n(size), pixels(std::size_t(size) * std::size_t(size)) {}
    // Never copied: a lambda that took a canvas by value would copy every pixel per shape.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int size() const { return n; }
    // One pixel in picture units.
    float pixel() const { return 1.0f / float(n); }
    Rgb& at(int x, int y) { return pixels[std::size_t(y) * std::size_t(n) + std::size_t(x)]; }
    Rgb at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(n) + std::size_t(x)]; }
    // How many octaves of detail starting at a frequency stay coarser than two pixels.
    int octaves(float baseFrequency, int wanted) const {
        int count = 0;
        for (float f = baseFrequency; count < wanted && f * 2.0f < float(n); f *= 2.0f)
            ++count;
        return std::max(count, 1);
    }

    // Paints every pixel with f(point).
    template <class F> void shade(F&& f) {
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                at(x, y) = f(centre(x, y));
    }
    // Repaints the pixels of a box with f(point, current colour).
    template <class F> void filter(Box box, F&& f) {
        Span s = span(box, 0);
        for (int y = s.y0; y < s.y1; ++y)
            for (int x = s.x0; x < s.x1; ++x)
                at(x, y) = f(centre(x, y), at(x, y));
    }
    // Lays a shape over the picture: colour(point, distance) inside sdf(point) <= 0.
    template <class Sdf, class Colour>
    void draw(Box box, Sdf&& sdf, Colour&& colour, float opacity = 1.0f) {
        Span s = span(box, 2);
        float scale = float(n);
        for (int y = s.y0; y < s.y1; ++y) {
            for (int x = s.x0; x < s.x1; ++x) {
                Vec2 p = centre(x, y);
                float d = sdf(p);
                float cover = std::clamp(0.5f - d * scale, 0.0f, 1.0f);
                if (cover <= 0) continue;
                Rgb& dst = at(x, y);
                dst = mix(dst, colour(p, d), cover * opacity);
            }
        }
    }
    template <class Sdf> void fill(Box box, Sdf&& sdf, Rgb colour, float opacity = 1.0f) {
        draw(
            box, sdf, [colour](Vec2, float) { return colour; }, opacity);
    }
    // A soft-edged shape: full inside, fading out over `soft` picture units outside.
    template <class Sdf>
    void glow(Box box, Sdf&& sdf, Rgb colour, float soft, float opacity = 1.0f) {
        Span s = span(box, 1);
        for (int y = s.y0; y < s.y1; ++y) {
            for (int x = s.x0; x < s.x1; ++x) {
                float d = sdf(centre(x, y));
                float a = 1.0f - smoothstep(0.0f, soft, d);
                if (a <= 0) continue;
                Rgb& dst = at(x, y);
                dst = mix(dst, colour, a * opacity);
            }
        }
    }
    // Adds light: the colour times a falloff, like a lamp or a star.
    template <class Sdf>
    void light(Box box, Sdf&& sdf, Rgb colour, float soft, float strength = 1.0f) {
        Span s = span(box, 1);
        for (int y = s.y0; y < s.y1; ++y) {
            for (int x = s.x0; x < s.x1; ++x) {
                float d = std::max(sdf(centre(x, y)), 0.0f) / soft;
                float a = strength / (1.0f + d * d * 4.0f) - strength * 0.2f;
                if (a <= 0) continue;
                at(x, y) = at(x, y) + colour * (a / 0.8f);
            }
        }
    }

    // RGB bytes, row by row from the top.
    std::vector<uint8_t> rgb8() const;

  private:
    struct Span {
        int x0, y0, x1, y1;
    };
    Vec2 centre(int x, int y) const {
        return {(float(x) + 0.5f) / float(n), (float(y) + 0.5f) / float(n)};
    }
    Span span(Box b, int margin) const {
        auto lo = [&](float v) { return std::clamp(int(std::floor(v * float(n))) - margin, 0, n); };
        auto hi = [&](float v) { return std::clamp(int(std::ceil(v * float(n))) + margin, 0, n); };
        return {lo(b.x0), lo(b.y0), hi(b.x1), hi(b.y1)};
    }

    int n;
    std::vector<Rgb> pixels;
};

} // namespace art
