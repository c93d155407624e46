// Landscapes: hills, fields and mountains under open skies.
#include "art/classics.h"
#include "art/kit.h"
#include "art/noise.h"
#include "art/random.h"
#include "art/shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art::classics {

using kit::reflect;
using kit::Ridge;

namespace {

// Patchwork of fields seen from afar: returns the colour at p, given a distance in depth.
Rgb fields(Vec2 p, float depth, uint32_t seed, const Gradient& crops) {
    // The y factor is 20 against 7 for x, so cells come out nearly three times as wide as they are
    // high, like fields seen at a low angle. Dividing by depth scales both: a larger depth gives
    // larger fields.
    Vec2 q{p.x * 7.0f / depth, p.y * 20.0f / depth};
    Cell c = voronoi(q, seed, 0.8f);
    // The cell id picks one crop for the whole field, so crops must hold at least seven colours;
    // both callers pass exactly seven.
    Rgb col = crops[int(c.id % 7)];
    // Hashing the id once more keeps the furrow direction independent of the crop colour. Half a
    // turn is enough, because stripes turned by pi look the same.
    float ang = unit(hash32(c.id)) * pi;
    Vec2 dir{std::cos(ang), std::sin(ang)};
    float rows = std::sin(dot(q, dir) * 18.0f);
    col = col * (0.9f + 0.08f * rows + 0.1f * noise(q * 3.0f, seed + 3));
    // Hedges along the field borders.
    float hedge = 1 - smoothstep(0.012f, 0.035f, c.border + 0.012f * noise(q * 8.0f, seed + 5));
    // At a border distance of 0 the hedge weight is 1, and past 0.035 plus the wobble it is 0,
    // leaving the plain crop. The noise added to the distance makes the hedge ragged instead of a
    // ruled line.
    return mix(col, hex(0x2f5a2a) * (0.8f + 0.3f * noise(q * 12.0f, seed + 7)), hedge);
}

} // namespace

// Paints from back to front: one shading pass for sky and hills, then trees and houses sorted by
// depth, then meadow, flowers and one large tree. Random positions come from a single generator in
// sequence, so an extra draw anywhere shifts everything placed after it.
void village(Canvas& cv, uint32_t seed) {
    Rng rng(seed);
    Gradient crops{hex(0x9bc25a), hex(0xd8c36a), hex(0x6fa048), hex(0xb7cf6b),
                   hex(0xc9a557), hex(0x58923f), hex(0xe2d48a)};
    // Heights run down the picture, so a larger base means a nearer hill: 0.34, 0.45, 0.62 and
    // 0.84 step from the skyline to the foreground.
    Ridge far(cv, 0.34f, 0.06f, 3.0f, seed + 1);
    Ridge mid(cv, 0.45f, 0.07f, 2.0f, seed + 2);
    Ridge near(cv, 0.62f, 0.06f, 1.6f, seed + 3);
    Ridge front(cv, 0.84f, 0.04f, 1.3f, seed + 4);
    // The ridges are tested from the nearest to the farthest and the first hit returns. A point
    // low in the picture lies below all four lines, so testing the far ridge first would let it
    // cover the ones in front.
    cv.shade([&](Vec2 p) {
        if (p.y > front.at(p.x)) {
            float n = fbm(p * 40.0f, seed + 23, 4);
            return mix(hex(0x4c8a34), hex(0x86b94c), 0.5f + 0.5f * n);
        }
        if (p.y > near.at(p.x)) return fields(p, 0.8f, seed + 22, crops);
        // Mixing in 30% of a pale blue-grey sets these fields back behind the nearer ones, which
        // keep their full colour.
        if (p.y > mid.at(p.x)) return mix(fields(p, 1.4f, seed + 21, crops), hex(0x9fbfcc), 0.3f);
        float farTop = far.at(p.x);
        if (p.y > farTop) {
            // t is 0 on the crest and reaches 1 about 0.17 below it, which fades the hill from
            // hazy blue to green.
            float t = std::clamp((p.y - farTop) * 6.0f, 0.0f, 1.0f);
            Rgb hill = mix(hex(0x8fb2c8), hex(0x7ea08a), t);
            // Woods on the far hills, as darker patches.
            float wood =
                smoothstep(0.05f, 0.25f, fbm(Vec2{p.x * 14.0f, p.y * 40.0f}, seed + 19, 4));
            hill = mix(hill, hex(0x4f7a6a), wood * 0.7f);
            return hill * (0.92f + 0.1f * fbm(p * 60.0f, seed + 20, 3));
        }
        // The hilltop of this column is handed over as the horizon height, so the pale end of the
        // sky follows the skyline instead of a level line.
        return kit::sky(cv, p, hex(0x3f86d8), hex(0xd7ecf7), farTop, seed + 9, 0.75f);
    });
    // Trees and houses sorted from the back to the front.
    std::vector<kit::Scenery> things;
    // Tries count times to put something on the strip between ridge r and the ridge in front of
    // it, with u between x0 and x1. Kind 0 is painted as a tree and kind 1 as a house. Size grows
    // down the strip: with top 0.45 and bottom 0.62, v runs from 0.455 to about 0.60 and the size
    // factor from about 0.82 to 1.34.
    auto scatter = [&](const Ridge& r, const Ridge& next, int count, float size, int kind, float x0,
                       float x1) {
        for (int i = 0; i < count; ++i) {
            float u = rng.range(x0, x1);
            float top = r.at(u), bottom = next.at(u);
            // Where the two ridges meet or cross there is no strip to stand on, and the size
            // formula below would divide by zero or a negative height. The item is dropped, not
            // retried, so fewer than count may appear.
            if (bottom <= top + 0.01f) continue;
            float v = lerp(top + 0.005f, bottom, rng.uniform() * 0.9f);
            things.push_back(
                {{u, v}, size * (0.8f + 0.6f * (v - top) / (bottom - top)), kind, rng.next()});
        }
    };
    scatter(mid, near, 60, 0.03f, 0, 0.0f, 1.0f);
    // Both groups of houses are spread around this one centre, so they read as a single village
    // across two hills. With the centre in 0.35 to 0.65 and a spread of at most 0.3, the houses
    // stay between 0.05 and 0.95.
    float villageX = rng.range(0.35f, 0.65f);
    scatter(mid, near, 14, 0.035f, 1, villageX - 0.2f, villageX + 0.2f);
    scatter(near, front, 26, 0.055f, 0, 0.0f, 1.0f);
    scatter(near, front, 10, 0.06f, 1, villageX - 0.3f, villageX + 0.3f);
    // Items from both strips go into one order by the height of their base. A lower base is nearer
    // and is painted later, so it covers what stands behind it.
    std::sort(things.begin(), things.end(),
              [](const kit::Scenery& a, const kit::Scenery& b) { return a.at.y < b.at.y; });
    Gradient walls{hex(0xf3e6cf), hex(0xe9d2b0), hex(0xf6f1e7), hex(0xe8c9a0), hex(0xd9e2e8)};
    Gradient roofs{hex(0xb5482f), hex(0x9a3b2b), hex(0x5d5a66), hex(0xc2643c)};
    Gradient foliage{hex(0x3f7a2f), hex(0x4f8f36), hex(0x2f6a34), hex(0x5f9a3a)};
    for (const kit::Scenery& t : things) {
        // Each item draws its colours and proportions from its own seed, so its look does not
        // depend on its place in the sorted list. The bounds given to range must match the lengths
        // of the three colour lists above.
        Rng r(t.seed);
        if (t.kind == 0) {
            kit::roundTree(cv, t.at, t.size, foliage[r.range(0, 4)], t.seed);
        } else {
            kit::house(cv, t.at, t.size * r.range(0.9f, 1.4f), t.size * 0.7f, walls[r.range(0, 5)],
                       roofs[r.range(0, 4)], 0.1f, t.seed);
        }
    }
    // Meadow in front: grass and wild flowers.
    kit::grass(cv, Box{0, 0.8f, 1, 1.02f}, 2600, hex(0x2f6a26), hex(0x9acb5a), seed + 30);
    Gradient blooms{hex(0xf4f1f0), hex(0xf2c230), hex(0xd9403a), hex(0xa46ad9), hex(0xf08fb0)};
    for (int i = 0; i < 150; ++i) {
        float v = rng.range(0.86f, 1.0f);
        Vec2 c{rng.range(0.0f, 1.0f), v};
        // Radius grows with nearness: before the random factor it is 0.003 at v = 0.86 and 0.01 at
        // v = 1.
        float r = (v - 0.8f) * 0.05f * rng.range(0.6f, 1.2f);
        kit::flower(cv, c, r, rng.range(5, 9), blooms[rng.range(0, 5)], hex(0xf5b82e),
                    rng.range(0.0f, 3.0f));
    }
    // Painted last so that it stands in front of everything: its base is at 0.97 and its height of
    // 0.42 takes it up past the front hills to about 0.55.
    kit::roundTree(cv, Vec2{0.08f, 0.97f}, 0.42f, hex(0x4f9a3a), seed + 40);
}

} // namespace art::classics

namespace art::classics {

// The field is a flat plane in perspective. The shading pass turns each picture point into a
// position on the plane, and the loop for the front spikes runs the same formula backwards, so
// horizon, sun.x, rowFreq and the factor 0.06 must agree in both places or the spikes leave their
// rows.
void lavender(Canvas& cv, uint32_t seed) {
    Rng rng(seed);
    const float horizon = 0.46f;
    const Vec2 sun{0.64f, 0.39f};
    const float rowFreq = 110.0f;
    Ridge hills(cv, horizon - 0.03f, 0.025f, 3.0f, seed + 1);
    cv.shade([&](Vec2 p) {
        float hillTop = hills.at(p.x);
        if (p.y < hillTop) {
            Rgb col = kit::sky(cv, p, hex(0x34407f), hex(0xffb27a), horizon, seed + 2, 0.7f,
                               hex(0xffd6b8));
            float t = p.y / horizon;
            // The sine is 0 at the top of the picture and at the horizon and 1 halfway between, so
            // the pink shows as a band in the middle of the sky, at most 35% strong.
            col = mix(col, hex(0xe9829a), 0.35f * std::sin(t * pi));
            return col;
        }
        if (p.y < horizon) {
            float t = (p.y - hillTop) / (horizon - hillTop + 1e-4f);
            return mix(hex(0x6b5a8e), hex(0x8a6f94), t) *
                   (0.9f + 0.1f * noise(p * 80.0f, seed + 3));
        }
        // Rows of lavender running towards the vanishing point below the sun.
        float dv = p.y - horizon;
        // z stands for distance: it is about 0.11 at the bottom edge, 1 at 0.06 below the horizon,
        // and grows without limit towards the horizon.
        float z = 0.06f / dv;
        // Sideways position on the plane. A row keeps one xw, and on screen it lies at sun.x + xw
        // / z, which closes in on sun.x as z grows; that makes the rows meet below the sun.
        float xw = (p.x - sun.x) * z;
        float row = xw * rowFreq;
        // f is 0 in the middle of a row and reaches 0.5 either way at its borders. The edge test
        // below turns bush into soil around 0.3 to 0.36, so plants fill roughly 60% of the
        // spacing.
        float f = fract(row) - 0.5f;
        // Width of one row on screen, in pixels. With a pixel of 0.001, a row is about 9 pixels
        // wide at z = 1 and about 2 at z = 4; the blend below shows full detail from 6 pixels and
        // a flat mixture under 2.
        float periodPx = (1.0f / rowFreq) / (z * cv.pixel());
        float spike = noise(Vec2{xw * rowFreq * 8.0f, z * 60.0f}, seed + 4) * 0.5f + 0.5f;
        Rgb bush = mix(hex(0x5b3f9a), hex(0x9a74d6), spike);
        bush =
            mix(bush, hex(0x6d4ca8), 0.3f * noise(Vec2{xw * rowFreq * 0.5f, z * 6.0f}, seed + 5));
        Rgb soil = mix(hex(0x6a7a3a), hex(0x8a6a45),
                       noise(Vec2{xw * rowFreq * 3.0f, z * 16.0f}, seed + 6) * 0.5f + 0.5f);
        float edge = smoothstep(0.3f, 0.36f,
                                std::fabs(f) +
                                    0.04f * noise(Vec2{xw * rowFreq * 6.0f, z * 40.0f}, seed + 7));
        Rgb col = mix(bush, soil, edge);
        // Far rows melt into one colour instead of flickering.
        col = mix(mix(bush, soil, 0.3f), col, smoothstep(2.0f, 6.0f, periodPx));
        // Warm light from the low sun, stronger in the distance.
        float haze = std::exp(-dv * 7.0f);
        // The haze weight is 45% at the horizon and only about 1% at the bottom edge.
        return mix(col, hex(0xf3a37c), haze * 0.45f);
    });
    // The glow goes down before the disc so that the disc stays crisp on top of it. Both precede
    // the house and trees, which can then stand against the sun.
    cv.glow(
        around(sun, 0.2f), [=](Vec2 p) { return sdf::circle(p, sun, 0.045f); }, hex(0xffe9b0),
        0.12f, 0.45f);
    cv.fill(
        around(sun, 0.05f), [=](Vec2 p) { return sdf::circle(p, sun, 0.042f); }, hex(0xfff6d8));
    // Farmhouse and cypresses on the ridge, with the sun behind.
    float fx = rng.range(0.2f, 0.35f);
    // The base is set 0.012 below the crest at its centre, so that the walls do not hang in the
    // air where the ridge drops away to either side. The trees on this ridge are sunk for the same
    // reason.
    kit::house(cv, Vec2{fx, hills.at(fx) + 0.012f}, 0.07f, 0.04f, hex(0xc9a08a), hex(0x9a5a48),
               0.4f, seed + 8);
    for (int i = 0; i < 9; ++i) {
        float x = fx + 0.06f + float(i) * 0.035f + rng.range(-0.01f, 0.01f);
        float h = rng.range(0.05f, 0.09f);
        Vec2 b{x, hills.at(x) + 0.015f};
        cv.draw(
            around(b, 0.02f, h),
            [=](Vec2 p) {
                // Centring the ellipse half a height above b puts its lowest point on the ground.
                // The widest tree is 0.09 * 0.14, about 0.013, to each side, which fits in the
                // 0.02 allowed by the box; taller trees would need a wider box.
                return sdf::ellipse(p, b - Vec2{0, h * 0.5f}, {h * 0.14f, h * 0.5f});
            },
            [=](Vec2 p, float) {
                return hex(0x2e3f3a) * (0.85f + 0.3f * noise(p * 300.0f, seed + 9));
            });
    }
    for (int i = 0; i < 4; ++i) {
        float x = rng.range(0.72f, 0.98f);
        kit::roundTree(cv, Vec2{x, hills.at(x) + 0.02f}, rng.range(0.05f, 0.08f), hex(0x4c5a3f),
                       rng.next());
    }
    // Lavender spikes in front.
    for (int i = 0; i < 2200; ++i) {
        // The square root crowds the spikes towards the viewer: only a quarter of them get a t
        // below 0.5, the farther half of the strip.
        float t = std::sqrt(rng.uniform());
        float v = lerp(0.78f, 1.02f, t);
        float z = 0.06f / (v - horizon);
        // Picks a whole row, moves to its middle with the 0.5 and strays by at most 0.28, which
        // stays inside the bush part of the ground pattern. For row 0 with no stray at v = 1, xw
        // is 0.5 / 110 = 0.0045, z is 0.111 and u comes out at about 0.68.
        float xw = (float(rng.range(-12, 12)) + 0.5f + rng.range(-0.28f, 0.28f)) / rowFreq;
        float u = sun.x + xw / z;
        // Rows far to the side leave the picture near the viewer. The margin of 0.05 keeps plants
        // whose tips may still lean into view.
        if (u < -0.05f || u > 1.05f) continue;
        float h = 0.06f * t * rng.range(0.6f, 1.2f);
        Vec2 root{u, v}, tip{u + rng.range(-0.2f, 0.2f) * h, v - h};
        float w = h * 0.05f;
        cv.fill(
            around(root, h * 0.3f, h), [=](Vec2 p) { return sdf::segment(p, root, tip, w * 0.5f); },
            hex(0x5f7a3a));
        // The flowering part runs from the tip 22% of the way down the stalk, and it is painted
        // after the stalk so that it covers its upper end.
        Vec2 head = tip + (root - tip) * 0.22f;
        cv.draw(
            around(head, h * 0.3f), [=](Vec2 p) { return sdf::segment(p, tip, head, w * 1.6f); },
            [=](Vec2 p, float) {
                // Measured in units of h, so a spike of any height shows the same pattern, about
                // two and a half waves of buds along the flowering part.
                float buds = std::sin((p.y - tip.y) / h * 70.0f);
                return mix(hex(0x6a48b8), hex(0xa98ae8), 0.5f + 0.5f * buds);
            });
    }
}

// The order of steps matters here: mountains, woods and far pines must be on the canvas before the
// water mirrors them, while the beach, flowers and large pines come afterwards so that they stay
// out of the reflection.
void mountainLake(Canvas& cv, uint32_t seed) {
    Rng rng(seed);
    const float shore = 0.58f;
    Ridge peaks(cv, 0.27f, 0.14f, 2.2f, seed + 1, 6);
    Ridge backWoods(cv, shore - 0.035f, 0.012f, 6.0f, seed + 2);
    cv.shade([&](Vec2 p) {
        float top = peaks.at(p.x);
        if (p.y < top) return kit::sky(cv, p, hex(0x2f74c9), hex(0xd5e7f2), top, seed + 3, 0.6f);
        // Nothing is designed here below the shore: reflect paints the water later, and the pebble
        // filter paints the ground farther down.
        if (p.y > shore) return Rgb{};
        // Rock shaded by a made-up slope, snow where it is high and the slope is gentle.
        Vec2 q{p.x * 7.0f, p.y * 7.0f};
        float h = ridged(q, seed + 4, cv.octaves(7.0f, 6));
        // A second height taken slightly to the right gives the slope. Rock that rises to the
        // right faces left and gets brighter; a difference of 0.018 already reaches full light,
        // and about -0.022 reaches full shadow.
        float hx = ridged(q + Vec2{0.02f, 0}, seed + 4, 4);
        float lit = std::clamp(0.55f + (hx - h) * 25.0f, 0.0f, 1.0f);
        Rgb rock = mix(hex(0x3d4658), hex(0x9aa3b4), lit);
        // Zero at the shore and 1 at v = 0.15, so v = 0.365 counts as 0.5. Snow and haze both work
        // on this scale.
        float height = (shore - p.y) / (shore - 0.15f);
        float snowLine = 0.55f + 0.2f * fbm(q * 0.7f, seed + 5, 3);
        // The rock value h adds up to a quarter to the height, so crests turn white lower down
        // than the gullies beside them. The band of 0.05 on either side softens the edge.
        float snow = smoothstep(snowLine - 0.05f, snowLine + 0.05f, height + h * 0.25f);
        Rgb col = mix(rock, mix(hex(0xaebfd8), hex(0xffffff), lit), snow);
        // Haze at the foot of the mountains.
        float haze = smoothstep(0.2f, 0.0f, height);
        // The edges of the smoothstep are given in reverse, so haze is 1 at the foot and 0 from a
        // height of 0.2 upwards.
        col = mix(col, hex(0x9fb7c9), haze * 0.6f);
        // The woods replace the mountain colour outright and come after the haze, so they stay
        // dark and look nearer than the slopes behind.
        if (p.y > backWoods.at(p.x)) {
            float n = fbm(p * 90.0f, seed + 6, 3);
            col = mix(hex(0x1f3f33), hex(0x3a6048), 0.5f + 0.5f * n);
        }
        return col;
    });
    // Pines along the far shore, then the reflection of everything above the water.
    for (int i = 0; i < 140; ++i) {
        // Starting and ending slightly outside the picture lets the row of trees run on through
        // both edges instead of stopping at them.
        float x = rng.range(-0.02f, 1.02f);
        float h = rng.range(0.03f, 0.07f);
        kit::pine(cv, Vec2{x, shore + rng.range(-0.004f, 0.004f)}, h,
                  mix(hex(0x1e4a36), hex(0x2f6b45), rng.uniform()), rng.next());
    }
    const float beach = 0.82f;
    // Works on what has been painted so far, so anything that should be mirrored has to be drawn
    // above this call.
    reflect(cv, shore, beach, hex(0x2d6f8f), seed + 7);
    // Pebbly shore with grass and flowers.
    Ridge beachLine(cv, beach, 0.01f, 5.0f, seed + 9);
    // The box starts 0.03 above the mean beach line to leave room for the ridge to rise and fall;
    // points above the ridge hand back the colour already there.
    cv.filter(Box{0, beach - 0.03f, 1, 1}, [&](Vec2 p, Rgb c) {
        if (p.y < beachLine.at(p.x)) return c;
        Cell st = voronoi(p * 60.0f, seed + 10);
        Rgb stone = mix(hex(0x8d8577), hex(0xc9bfae), unit(st.id));
        // Brightness climbs from 0.75 at the border of a stone to 1.1 towards its middle, which
        // leaves dark gaps and makes each cell look rounded.
        stone = stone * (0.75f + 0.35f * smoothstep(0.0f, 0.3f, st.border));
        return stone;
    });
    kit::grass(cv, Box{0, 0.86f, 1, 1.02f}, 1800, hex(0x3a6a2a), hex(0xa4c860), seed + 11);
    for (int i = 0; i < 70; ++i) {
        Vec2 c{rng.range(0.0f, 1.0f), rng.range(0.9f, 1.0f)};
        kit::flower(cv, c, rng.range(0.006f, 0.012f), 5,
                    rng.chance(0.5f) ? hex(0xf7e15a) : hex(0xf5f5f0), hex(0xe69a2e),
                    rng.range(0.0f, 3.0f));
    }
    for (int i = 0; i < 6; ++i) {
        // Three trees go to the left edge and three to the right, framing the lake and leaving the
        // middle open.
        float x = i < 3 ? rng.range(-0.02f, 0.12f) : rng.range(0.88f, 1.02f);
        kit::pine(cv, Vec2{x, rng.range(0.98f, 1.04f)}, rng.range(0.3f, 0.45f), hex(0x1f4f35),
                  rng.next());
    }
}

// Uses the same kind of ground plane as a row of lavender, with its vanishing point at 0.42 on the
// horizon. The constants 0.42, 0.05 and rowFreq and the colour formula appear again in the loop
// for single tulips and must be changed together.
void tulips(Canvas& cv, uint32_t seed) {
    Rng rng(seed);
    const float horizon = 0.43f;
    Gradient colours{hex(0xe0283a), hex(0xf7d23b), hex(0xf27db0), hex(0xf5872a),
                     hex(0xf7f3ea), hex(0x9b3fb5), hex(0xd81b60)};
    const float rowFreq = 80.0f;
    cv.shade([&](Vec2 p) {
        if (p.y < horizon)
            return kit::sky(cv, p, hex(0x3c88d6), hex(0xdaeef8), horizon, seed + 1, 0.65f);
        float dv = p.y - horizon;
        float z = 0.05f / dv;
        float xw = (p.x - 0.42f) * z;
        float row = xw * rowFreq;
        // Two neighbouring rows share a band and thus a colour. Floor is needed for rows left of
        // the centre: row -1 belongs to band -1, whereas plain truncation would put it in band 0
        // and make the middle band twice as wide.
        int band = int(std::floor(row / 2.0f));
        float f = fract(row);
        float periodPx = (1.0f / rowFreq) / (z * cv.pixel());
        Rgb flower = colours[int(hash32(uint32_t(band + 1000)) % 7)];
        float bloom = noise(Vec2{xw * rowFreq * 6.0f, z * 80.0f}, seed + 2) * 0.5f + 0.5f;
        Rgb bloomCol = mix(shade(flower, -0.35f), shade(flower, 0.15f), bloom);
        Rgb leaves = mix(hex(0x34602a), hex(0x5a7a34),
                         noise(Vec2{xw * rowFreq * 3.0f, z * 40.0f}, seed + 3) * 0.5f + 0.5f);
        // A strip of leaves between the flowers: it fades in over f = 0.72 to 0.8 and out again by
        // the end of the row, so blooms fill the rest.
        float path = smoothstep(0.72f, 0.8f, f) * (1 - smoothstep(0.95f, 1.0f, f));
        Rgb col = mix(bloomCol, leaves, path);
        // Once a row is narrower than 6 pixels it blends into a fixed mixture of three parts
        // flower and one part leaves, close to the average of the pattern, so distant bands keep
        // their colour without flicker.
        col = mix(mix(flower, leaves, 0.25f), col, smoothstep(2.0f, 6.0f, periodPx));
        return mix(col, hex(0xc8dcea), std::exp(-dv * 14.0f) * 0.5f);
    });
    // Windmill and farm on the horizon.
    Vec2 mill{rng.range(0.65f, 0.8f), horizon + 0.004f};
    float mh = 0.13f;
    for (int i = 0; i < 12; ++i) {
        float x = rng.range(0.0f, 1.0f);
        // Leaves a clearing around the mill so that no tree stands behind it.
        if (std::fabs(x - mill.x) < 0.05f) continue;
        kit::roundTree(cv, Vec2{x, horizon + 0.006f}, rng.range(0.03f, 0.06f), hex(0x4d7a45),
                       rng.next());
    }
    kit::house(cv, Vec2{mill.x - 0.12f, horizon + 0.006f}, 0.06f, 0.03f, hex(0xa8553d),
               hex(0x4a4e5a), 0.0f, seed + 4);
    cv.draw(
        Box{mill.x - 0.05f, mill.y - mh, mill.x + 0.05f, mill.y},
        [=](Vec2 p) {
            // The tower is a trapezoid, wider at the foot than at the top, built from two
            // triangles that share the diagonal from a to c. Taking the smaller distance joins
            // them.
            Vec2 a{mill.x - mh * 0.2f, mill.y}, b{mill.x + mh * 0.2f, mill.y};
            Vec2 c{mill.x + mh * 0.11f, mill.y - mh * 0.8f},
                d{mill.x - mh * 0.11f, mill.y - mh * 0.8f};
            return std::min(sdf::triangle(p, a, b, c), sdf::triangle(p, a, c, d));
        },
        [=](Vec2 p, float) {
            float boards = std::fabs(std::sin((p.y - mill.y) / mh * 60.0f));
            // The right half is darkened to 80%, as if the light came from the left.
            return hex(0x5a3a2a) * (0.8f + 0.2f * boards) * (p.x > mill.x ? 0.8f : 1.0f);
        });
    Vec2 cap{mill.x, mill.y - mh * 0.85f};
    cv.fill(
        around(cap, mh * 0.15f),
        [=](Vec2 p) {
            return sdf::ellipse(p, cap, {mh * 0.13f, mh * 0.08f});
        },
        hex(0x3a2a22));
    // A quarter turn, about 1.57, brings the four sails back onto each other, so 0 to 1.5 covers
    // nearly all the different positions.
    float turn = rng.range(0.0f, 1.5f);
    for (int i = 0; i < 4; ++i) {
        float a = turn + float(i) * pi * 0.5f;
        Vec2 tip = cap + polar(a, mh * 0.75f);
        // The sail is a rectangle that lies on one side of its spar: it starts 0.15 mh from the
        // hub, ends at the tip and is as wide as this vector, which is perpendicular to the spar.
        Vec2 side = polar(a + pi * 0.5f, mh * 0.07f);
        Vec2 mid = cap + polar(a, mh * 0.15f);
        cv.fill(
            Box{std::min(cap.x, tip.x) - mh * 0.2f, std::min(cap.y, tip.y) - mh * 0.2f,
                std::max(cap.x, tip.x) + mh * 0.2f, std::max(cap.y, tip.y) + mh * 0.2f},
            [=](Vec2 p) { return sdf::segment(p, cap, tip, mh * 0.012f); }, hex(0x2a201c));
        cv.draw(
            Box{std::min(cap.x, tip.x) - mh * 0.2f, std::min(cap.y, tip.y) - mh * 0.2f,
                std::max(cap.x, tip.x) + mh * 0.2f, std::max(cap.y, tip.y) + mh * 0.2f},
            [=](Vec2 p) {
                return std::min(sdf::triangle(p, mid, tip, tip + side),
                                sdf::triangle(p, mid, tip + side, mid + side));
            },
            [=](Vec2 p, float) {
                Vec2 q = p - mid;
                // Each sine is near zero on evenly spaced lines, one set across the sail and one
                // along it, and the smaller value marks both. The width of 0.07 mh spans about 6.3
                // radians, so bars run along both edges and the middle.
                float lattice =
                    std::min(std::fabs(std::sin(dot(q, normalize(tip - mid)) / mh * 90.0f)),
                             std::fabs(std::sin(dot(q, normalize(side)) / mh * 90.0f)));
                return lattice < 0.25f ? hex(0x3a2a22) : hex(0xe8dcc8);
            });
    }
    // Single tulips in front.
    for (int i = 0; i < 1400; ++i) {
        float t = std::sqrt(rng.uniform());
        float v = lerp(0.7f, 1.04f, t);
        float z = 0.05f / (v - horizon);
        int rowIndex = rng.range(-90, 90);
        // The offset of 0.1 to 0.65 keeps the plant within the flowering part of the row, short of
        // the leaves that begin at 0.72.
        float xw = (float(rowIndex) + rng.range(0.1f, 0.65f)) / rowFreq;
        float u = 0.42f + xw / z;
        // The passes are attempts, and most end here: even at v = 0.7, where the view is widest,
        // only rows from about -7 to 9 fall inside the picture, and fewer do nearer the viewer.
        if (u < -0.05f || u > 1.05f) continue;
        // Gives the same band as the ground below, because the offset within a row is less than 1.
        // The division has to be done in floats so that row -3 goes to band -2, as it does there.
        int band = int(std::floor(float(rowIndex) / 2.0f));
        Rgb col = colours[int(hash32(uint32_t(band + 1000)) % 7)];
        float s = 0.045f * (v - horizon) * rng.range(0.8f, 1.2f);
        Vec2 head{u, v - s * 3.0f};
        Vec2 root{u + rng.range(-0.3f, 0.3f) * s, v};
        cv.fill(
            Box{std::min(root.x, head.x) - s, head.y, std::max(root.x, head.x) + s, root.y},
            [=](Vec2 p) { return sdf::segment(p, root, head, s * 0.1f); }, hex(0x3f7a2a));
        kit::leaf(cv, root, root + Vec2{rng.range(-1.5f, 1.5f) * s, -s * 2.2f}, s * 0.35f,
                  hex(0x4a8a34), rng.next());
        cv.draw(
            around(head, s * 1.2f),
            [=](Vec2 p) {
                float cup = sdf::ellipse(p, head, {s * 0.55f, s * 0.7f});
                Vec2 q = p - head;
                // Cuts the top of the cup into three points. The sine is zero near the left edge,
                // the middle and the right edge, where the cup reaches 0.45 s above its centre;
                // between them the cut comes down to 0.1 s. Taking the maximum below keeps only
                // what lies in both shapes.
                float tipsCut = q.y + s * 0.45f -
                                std::fabs(std::sin((q.x / s + 0.55f) * pi * 1.8f)) * s * 0.35f;
                return std::max(cup, -tipsCut);
            },
            [=](Vec2 p, float) {
                Rgb c = kit::sphere(p, head, s * 0.75f, col, 0.3f);
                float petal = std::fabs(std::sin((p.x - head.x) / s * 4.0f));
                return c * (0.85f + 0.2f * petal);
            });
    }
}

// The landscape is shaded first, then balloons are placed without overlapping envelopes and
// painted from the smallest to the largest. Every part of a balloon is measured in units of its
// radius, so one description serves all sizes.
void balloons(Canvas& cv, uint32_t seed) {
    Rng rng(seed);
    Gradient crops{hex(0x8fb85a), hex(0xc7b25e), hex(0x6b9a46), hex(0xa9c46a),
                   hex(0xd7a65a), hex(0x5a8a3f), hex(0xe0cf86)};
    Ridge land(cv, 0.72f, 0.03f, 2.0f, seed + 1);
    cv.shade([&](Vec2 p) {
        float top = land.at(p.x);
        if (p.y < top) {
            Rgb col =
                kit::sky(cv, p, hex(0x5f8fd0), hex(0xffd9b0), top, seed + 2, 0.75f, hex(0xfff3e6));
            return col;
        }
        Rgb col = mix(fields(p, 0.9f, seed + 3, crops), hex(0xc9b8b0),
                      std::exp(-(p.y - top) * 18.0f) * 0.6f);
        // A river winding through the valley.
        float river = std::fabs(p.x - 0.5f - 0.2f * std::sin(p.y * 18.0f) -
                                0.1f * noise(Vec2{p.y * 6.0f, 1}, seed + 4));
        // Half the width of the river, to be compared with the sideways distance to its winding
        // centre line. It grows from 0.004 at the skyline to about 0.02 at the bottom edge, as a
        // river coming closer would.
        float w = 0.004f + (p.y - top) * 0.06f;
        if (river < w)
            col = mix(hex(0x6fa6c9), hex(0xcfe6f0), noise(p * 120.0f, seed + 5) * 0.5f + 0.5f);
        return col;
    });
    Gradient fabric{hex(0xe63946), hex(0xf4a261), hex(0xffd166), hex(0x2a9d8f),
                    hex(0x264653), hex(0x6a4c93), hex(0xf15bb5), hex(0x00bbf9)};
    struct Balloon {
        Vec2 c;
        float r;
    };
    std::vector<Balloon> list;
    // Makes at most 60 attempts for at most 16 balloons, so a crowded sky ends up with fewer
    // instead of looping on.
    for (int i = 0; i < 60 && list.size() < 16; ++i) {
        float r = rng.range(0.025f, 0.1f);
        Vec2 c{rng.range(0.05f, 0.95f), rng.range(0.08f, 0.62f)};
        // A candidate needs 15% more room than the two radii together. Only the round parts are
        // compared; baskets hang lower and may still cross another balloon, which the sort below
        // settles.
        bool clear = true;
        for (const Balloon& b : list)
            if (length(b.c - c) < (b.r + r) * 1.15f) clear = false;
        if (clear) list.push_back({c, r});
    }
    // Small balloons are taken to be far away and go first, so larger ones cover them.
    std::sort(list.begin(), list.end(),
              [](const Balloon& a, const Balloon& b) { return a.r < b.r; });
    for (const Balloon& b : list) {
        Vec2 c = b.c;
        float r = b.r;
        int gores = rng.range(8, 14);
        Rgb a = fabric[rng.range(0, 8)], bb = fabric[rng.range(0, 8)],
            band = fabric[rng.range(0, 8)];
        int style = rng.range(0, 3);
        Vec2 basket{c.x, c.y + r * 1.75f};
        // One rope for each side. They go down before basket and envelope, which hide their loose
        // ends.
        for (int side = -1; side <= 1; side += 2) {
            Vec2 top{c.x + float(side) * r * 0.42f, c.y + r * 1.05f};
            Vec2 bottom{c.x + float(side) * r * 0.12f, basket.y - r * 0.08f};
            cv.fill(
                Box{c.x - r, c.y, c.x + r, basket.y},
                [=](Vec2 p) { return sdf::segment(p, top, bottom, r * 0.012f); }, hex(0x4a3a30));
        }
        cv.draw(
            around(basket, r * 0.2f),
            [=](Vec2 p) {
                return sdf::box(p, basket, {r * 0.13f, r * 0.1f}, r * 0.02f);
            },
            [=](Vec2 p, float) {
                float weave = std::sin((p.x - basket.x) / r * 120.0f) *
                              std::sin((p.y - basket.y) / r * 120.0f);
                return hex(0x8a5a34) * (0.85f + 0.2f * weave);
            });
        cv.draw(
            Box{c.x - r, c.y - r, c.x + r, c.y + r * 1.2f},
            [=](Vec2 p) {
                // The envelope is a circle blended into a triangle pointing down. The triangle
                // would end 1.45 r below the centre, but the maximum slices it flat at 1.05 r, and
                // the skirt covers that cut.
                float ball = sdf::circle(p, c, r);
                float cone = sdf::triangle(p, Vec2{c.x - r * 0.93f, c.y + r * 0.35f},
                                           Vec2{c.x + r * 0.93f, c.y + r * 0.35f},
                                           Vec2{c.x, c.y + r * 1.45f});
                float skirt = sdf::box(p, Vec2{c.x, c.y + r * 1.08f}, {r * 0.24f, r * 0.08f});
                return std::min(
                    std::max(sdf::smoothUnite(ball, cone, r * 0.2f), p.y - c.y - r * 1.05f), skirt);
            },
            [=](Vec2 p, float) {
                Vec2 q = (p - c) / r;
                // Half the width of the envelope at this height, in radii. Capping q.y at 0.3
                // holds it at about 0.95 further down, where the cone takes over from the circle,
                // and the floor of 0.2 avoids a division by zero at the crown.
                float width = std::max(
                    0.2f,
                    std::sqrt(std::max(0.0f, 1.0f - std::min(q.y, 0.3f) * std::min(q.y, 0.3f))));
                // Turns the sideways position into an angle around the balloon, so that the panels
                // narrow towards its edges. The clamp is needed because points outside the
                // estimated width would give asin a value beyond 1, and with it NaN.
                float lon = std::asin(std::clamp(q.x / width, -1.0f, 1.0f));
                float g = (lon / pi + 0.5f) * float(gores);
                int gi = int(std::floor(g));
                Rgb col = gi % 2 ? a : bb;
                // Style 1 adds a wavy belt that makes one full wave per panel, style 2 recolours
                // every third panel within a straight belt, and style 0 keeps the two alternating
                // colours.
                if (style == 1 && std::fabs(q.y - 0.1f + 0.15f * std::sin(g * pi * 2.0f)) < 0.12f)
                    col = band;
                if (style == 2 && q.y > -0.2f && q.y < 0.35f) col = (gi % 3 == 0) ? band : col;
                float seam = std::fabs(fract(g) - 0.5f);
                Rgb lit = kit::sphere(p, c, r * 1.05f, col, 0.35f);
                // The seam value is 0.5 on the line between two panels, which darkens the fabric
                // there to 80%; by 0.42 it is back to full brightness.
                return lit * (0.8f + 0.2f * smoothstep(0.5f, 0.42f, seam));
            });
        Vec2 mouth{c.x, c.y + r * 1.08f};
        cv.fill(
            around(mouth, r * 0.3f),
            [=](Vec2 p) {
                return sdf::box(p, mouth, {r * 0.22f, r * 0.06f}, r * 0.02f);
            },
            shade(band, -0.4f));
    }
}

// Splits the picture into a bent grid of 22 by 22 cells with two triangles each, 968 in all, and
// gives each triangle one flat colour chosen at its centre. Sun, trees and ripples are laid over
// the finished mesh.
void lowPoly(Canvas& cv, uint32_t seed) {
    Rng rng(seed);
    const int grid = 22;
    // Triangles grow by most of a pixel so that no seam shows between neighbours.
    const float grow = 0.7f * cv.pixel();
    Ridge far(cv, 0.36f, 0.13f, 2.0f, seed + 1, 3);
    Ridge near(cv, 0.6f, 0.08f, 1.6f, seed + 2, 3);
    const float lakeLine = 0.78f;
    // Moves a grid corner by up to 0.35 of a cell. The shift comes from a hash of the indices
    // instead of rng, so all cells that share a corner get the same point and the mesh has no
    // holes. Corners on the frame are not moved away from it, so the mesh still reaches the
    // picture's edges.
    auto vertex = [&](int i, int j) {
        uint32_t h = hash2(i, j, seed);
        float jx = (i == 0 || i == grid) ? 0 : (unit(h) - 0.5f) * 0.7f;
        float jy = (j == 0 || j == grid) ? 0 : (unit(hash32(h)) - 0.5f) * 0.7f;
        return Vec2{(float(i) + jx) / float(grid), (float(j) + jy) / float(grid)};
    };
    auto height = [&](Vec2 p) { return fbm(p * 4.0f, seed + 3, 3); };
    for (int j = 0; j < grid; ++j) {
        for (int i = 0; i < grid; ++i) {
            Vec2 v[4] = {vertex(i, j), vertex(i + 1, j), vertex(i + 1, j + 1), vertex(i, j + 1)};
            for (int t = 0; t < 2; ++t) {
                Vec2 a = v[0], b = t == 0 ? v[1] : v[2], c = t == 0 ? v[2] : v[3];
                // Even cells are cut from corner 0 to corner 2 and odd cells from corner 1 to
                // corner 3, like a chessboard, so the diagonals do not all lean the same way. The
                // corners run round in the same direction in both cases.
                if ((i + j) % 2) {
                    a = t == 0 ? v[0] : v[1];
                    b = t == 0 ? v[1] : v[2];
                    c = v[3];
                }
                Vec2 m = (a + b + c) / 3.0f;
                // Flat shading from the slope of a made-up height at the corners.
                float ha = height(a), hb = height(b), hc = height(c);
                // Slope of the plane through the three heights, still multiplied by twice the area
                // of the triangle. That is only about 0.002 for this grid, hence the large factor
                // of 60 in the light. Level ground gets 0.6.
                float nx = (hb - ha) * (c.y - a.y) - (hc - ha) * (b.y - a.y);
                float ny = (hc - ha) * (b.x - a.x) - (hb - ha) * (c.x - a.x);
                float light = std::clamp(0.6f + (nx * -0.7f + ny * -0.5f) * 60.0f, 0.0f, 1.2f);
                Rgb col;
                // The centre decides for the whole triangle, so skyline and shore follow triangle
                // edges. The tests run from the top of the picture down, and each relies on the
                // ones before it having failed.
                if (m.y < far.at(m.x)) {
                    col = mix(hex(0x2c3e7a), hex(0xf7b267), std::pow(m.y / 0.5f, 1.5f));
                    col = mix(col, hex(0xf27d72), 0.3f * std::sin(m.y / 0.5f * pi));
                    // The index j * 2 + t differs for the two halves of a cell and for each row,
                    // so every triangle gets its own shade, from 0.86 to about 1.12.
                    col = col * (0.86f + 0.26f * unit(hash2(i, j * 2 + t, seed + 9)));
                } else if (m.y < near.at(m.x)) {
                    // Measures downwards from the far crest despite its name: 0 on the crest, 1 at
                    // 0.12 below it. Values under 0.25, within 0.03 of the crest, are painted as
                    // snow.
                    float above = (m.y - far.at(m.x)) / 0.12f;
                    Rgb rock = mix(hex(0x6a5a8a), hex(0x3f4a6a), std::clamp(above, 0.0f, 1.0f));
                    col = above < 0.25f ? hex(0xf1ecf5) : rock;
                    col = col * (0.6f + 0.5f * light);
                } else if (m.y < lakeLine) {
                    Rgb grassCol =
                        mix(hex(0x3f7a4a), hex(0x8ab04a), unit(hash2(i, j * 2 + t, seed + 11)));
                    col = grassCol * (0.6f + 0.5f * light);
                } else {
                    col = mix(hex(0x3a6fa0), hex(0x6fa8c8), unit(hash2(i, j * 2 + t, seed + 12))) *
                          (0.8f + 0.3f * light);
                }
                cv.fill(
                    Box{std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}),
                        std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})},
                    [=](Vec2 p) { return sdf::convex3(p, a, b, c) - grow; }, col);
            }
        }
    }
    // Low-poly sun and pine trees.
    Vec2 sun{rng.range(0.25f, 0.75f), rng.range(0.12f, 0.2f)};
    cv.fill(
        around(sun, 0.06f), [=](Vec2 p) { return sdf::star(p, sun, 0.055f, 8, 2.0f, 0.2f); },
        hex(0xffe08a));
    for (int i = 0; i < 40; ++i) {
        float x = rng.range(0.0f, 1.0f);
        float y = lerp(near.at(x), 0.8f, rng.uniform());
        // Height follows nearness: 0.04 for a foot at y = 0.55 and 0.12 at y = 0.8.
        float h = 0.04f + 0.08f * (y - 0.55f) / 0.25f;
        Vec2 a{x - h * 0.25f, y}, b{x + h * 0.25f, y}, c{x, y - h};
        Rgb tone = mix(hex(0x1f4a3a), hex(0x2f6a45), rng.uniform());
        // Each tree is two triangles that meet on the line through its middle, the left one in
        // full colour and the right one at 70%, which makes it look folded.
        cv.fill(
            around(Vec2{x, y - h * 0.5f}, h * 0.3f, h * 0.55f),
            [=](Vec2 p) {
                return sdf::triangle(p, a, Vec2{x, y}, c);
            },
            tone);
        cv.fill(
            around(Vec2{x, y - h * 0.5f}, h * 0.3f, h * 0.55f),
            [=](Vec2 p) {
                return sdf::triangle(p, Vec2{x, y}, b, c);
            },
            tone * 0.7f);
    }
    // Ripples of light on the lake.
    cv.filter(Box{0, lakeLine, 1, 1}, [&](Vec2 p, Rgb c) {
        // Brightness swings between 0.87 and 1.03. Noise shifts the phase so that the stripes
        // bend. The filter runs after the trees, so any tree foot below the lake line is rippled
        // too.
        float w = std::sin(p.x * 60.0f + noise(p * 8.0f, seed + 13) * 6.0f + p.y * 200.0f);
        return c * (0.95f + 0.08f * w);
    });
}

// Distant flowers are only a yellow speckle in the ground shading; 260 real heads are then sorted
// by height and painted over it, with less detail the smaller they are.
void sunflowers(Canvas& cv, uint32_t seed) {
    Rng rng(seed);
    const float horizon = 0.38f;
    cv.shade([&](Vec2 p) {
        if (p.y < horizon)
            return kit::sky(cv, p, hex(0x2a7fd4), hex(0xcfe8f6), horizon, seed + 1, 0.7f);
        float dv = p.y - horizon;
        // The divisor shrinks towards the horizon, which squeezes the pattern vertically with
        // distance; the 0.1 keeps it from reaching zero at the horizon itself.
        float n = fbm(Vec2{p.x * 30.0f, p.y * 30.0f / (dv * 4.0f + 0.1f)}, seed + 2,
                      cv.octaves(30.0f, 3));
        Rgb col = mix(hex(0x3d6b2a), hex(0x6a8f2e), 0.5f + 0.5f * n);
        // Far flowers as a speckle of yellow.
        float speck = noise(Vec2{p.x * 200.0f, p.y * 200.0f / (dv * 4.0f + 0.1f)}, seed + 3);
        col = mix(col, hex(0xf2c22a), smoothstep(0.1f, 0.5f, speck) * 0.85f);
        return mix(col, hex(0xb8d0d8), std::exp(-dv * 20.0f) * 0.7f);
    });
    struct Head {
        Vec2 c;
        float r;
        float turn;
    };
    std::vector<Head> heads;
    for (int i = 0; i < 260; ++i) {
        float t = rng.uniform();
        // Squaring pushes t towards 0, and with 1 - t below that means towards the viewer: half of
        // the heads land below v = 0.89.
        t = t * t;
        float v = lerp(horizon + 0.02f, 1.05f, 1 - t);
        float r = 0.004f + (v - horizon) * 0.11f * rng.range(0.7f, 1.1f);
        heads.push_back({{rng.range(-0.05f, 1.05f), v}, r, rng.range(0.0f, 1.0f)});
    }
    // Each flower is painted whole, stem included, before the next, so with this order a nearer
    // head covers the stems and petals behind it.
    std::sort(heads.begin(), heads.end(),
              [](const Head& a, const Head& b) { return a.c.y < b.c.y; });
    for (const Head& h : heads) {
        Vec2 c = h.c;
        float r = h.r;
        Vec2 root{c.x + r * 0.3f, c.y + r * 6.0f};
        cv.fill(
            Box{c.x - r, c.y, c.x + r, root.y},
            [=](Vec2 p) { return sdf::segment(p, c, root, r * 0.12f); }, hex(0x4a7a2a));
        // Leaves are left out for small heads, where they would hardly show. Those flowers also
        // take no numbers from rng here.
        if (r > 0.02f) {
            kit::leaf(cv, c + Vec2{0, r * 2.0f}, c + Vec2{-r * 1.8f, r * 1.4f}, r * 0.5f,
                      hex(0x4f8a2e), rng.next());
            kit::leaf(cv, c + Vec2{0, r * 2.6f}, c + Vec2{r * 1.9f, r * 2.2f}, r * 0.5f,
                      hex(0x5a962f), rng.next());
        }
        float turn = h.turn;
        for (int ring = 0; ring < 2; ++ring) {
            int n = 21;
            for (int k = 0; k < n; ++k) {
                // The second ring is turned by half a step, about 8.6 degrees, and is a little
                // shorter, so its petals fill the gaps of the first and leave its tips in view.
                float a = (float(k) + 0.5f * float(ring)) / float(n) * 2 * pi + turn;
                float len = r * (ring == 0 ? 1.0f : 0.9f);
                Vec2 base = c + polar(a, r * 0.4f);
                Vec2 tip = c + polar(a, len);
                Rgb col = ring == 0 ? hex(0xf0a81c) : hex(0xf9cf2f);
                // At this size single petals would not show, so one disc stands in for the ring
                // and the break ends the petal loop. The second ring paints its lighter disc on
                // top.
                if (r < 0.01f) {
                    cv.fill(
                        around(c, r), [=](Vec2 p) { return sdf::circle(p, c, r * 0.9f); }, col);
                    break;
                }
                Box pb{std::min(base.x, tip.x) - r * 0.15f, std::min(base.y, tip.y) - r * 0.15f,
                       std::max(base.x, tip.x) + r * 0.15f, std::max(base.y, tip.y) + r * 0.15f};
                cv.draw(
                    pb, [=](Vec2 p) { return sdf::leaf(p, base, tip, r * 0.12f); },
                    [=](Vec2 p, float) {
                        float along = length(p - c) / r;
                        return col * (0.8f + 0.3f * along);
                    });
            }
        }
        // Slightly larger than the 0.4 r at which the petals begin, so the disc hides their inner
        // ends.
        float disc = r * 0.42f;
        cv.draw(
            around(c, disc), [=](Vec2 p) { return sdf::circle(p, c, disc); },
            [=](Vec2 p, float) {
                Vec2 q = p - c;
                // Using the logarithm of the distance bends the stripes into spirals. The added
                // 0.02 avoids the logarithm of zero at the centre.
                float lr = std::log(length(q) / disc + 0.02f);
                float a = std::atan2(q.y, q.x);
                // Two sets of spirals, 21 and 34 arms, wind in opposite directions, and a seed
                // shows where their product is high. The factors of a must be whole numbers,
                // otherwise a seam would show where atan2 jumps from pi to -pi.
                float s1 = std::sin(a * 21.0f + lr * 34.0f);
                float s2 = std::sin(a * 34.0f - lr * 55.0f);
                float seedDot = smoothstep(0.2f, 0.8f, s1 * s2);
                Rgb col = mix(hex(0x3a220f), hex(0x8a5a1f), seedDot);
                return col * (0.7f + 0.4f * length(q) / disc);
            });
    }
}

// Sky, mountain, far shore and pagoda are painted first and then mirrored in the lake; the bank,
// the branch and the loose petals follow, so they stand in front of the water and leave no
// reflection.
void cherryBlossom(Canvas& cv, uint32_t seed) {
    Rng rng(seed);
    const float lakeTop = 0.6f;
    const Vec2 peak{0.42f, 0.22f};
    cv.shade([&](Vec2 p) {
        Rgb col =
            kit::sky(cv, p, hex(0x6f9ad8), hex(0xf8d7dc), lakeTop, seed + 1, 0.75f, hex(0xfff5f8));
        // Snow-capped cone of the mountain.
        float slope = std::fabs(p.x - peak.x) * 0.62f + (peak.y - p.y);
        float bump = 0.01f * noise(Vec2{p.x * 20.0f, 0}, seed + 2);
        // Inside the cone when the sideways distance times 0.62 is less than the drop below the
        // peak, with noise roughening the outline. At the lake, 0.38 below the peak, the cone
        // reaches about 0.61 to each side.
        if (slope < bump) {
            float t = (p.y - peak.y) / (lakeTop - peak.y);
            Rgb rock = mix(hex(0x6e7fa8), hex(0xa4b2cf), t);
            // Dividing the sideways distance by the drop gives one value per line through the
            // summit, so the streaks fan out from it. The 0.01 keeps the divisor from being zero
            // at the height of the peak.
            float streak =
                noise(Vec2{(p.x - peak.x) / (p.y - peak.y + 0.01f) * 8.0f, p.y * 30.0f}, seed + 3);
            float snowLine = 0.3f + 0.1f * streak;
            Rgb snow = mix(hex(0xffffff), hex(0xc8d4ec), p.x > peak.x ? 0.6f : 0.0f);
            // The snow ends sharply at 20% to 40% of the way down, depending on the streak, which
            // gives it tongues reaching into the rock.
            col = t < snowLine ? snow : rock * (0.95f + 0.1f * streak);
            col = mix(col, hex(0xe8d8e8), smoothstep(0.5f, 1.0f, t) * 0.5f);
        }
        return col;
    });
    // Far shore with blossoming trees and a pagoda.
    Ridge shore(cv, lakeTop - 0.012f, 0.008f, 8.0f, seed + 6);
    cv.filter(Box{0, lakeTop - 0.04f, 1, lakeTop}, [&](Vec2 p, Rgb c) {
        if (p.y < shore.at(p.x)) return c;
        return mix(hex(0x5a6a5a), hex(0x7a8a6a), noise(p * 200.0f, seed + 7) * 0.5f + 0.5f);
    });
    Gradient pinks{hex(0xf7c6d9), hex(0xf49ac1), hex(0xfde2ec), hex(0xe77fa8), hex(0xffffff)};
    Vec2 pagoda{0.8f, lakeTop - 0.008f};
    for (int i = 0; i < 26; ++i) {
        float x = rng.range(0.0f, 1.0f);
        if (std::fabs(x - pagoda.x) < 0.05f) continue;
        kit::roundTree(cv, Vec2{x, lakeTop - 0.004f}, rng.range(0.04f, 0.08f),
                       rng.chance(0.6f) ? pinks[rng.range(0, 4)] : hex(0x5f8a55), rng.next());
    }
    // Five storeys, each 0.04 higher and a little narrower than the one below: half the roof's
    // width shrinks from 0.055 to 0.027.
    for (int level = 0; level < 5; ++level) {
        float w = 0.055f - float(level) * 0.007f;
        float y = pagoda.y - float(level) * 0.04f;
        Vec2 wc{pagoda.x, y - 0.014f};
        cv.draw(
            around(wc, w * 0.6f, 0.02f),
            [=](Vec2 p) {
                return sdf::box(p, wc, {w * 0.45f, 0.015f});
            },
            [=](Vec2 p, float) {
                float posts = std::fabs(std::sin((p.x - wc.x) / w * 12.0f));
                return hex(0xc0392b) * (0.75f + 0.3f * posts);
            });
        Vec2 rc{pagoda.x, y - 0.032f};
        cv.draw(
            around(rc, w * 1.2f, 0.02f),
            [=](Vec2 p) {
                Vec2 q = p - rc;
                // Grows with the square of the distance from the middle and lifts the roof by
                // 0.012 at its ends, which curves the eaves upwards.
                float curve = q.x * q.x / (w * w) * 0.012f;
                return sdf::box(p, rc - Vec2{0, curve}, {w, 0.005f}, 0.003f);
            },
            [=](Vec2 p, float) { return hex(0x2f2a3a) * (p.y < rc.y ? 1.2f : 0.9f); });
    }
    Vec2 spireTop = pagoda - Vec2{0, 0.26f};
    cv.fill(
        around(spireTop, 0.01f, 0.05f),
        [=](Vec2 p) {
            return sdf::segment(p, spireTop + Vec2{0, 0.06f}, spireTop, 0.003f);
        },
        hex(0x2f2a3a));
    reflect(cv, lakeTop, 0.86f, hex(0x8fa8d0), seed + 8);
    // Grassy bank in front.
    Ridge bank(cv, 0.86f, 0.02f, 3.0f, seed + 9);
    cv.filter(Box{0, 0.82f, 1, 1}, [&](Vec2 p, Rgb c) {
        if (p.y < bank.at(p.x)) return c;
        return mix(hex(0x4f7a3a), hex(0x8aab5a), fbm(p * 50.0f, seed + 10, 4) * 0.5f + 0.5f);
    });
    kit::grass(cv, Box{0, 0.86f, 1, 1.02f}, 1200, hex(0x3a6a2a), hex(0x9ac060), seed + 11);
    // A blossoming branch reaching in from the left: dark wood grown recursively.
    struct Branch {
        Vec2 a, b;
        float w;
    };
    std::vector<Branch> branches;
    std::vector<Vec2> tips;
    // Adds one branch and then two thinner, shorter ones at its end until depth is 0, where the
    // end is kept as a tip. A lambda cannot call itself by name, so it receives itself as self.
    // Depth 6 gives 127 branches and 64 tips.
    auto grow = [&](auto&& self, Vec2 a, float angle, float len, float w, int depth) -> void {
        Vec2 b = a + polar(angle, len);
        branches.push_back({a, b, w});
        if (depth == 0) {
            tips.push_back(b);
            return;
        }
        for (int k = 0; k < 2; ++k)
            self(self, b, angle + (k == 0 ? -1.0f : 1.0f) * rng.range(0.2f, 0.6f),
                 len * rng.range(0.62f, 0.8f), w * 0.68f, depth - 1);
    };
    // Starts just outside the left edge, near the bottom. The negative angle points up and to the
    // right, since v grows downwards.
    grow(grow, Vec2{-0.02f, 0.98f}, -pi * 0.36f, 0.3f, 0.028f, 6);
    for (const Branch& br : branches) {
        // Each piece tapers to 70% of its width, close to the 68% with which its children begin,
        // so the joints look continuous.
        float r0 = br.w, r1 = br.w * 0.7f;
        Vec2 a = br.a, b = br.b;
        cv.draw(
            Box{std::min(a.x, b.x) - r0, std::min(a.y, b.y) - r0, std::max(a.x, b.x) + r0,
                std::max(a.y, b.y) + r0},
            [=](Vec2 p) {
                Vec2 pa = p - a, ba = b - a;
                // Nearest point on the branch's axis as a share of its length. The clamp rounds
                // off both ends, and the radius at that point is interpolated between the two
                // widths.
                float t = std::clamp(dot(pa, ba) / dot(ba, ba), 0.0f, 1.0f);
                return length(pa - ba * t) - lerp(r0, r1, t);
            },
            [=](Vec2 p, float d) {
                float bark = noise(Vec2{p.x * 400.0f, p.y * 80.0f}, seed + 12);
                // The distance d is negative inside the shape, so the last term grows from 0 at
                // the outline to 0.5 towards the core and makes the branch look round.
                return hex(0x3a2a2e) * (0.8f + 0.3f * bark + 0.5f * std::min(-d / r0, 1.0f));
            });
    }
    auto blossom = [&](Vec2 c, float size) {
        kit::flower(cv, c, size, 5, pinks[rng.range(0, 5)], hex(0xd0406a), rng.range(0.0f, 6.0f));
    };
    for (Vec2 t : tips)
        for (int k = 0; k < 9; ++k)
            blossom(t + Vec2{rng.range(-0.045f, 0.045f), rng.range(-0.04f, 0.04f)},
                    rng.range(0.007f, 0.015f));
    for (const Branch& br : branches) {
        // Widths by fork are 0.028, 0.019, 0.013 and 0.0088, so blossoms begin at the third fork
        // and the trunk and thick limbs stay bare.
        if (br.w > 0.01f) continue;
        for (int k = 0; k < 2; ++k)
            blossom(br.a + (br.b - br.a) * rng.uniform() +
                        Vec2{rng.range(-0.015f, 0.015f), rng.range(-0.015f, 0.015f)},
                    rng.range(0.006f, 0.012f));
    }
    // Petals drifting down.
    for (int i = 0; i < 420; ++i) {
        // Petals are scattered over the whole picture and painted last, in front of sky, water and
        // branch alike.
        Vec2 c{rng.range(0.0f, 1.0f), rng.range(0.0f, 1.0f)};
        float s = rng.range(0.003f, 0.008f);
        float a = rng.range(0.0f, pi);
        cv.fill(
            around(c, s * 1.5f),
            [=](Vec2 p) { return sdf::leaf(p, c - polar(a, s), c + polar(a, s), s * 0.5f); },
            pinks[rng.range(0, 5)], 0.9f);
    }
}

} // namespace art::classics
