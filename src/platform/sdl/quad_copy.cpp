#include "platform/sdl/quad_copy.h"

#include <cmath>

#include "platform/frame/draw_list.h"

namespace eng::sdl {

namespace {

// Far enough from a whole texel or pixel to be a real difference, not rounding.
constexpr float tolerance = 1e-3f;

bool whole(float v) {
    return std::fabs(v - std::round(v)) < tolerance;
}

int rounded(float v) {
    return static_cast<int>(std::lround(v));
}

} // namespace

std::optional<QuadCopy> quadCopy(const DrawItem& item, int width, int height, int screenHeight,
                                 bool topRowFirst) {
    const auto& v = item.vertices;
    static constexpr int twoTriangles[6] = {0, 1, 2, 0, 2, 3};
    if (v.size() != 4 || item.indices.size() != 6 || width < 1 || height < 1) return std::nullopt;
    for (size_t i = 0; i < 6; ++i)
        if (item.indices[i] != twoTriangles[i]) return std::nullopt;
    for (const DrawVertex& d : v)
        if (!(d.color == v[0].color)) return std::nullopt;
    // Texture corners (u0, v0), (u1, v0), (u1, v1), (u0, v1), as quads are made.
    const float u0 = v[0].uv.x, v0 = v[0].uv.y, u1 = v[2].uv.x, v1 = v[2].uv.y;
    if (v[1].uv.x != u1 || v[1].uv.y != v0 || v[3].uv.x != u0 || v[3].uv.y != v1)
        return std::nullopt;
    const float s0 = u0 * float(width), s1 = u1 * float(width);
    const float t0 = v0 * float(height), t1 = v1 * float(height);
    if (!whole(s0) || !whole(s1) || !whole(t0) || !whole(t1) || s0 >= s1 || t0 >= t1 ||
        s0 < -tolerance || t0 < -tolerance || s1 > float(width) + tolerance ||
        t1 > float(height) + tolerance)
        return std::nullopt;

    // Upright, texel for pixel: u runs right by as many pixels as texels, and our rows (v) run
    // up the screen as our y does, or down it for a texture held top row first.
    const Vec2 p0 = v[0].position, p2 = v[2].position;
    const float rowsUp = topRowFirst ? 1.f : -1.f;
    if (!whole(p0.x) || !whole(p0.y) || v[1].position.y != p0.y || v[3].position.x != p0.x ||
        v[1].position.x != p2.x || v[3].position.y != p2.y ||
        std::fabs((p2.x - p0.x) - (s1 - s0)) > tolerance ||
        std::fabs((p2.y - p0.y) - rowsUp * (t1 - t0)) > tolerance)
        return std::nullopt;

    QuadCopy copy;
    const float top = topRowFirst ? float(height) - t1 : t0;
    copy.source = {rounded(s0), rounded(top), rounded(s1 - s0), rounded(t1 - t0)};
    // The screen's top edge of the quad, in SDL's rows.
    const float upper = std::max(p0.y, p2.y);
    copy.target = {rounded(p0.x), screenHeight - rounded(upper), copy.source.w, copy.source.h};
    const Color& c = v[0].color;
    copy.color = {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
    return copy;
}

} // namespace eng::sdl
