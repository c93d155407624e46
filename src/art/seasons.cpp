// Woods and the seasons: autumn colour, snow, northern lights, toadstools.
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

// Leaf outlines lying flat, centred on c, about r across, turned by angle.
enum class LeafKind { maple, oak, birch, ginkgo };

// Returns a signed distance in canvas units, negative inside the leaf. The point is moved into a
// space where the leaf has radius 1 and its stalk points to +y, which is down on the canvas; each
// case multiplies by r to scale its answer back.
float leafOutline(Vec2 p, Vec2 c, float r, float angle, LeafKind kind) {
    Vec2 q = rotate(p - c, -angle) / r;
    switch (kind) {
    case LeafKind::maple: {
        float lobes = sdf::star(q, {0, 0.05f}, 0.95f, 5, 2.6f, 0.0f);
        float body = sdf::circle(q, {0, 0.1f}, 0.42f);
        float a = std::atan2(q.y, q.x);
        return (sdf::smoothUnite(lobes, body, 0.15f) + 0.025f * std::sin(a * 45.0f)) * r;
    }
    case LeafKind::oak: {
        float along = q.y;
        // Half-width along the leaf: zero at both ends and 0.42 in the middle, before the next
        // line cuts lobes into it. The clamp keeps the sine from going negative beyond the tips,
        // where the second term of the maximum takes over.
        float w = 0.42f * std::sin(std::clamp((along + 1.0f) * 0.5f, 0.0f, 1.0f) * pi);
        w *= 0.8f + 0.3f * std::fabs(std::sin(along * pi * 3.5f));
        return std::max(std::fabs(q.x) - w, std::fabs(along) - 1.0f) * 0.7f * r;
    }
    case LeafKind::birch: {
        float d = sdf::leaf(q, {0, 0.8f}, {0, -0.9f}, 0.55f);
        float a = std::atan2(q.y, q.x);
        return (d + 0.02f * std::fabs(std::sin(a * 30.0f))) * r;
    }
    case LeafKind::ginkgo: {
        // The fan is a disc of radius 1.2 around the top of the stalk, limited to angles more than
        // 0.5 radians above the horizontal. The slit is cut out with a maximum against its negated
        // distance, and the stalk is joined afterwards so the slit cannot touch it.
        Vec2 s = q - Vec2{0, 0.6f};
        float fan = std::max(length(s) - 1.2f, -(std::atan2(-s.y, std::fabs(s.x)) - 0.5f) * 0.6f);
        float notch = sdf::segment(q, {0, -0.7f}, {0, -0.15f}, 0.03f);
        float stalk = sdf::segment(q, {0, 0.6f}, {0, 1.0f}, 0.04f);
        return std::min(std::max(fan, -notch), stalk) * r;
    }
    }
    // A positive distance counts as outside, so a kind without a case draws nothing.
    return 1;
}

void fallenLeaf(Canvas& cv, Vec2 c, float r, float angle, LeafKind kind, Rgb col, uint32_t seed) {
    // The ginkgo's fan spreads to about 1.05 and its stalk ends at 1.04, so it needs a larger box
    // than the others. A leaf that outgrows its box would be cut off.
    float reach = kind == LeafKind::ginkgo ? 1.25f : 1.02f;
    cv.draw(
        around(c, r * reach), [=](Vec2 p) { return leafOutline(p, c, r, angle, kind); },
        [=](Vec2 p, float d) {
            Vec2 q = rotate(p - c, -angle) / r;
            // Measured from the tip direction, so zero lies on the midrib and the veins come out
            // the same on both sides.
            float a = std::atan2(q.x, -q.y);
            // Veins spread from the stalk.
            float rays = kind == LeafKind::maple ? 5.0f : (kind == LeafKind::ginkgo ? 18.0f : 0.0f);
            // vein is zero on a vein and grows away from it. For the maple, sin(2.5a) vanishes
            // every 72 degrees, which gives five rays; the ginkgo gets one every 20 degrees. Oak
            // and birch start with a midrib alone and gain slanted side veins below.
            float vein = rays > 0 ? std::fabs(std::sin(a * rays * 0.5f)) : std::fabs(q.x) * 6.0f;
            if (kind == LeafKind::oak || kind == LeafKind::birch)
                vein = std::min(vein,
                                std::fabs(std::sin((q.y - std::fabs(q.x) * 0.8f) * 9.0f)) * 2.0f);
            // d is negative inside, so -d / r * 5 climbs from 0 at the rim to its cap of 1 at a
            // depth of a fifth of r. The rim stays darker and sets the leaf off from those under
            // it.
            Rgb c1 =
                col * (0.65f + 0.3f * noise(q * 3.0f, seed) + 0.4f * std::min(-d / r * 5.0f, 1.0f));
            float spots = smoothstep(0.4f, 0.7f, noise(q * 6.0f, seed + 1));
            c1 = mix(c1, shade(col, -0.5f), spots * 0.35f);
            return mix(c1, shade(col, 0.3f), (1 - smoothstep(0.0f, 0.08f, vein)) * 0.5f);
        });
}

} // namespace

void autumnForest(Canvas& cv, uint32_t seed) {
    Rng rng(seed);
    Gradient canopy{hex(0x8a1f11), hex(0xc0392b), hex(0xe67e22), hex(0xf39c12),
                    hex(0xf7c948), hex(0xb5651d), hex(0x7a4a1a)};
    const float ground = 0.6f;
    cv.shade([&](Vec2 p) {
        if (p.y < ground) {
            // Canopy of countless leaves, with bright gaps of misty light near the ground.
            Vec2 q = p * 9.0f;
            float n = fbm(q, seed + 1, cv.octaves(9.0f, 4));
            float gap = smoothstep(-0.1f, -0.35f, n + (p.y / ground - 0.55f) * 0.9f);
            float region = fbm(p * 5.0f, seed + 3, 3);
            float dapple = noise(p * 90.0f, seed + 2) + 0.5f * noise(p * 190.0f, seed + 4);
            Rgb leaves = canopy.at(0.5f + 0.5f * region + 0.15f * dapple);
            leaves = leaves *
                     (0.5f + 0.3f * (n * 0.5f + 0.5f) + 0.35f * smoothstep(-0.3f, 0.5f, dapple));
            Rgb mist = mix(hex(0xfff1d0), hex(0xf2c98a), p.y / ground);
            return mix(leaves, mist, gap);
        }
        // Leaf litter with a path winding into the distance.
        float dv = p.y - ground;
        // Perspective depth for flat ground: 4 at the horizon and about 0.19 at the bottom edge.
        // The 0.02 keeps the division finite at the horizon. Textures sampled through w shrink
        // with distance because both its axes grow with z.
        float z = 0.08f / (dv + 0.02f);
        Vec2 w{(p.x - 0.5f) * z * 10.0f, z * 4.0f};
        float centre = 0.1f * std::sin(z * 2.0f) + 0.05f * std::sin(z * 5.0f);
        // The offset from the middle is multiplied by z, so a path of fixed width on the ground
        // narrows as it recedes. Its half-width on the canvas is about 0.43 at the bottom and 0.02
        // at the horizon.
        float path = smoothstep(0.9f, 0.6f, std::fabs((p.x - 0.5f) * z - centre) / 0.09f);
        float dapple = noise(Vec2{w.x * 4.0f, w.y * 8.0f}, seed + 6) +
                       0.5f * noise(Vec2{w.x * 9.0f, w.y * 18.0f}, seed + 7);
        Rgb litter = canopy.at(0.5f + 0.6f * noise(w * 3.0f, seed + 3) + 0.2f * dapple) *
                     (0.5f + 0.25f * (noise(w * 9.0f, seed + 4) * 0.5f + 0.5f) +
                      0.3f * smoothstep(-0.3f, 0.5f, dapple));
        Rgb dirt = mix(hex(0xa47a52), hex(0xd7b07a), noise(w * 6.0f, seed + 5) * 0.5f + 0.5f);
        Rgb col = mix(litter, dirt, path * 0.8f);
        return mix(col, hex(0xf2d4a0), std::exp(-dv * 12.0f) * 0.6f);
    });
    // Three rows of trunks, the far ones pale in the mist.
    for (int layer = 0; layer < 3; ++layer) {
        int count = 14 - layer * 4;
        // The share of mist colour is 0.6, 0.32 and 0.04 from the far row to the near one. Rows
        // are painted in that order, so near trunks cover far ones.
        float haze = 0.6f - float(layer) * 0.28f;
        for (int i = 0; i < count; ++i) {
            float x = rng.range(-0.05f, 1.05f);
            float baseY = ground + 0.02f + float(layer) * 0.12f + rng.range(0.0f, 0.06f);
            float w = 0.006f + float(layer) * 0.012f + rng.range(0.0f, 0.006f);
            Vec2 a{x, baseY}, b{x + rng.range(-0.03f, 0.03f), -0.05f};
            uint32_t s = rng.next();
            cv.draw(
                Box{std::min(a.x, b.x) - w * 2, -0.05f, std::max(a.x, b.x) + w * 2, baseY + w},
                [=](Vec2 p) {
                    // t runs from 0 at the foot to 1 above the top edge. The flare widens the foot
                    // to 1.6 times w, which the box allows for with 2 * w on either side, and the
                    // taper brings the top down to about 0.7.
                    float t = std::clamp((baseY - p.y) / (baseY + 0.05f), 0.0f, 1.0f);
                    float flare = 1.0f + 0.6f * std::exp(-t * 30.0f);
                    return sdf::segment(p, a, b, w * flare * (1.0f - 0.3f * t));
                },
                [=](Vec2 p, float) {
                    float side = (p.x - lerp(a.x, b.x, (baseY - p.y) / (baseY + 0.05f))) / w;
                    float bark = noise(Vec2{p.x / w * 2.0f, p.y / w * 0.4f}, s);
                    Rgb col = hex(0x3b2a20) * (1.0f - 0.4f * side + 0.25f * bark);
                    return mix(col, hex(0xf0d2a0), haze);
                });
        }
    }
    // Fallen leaves in front and a few still falling.
    LeafKind kinds[3] = {LeafKind::maple, LeafKind::oak, LeafKind::birch};
    for (int i = 0; i < 260; ++i) {
        // Size follows height on the canvas: before the random factor, a leaf at 0.62 has a radius
        // of 0.006 and one at 1.02 has 0.026, so the litter recedes with the ground.
        float v = rng.range(0.62f, 1.02f);
        Vec2 c{rng.range(0.0f, 1.0f), v};
        float r = (v - 0.5f) * 0.05f * rng.range(0.6f, 1.2f);
        fallenLeaf(cv, c, r, rng.range(0.0f, 2 * pi), kinds[rng.range(0, 3)],
                   canopy[rng.range(0, 7)], rng.next());
    }
    for (int i = 0; i < 70; ++i) {
        Vec2 c{rng.range(0.0f, 1.0f), rng.range(0.0f, 0.6f)};
        fallenLeaf(cv, c, rng.range(0.008f, 0.016f), rng.range(0.0f, 2 * pi),
                   kinds[rng.range(0, 3)], canopy[rng.range(0, 7)], rng.next());
    }
    // Sun rays through the mist.
    cv.filter(whole, [&](Vec2 p, Rgb c) {
        // The noise depends only on the angle around a point above the top edge, so it stays
        // constant along lines from that point and forms rays. This pass comes last in order to
        // light the trunks and leaves as well.
        Vec2 q = p - Vec2{0.75f, -0.2f};
        float a = std::atan2(q.x, q.y);
        float ray = smoothstep(0.3f, 0.9f, noise(Vec2{a * 14.0f, 0.5f}, seed + 9) * 0.5f + 0.5f);
        return c + hex(0xffe2a8) * (ray * 0.18f * (1 - p.y));
    });
}

void winterVillage(Canvas& cv, uint32_t seed) {
    Rng rng(seed);
    // Each ridge gives a crest height for an x, and a larger y means lower on the canvas and
    // closer to the viewer. The shading below tests near, then mid, then far, and the first hit
    // hides the rest.
    Ridge far(cv, 0.42f, 0.05f, 2.5f, seed + 1);
    Ridge mid(cv, 0.58f, 0.05f, 1.8f, seed + 2);
    Ridge near(cv, 0.8f, 0.04f, 1.5f, seed + 3);
    auto snow = [&](Vec2 p, float top, float shadeAmount, uint32_t s) {
        // Depth below the crest: snow is palest along the crest and turns blue further down, with
        // shadeAmount limiting how far.
        float t = p.y - top;
        float drift = fbm(Vec2{p.x * 12.0f, p.y * 30.0f}, s, 4);
        Rgb col = mix(hex(0xf4f7ff), hex(0x9fb3d8),
                      std::clamp(t * 5.0f + drift * 0.3f, 0.0f, 1.0f) * shadeAmount);
        float sparkle = smoothstep(0.92f, 1.0f, noise(p * 700.0f, s + 1) * 0.5f + 0.5f);
        return col + Rgb{1, 1, 1} * sparkle * 0.4f;
    };
    cv.shade([&](Vec2 p) {
        if (p.y > near.at(p.x)) return snow(p, near.at(p.x), 0.8f, seed + 4);
        if (p.y > mid.at(p.x)) return snow(p, mid.at(p.x), 0.9f, seed + 5) * 0.92f;
        float top = far.at(p.x);
        if (p.y > top) return mix(snow(p, top, 1.0f, seed + 6), hex(0x8a9cc8), 0.35f);
        // Dusk: deep blue above, a rosy glow along the hills.
        Rgb col =
            kit::sky(cv, p, hex(0x1b2a5a), hex(0xf3b8b0), top, seed + 7, 0.55f, hex(0xd8b8c8));
        // Stars fade out towards the skyline, where the factor reaches zero.
        col = col + Rgb{1, 1, 1} * kit::stars(cv, p, 60.0f, seed + 8) * (1 - p.y / top);
        return col;
    });
    Vec2 moon{rng.range(0.65f, 0.85f), 0.12f};
    cv.glow(
        around(moon, 0.15f), [=](Vec2 p) { return sdf::circle(p, moon, 0.035f); }, hex(0xfff3d0),
        0.1f, 0.5f);
    cv.draw(
        around(moon, 0.04f), [=](Vec2 p) { return sdf::circle(p, moon, 0.035f); },
        [=](Vec2 p, float) { return hex(0xfff8e0) * (0.9f + 0.1f * noise(p * 120.0f, seed + 9)); });
    std::vector<kit::Scenery> things;
    // Places things between one crest and the next, and only collects them so that they can be
    // sorted. Size grows with the distance below the crest: at half way it is 0.8 + 0.25 = 1.05
    // times the given size. The 0.01 floor keeps the division sound where two crests touch or
    // cross.
    auto scatter = [&](const Ridge& r, const Ridge& next, int count, float size, int kind) {
        for (int i = 0; i < count; ++i) {
            float u = rng.range(-0.02f, 1.02f);
            float top = r.at(u), bottom = next.at(u);
            float v = lerp(top + 0.01f, bottom, rng.uniform() * 0.8f);
            things.push_back({{u, v},
                              size * (0.8f + 0.5f * (v - top) / std::max(bottom - top, 0.01f)),
                              kind,
                              rng.next()});
        }
    };
    // A flat line below the canvas that serves as the next crest for the nearest hill.
    Ridge bottom(cv, 1.1f, 0.0f, 1.0f, seed);
    scatter(far, mid, 50, 0.035f, 0);
    scatter(mid, near, 18, 0.05f, 1);
    scatter(mid, near, 40, 0.07f, 0);
    scatter(near, bottom, 12, 0.16f, 0);
    scatter(near, bottom, 5, 0.1f, 1);
    // Painting in order of y puts the far things down first, so nearer trees and houses overlap
    // them. The batches above arrive mixed in depth, which makes the sort necessary.
    std::sort(things.begin(), things.end(),
              [](const kit::Scenery& a, const kit::Scenery& b) { return a.at.y < b.at.y; });
    Gradient walls{hex(0xb5523b), hex(0xd9c39a), hex(0x7a8fa8), hex(0xc98a5a), hex(0xe6dccb)};
    for (const kit::Scenery& t : things) {
        // Each thing carries its own seed, so its colour and proportions do not depend on its
        // place in the sorted order and take nothing from the shared generator.
        Rng r(t.seed);
        if (t.kind == 0) {
            kit::pine(cv, t.at, t.size, mix(hex(0x1d3f3a), hex(0x2c5a48), r.uniform()), t.seed,
                      0.8f);
        } else {
            kit::house(cv, t.at, t.size * r.range(0.9f, 1.3f), t.size * 0.7f, walls[r.range(0, 5)],
                       hex(0x6a3a30), 0.85f, t.seed, 1.0f);
        }
    }
    // Lamps along a lane, with a warm halo each.
    for (int i = 0; i < 5; ++i) {
        float x = 0.1f + float(i) * 0.2f + rng.range(-0.03f, 0.03f);
        // The foot is found from the near crest, so the row of lamps follows the hill. Post, halo
        // and lantern are painted in that order, which leaves the bright lantern on top.
        float base = near.at(x) + 0.06f;
        Vec2 lamp{x, base - 0.1f};
        cv.fill(
            Box{x - 0.01f, lamp.y, x + 0.01f, base},
            [=](Vec2 p) {
                return sdf::segment(p, Vec2{x, base}, lamp, 0.0025f);
            },
            hex(0x2a2a35));
        cv.light(
            around(lamp, 0.08f), [=](Vec2 p) { return sdf::circle(p, lamp, 0.004f); },
            hex(0xffc870), 0.02f, 0.6f);
        cv.fill(
            around(lamp, 0.01f),
            [=](Vec2 p) {
                return sdf::box(p, lamp, {0.006f, 0.008f}, 0.002f);
            },
            hex(0xfff0c0));
    }
    // Falling snow everywhere.
    for (int i = 0; i < 2600; ++i) {
        Vec2 c{rng.range(0.0f, 1.0f), rng.range(0.0f, 1.0f)};
        float r = rng.range(0.0012f, 0.004f);
        cv.glow(
            around(c, r * 3), [=](Vec2 p) { return sdf::circle(p, c, r * 0.5f); }, hex(0xffffff), r,
            0.85f);
    }
}

void aurora(Canvas& cv, uint32_t seed) {
    Rng rng(seed);
    const float lake = 0.64f;
    Ridge peaks(cv, 0.47f, 0.09f, 2.2f, seed + 1, 5);
    Ridge forest(cv, lake - 0.02f, 0.01f, 9.0f, seed + 2);
    // Returns light to be added to the sky, not a finished colour. Three curtains hang at base
    // heights of 0.2, 0.29 and 0.38, each weaker than the one before, and they brighten each other
    // where they overlap.
    auto curtain = [&](Vec2 p) {
        Rgb light{};
        for (int k = 0; k < 3; ++k) {
            float base = 0.2f + 0.09f * float(k);
            float curve = base + 0.08f * fbm(Vec2{p.x * 2.0f + float(k) * 3.0f, 0.5f},
                                             seed + 10 + uint32_t(k), 3);
            // Negative above the hem. The glow falls off slowly upwards and sharply downwards: 0.1
            // above the hem about 41 percent is left, while 0.1 below it is a quarter of one
            // percent.
            float d = p.y - curve;
            // Bright lower hem fading up into rays.
            float hem = d < 0 ? std::exp(d * 9.0f) : std::exp(-d * 60.0f);
            // The noise varies 45 times faster across than down, so it draws out into upright
            // rays. The inner fbm shifts them sideways to keep the spacing uneven.
            float rays =
                noise(Vec2{p.x * 90.0f + fbm(Vec2{p.x * 3.0f, 1}, seed + 20, 2) * 8.0f, p.y * 2.0f},
                      seed + 21 + uint32_t(k));
            float glow = hem * (0.55f + 0.45f * rays);
            Rgb col = mix(hex(0x3dff9a), hex(0xd05cff), smoothstep(0.0f, -0.2f, d));
            light = light + col * (glow * (0.8f - 0.2f * float(k)));
        }
        return light;
    };
    cv.shade([&](Vec2 p) {
        float top = peaks.at(p.x);
        if (p.y < top) {
            Rgb col = mix(hex(0x050a1e), hex(0x10324a), p.y / top);
            col = col + Rgb{1, 1, 1} * kit::stars(cv, p, 70.0f, seed + 3);
            return col + curtain(p);
        }
        if (p.y < lake) {
            Vec2 q = p * 8.0f;
            float h = ridged(q, seed + 4, cv.octaves(8.0f, 5));
            float hx = ridged(q + Vec2{0.02f, 0}, seed + 4, 4);
            // The change in height over a small step to the right stands in for the slope. Equal
            // heights give half light, and a difference of 0.025 either way is enough for full
            // light or full shade.
            float lit = std::clamp(0.5f + (hx - h) * 20.0f, 0.0f, 1.0f);
            Rgb snowCol = mix(hex(0x1f3350), hex(0x6f9ab8), lit);
            return mix(snowCol, hex(0x2a8a7a), 0.15f);
        }
        return Rgb{};
    });
    for (int i = 0; i < 160; ++i) {
        float x = rng.range(-0.02f, 1.02f);
        float h = rng.range(0.03f, 0.08f);
        kit::pine(cv, Vec2{x, lake + rng.range(-0.004f, 0.002f)}, h, hex(0x0c1f22), rng.next(),
                  0.25f);
    }
    // A cabin with a lit window at the shore.
    Vec2 cabin{rng.range(0.25f, 0.4f), lake - 0.002f};
    kit::house(cv, cabin, 0.07f, 0.04f, hex(0x5a3a2a), hex(0x2a2a30), 1.0f, seed + 5, 0.9f);
    // Called once the sky, peaks, shoreline pines and cabin are in place, and before the snowy
    // bank and the foreground pines, which are painted over the result.
    kit::reflect(cv, lake, 0.84f, hex(0x0a2030), seed + 6);
    // Snowy bank in front.
    Ridge bank(cv, 0.84f, 0.02f, 3.0f, seed + 7);
    // A filter rather than a fresh shade, because pixels above the bank must keep the lake already
    // painted there. The green added to the snow is the colour of the aurora's hem.
    cv.filter(Box{0, 0.8f, 1, 1}, [&](Vec2 p, Rgb c) {
        if (p.y < bank.at(p.x)) return c;
        float n = fbm(p * 30.0f, seed + 8, 4);
        Rgb col = mix(hex(0x3a5a80), hex(0x8fb0d0), 0.5f + 0.5f * n);
        col = col + hex(0x3dff9a) * 0.05f;
        return col + Rgb{1, 1, 1} *
                         smoothstep(0.93f, 1.0f, noise(p * 600.0f, seed + 9) * 0.5f + 0.5f) * 0.5f;
    });
    for (int i = 0; i < 5; ++i) {
        // Two trees go to the left edge and three to the right, which leaves the middle of the
        // view open.
        float x = i < 2 ? rng.range(-0.03f, 0.1f) : rng.range(0.85f, 1.03f);
        kit::pine(cv, Vec2{x, rng.range(0.97f, 1.05f)}, rng.range(0.3f, 0.5f), hex(0x1a3a40),
                  rng.next(), 0.45f);
    }
}

void fallenLeaves(Canvas& cv, uint32_t seed) {
    Rng rng(seed);
    cv.shade([&](Vec2 p) {
        // Damp earth with moss and small pebbles.
        Rgb earth = mix(hex(0x2a2118), hex(0x4a3a2a), fbm(p * 20.0f, seed + 2, 4) * 0.5f + 0.5f);
        float moss = smoothstep(0.1f, 0.4f, fbm(p * 8.0f, seed + 3, 3));
        earth = mix(earth, hex(0x4a6a2a) * (0.8f + 0.4f * noise(p * 300.0f, seed + 4)), moss);
        Cell st = voronoi(p * 25.0f, seed + 1);
        // About 15 percent of the cells hold a pebble. The cell centre is divided by 25 to get
        // back to canvas units, and the shaded sphere is slightly larger than the 0.3 cut-off, so
        // the pebble ends just before the sphere's own rim.
        if (unit(st.id) > 0.85f && st.distance < 0.3f)
            earth = kit::sphere(p, st.centre / 25.0f, 0.32f / 25.0f,
                                mix(hex(0x7a7268), hex(0xb0a89a), unit(hash32(st.id))), 0.2f);
        return earth;
    });
    Gradient colours{hex(0xb3261e), hex(0xd9541e), hex(0xf08a24), hex(0xf6c342),
                     hex(0x9a5a2a), hex(0xc9302c), hex(0xe8a33a), hex(0x7a8a2a)};
    for (int i = 0; i < 480; ++i) {
        Vec2 c{rng.range(-0.05f, 1.05f), rng.range(-0.05f, 1.05f)};
        // One draw against running totals: 45 percent maple, 25 oak, 20 birch and 10 ginkgo.
        float pick = rng.uniform();
        LeafKind k = pick < 0.45f
                         ? LeafKind::maple
                         : (pick < 0.7f ? LeafKind::oak
                                        : (pick < 0.9f ? LeafKind::birch : LeafKind::ginkgo));
        float r = rng.range(0.035f, 0.065f) * (k == LeafKind::birch ? 0.6f : 1.0f);
        // A ginkgo leaf is always yellow and skips the colour draw, so changing one leaf's kind
        // also shifts the random numbers that later leaves receive.
        Rgb col = k == LeafKind::ginkgo ? hex(0xf4c430) : colours[rng.range(0, 8)];
        float a = rng.range(0.0f, 2 * pi);
        fallenLeaf(cv, c, r, a, k, col, rng.next());
    }
}

void mushrooms(Canvas& cv, uint32_t seed) {
    Rng rng(seed);
    const float ground = 0.62f;
    cv.shade([&](Vec2 p) {
        if (p.y < ground) {
            // A deep green wood with sunlit leaves.
            float n = fbm(p * 6.0f, seed + 1, 4);
            float dapple = noise(p * 70.0f, seed + 4) + 0.5f * noise(p * 150.0f, seed + 5);
            Rgb col = mix(hex(0x0f2a1c), hex(0x4f8a3a), 0.5f + 0.5f * n);
            col = col * (0.65f + 0.45f * smoothstep(-0.3f, 0.5f, dapple));
            float light =
                smoothstep(0.3f, 0.7f, fbm(p * 3.0f + Vec2{4, 4}, seed + 2, 3) * 0.5f + 0.5f);
            col = mix(col, hex(0xd8f09a), light * 0.5f * (1 - p.y));
            return col;
        }
        float n = fbm(Vec2{p.x * 40.0f, p.y * 60.0f}, seed + 3, 5);
        Rgb moss = mix(hex(0x2f5a1f), hex(0x7aa83a), 0.5f + 0.5f * n);
        return moss * (0.8f + 0.3f * (p.y - ground) / (1 - ground));
    });
    // Background trunks.
    for (int i = 0; i < 9; ++i) {
        float x = rng.range(0.0f, 1.0f);
        float w = rng.range(0.02f, 0.05f);
        Vec2 a{x, ground + 0.03f}, b{x + rng.range(-0.02f, 0.02f), -0.1f};
        uint32_t s = rng.next();
        cv.draw(
            Box{x - w * 2, -0.1f, x + w * 2, ground + 0.05f},
            [=](Vec2 p) { return sdf::segment(p, a, b, w); },
            [=](Vec2 p, float) {
                float side = (p.x - x) / w;
                float bark = ridged(Vec2{p.x / w * 3.0f, p.y / w * 0.5f}, s, 3);
                return mix(hex(0x2a1f18), hex(0x6a5a48), bark) * (1.0f - 0.4f * side) * 0.8f;
            });
    }
    // Ferns, then the toadstools front to back, then fireflies.
    for (int i = 0; i < 30; ++i) {
        Vec2 root{rng.range(0.0f, 1.0f), rng.range(ground - 0.02f, 1.0f)};
        float len = rng.range(0.08f, 0.2f);
        // y grows downwards, so -pi / 2 points up; fronds lean up to 0.9 radians to either side.
        float a = -pi * 0.5f + rng.range(-0.9f, 0.9f);
        Vec2 tip = root + polar(a, len);
        for (int k = 0; k < 16; ++k) {
            // Stops at 15/16, so the last leaflet still has some length. Leaflets alternate
            // between the sides and shrink towards the tip, with 0.002 added to keep the thinnest
            // visible.
            float t = float(k) / 16.0f;
            Vec2 at = root + (tip - root) * t;
            float side = (k % 2 ? 1.0f : -1.0f);
            Vec2 dir = polar(a + side * 1.1f, len * 0.3f * (1 - t));
            kit::leaf(cv, at, at + dir, len * 0.04f * (1 - t) + 0.002f, hex(0x4f8f2a), rng.next());
        }
    }
    // One toadstool, with at as the foot of its stalk. Kind 0 is red with spots, 1 is brown with a
    // narrower and taller cap, and 2 is orange.
    struct Cap {
        Vec2 at;
        float size;
        int kind;
    };
    std::vector<Cap> caps;
    for (int i = 0; i < 40; ++i) {
        float v = rng.range(ground + 0.02f, 1.02f);
        caps.push_back(
            {{rng.range(0.02f, 0.98f), v}, (v - 0.5f) * rng.range(0.12f, 0.28f), rng.range(0, 3)});
    }
    // Smallest y first, which paints the distant toadstools before the near ones that overlap
    // them.
    std::sort(caps.begin(), caps.end(), [](const Cap& a, const Cap& b) { return a.at.y < b.at.y; });
    for (const Cap& m : caps) {
        Vec2 base = m.at;
        float s = m.size;
        Vec2 top{base.x + rng.range(-0.1f, 0.1f) * s, base.y - s * 0.8f};
        cv.draw(
            around(Vec2{base.x, base.y - s * 0.4f}, s * 0.3f, s * 0.5f),
            [=](Vec2 p) {
                // Finds the closest point on the stalk's axis, then takes off a radius that tapers
                // from 0.11 to 0.08 of the size. The top is always 0.8 of the size above the foot,
                // so the division cannot be by zero.
                Vec2 pa = p - base, ba = top - base;
                float t = std::clamp(dot(pa, ba) / dot(ba, ba), 0.0f, 1.0f);
                return length(pa - ba * t) - s * (0.11f - 0.03f * t);
            },
            [=](Vec2 p, float) {
                return mix(hex(0xf2ead8), hex(0xc8b89a), (p.x - base.x) / s * 4.0f + 0.5f);
            });
        Rgb capCol = m.kind == 0 ? hex(0xd42a1e) : (m.kind == 1 ? hex(0xa0622a) : hex(0xe8883a));
        float w = s * (m.kind == 1 ? 0.42f : 0.5f);
        float h = s * (m.kind == 1 ? 0.35f : 0.3f);
        cv.draw(
            around(top, w * 1.1f, h * 1.2f),
            [=](Vec2 p) {
                // An ellipse cut off by a horizontal line just below its centre, which leaves a
                // dome with a flat underside.
                float dome = sdf::ellipse(p, top + Vec2{0, h * 0.15f}, {w, h});
                return std::max(dome, p.y - top.y - h * 0.2f);
            },
            [=](Vec2 p, float) {
                Rgb col = kit::sphere(p, top + Vec2{0, h * 0.4f}, w * 1.1f, capCol, 0.35f);
                if (m.kind == 0) {
                    // Spots are laid out in units of the cap's width, so large and small caps
                    // carry them at the same proportion. The size also seeds the pattern, which
                    // gives caps of different sizes different spots.
                    Cell c = voronoi((p - top) / w * 3.5f, uint32_t(s * 1e5f));
                    if (c.distance < 0.22f) col = mix(col, hex(0xfaf6ee), 0.95f);
                }
                return col;
            });
    }
    for (int i = 0; i < 40; ++i) {
        Vec2 c{rng.range(0.0f, 1.0f), rng.range(0.0f, 0.6f)};
        float r = rng.range(0.01f, 0.04f);
        cv.glow(
            around(c, r * 2), [=](Vec2 p) { return sdf::circle(p, c, r); }, hex(0xe8f8b0), r * 0.3f,
            0.25f);
    }
    for (int i = 0; i < 90; ++i) {
        Vec2 c{rng.range(0.0f, 1.0f), rng.range(0.1f, 0.95f)};
        cv.light(
            around(c, 0.03f), [=](Vec2 p) { return sdf::circle(p, c, 0.001f); }, hex(0xe8ff8a),
            0.006f, 0.8f);
    }
}

} // namespace art::classics
