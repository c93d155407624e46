// Drawing a mesh into its cell of the atlas. A piece's mesh holds over a
// thousand triangles, most of them slivers under a pixel across, so what a
// triangle costs before its first pixel matters as much as the pixels.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/render/mesh_atlas.h"

namespace eng {

namespace {

// std::floor and std::ceil are calls on plain x86-64; these take values
// already clamped to a small range.
int floorToInt(float v) {
    const int i = static_cast<int>(v);
    return i - static_cast<int>(v < static_cast<float>(i));
}
int ceilToInt(float v) {
    const int i = static_cast<int>(v);
    return i + static_cast<int>(v > static_cast<float>(i));
}

float edge(Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

Vec2 centre(int x, int y) {
    return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
}

// A pixel belongs to a triangle when its centre is inside, or outside an edge
// by a hair (each corner's weight there is above `hair`), whichever way round
// the corners go.
struct Triangle {
    static constexpr float hair = -1e-4f;

    // Corners in cell pixels; pixels outside the cell are not looked at.
    Triangle(Vec2 pa, Vec2 pb, Vec2 pc, int cellW, int cellH) : a(pa), b(pb), c(pc) {
        area = edge(a, b, c);
        if (!(std::fabs(area) >= 1e-9f) || !std::isfinite(area)) return;
        inv = 1 / area;
        lo = {std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y})};
        hi = {std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})};
        // A bound on what rounding can move a weight by, in the test of a pixel
        // or in the walk along its row: a few units in the last place of the
        // products that make it.
        // Every centre looked at is within this of every corner.
        const Vec2 near{hi.x - lo.x + 2, hi.y - lo.y + 2};
        auto size = [&](Vec2 from, Vec2 to) {
            return std::fabs(to.x - from.x) * near.y + std::fabs(to.y - from.y) * near.x;
        };
        constexpr float unit = 1.f / (1 << 24);
        tolerance = 16 * unit * (1 + (size(b, c) + size(c, a) + size(a, b)) * std::fabs(inv));

        // The pixels looked at: those the corners lie on, as testing the whole
        // box would, less those too far out for the hair (and rounding) to let
        // their centres pass.
        const float reach = 2 * (tolerance - hair);
        auto range = [&](float from, float to, int n, int& first, int& last) {
            const float past = reach * (to - from) + slack;
            if (past < 0.5f) {
                first = ceilToInt(clampTo(from - past - 0.5f, n));
                last = floorToInt(clampTo(to + past - 0.5f, n));
            } else {
                first = floorToInt(clampTo(from, n));
                last = ceilToInt(clampTo(to, n));
            }
            first = std::max(first, 0);
            last = std::min(last, n - 1);
        };
        range(lo.x, hi.x, cellW, x0, x1);
        range(lo.y, hi.y, cellH, y0, y1);
    }

    // True when no pixel centre can pass the test.
    bool empty() const { return x0 > x1 || y0 > y1; }
    int boxPixels() const { return (x1 - x0 + 1) * (y1 - y0 + 1); }

    // The test itself, for one pixel, with the weights of corners a and b there.
    bool covers(int x, int y, float& wa, float& wb) const {
        const Vec2 p = centre(x, y);
        wa = edge(b, c, p) / area;
        wb = edge(c, a, p) / area;
        const float wc = 1 - wa - wb;
        return !(wa < hair || wb < hair || wc < hair);
    }

    static float clampTo(float v, int n) { return std::clamp(v, -1.f, static_cast<float>(n)); }

    // Room left for rounding where a float position becomes a pixel.
    static constexpr float slack = 1.f / 64;

    Vec2 a, b, c, lo, hi;
    float area = 0, inv = 0, tolerance = 0;
    int x0 = 0, x1 = -1, y0 = 0, y1 = -1;
};

// A bigger triangle walked row by row. Each weight is linear in the pixel, so
// where it crosses the hair bounds the row's span. Centres so close to a
// crossing that rounding could decide them get the per-pixel test, so a span
// holds exactly the pixels that testing every pixel would find.
class RowSpans {
  public:
    explicit RowSpans(const Triangle& t) : tri(t) {
        const Vec2 a = t.a, b = t.b, c = t.c;
        stepA = -(c.y - b.y) * t.inv;
        stepB = -(a.y - c.y) * t.inv;
        const std::array<float, 3> alongX{stepA, stepB, -(stepA + stepB)};
        const float upA = (c.x - b.x) * t.inv, upB = (a.x - c.x) * t.inv;
        const std::array<float, 3> alongY{upA, upB, -(upA + upB)};
        const Vec2 p = centre(t.x0, t.y0);
        const float wa = edge(b, c, p) * t.inv, wb = edge(c, a, p) * t.inv;
        const std::array<float, 3> w{wa, wb, 1 - wa - wb};
        const float width = t.hi.x - t.lo.x + 2;
        for (size_t k = 0; k < 3; ++k) {
            flat[k] = std::fabs(alongX[k]) * width < t.tolerance;
            rising[k] = alongX[k] > 0;
            if (flat[k]) {
                first[k] = w[k];
                perRow[k] = alongY[k];
            } else {
                const float perX = 1 / alongX[k];
                first[k] = p.x + (Triangle::hair - w[k]) * perX;
                perRow[k] = -alongY[k] * perX;
                band[k] = 4 * t.tolerance * std::fabs(perX) + Triangle::slack;
            }
        }
    }

    // A row's pixels that may be covered, [from, to]; those in [sureFrom,
    // sureTo] are, the others need the test.
    struct Span {
        int from, to, sureFrom, sureTo;
    };
    Span span(int y) const {
        const float rows = static_cast<float>(y - tri.y0);
        const float limit = 4 * tri.tolerance;
        // Bounds on the centres' x, kept in floats until a centre may fit.
        float from = static_cast<float>(tri.x0), to = static_cast<float>(tri.x1) + 1;
        float sureFrom = from, sureTo = to;
        for (size_t k = 0; k < 3; ++k) {
            const float at = first[k] + perRow[k] * rows;
            if (flat[k]) {
                // The weight hardly changes along the row: the row is in or out.
                if (at < Triangle::hair - limit) return {1, 0, 1, 0};
                if (at < Triangle::hair + limit) sureTo = from;
            } else if (rising[k]) {
                from = std::max(from, at - band[k]);
                sureFrom = std::max(sureFrom, at + band[k]);
            } else {
                to = std::min(to, at + band[k]);
                sureTo = std::min(sureTo, at - band[k]);
            }
        }
        // Most rows of a sliver hold no centre at all.
        if (to < from) return {1, 0, 1, 0};
        return {firstCentreFrom(from), lastCentreTo(to), firstCentreFrom(sureFrom),
                lastCentreTo(sureTo)};
    }

    // How the weights of corners a and b change from one pixel to the next.
    float stepA, stepB;

  private:
    // Clamped just outside the box, so a far-off crossing converts safely.
    float nearBox(float v) const {
        return std::clamp(v, static_cast<float>(tri.x0 - 1), static_cast<float>(tri.x1 + 1));
    }
    int firstCentreFrom(float v) const { return ceilToInt(nearBox(v - 0.5f)); }
    int lastCentreTo(float v) const { return floorToInt(nearBox(v - 0.5f)); }

    const Triangle& tri;
    // Per weight (of a, b, c), on the first row and its change per row: where
    // it crosses the hair, or the weight itself where it is flat along a row.
    // Within `band` of a crossing, centres need the test.
    std::array<float, 3> first{}, perRow{}, band{};
    std::array<bool, 3> flat{}, rising{};
};

// A pixel's four channels at once: GCC and Clang turn these into SSE or NEON,
// and each lane does the same arithmetic a float on its own would.
using Channels = float __attribute__((vector_size(16)));

Channels channelsAt(const uint8_t* p) {
#ifdef __SSE2__
    // Compilers widen bytes to lanes one at a time; SSE2 does it in three steps.
    int32_t word;
    std::memcpy(&word, p, 4);
    const __m128i zero = _mm_setzero_si128();
    const __m128i bytes = _mm_cvtsi32_si128(word);
    return _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, zero), zero));
#else
    return Channels{float(p[0]), float(p[1]), float(p[2]), float(p[3])};
#endif
}

Channels channelsOf(Color32 c) {
    return Channels{float(c.r), float(c.g), float(c.b), float(c.a)} * (1 / 255.f);
}

// Channels of 0 to 255, give or take rounding, to bytes.
void store(uint8_t* out, Channels v) {
    const Channels none{}, full = none + 255;
    v = v < none ? none : v;
    v = v > full ? full : v;
    v += 0.5f;
#ifdef __SSE2__
    const __m128i ints = _mm_cvttps_epi32(v);
    const int32_t word = _mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(ints, ints), ints));
    std::memcpy(out, &word, 4);
#else
    for (int k = 0; k < 4; ++k)
        out[k] = static_cast<uint8_t>(v[k]);
#endif
}

// Bilinear with the edge pixels repeated, as the renderer samples textures;
// channels come out 0 to 255. Without a texture there is nothing to sample.
class Sampler {
  public:
    explicit Sampler(const Texture* t)
        : pixels(t ? t->pixels().data() : nullptr), w(t ? t->width() : 0), h(t ? t->height() : 0),
          fw(static_cast<float>(w)), fh(static_cast<float>(h)) {}

    explicit operator bool() const { return pixels != nullptr; }

    Channels operator()(Vec2 uv) const {
        // Past the edge pixels both taps read the same one, so clamping there
        // first changes nothing; inside, the cast is the floor.
        const float fx = std::clamp(uv.x * fw - 0.5f, 0.f, fw - 1);
        const float fy = std::clamp(uv.y * fh - 0.5f, 0.f, fh - 1);
        const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
        const float ax = fx - static_cast<float>(x0), ay = fy - static_cast<float>(y0);
        const int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
        const Channels a = at(x0, y0), b = at(x1, y0), c = at(x0, y1), d = at(x1, y1);
        const Channels bottom = a + (b - a) * ax;
        const Channels top = c + (d - c) * ax;
        return bottom + (top - bottom) * ay;
    }

  private:
    Channels at(int x, int y) const {
        return channelsAt(
            pixels +
            (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4);
    }

    const uint8_t* pixels;
    int w, h;
    float fw, fh;
};

// What a pixel of a triangle gets: its corners' colours and the texture at
// their uv, blended by the pixel's weights.
class Shader {
  public:
    Shader(const Mesh& m, const Texture* texture)
        : mesh(m), hasUv(m.uv.size() == m.vertices.size()),
          hasColors(m.colors.size() == m.vertices.size()), sampler(texture) {}

    void corners(size_t a, size_t b, size_t c) {
        if (hasUv) uv = {mesh.uv[a], mesh.uv[b], mesh.uv[c]};
        if (hasColors)
            colors = {channelsOf(mesh.colors[a]), channelsOf(mesh.colors[b]),
                      channelsOf(mesh.colors[c])};
    }

    void operator()(uint8_t* out, float wa, float wb) const {
        const float wc = 1 - wa - wb;
        Channels rgba = Channels{} + 255;
        if (sampler) rgba = sampler(uv[0] * wa + uv[1] * wb + uv[2] * wc);
        if (hasColors) rgba *= colors[0] * wa + colors[1] * wb + colors[2] * wc;
        store(out, rgba);
    }

  private:
    const Mesh& mesh;
    const bool hasUv, hasColors;
    const Sampler sampler;
    std::array<Vec2, 3> uv{};
    std::array<Channels, 3> colors{};
};

// Clear pixels next to the shape take its colours, so filtering at the outline
// blends towards the piece's own colour and not towards black. They stay clear,
// so none passes on a colour it was given.
void spreadToClearNeighbours(uint8_t* base, size_t stride, int w, int h) {
    for (int y = 0; y < h; ++y) {
        uint8_t* row = base + static_cast<size_t>(y) * stride;
        const uint8_t* below = y > 0 ? row - stride : nullptr;
        const uint8_t* above = y + 1 < h ? row + stride : nullptr;
        for (int x = 0; x < w; ++x) {
            uint8_t* out = row + x * 4;
            if (out[3] != 0) continue;
            const uint8_t* from = nullptr;
            if (x > 0 && out[-1] != 0)
                from = out - 4;
            else if (x + 1 < w && out[7] != 0)
                from = out + 4;
            else if (below && below[x * 4 + 3] != 0)
                from = below + x * 4;
            else if (above && above[x * 4 + 3] != 0)
                from = above + x * 4;
            if (from) std::memcpy(out, from, 3);
        }
    }
}

// Up to this many pixels in its box, a triangle's pixels are each tested: cheaper
// than setting up its row walk.
constexpr int testedOneByOne = 6;

} // namespace

void MeshAtlas::rasterize(const Mesh& mesh, const Texture* texture, const Entry& e, Target to) {
    const Cell& c = e.cell;
    const size_t stride = to.stride;
    uint8_t* base = to.pixels;
    for (int y = 0; y < c.h; ++y)
        std::memset(base + static_cast<size_t>(y) * stride, 0, static_cast<size_t>(c.w) * 4);

    const size_t n = mesh.vertices.size();
    const float ppu = e.pixelsPerUnit;
    auto pixel = [&](size_t i) {
        Vec3 v = mesh.vertices[i];
        return Vec2{(v.x - c.localMin.x) * ppu, (v.y - c.localMin.y) * ppu};
    };
    Shader shade(mesh, texture);
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        int ia = mesh.triangles[t], ib = mesh.triangles[t + 1], ic = mesh.triangles[t + 2];
        if (static_cast<size_t>(std::max({ia, ib, ic})) >= n) continue;
        const size_t a = static_cast<size_t>(ia), b = static_cast<size_t>(ib),
                     cc = static_cast<size_t>(ic);
        const Triangle tri(pixel(a), pixel(b), pixel(cc), c.w, c.h);
        if (tri.empty()) continue;
        shade.corners(a, b, cc);

        if (tri.boxPixels() <= testedOneByOne) {
            for (int y = tri.y0; y <= tri.y1; ++y) {
                uint8_t* row = base + static_cast<size_t>(y) * stride;
                for (int x = tri.x0; x <= tri.x1; ++x) {
                    float wa, wb;
                    if (tri.covers(x, y, wa, wb)) shade(row + x * 4, wa, wb);
                }
            }
            continue;
        }
        const RowSpans spans(tri);
        for (int y = tri.y0; y <= tri.y1; ++y) {
            const RowSpans::Span s = spans.span(y);
            if (s.from > s.to) continue;
            const Vec2 start = centre(s.from, y);
            const float wa0 = edge(tri.b, tri.c, start) * tri.inv;
            const float wb0 = edge(tri.c, tri.a, start) * tri.inv;
            uint8_t* row = base + static_cast<size_t>(y) * stride;
            for (int x = s.from; x <= s.to; ++x) {
                float wa, wb;
                if ((x < s.sureFrom || x > s.sureTo) && !tri.covers(x, y, wa, wb)) continue;
                const float along = static_cast<float>(x - s.from);
                shade(row + x * 4, wa0 + spans.stepA * along, wb0 + spans.stepB * along);
            }
        }
    }
    spreadToClearNeighbours(base, stride, c.w, c.h);
}

} // namespace eng
