/*
 * Turns a point and a seed into repeatable values without keeping state between calls. The
 * gradient noise moves the point by a hash of the seed and blends four corner gradients picked
 * from a shared table; both fractal sums call it once per octave. The cellular noise does not use
 * the table and hashes its cells directly. The table is filled during static initialisation, so
 * static initialisers in other files must not call the gradient functions.
 */
#include "art/noise.h"

#include "art/random.h"

#include <cmath>
#include <utility>

namespace art {

namespace {

// Ken Perlin's scheme: a fixed shuffle of 0..255 picks each lattice point's gradient, and the
// seed moves the sampling point to a far place of the lattice, which is much cheaper than
// hashing the seed into every corner.
struct Lattice {
    // The second half repeats the first, so lookups need no wrapping: the largest index is 255 +
    // 255 + 1 = 511.
    uint8_t perm[512];
    Lattice() {
        uint8_t p[256];
        for (int i = 0; i < 256; ++i)
            p[i] = uint8_t(i);
        uint32_t h = 0x2545f491u;
        for (int i = 255; i > 0; --i) {
            h = hash32(h + uint32_t(i));
            // j lies in 0..i, so every step swaps within the unshuffled part and the table stays a
            // permutation. The fixed start value gives the same table on every run.
            int j = int(h % uint32_t(i + 1));
            std::swap(p[i], p[j]);
        }
        for (int i = 0; i < 512; ++i)
            perm[i] = p[i & 255];
    }
};
const Lattice lattice;

// Cosines and sines of 16 directions, 22.5 degrees apart, all of length 1.
constexpr float gx[16] = {1,  0.92388f,  0.70711f,  0.38268f,  0, -0.38268f, -0.70711f, -0.92388f,
                          -1, -0.92388f, -0.70711f, -0.38268f, 0, 0.38268f,  0.70711f,  0.92388f};
constexpr float gy[16] = {0, 0.38268f,  0.70711f,  0.92388f,  1,  0.92388f,  0.70711f,  0.38268f,
                          0, -0.38268f, -0.70711f, -0.92388f, -1, -0.92388f, -0.70711f, -0.38268f};

inline float fade(float t) {
    // The slope and curvature are 0 at t = 0 and t = 1, so neighbouring cells join without visible
    // creases.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

inline float grad(int h, float x, float y) {
    return gx[h & 15] * x + gy[h & 15] * y;
}

} // namespace

float noise(Vec2 p, uint32_t seed) {
    // Offsets stay below 256 so that float precision holds.
    seed = hash32(seed);
    // Each offset uses its own bits of the hash. The fractional parts matter because the noise is
    // 0 at lattice points, which would otherwise coincide for all seeds.
    float x = p.x + float(seed & 255u) + 0.37f * float((seed >> 8) & 7u);
    float y = p.y + float((seed >> 11) & 255u) + 0.41f * float((seed >> 19) & 7u);
    float fx = std::floor(x), fy = std::floor(y);
    // The mask also wraps negative cells, -1 to 255, so the pattern repeats every 256 units.
    int ix = int(fx) & 255, iy = int(fy) & 255;
    float xf = x - fx, yf = y - fy;
    const uint8_t* perm = lattice.perm;
    int a = perm[ix] + iy, b = perm[ix + 1] + iy;
    float n00 = grad(perm[a], xf, yf);
    float n10 = grad(perm[b], xf - 1, yf);
    float n01 = grad(perm[a + 1], xf, yf - 1);
    float n11 = grad(perm[b + 1], xf - 1, yf - 1);
    float u = fade(xf), v = fade(yf);
    // With unit gradients the blend stays within about 0.71, and 1.4 stretches that to nearly 1.
    return 1.4f * lerp(lerp(n00, n10, u), lerp(n01, n11, u), v);
}

float fbm(Vec2 p, uint32_t seed, int octaves, float gain) {
    float sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * noise(p, seed + uint32_t(i) * 7919u);
        norm += amp;
        amp *= gain;
        // A slight turn between octaves hides the lattice.
        p = Vec2{p.x * 1.6f - p.y * 1.2f, p.x * 1.2f + p.y * 1.6f};
    }
    return norm > 0 ? sum / norm * 1.2f : 0;
}

float ridged(Vec2 p, uint32_t seed, int octaves) {
    float sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // The fold peaks where the noise crosses 0, and squaring narrows the crest: noise of 0.5
        // gives 0.25.
        float n = 1 - std::fabs(noise(p, seed + uint32_t(i) * 104729u));
        sum += amp * n * n;
        norm += amp;
        amp *= 0.5f;
        p = Vec2{p.x * 1.6f - p.y * 1.2f, p.x * 1.2f + p.y * 1.6f};
    }
    return norm > 0 ? sum / norm : 0;
}

Cell voronoi(Vec2 p, uint32_t seed, float jitter) {
    float fx = std::floor(p.x), fy = std::floor(p.y);
    int ix = int(fx), iy = int(fy);
    Vec2 f{p.x - fx, p.y - fy};
    Vec2 nearest{};
    int nx = 0, ny = 0;
    float best = 1e9f;
    for (int j = -1; j <= 1; ++j) {
        for (int i = -1; i <= 1; ++i) {
            uint32_t h = hash2(ix + i, iy + j, seed);
            // With jitter 0.9 the point stays within 0.05 to 0.95 of its cell; 0 would give a
            // regular grid.
            Vec2 o{float(i) + 0.5f + jitter * (unit(h) - 0.5f),
                   float(j) + 0.5f + jitter * (unit(hash32(h)) - 0.5f)};
            Vec2 r = o - f;
            float d = dot(r, r);
            if (d < best) {
                best = d;
                nearest = r;
                nx = i;
                ny = j;
            }
        }
    }
    // Second pass: exact distance to the borders around the nearest cell.
    float border = 1e9f;
    for (int j = -1; j <= 1; ++j) {
        for (int i = -1; i <= 1; ++i) {
            int cx = nx + i, cy = ny + j;
            if (cx == nx && cy == ny) continue;
            uint32_t h = hash2(ix + cx, iy + cy, seed);
            Vec2 o{float(cx) + 0.5f + jitter * (unit(h) - 0.5f),
                   float(cy) + 0.5f + jitter * (unit(hash32(h)) - 0.5f)};
            Vec2 r = o - f;
            Vec2 diff = r - nearest;
            float len2 = dot(diff, diff);
            if (len2 > 1e-8f) {
                // Projects the midpoint onto the line between both points, giving the distance to
                // their bisector. With nearest at x = 0.2 and r at x = -0.6, it is 0.2.
                float d = dot((nearest + r) * 0.5f, diff / std::sqrt(len2));
                if (d < border) border = d;
            }
        }
    }
    Cell c;
    c.distance = std::sqrt(best);
    c.border = border;
    c.centre = Vec2{fx, fy} + f + nearest;
    c.id = hash2(ix + nx, iy + ny, seed ^ 0x5bd1e995u);
    return c;
}

} // namespace art
