// Night and sky: city lights, planets, fireworks, a galaxy, lanterns.
#include "art/classics.h"
#include "art/kit.h"
#include "art/noise.h"
#include "art/random.h"
#include "art/shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art::classics {

using kit::Ridge;

namespace {

// A night sky with haze glowing near the horizon.
Rgb nightSky(const Canvas& cv, Vec2 p, float horizon, Rgb top, Rgb glow, uint32_t seed) {
    // The value t is 0 at the top edge, 1 at the horizon and stays 1 below it. Squaring it keeps
    // the glow low: halfway down to the horizon t is 0.5, but the glow gets a weight of only 0.25.
    float t = std::clamp(p.y / horizon, 0.0f, 1.0f);
    Rgb col = mix(top, glow, t * t);
    // The noise changes faster in y than in x, so the haze forms wide, flat banks.
    float haze = fbm(Vec2{p.x * 3.0f, p.y * 8.0f}, seed, cv.octaves(3.0f, 5)) * 0.5f + 0.5f;
    col = mix(col, shade(glow, 0.1f), smoothstep(0.45f, 0.8f, haze) * 0.45f * (0.3f + t));
    // The star layers take seed + 1 and seed + 2, so one call uses three seeds in a row. A caller
    // that reuses one of them elsewhere gets related noise.
    float starLight =
        kit::stars(cv, p, 80.0f, seed + 1) + 0.6f * kit::stars(cv, p, 190.0f, seed + 2);
    return col + Rgb{1, 1, 1} * starLight * (1 - t * 0.7f);
}

// A lit-window facade: a grid of windows, some lit warm, some cool, the rest dark.
Rgb facade(Vec2 p, Vec2 origin, Vec2 cellSize, Rgb wall, uint32_t seed, float lit) {
    // In cell units the whole part of q names the window and the fraction f is the place inside
    // it. Taking floor instead of a plain cast keeps this right above or left of the origin, where
    // q is negative.
    Vec2 q = (p - origin) / cellSize;
    int cx = int(std::floor(q.x)), cy = int(std::floor(q.y));
    Vec2 f{q.x - float(cx), q.y - float(cy)};
    // Hashing the cell numbers replaces stored state: all pixels of one window get the same h, in
    // whatever order they are painted.
    uint32_t h = hash2(cx, cy, seed);
    bool inWindow = f.x > 0.22f && f.x < 0.78f && f.y > 0.2f && f.y < 0.75f;
    // Whole floors tend to be lit together.
    float floorLit = unit(hash2(0, cy, seed + 1)) < lit ? 0.8f : 0.25f;
    // This hash leaves out cy, so the wall varies in brightness by column and shows faint vertical
    // strips.
    if (!inWindow) return wall * (0.85f + 0.15f * unit(hash2(cx, 0, seed + 2)));
    // On a floor with floorLit 0.8, a window is warm for u below 0.56, cool from there to 0.8 and
    // dark above. Brightness comes from a second hash, so it does not follow from u.
    float u = unit(h);
    if (u < floorLit * 0.7f) return hex(0xffd58a) * (0.8f + 0.4f * unit(hash32(h)));
    if (u < floorLit) return hex(0xbfe3ff) * (0.7f + 0.3f * unit(hash32(h)));
    return wall * 0.6f + Rgb{0.03f, 0.04f, 0.08f};
}

} // namespace

// Sky, moon and towers must be finished before the river filter, which reads their pixels back.
// The bridge comes after it and so has no reflection. All random draws share one sequence, so
// adding, removing or moving a draw changes everything drawn later.
void nightCity(Canvas& cv, uint32_t seed) {
    Rng rng(seed);
    const float water = 0.72f;
    cv.shade(
        [&](Vec2 p) { return nightSky(cv, p, water, hex(0x0b1030), hex(0x8a4a7a), seed + 1); });
    Vec2 moon{rng.range(0.15f, 0.35f), 0.12f};
    // The halo goes down before the disc, which then covers its middle and keeps a crisp edge.
    cv.glow(
        around(moon, 0.2f), [=](Vec2 p) { return sdf::circle(p, moon, 0.04f); }, hex(0xe8e0ff),
        0.15f, 0.35f);
    cv.draw(
        around(moon, 0.05f), [=](Vec2 p) { return sdf::circle(p, moon, 0.04f); },
        [=](Vec2 p, float) {
            // Scaled by 60, the disc spans about five noise units, enough for a few large dark
            // patches.
            float maria = smoothstep(0.1f, 0.4f, fbm((p - moon) * 60.0f, seed + 2, 3));
            return mix(hex(0xfffbe8), hex(0xcfc8b8), maria * 0.6f);
        });
    // Three rows of towers, the back ones fainter.
    for (int row = 0; row < 3; ++row) {
        // Each row starts and ends a little outside the picture, so no gap opens at the edges.
        float x = -0.02f;
        Rgb wall = mix(hex(0x3a3f6a), hex(0x151a2e), float(row) / 2.0f);
        while (x < 1.02f) {
            float w = rng.range(0.04f, 0.11f) * (1.0f + 0.2f * float(row));
            // Back rows get more height so that they show above the front ones: row 0 reaches 0.28
            // to 0.61, row 2 only 0.084 to 0.315.
            float h =
                rng.range(0.12f, 0.45f) * (1.0f - 0.15f * float(row)) + 0.08f * float(2 - row);
            float top = water - h - 0.02f * float(2 - row);
            float cell = 0.008f + 0.003f * float(row);
            uint32_t s = rng.next();
            Rgb tint = shade(wall, rng.range(-0.2f, 0.15f));
            // Values 1, 2 and 3 add a spire, a roof block or a mast; anything else leaves the roof
            // flat.
            int roof = rng.range(0, 4);
            Vec2 c{x + w * 0.5f, (top + water) * 0.5f};
            cv.draw(
                Box{x, top - 0.08f, x + w, water},
                [=](Vec2 p) {
                    // Distances are negative inside a shape, so taking the minimum below joins the
                    // roof part to the body as one silhouette.
                    float body = sdf::box(p, c, {w * 0.5f, (water - top) * 0.5f});
                    if (roof == 1)
                        body = std::min(body, sdf::triangle(p, Vec2{x + w * 0.2f, top},
                                                            Vec2{x + w * 0.8f, top},
                                                            Vec2{x + w * 0.5f, top - w * 0.7f}));
                    if (roof == 2)
                        body =
                            std::min(body, sdf::box(p, Vec2{c.x, top - 0.02f}, {w * 0.3f, 0.02f}));
                    if (roof == 3)
                        body = std::min(
                            body, sdf::segment(p, Vec2{c.x, top}, Vec2{c.x, top - 0.07f}, 0.0015f));
                    return body;
                },
                [=](Vec2 p, float) {
                    // Roof parts lie above top and get a plain colour, or the window grid would
                    // run on over them.
                    if (p.y < top) return tint * 0.8f;
                    // The grid starts 0.3 cells below the roof. In the strip above it q.y lies
                    // between -0.23 and 0, so f.y is at least 0.77, past the window limit of 0.75,
                    // and the top edge stays blank wall.
                    Rgb col = facade(p, Vec2{x, top + cell * 0.3f}, Vec2{cell * 0.9f, cell * 1.3f},
                                     tint, s, 0.55f);
                    // Haze by distance: the back row takes 25 percent of the violet, the middle
                    // row 12.5 and the front row none.
                    return mix(col, hex(0x6a4a7a), 0.25f * float(2 - row) / 2.0f);
                });
            // The lamp sits at the same 0.07 offset as the tip of the mast above; change both
            // together.
            if (roof == 3)
                cv.light(
                    around(Vec2{c.x, top - 0.07f}, 0.03f),
                    [=](Vec2 p) {
                        return sdf::circle(p, Vec2{c.x, top - 0.07f}, 0.002f);
                    },
                    hex(0xff4a4a), 0.006f, 0.8f);
            // Neighbours may overlap or leave a slit of up to 0.01. As w is at least 0.04, x still
            // grows by 0.03 or more each time and the loop ends.
            x += w + rng.range(-0.01f, 0.01f);
        }
    }
    // The river mirrors the lights, broken into streaks by small waves.
    cv.filter(Box{0, water, 1, 1}, [&](Vec2 p, Rgb) {
        // Depth runs from 0 at the waterline to 1 at the bottom edge; it widens the waves and
        // darkens the reflection towards the viewer.
        float depth = (p.y - water) / (1 - water);
        float wave = noise(Vec2{p.x * 12.0f, p.y * 160.0f}, seed + 5) * 0.012f * (0.3f + depth);
        // Mirroring about the waterline turns p.y 0.80 into 0.64. The extra pixel keeps the lookup
        // above the water, so the filter reads rows it does not write and no reflection feeds on
        // another.
        float my = 2 * water - p.y - cv.pixel();
        int x = std::clamp(int((p.x + wave) * float(cv.size())), 0, cv.size() - 1);
        int y = std::clamp(int(my * float(cv.size())), 0, cv.size() - 1);
        Rgb col = cv.at(x, y) * (0.7f - 0.3f * depth);
        float streak =
            smoothstep(0.2f, 0.8f, noise(Vec2{p.x * 4.0f, p.y * 260.0f}, seed + 6) * 0.5f + 0.5f);
        // Even between streaks half of the mirrored colour remains, so the reflection breaks up
        // without vanishing.
        return mix(hex(0x0a1024), col, 0.5f + 0.5f * streak);
    });
    // A bridge of lights across the river.
    float deck = water + 0.04f;
    cv.fill(
        Box{0, deck - 0.01f, 1, deck + 0.01f},
        [=](Vec2 p) { return std::fabs(p.y - deck) - 0.004f; }, hex(0x10131f));
    for (int i = 0; i < 5; ++i) {
        float px = 0.1f + float(i) * 0.2f;
        // The piers reach from 0.09 above the deck to beyond the bottom edge, so no lower end
        // shows.
        cv.fill(
            Box{px - 0.01f, deck - 0.09f, px + 0.01f, 1},
            [=](Vec2 p) {
                return sdf::box(p, Vec2{px, deck + 0.1f}, {0.006f, 0.19f});
            },
            hex(0x10131f));
    }
    for (int i = 0; i < 60; ++i) {
        // Dividing by 59 rather than 60 puts the first lamp at 0 and the last at exactly 1.
        Vec2 l{float(i) / 59.0f, deck - 0.005f};
        cv.light(
            around(l, 0.02f), [=](Vec2 p) { return sdf::circle(p, l, 0.001f); }, hex(0xffd27a),
            0.004f, 0.9f);
    }
}

// The nebula and the sparkling stars go first, then the planets in list order. Places, sizes and
// kinds are fixed; the seed changes colours, surface detail and background.
void planets(Canvas& cv, uint32_t seed) {
    Rng rng(seed);
    int oct = cv.octaves(2.0f, 6);
    cv.shade([&](Vec2 p) {
        // Nebula: warped noise lit in violet, blue and rose.
        Vec2 w{fbm(p * 2.0f, seed + 1, 3), fbm(p * 2.0f + Vec2{3.1f, 1.7f}, seed + 2, 3)};
        // Shifting the sample point by other noise pulls the clouds into wisps. The two parts of w
        // use different seeds and offsets, otherwise the shift would run along one diagonal only.
        float n = fbm(p * 2.5f + w * 1.5f, seed + 3, oct) * 0.5f + 0.5f;
        float m = fbm(p * 4.0f - w, seed + 4, std::min(oct, 4)) * 0.5f + 0.5f;
        Rgb col = mix(hex(0x05030f), hex(0x3a1a6a), smoothstep(0.3f, 0.8f, n));
        // Rose needs both noises high: n and m at 0.75 give 0.9 and full strength, while 0.75 and
        // 0.4 give 0.48 and none.
        col = mix(col, hex(0xd04a8a), smoothstep(0.55f, 0.9f, n * m * 1.6f) * 0.7f);
        col = mix(col, hex(0x2a8ad0), smoothstep(0.6f, 0.9f, m) * 0.4f);
        col = col + Rgb{1, 1, 1} *
                        (kit::stars(cv, p, 90.0f, seed + 5) + kit::stars(cv, p, 35.0f, seed + 6));
        return col;
    });
    for (int i = 0; i < 14; ++i) {
        // Braces make C++ evaluate x before y, so the order of the random draws is fixed.
        Vec2 c{rng.range(0.0f, 1.0f), rng.range(0.0f, 1.0f)};
        float r = rng.range(0.002f, 0.004f);
        cv.light(
            around(c, 0.05f),
            [=](Vec2 p) {
                Vec2 q = p - c;
                // This field is small along both axes and large between them, which makes a
                // four-pointed sparkle: 0.01 out along x gives 0.0012, but (0.01, 0.01) gives
                // 0.0108.
                return std::min(std::fabs(q.x) * 8.0f + std::fabs(q.y),
                                std::fabs(q.y) * 8.0f + std::fabs(q.x)) *
                       0.12f;
            },
            hex(0xcfe0ff), r, 0.9f);
    }
    struct Planet {
        Vec2 c;
        float r;
        // 0 is a gas giant with rings, 3 one without, 1 an ocean world; any other value is painted
        // as a cratered moon.
        int kind;
    };
    std::vector<Planet> list = {{{0.66f, 0.6f}, 0.25f, 0},  {{0.22f, 0.25f}, 0.12f, 1},
                                {{0.2f, 0.78f}, 0.08f, 2},  {{0.83f, 0.16f}, 0.06f, 3},
                                {{0.45f, 0.12f}, 0.03f, 2}, {{0.42f, 0.9f}, 0.035f, 3}};
    // This is the way the light travels, not where it comes from: the shading below negates it, so
    // the lower right of each planet is lit.
    const Vec2 sunDir = normalize(Vec2{-0.7f, -0.5f});
    for (const Planet& pl : list) {
        Vec2 c = pl.c;
        float r = pl.r;
        uint32_t s = rng.next();
        // Both colours are drawn for every kind, even the ocean world that ignores them, so each
        // planet takes the same number of draws.
        Rgb a = hsv(rng.uniform(), 0.55f, 0.9f), b = hsv(rng.uniform(), 0.45f, 0.7f);
        bool ringed = pl.kind == 0;
        // Gives the strength of the ring at p for one half only. The back half is laid down before
        // the planet and the front half after it, which makes the ring pass around the globe.
        auto ringShade = [=](Vec2 p, bool front) -> float {
            Vec2 q = rotate(p - c, -0.35f);
            // Stretching y by 3.2 turns the circle into a flat ellipse seen at a slant. The result
            // e is in planet radii: the ring spans 1.35 to 2.2 with a dark gap at 1.75.
            float e = length(Vec2{q.x, q.y * 3.2f}) / r;
            if (e < 1.35f || e > 2.2f) return 0;
            if (front != (q.y > 0)) return 0;
            float bands = 0.6f + 0.4f * std::sin(e * 40.0f) * std::sin(e * 13.0f);
            float gap = smoothstep(0.02f, 0.04f, std::fabs(e - 1.75f));
            return bands * gap;
        };
        Rgb ringCol = hex(0xd8c8a8);
        if (ringed)
            cv.filter(around(c, r * 2.3f), [&](Vec2 p, Rgb col) {
                return mix(col, ringCol, ringShade(p, false) * 0.85f);
            });
        cv.draw(
            around(c, r), [=](Vec2 p) { return sdf::circle(p, c, r); },
            [=](Vec2 p, float) {
                Vec2 n = (p - c) / r;
                // z is the height of the sphere above the disc, 1 in the middle and 0 at the edge.
                // Edge pixels may lie slightly outside, and the clamp keeps the root from becoming
                // NaN there.
                float z = std::sqrt(std::max(0.0f, 1 - dot(n, n)));
                Rgb col;
                if (pl.kind == 0 || pl.kind == 3) {
                    // Gas giant: bands bent by storms.
                    float lat = n.y + 0.08f * fbm(n * 3.0f, s, 4);
                    float band =
                        std::sin(lat * 18.0f + 2.0f * noise(Vec2{n.x * 2.0f, lat * 6.0f}, s + 1));
                    col = mix(a, b, band * 0.5f + 0.5f);
                    col = mix(col, hex(0xf5e6d0),
                              smoothstep(0.7f, 1.0f, std::sin(lat * 41.0f)) * 0.3f);
                    // Stretched along the bands and fed with the bent latitude, the eddies follow
                    // the stripes instead of crossing them.
                    float eddies = fbm(Vec2{n.x * 6.0f, lat * 40.0f}, s + 4, 4);
                    col = mix(col, hex(0xf0e0c8), smoothstep(0.2f, 0.6f, eddies) * 0.35f);
                    col = col * (0.8f + 0.4f * (eddies * 0.5f + 0.5f));
                    // Scaling y by 2.2 makes the storm an oval, about 0.12 radii to each side but
                    // only 0.055 up and down.
                    float storm = length(Vec2{(n.x - 0.3f) * 1.0f, (n.y - 0.25f) * 2.2f});
                    col = mix(col, hex(0xc0503a), (1 - smoothstep(0.08f, 0.12f, storm)) * 0.8f);
                } else if (pl.kind == 1) {
                    // Ocean world with continents and cloud swirls.
                    float land = fbm(n * 2.5f, s, 6);
                    col = land > 0.1f
                              ? mix(hex(0x4a8a3a), hex(0xb89a6a), smoothstep(0.1f, 0.5f, land))
                              : mix(hex(0x0a3a8a), hex(0x2a7ac0), land + 0.6f);
                    // Using land to shift the cloud noise ties the cloud shapes to the coastlines.
                    float cloud = smoothstep(0.2f, 0.6f, fbm(n * 4.0f + Vec2{land, 0}, s + 2, 5));
                    col = mix(col, hex(0xffffff), cloud * 0.85f);
                } else {
                    // Rocky moon with craters.
                    Cell cr = voronoi(n * 4.0f, s);
                    // The difference of the two discs makes a dark floor with a bright rim. Within
                    // 0.2 it is 0.4 and brightness falls to 0.78; at 0.25 it is -0.6 and
                    // brightness rises to 1.08, against 0.9 on open ground.
                    float crater = smoothstep(0.25f, 0.2f, cr.distance) -
                                   smoothstep(0.3f, 0.25f, cr.distance) * 0.6f;
                    col = mix(a * 0.6f + Rgb{0.3f, 0.3f, 0.3f}, b,
                              fbm(n * 5.0f, s + 3, 4) * 0.5f + 0.5f);
                    col = col * (0.9f - 0.3f * crater);
                }
                // The weights 0.8 and 0.6 form a unit vector with sunDir, so light is a plain
                // cosine that peaks at 1. Sides turned away come out negative and are cut to 0.
                float light = std::max(0.0f, -(n.x * sunDir.x + n.y * sunDir.y) * 0.8f + z * 0.6f);
                // The fourth power holds the blue rim to the edge: z of 0.5 gives only 0.06.
                float rim = std::pow(1 - z, 4.0f);
                // The night side still shows its markings in the light of the nebula.
                return col * (0.22f + 0.9f * light) + hex(0x6a9aff) * (rim * 0.4f);
            });
        if (ringed)
            cv.filter(around(c, r * 2.3f), [&](Vec2 p, Rgb col) {
                return mix(col, ringCol, ringShade(p, true) * 0.9f);
            });
    }
}

// Bursts and skyline are painted first so that the water filter can mirror them; the boats follow
// it and lie on top of the reflection.
void fireworks(Canvas& cv, uint32_t seed) {
    Rng rng(seed);
    const float water = 0.74f;
    cv.shade([&](Vec2 p) {
        Rgb col = nightSky(cv, p, water, hex(0x070a1f), hex(0x3a2a5a), seed + 1);
        // Drifting smoke from earlier bursts.
        float smoke = smoothstep(0.1f, 0.6f,
                                 fbm(Vec2{p.x * 4.0f, p.y * 6.0f}, seed + 2, cv.octaves(4.0f, 5)));
        return mix(col, hex(0x4a4060), smoke * 0.35f);
    });
    Gradient colours{hex(0xff4a5a), hex(0xffd24a), hex(0x4affb0), hex(0x4ac8ff),
                     hex(0xff7aff), hex(0xffffff), hex(0xff9a3a)};
    for (int i = 0; i < 28; ++i) {
        Vec2 c{rng.range(0.05f, 0.95f), rng.range(0.06f, 0.66f)};
        float r = rng.range(0.04f, 0.15f);
        // The index limit 7 must match the number of colours listed above.
        Rgb col = colours[rng.range(0, 7)];
        Rgb tip = colours[rng.range(0, 7)];
        int sparks = rng.range(40, 80);
        cv.light(
            around(c, r * 1.2f), [=](Vec2 p) { return sdf::circle(p, c, r * 0.15f); }, col,
            r * 0.5f, 0.45f);
        for (int k = 0; k < sparks; ++k) {
            float a = rng.range(0.0f, 2 * pi);
            // Every third spark stops at about half the radius, which fills the burst with an
            // inner shell.
            float len = r * (k % 3 == 0 ? rng.range(0.4f, 0.6f) : rng.range(0.75f, 1.0f));
            Vec2 dir = polar(a, 1.0f);
            // Trails droop a little under gravity.
            Vec2 end = c + dir * len + Vec2{0, len * len * 1.5f};
            Vec2 start = c + dir * len * 0.12f;
            // A trail can point any way, so the corners are sorted with min and max; the margin of
            // 0.01 leaves room for the glow.
            cv.light(
                Box{std::min(start.x, end.x) - 0.01f, std::min(start.y, end.y) - 0.01f,
                    std::max(start.x, end.x) + 0.01f, std::max(start.y, end.y) + 0.01f},
                [=](Vec2 p) { return sdf::segment(p, start, end, 0.0006f); }, col, 0.0025f, 0.7f);
            cv.light(
                around(end, 0.01f), [=](Vec2 p) { return sdf::circle(p, end, 0.0015f); }, tip,
                0.003f, 1.0f);
        }
    }
    // Harbour skyline and boats.
    float x = 0;
    while (x < 1) {
        float w = rng.range(0.02f, 0.06f), h = rng.range(0.02f, 0.09f);
        uint32_t s = rng.next();
        float x0 = x;
        cv.draw(
            Box{x0, water - h, x0 + w, water},
            [=](Vec2 p) {
                return sdf::box(p, Vec2{x0 + w * 0.5f, water - h * 0.5f}, {w * 0.5f, h * 0.5f});
            },
            [=](Vec2 p, float) {
                return facade(p, Vec2{x0, water - h}, Vec2{0.007f, 0.009f}, hex(0x141830), s, 0.5f);
            });
        // Houses stand wall to wall, and the least width of 0.02 makes sure the loop ends.
        x += w;
    }
    cv.filter(Box{0, water, 1, 1}, [&](Vec2 p, Rgb) {
        float depth = (p.y - water) / (1 - water);
        float wave = noise(Vec2{p.x * 10.0f, p.y * 120.0f}, seed + 5) * 0.015f * (0.3f + depth);
        float my = 2 * water - p.y - cv.pixel();
        int px = std::clamp(int((p.x + wave) * float(cv.size())), 0, cv.size() - 1);
        int py = std::clamp(int(my * float(cv.size())), 0, cv.size() - 1);
        float ripple = noise(Vec2{p.x * 30.0f, p.y * 200.0f}, seed + 6) * 0.5f + 0.5f;
        // The constant added at the end keeps the water dark blue where the mirrored sky is almost
        // black.
        return cv.at(px, py) * (0.55f + 0.35f * ripple - 0.2f * depth) + hex(0x060a1a);
    });
    for (int i = 0; i < 7; ++i) {
        Vec2 b{rng.range(0.05f, 0.95f), rng.range(water + 0.05f, 0.97f)};
        // Boats lower in the picture are nearer and so larger: 0.0375 just below the far shore,
        // 0.0645 at the bottom.
        float s = 0.03f + (b.y - water) * 0.15f;
        cv.fill(
            around(b, s, s * 0.4f),
            [=](Vec2 p) {
                // The second term is negative below b.y, so only the lower half of the ellipse
                // remains as a hull.
                return sdf::meet(sdf::ellipse(p, b, {s, s * 0.35f}), -(p.y - b.y));
            },
            hex(0x0a0c16));
        Vec2 mast{b.x, b.y - s * 1.6f};
        cv.fill(
            around(b, s * 0.1f, s * 1.8f),
            [=](Vec2 p) { return sdf::segment(p, b, mast, s * 0.03f); }, hex(0x0a0c16));
        cv.light(
            around(mast, 0.02f), [=](Vec2 p) { return sdf::circle(p, mast, 0.001f); },
            hex(0xffe0a0), 0.004f, 0.8f);
    }
}

// One shading pass builds the spiral from polar coordinates; small galaxies and bright stars are
// then lit on top.
void galaxy(Canvas& cv, uint32_t seed) {
    Rng rng(seed);
    const Vec2 centre{0.5f, 0.5f};
    int oct = cv.octaves(6.0f, 6);
    cv.shade([&](Vec2 p) {
        Vec2 q = p - centre;
        // Stretching y before the turn shows the disc tilted, as an ellipse rather than a circle.
        q = Vec2{q.x, q.y * 1.35f} * 0.8f;
        q = rotate(q, 0.5f);
        float r = length(q);
        float a = std::atan2(q.y, q.x);
        // Two logarithmic arms with dust and star clouds along them.
        float arm =
            std::cos(2.0f * (a - std::log(r + 0.02f) * 2.4f) + fbm(p * 5.0f, seed + 5, 3) * 1.2f);
        float armMask = smoothstep(-0.3f, 1.0f, arm) * std::exp(-r * 2.4f);
        float clouds = fbm(p * 12.0f, seed + 1, oct) * 0.5f + 0.5f;
        // The second factor is 0 between the arms, so dust lanes appear only inside them.
        float dust = smoothstep(0.55f, 0.8f, fbm(p * 18.0f, seed + 2, oct) * 0.5f + 0.5f) *
                     smoothstep(0.0f, 0.6f, arm);
        float neb = fbm(p * 3.0f + Vec2{clouds, 0}, seed + 6, 4) * 0.5f + 0.5f;
        Rgb col = mix(hex(0x05040c), hex(0x1a2a5a), smoothstep(0.4f, 0.9f, neb)) +
                  hex(0x2a1038) * std::exp(-r * 2.0f);
        col = col + mix(hex(0x5a7aff), hex(0xff8ad0), clouds) * (armMask * (0.6f + 0.8f * clouds));
        col = col + hex(0xffe8c0) * (std::exp(-r * 14.0f) * 1.2f);
        // Dust multiplies the light gathered so far, so it must follow the arms and the core.
        // Stars are added later and shine through undimmed.
        col = col * (1.0f - dust * 0.6f * std::exp(-r * 2.0f));
        float dense = 60.0f + 200.0f * armMask;
        col = col + Rgb{1, 1, 1} * (kit::stars(cv, p, 100.0f, seed + 3) +
                                    kit::stars(cv, p, dense, seed + 4) * armMask * 2.0f);
        return col;
    });
    // Distant galaxies and bright stars.
    for (int i = 0; i < 12; ++i) {
        Vec2 c{rng.range(0.0f, 1.0f), rng.range(0.0f, 1.0f)};
        // Keeps small galaxies off the spiral. The skip comes before the other draws, so moving it
        // would change all that follow.
        if (length(c - centre) < 0.35f) continue;
        float r = rng.range(0.008f, 0.02f);
        float ang = rng.range(0.0f, pi);
        Rgb col = hsv(rng.uniform(), 0.4f, 1.0f);
        cv.light(
            around(c, r * 3),
            [=](Vec2 p) {
                Vec2 q = rotate(p - c, -ang);
                return length(Vec2{q.x, q.y * 3.0f}) - r * 0.3f;
            },
            col, r * 0.5f, 0.6f);
    }
    for (int i = 0; i < 20; ++i) {
        Vec2 c{rng.range(0.0f, 1.0f), rng.range(0.0f, 1.0f)};
        float r = rng.range(0.0015f, 0.003f);
        cv.light(
            around(c, 0.04f),
            [=](Vec2 p) {
                Vec2 q = p - c;
                return std::min(std::fabs(q.x) * 10.0f + std::fabs(q.y),
                                std::fabs(q.y) * 10.0f + std::fabs(q.x)) *
                       0.1f;
            },
            hsv(rng.range(0.5f, 0.7f), 0.2f, 1.0f), r, 1.0f);
    }
}

void lanterns(Canvas& cv, uint32_t seed) {
    Rng rng(seed);
    const float water = 0.68f;
    Ridge hills(cv, water - 0.06f, 0.04f, 2.5f, seed + 1);
    cv.shade([&](Vec2 p) {
        if (p.y > hills.at(p.x)) {
            // Wooded slopes lit faintly by the lanterns, with lamps of houses among the trees.
            float trees = fbm(p * 90.0f, seed + 2, 3) * 0.5f + 0.5f;
            Rgb col = mix(hex(0x0c0a1a), hex(0x3a2a40), trees);
            return col + hex(0xffb050) * (kit::stars(cv, p, 70.0f, seed + 5) * 1.5f);
        }
        return nightSky(cv, p, water, hex(0x0a0f2a), hex(0x5a3050), seed + 3);
    });
    // Temple roofs on the hill.
    for (int i = 0; i < 6; ++i) {
        float x = rng.range(0.05f, 0.95f);
        float w = rng.range(0.04f, 0.08f);
        // Set slightly below the ridge line, the lowest tier does not float above the slope.
        float base = hills.at(x) + 0.01f;
        for (int k = 0; k < 3; ++k) {
            float y = base - float(k) * w * 0.45f;
            // The three tiers shrink to 1, 0.78 and 0.56 of the width while rising.
            float ww = w * (1.0f - 0.22f * float(k));
            Vec2 rc{x, y - w * 0.3f};
            cv.fill(
                around(rc, ww * 1.2f, w * 0.3f),
                [=](Vec2 p) {
                    Vec2 q = p - rc;
                    // Moving the box up by the square of q.x curves the eaves: no lift in the
                    // middle, 0.15 w at a distance of ww.
                    return sdf::box(p, rc - Vec2{0, q.x * q.x / (ww * ww) * w * 0.15f},
                                    {ww, w * 0.04f}, w * 0.02f);
                },
                hex(0x06050e));
            Vec2 wall{x, y - w * 0.15f};
            cv.draw(
                around(wall, ww * 0.7f, w * 0.2f),
                [=](Vec2 p) {
                    return sdf::box(p, wall, {ww * 0.6f, w * 0.14f});
                },
                [=](Vec2 p, float) {
                    float win = std::sin((p.x - wall.x) / ww * 20.0f);
                    return win > 0.3f ? hex(0xffb050) : hex(0x100a14);
                });
        }
    }
    // Lanterns: nearer ones bigger and lower, drawn last.
    struct Lantern {
        Vec2 c;
        float s;
    };
    std::vector<Lantern> list;
    for (int i = 0; i < 140; ++i) {
        float t = rng.uniform();
        // Cubing favours small, distant lanterns: half of them have t below 0.125 and so s below
        // about 0.012, while the largest near 0.056.
        t = t * t * t;
        float s = 0.006f + 0.05f * t;
        list.push_back({{rng.range(0.0f, 1.0f), rng.range(0.02f, water - 0.05f + t * 0.1f)}, s});
    }
    std::sort(list.begin(), list.end(),
              [](const Lantern& a, const Lantern& b) { return a.s < b.s; });
    for (const Lantern& l : list) {
        Vec2 c = l.c;
        float s = l.s;
        // Drawn after sorting, so the colours follow the order by size, not the order of creation.
        Rgb glowCol = mix(hex(0xff9a3a), hex(0xffd070), rng.uniform());
        cv.light(
            around(c, s * 4),
            [=](Vec2 p) {
                return sdf::box(p, c, {s * 0.4f, s * 0.55f}, s * 0.2f);
            },
            glowCol * 0.5f, s * 1.2f, 0.6f);
        cv.draw(
            around(c, s * 0.6f, s * 0.8f),
            [=](Vec2 p) {
                Vec2 q = p - c;
                // The half width is 0.42 s in the middle and about 0.38 s at both ends, a slight
                // bulge. The maximum below then cuts the shape off at top and bottom.
                float w = s * (0.42f - 0.12f * (q.y / s) * (q.y / s));
                return std::max(std::fabs(q.x) - w, std::fabs(q.y) - s * 0.6f);
            },
            [=](Vec2 p, float) {
                Vec2 q = (p - c) / s;
                float ribs = std::fabs(std::sin(q.x * 9.0f));
                // The paper is palest in the middle and nears the glow colour at the sides, where
                // the weight reaches about 0.87.
                Rgb col = mix(hex(0xfff0b0), glowCol, std::fabs(q.x) * 1.6f + 0.2f);
                return col * (0.8f + 0.2f * ribs) * (1.1f - 0.3f * (q.y + 0.6f));
            });
        Vec2 fire{c.x, c.y + s * 0.55f};
        cv.fill(
            around(fire, s * 0.2f),
            [=](Vec2 p) {
                return sdf::box(p, fire, {s * 0.3f, s * 0.05f});
            },
            hex(0x6a3010));
    }
    // This must follow everything that is to be mirrored and come before the floating lanterns,
    // which are painted over the finished water.
    kit::reflect(cv, water, 1.0f, hex(0x0a0c1c), seed + 4);
    // Lanterns floating on the water.
    for (int i = 0; i < 30; ++i) {
        Vec2 c{rng.range(0.0f, 1.0f), rng.range(water + 0.03f, 0.98f)};
        float s = 0.01f + (c.y - water) * 0.08f;
        cv.light(
            around(c, s * 3),
            [=](Vec2 p) {
                return sdf::ellipse(p, c, {s * 0.8f, s * 0.25f});
            },
            hex(0xff9a3a) * 0.6f, s, 0.6f);
        cv.fill(
            around(c, s),
            [=](Vec2 p) {
                // The body sits above c, so the flat glow centred on c looks like light on the
                // water at its foot.
                return sdf::box(p, c - Vec2{0, s * 0.3f}, {s * 0.4f, s * 0.35f}, s * 0.05f);
            },
            hex(0xffd890));
    }
}

} // namespace art::classics
