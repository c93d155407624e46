// Abstract pictures: marbled paper and a slice of agate.
#include "art/classics.h"
#include "art/kit.h"
#include "art/noise.h"
#include "art/random.h"
#include "art/shapes.h"

#include <cmath>

namespace art::classics {

void marbling(Canvas& cv, uint32_t seed) {
    Gradient inks{hex(0x1d3557), hex(0xe63946), hex(0xf1faee), hex(0xa8dadc),
                  hex(0x457b9d), hex(0xf4a261), hex(0x2a9d8f)};
    int oct = cv.octaves(1.6f, 4);
    cv.shade([&](Vec2 p) {
        // Combed marbling: twice-warped noise, then drawn into bands of ink.
        Vec2 q = p * 1.6f;
        Vec2 w1{fbm(q, seed + 1, 3), fbm(q + Vec2{5.2f, 1.3f}, seed + 2, 3)};
        Vec2 w2{fbm(q + w1 * 1.5f + Vec2{1.7f, 9.2f}, seed + 3, 3),
                fbm(q + w1 * 1.5f + Vec2{8.3f, 2.8f}, seed + 4, 3)};
        float comb = std::sin(p.x * 50.0f + w2.y * 4.0f) * 0.05f;
        float v = fbm(q + w2 * 1.8f, seed + 5, oct) + comb;
        float t = fract(v * 2.2f + 0.5f);
        Rgb col = inks.at(t);
        // Thin veins where the bands meet, like the white lines of real marbled paper.
        float vein = std::fabs(fract(v * 6.6f) - 0.5f);
        col = mix(col, hex(0xfffaf0), (1 - smoothstep(0.0f, 0.04f, vein)) * 0.7f);
        float gold = std::fabs(fract(v * 2.2f) - 0.5f);
        col = mix(col, hex(0xd4a017), (1 - smoothstep(0.0f, 0.02f, gold)) * 0.8f);
        return col * (0.92f + 0.08f * noise(p * 400.0f, seed + 6));
    });
}

void agate(Canvas& cv, uint32_t seed) {
    Gradient bands{hex(0x2a1a3a), hex(0x6a3a8a), hex(0xc8a8e8), hex(0xf5f0f8),
                   hex(0x3a6ab0), hex(0x8ac8e8), hex(0xd86a9a), hex(0x4a2a5a)};
    const Vec2 centre{0.5f, 0.52f};
    int oct = cv.octaves(3.0f, 5);
    cv.shade([&](Vec2 p) {
        Vec2 q = p - centre;
        // Distance to a lumpy outline, warped so the bands ripple like real agate.
        Vec2 w{fbm(p * 3.0f, seed + 1, oct), fbm(p * 3.0f + Vec2{4.1f, 2.2f}, seed + 2, oct)};
        float a = std::atan2(q.y, q.x);
        float outline =
            0.46f + 0.03f * std::sin(a * 3.0f + 1.0f) + 0.03f * noise(polar(a, 1.5f), seed + 3);
        float d = outline - length(q + w * 0.03f);
        if (d < 0) {
            // Rough rind outside the slice.
            float n = fbm(p * 20.0f, seed + 4, 4);
            float pits = ridged(p * 60.0f, seed + 8, 3);
            return mix(hex(0x3a3028), hex(0x9a8a70), 0.4f + 0.35f * n + 0.35f * pits) *
                   (0.7f + 0.3f * smoothstep(-0.05f, 0.0f, d));
        }
        float fine = d * 70.0f + fbm(p * 12.0f, seed + 5, oct) * 1.5f;
        float band = fract(d * 9.0f + fbm(p * 6.0f, seed + 6, 3) * 0.4f);
        Rgb col = bands.at(band);
        col = col * (0.8f + 0.2f * std::sin(fine));
        // Crystal hollow at the heart: sparkling quartz points.
        if (d > 0.28f) {
            Cell c = voronoi(p * 40.0f, seed + 7);
            Rgb crystal = mix(hex(0xe8e0f8), hex(0x9a6ad0), unit(c.id));
            crystal = crystal * (0.6f + 0.6f * smoothstep(0.0f, 0.4f, c.border)) *
                      (1.1f - c.distance * 0.6f);
            col = mix(col, crystal, smoothstep(0.28f, 0.3f, d));
        }
        return col;
    });
    // Polished shine.
    cv.filter(whole, [&](Vec2 p, Rgb c) {
        float shine = std::exp(-length(p - Vec2{0.35f, 0.3f}) * 6.0f);
        return c + Rgb{1, 1, 1} * (shine * 0.15f);
    });
}

} // namespace art::classics
