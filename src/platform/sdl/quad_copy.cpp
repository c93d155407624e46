#include "platform/sdl/quad_copy.h"

#include <cmath>

#include "platform/frame/draw_list.h"

namespace eng::sdl {

namespace {

// Far enough from a whole texel or an axis to be a real difference, not rounding.
constexpr float texelTolerance = 1e-3f;
constexpr float pixelTolerance = 1e-2f;

bool whole(float texels) {
    return std::fabs(texels - std::round(texels)) < texelTolerance;
}

bool near(float a, float b) {
    return std::fabs(a - b) < pixelTolerance;
}

} // namespace

std::optional<QuadCopy> quadCopy(const DrawItem& item, int width, int height, int screenHeight) {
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
        s0 < -texelTolerance || t0 < -texelTolerance || s1 > float(width) + texelTolerance ||
        t1 > float(height) + texelTolerance)
        return std::nullopt;

    // In SDL's pixels: the directions texture s and t run on the screen.
    const float h = static_cast<float>(screenHeight);
    const SDL_FPoint p0{v[0].position.x, h - v[0].position.y};
    const SDL_FPoint p2{v[2].position.x, h - v[2].position.y};
    const SDL_FPoint along{v[1].position.x - v[0].position.x, -(v[1].position.y - v[0].position.y)};
    const SDL_FPoint up{v[3].position.x - v[0].position.x, -(v[3].position.y - v[0].position.y)};
    if (!near(p0.x + along.x + up.x, p2.x) || !near(p0.y + along.y + up.y, p2.y))
        return std::nullopt;

    QuadCopy copy;
    copy.source = {int(std::lround(s0)), int(std::lround(t0)), int(std::lround(s1 - s0)),
                   int(std::lround(t1 - t0))};
    const SDL_FPoint centre{(p0.x + p2.x) / 2, (p0.y + p2.y) / 2};
    int flip = SDL_FLIP_NONE;
    float w = 0, ht = 0;
    if (near(along.y, 0) && near(up.x, 0)) {
        // s along x, t along y: mirrored where they run backwards.
        if (along.x < 0) flip |= SDL_FLIP_HORIZONTAL;
        if (up.y < 0) flip |= SDL_FLIP_VERTICAL;
        w = std::fabs(along.x);
        ht = std::fabs(up.y);
    } else if (near(along.x, 0) && near(up.y, 0)) {
        // A quarter turn clockwise takes x to y and y to -x.
        copy.angle = 90;
        if (along.y < 0) flip |= SDL_FLIP_HORIZONTAL;
        if (up.x > 0) flip |= SDL_FLIP_VERTICAL;
        w = std::fabs(along.y);
        ht = std::fabs(up.x);
    } else {
        return std::nullopt;
    }
    if (!near(w, float(copy.source.w)) || !near(ht, float(copy.source.h))) return std::nullopt;
    if (!near(centre.x - w / 2, std::round(centre.x - w / 2)) ||
        !near(centre.y - ht / 2, std::round(centre.y - ht / 2)))
        return std::nullopt;
    copy.flip = static_cast<SDL_RendererFlip>(flip);
    copy.target = {std::round(centre.x - w / 2), std::round(centre.y - ht / 2), w, ht};
    const Color& c = v[0].color;
    copy.color = {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
    return copy;
}

} // namespace eng::sdl
