// Water: a coral reef, a koi pond, boats at sunset and towns by the water.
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

// Painted back to front: water and sand, then corals, seaweed, fish and bubbles, each over the
// last. All random choices come from one rng stream, so an added, removed or reordered draw
// changes everything placed after it.
void reef(Canvas& cv, uint32_t seed) {
    Rng rng(seed);
    Ridge floor(cv, 0.6f, 0.06f, 2.0f, seed + 1);
    cv.shade([&](Vec2 p) {
        float top = floor.at(p.x);
        if (p.y < top) {
            // The exponent 0.8 darkens the water faster near the surface: at v = 0.5 the mix is
            // already 0.57 of the way to the deep blue.
            Rgb col = mix(hex(0x3fc4d8), hex(0x0a3a6a), std::pow(p.y, 0.8f));
            // Shafts of sunlight and the ripple of caustics.
            float shaft =
                noise(Vec2{(p.x - 0.5f) / (p.y + 0.3f) * 6.0f, 0.3f}, seed + 2) * 0.5f + 0.5f;
            // The shaft noise depends only on (x - 0.5) / (y + 0.3), which is constant along lines
            // through (0.5, -0.3), so the shafts fan out from a point above the picture. The 0.3
            // also keeps the divisor above zero at the top edge.
            col = col + hex(0x9ff0ff) * (smoothstep(0.55f, 0.9f, shaft) * 0.25f * (1 - p.y));
            // The sum comes near 0 only where both noise fields cross zero together, and those
            // spots light up. The smoothstep edges run downwards: a sum of 0 gives 1, 0.06 gives
            // 0.5, and 0.12 or more gives 0.
            float c1 = std::fabs(noise(p * 14.0f, seed + 3)) +
                       std::fabs(noise(p * 14.0f + Vec2{3, 3}, seed + 4));
            col = col + hex(0xc8ffff) * (smoothstep(0.12f, 0.0f, c1) * 0.25f * (1 - p.y));
            // Particles drifting in the water, and a soft mottling of light.
            col = col + Rgb{1, 1, 1} * (kit::stars(cv, p, 60.0f, seed + 5) * 0.35f +
                                        kit::stars(cv, p, 150.0f, seed + 8) * 0.3f);
            col = col * (0.92f + 0.12f * fbm(p * 18.0f, seed + 9, 3));
            return col;
        }
        // Rippled sand.
        float dv = p.y - top;
        // The dv term slants the ripples and the fbm term bends them; without both they would be
        // straight vertical stripes about 0.07 apart.
        float rip = std::sin(p.x * 90.0f + fbm(p * 8.0f, seed + 6, 3) * 6.0f + dv * 40.0f);
        Rgb sand = mix(hex(0xc8b48a), hex(0xf0e0b8),
                       0.5f + 0.3f * rip + 0.2f * noise(p * 200.0f, seed + 7));
        // Far sand takes on the water's colour, which softens the line where they meet: half water
        // at dv = 0, about 0.15 at dv = 0.1.
        return mix(sand, hex(0x3a8aa0), std::exp(-dv * 12.0f) * 0.5f);
    });
    // The index drawn for each coral below runs up to the number of colours here, so the two must
    // change together.
    Gradient corals{hex(0xff6f61), hex(0xff9f43), hex(0xf368e0), hex(0xfeca57),
                    hex(0x9b59b6), hex(0xff4d6d), hex(0x48dbfb)};
    // Branching corals grown from the sea floor.
    auto branchCoral = [&](Vec2 base, float len, Rgb col) {
        // A lambda cannot name itself, so it is handed in as self. Depth 4 gives 1 + 2 + 4 + 8 +
        // 16 = 31 segments, and the 16 last ones end in a round bulb.
        auto grow = [&](auto&& self, Vec2 a, float angle, float l, float w, int depth) -> void {
            Vec2 b = a + polar(angle, l);
            cv.draw(
                Box{std::min(a.x, b.x) - w, std::min(a.y, b.y) - w, std::max(a.x, b.x) + w,
                    std::max(a.y, b.y) + w},
                [=](Vec2 p) { return sdf::segment(p, a, b, w); },
                [=](Vec2, float d) { return col * (0.7f + 0.5f * std::min(-d / w, 1.0f)); });
            if (depth == 0) {
                cv.fill(
                    around(b, w * 1.6f), [=](Vec2 p) { return sdf::circle(p, b, w * 1.3f); },
                    shade(col, 0.35f));
                return;
            }
            // The whole left subtree is drawn, and takes its random numbers, before the right one
            // starts. Four levels down a twig has 0.32 of the first length and 0.41 of its width.
            self(self, b, angle - rng.range(0.2f, 0.6f), l * 0.75f, w * 0.8f, depth - 1);
            self(self, b, angle + rng.range(0.2f, 0.6f), l * 0.75f, w * 0.8f, depth - 1);
        };
        // Minus a quarter turn points up, because v grows downwards; the random part leans the
        // trunk by at most 0.2 radians.
        grow(grow, base, -pi * 0.5f + rng.range(-0.2f, 0.2f), len, len * 0.12f, 4);
    };
    auto brainCoral = [&](Vec2 c, float r, Rgb col) {
        // Drawn once per coral and captured by value, so all its pixels share one maze while the
        // next coral gets another.
        uint32_t s = rng.next();
        cv.draw(
            around(c, r * 1.1f, r),
            [=](Vec2 p) {
                // The second term is negative above v = c.y + 0.2r, so the ellipse is cut flat
                // there and the coral sits on the sand as a dome.
                return sdf::meet(sdf::ellipse(p, c, {r, r * 0.7f}), p.y - c.y - r * 0.2f);
            },
            [=](Vec2 p, float) {
                float maze = ridged((p - c) / r * 5.0f, s, 3);
                return kit::sphere(p, c, r * 1.05f, col, 0.1f) * (0.6f + 0.5f * maze);
            });
    };
    auto anemone = [&](Vec2 base, float h, Rgb col) {
        for (int k = 0; k < 14; ++k) {
            // Fans the 14 tentacles over 2 radians centred on straight up: k = 0 leans 1 radian to
            // one side and k = 13 as far to the other.
            float a = -pi * 0.5f + (float(k) / 13.0f - 0.5f) * 2.0f;
            Vec2 tip = base + polar(a, h * rng.range(0.7f, 1.0f));
            // Shifting the midpoint sideways by up to 0.2h turns the two segments into a bent
            // tentacle.
            Vec2 mid = (base + tip) * 0.5f + Vec2{rng.range(-0.2f, 0.2f) * h, 0};
            float w = h * 0.05f;
            cv.fill(
                around((base + tip) * 0.5f, h * 0.8f),
                [=](Vec2 p) {
                    return std::min(sdf::segment(p, base, mid, w),
                                    sdf::segment(p, mid, tip, w * 0.7f));
                },
                mix(col, shade(col, 0.4f), float(k % 3) / 3.0f));
        }
    };
    for (int i = 0; i < 46; ++i) {
        float x = rng.range(-0.05f, 1.05f);
        // t is the place on the sand, from just below its far edge at 0 to past the bottom of the
        // picture at 1. It also sets the size, so nearer corals are larger: s is 0.08 at t = 0 and
        // 0.28 at t = 1.
        float t = rng.uniform();
        Vec2 base{x, lerp(floor.at(x) + 0.02f, 1.05f, t)};
        float s = 0.08f + 0.2f * t;
        Rgb col = corals[rng.range(0, 7)];
        int kind = rng.range(0, 3);
        if (kind == 0)
            branchCoral(base, s * 0.55f, col);
        else if (kind == 1)
            brainCoral(base, s * 0.5f, col);
        else
            anemone(base, s * 0.8f, col);
    }
    // Seaweed swaying.
    for (int i = 0; i < 10; ++i) {
        float x = rng.range(0.0f, 1.0f);
        Vec2 base{x, floor.at(x) + rng.range(0.02f, 0.2f)};
        float h = rng.range(0.15f, 0.35f);
        float ph = rng.range(0.0f, 6.0f);
        cv.draw(
            Box{x - 0.06f, base.y - h, x + 0.06f, base.y},
            [=](Vec2 p) {
                // t is 0 at the root and 1 at the tip. The sway is multiplied by t, so the root
                // stays fixed, and the half width shrinks from 0.0088 to 0.0008. The (t - 1) * h
                // term ends the blade at its tip.
                float t = (base.y - p.y) / h;
                float cx = x + 0.025f * std::sin(t * 7.0f + ph) * t;
                return std::max(std::fabs(p.x - cx) - 0.008f * (1.1f - t), (t - 1) * h);
            },
            [=](Vec2 p, float) {
                return mix(hex(0x2f8a3a), hex(0x8fd05a), noise(p * 80.0f, seed + 8) * 0.5f + 0.5f);
            });
    }
    // Fish in twos and threes, and bubbles rising.
    Gradient bodies{hex(0xff8c1a), hex(0xffd31a), hex(0x1a8cff),
                    hex(0xff4da6), hex(0x33d6a6), hex(0xffffff)};
    for (int i = 0; i < 34; ++i) {
        // The braces matter: a braced list evaluates its draws left to right, while the arguments
        // of an ordinary call may be evaluated in either order and swap the two coordinates.
        Vec2 c{rng.range(0.0f, 1.0f), rng.range(0.05f, 0.7f)};
        float len = rng.range(0.05f, 0.13f);
        bool left = rng.chance(0.5f);
        // The offset is 1 to 5, never 0 or 6, so the second colour always differs from the first:
        // a = 4 with offset 3 gives 7 % 6 = 1.
        int a = rng.range(0, 6), b = (a + rng.range(1, 6)) % 6;
        int school = rng.range(1, 4);
        // Followers line up to the right of the first fish when left is set and to its left
        // otherwise, 0.9 of a length apart, with each odd one 0.6 of a length lower.
        for (int k = 0; k < school; ++k)
            kit::fish(
                cv,
                c + Vec2{float(k) * len * 0.9f * (left ? 1.0f : -1.0f), float(k % 2) * len * 0.6f},
                len, left, bodies[a], bodies[b], rng.next());
    }
    for (int i = 0; i < 80; ++i) {
        Vec2 c{rng.range(0.0f, 1.0f), rng.range(0.0f, 0.8f)};
        float r = rng.range(0.003f, 0.012f);
        cv.draw(
            around(c, r * 1.2f), [=](Vec2 p) { return sdf::circle(p, c, r); },
            [=](Vec2 p, float d) {
                // d is negative inside, so rim is 1 at the outline and fades to 0 at a depth of
                // 0.35r. The spot is centred 0.4r up and to the left, which leaves the middle of
                // the bubble at the plain 0.3.
                float rim = 1 - smoothstep(0.0f, r * 0.35f, -d);
                float spot =
                    1 - smoothstep(0.0f, r * 0.3f, length(p - c + Vec2{r * 0.4f, r * 0.4f}));
                return hex(0xe0ffff) * (0.3f + rim * 0.6f + spot * 0.8f);
            },
            0.6f);
    }
}

// The order of the layers gives the depth: pebbles, koi, the ripple filter, then the pads. The
// filter changes what is already painted, so the koi waver with the water while the pads and
// flowers stay undisturbed.
void koiPond(Canvas& cv, uint32_t seed) {
    Rng rng(seed);
    cv.shade([&](Vec2 p) {
        // Pebbles seen through dark green water.
        Cell st = voronoi(p * 18.0f, seed + 1);
        // Each stone has one colour, taken from its cell's id, and is darkened to 0.6 where border
        // is 0; from 0.2 on it has its full colour, which leaves dark gaps between stones.
        Rgb stone = mix(hex(0x4a5a4a), hex(0x8a8a70), unit(st.id)) *
                    (0.6f + 0.4f * smoothstep(0.0f, 0.2f, st.border));
        float deep = fbm(p * 3.0f, seed + 2, 3) * 0.5f + 0.5f;
        Rgb col = mix(stone, hex(0x0f3a3a), 0.4f + 0.3f * deep);
        float caustic = std::fabs(noise(p * 20.0f, seed + 3)) +
                        std::fabs(noise(p * 20.0f + Vec2{7, 2}, seed + 4));
        return col + hex(0x8fe0c0) * (smoothstep(0.1f, 0.0f, caustic) * 0.2f);
    });
    // Koi below the lily pads.
    Gradient skins{hex(0xff6a1a), hex(0xffffff), hex(0xffb01a), hex(0xe83a1a)};
    for (int i = 0; i < 11; ++i) {
        Vec2 c{rng.range(0.05f, 0.95f), rng.range(0.05f, 0.95f)};
        float len = rng.range(0.1f, 0.18f);
        float ang = rng.range(0.0f, 2 * pi);
        float bend = rng.range(-0.5f, 0.5f);
        // Half of the koi get black spots. The others draw a second skin, which may equal the
        // first and give a koi of one colour; that extra draw happens only in this case.
        Rgb base = skins[rng.range(0, 4)],
            spots = rng.chance(0.5f) ? hex(0x111111) : skins[rng.range(0, 4)];
        uint32_t s = rng.next();
        // Takes a picture point into the koi's own frame, where the body runs along x from -0.5 to
        // 0.5 whatever its heading and size. Subtracting bend * x² curves it: a bend of 0.5 moves
        // both ends sideways by 0.125.
        auto local = [=](Vec2 p) {
            Vec2 q = rotate(p - c, -ang) / len;
            q.y -= bend * q.x * q.x;
            return q;
        };
        auto body = [=](Vec2 q) {
            // The half width is 0.17 in the middle and 0 at both ends, with the rear half slimmer:
            // 0.147 at x = 0.25 but 0.133 at x = -0.25. The max keeps the square root from a
            // negative number beyond the ends, where the tail is still measured.
            float w = 0.17f * std::sqrt(std::max(0.0f, 1 - (q.x * 2.0f) * (q.x * 2.0f))) *
                      (q.x > 0 ? 1.0f : 0.8f + 0.2f * (1 + q.x * 2));
            float d = std::max(std::fabs(q.y) - w, std::fabs(q.x) - 0.5f);
            float tail = sdf::triangle(q, {-0.45f, 0}, {-0.75f, -0.14f}, {-0.75f, 0.14f});
            float fins = std::min(sdf::ellipse(q, {0.15f, 0.17f}, {0.09f, 0.04f}),
                                  sdf::ellipse(q, {0.15f, -0.17f}, {0.09f, 0.04f}));
            return std::min({d, tail, fins});
        };
        // Shadow on the bottom, then the fish.
        cv.glow(
            around(c + Vec2{0.01f, 0.015f}, len),
            [=](Vec2 p) {
                // Moving the point back by the offset moves the shape forward by it. Multiplying
                // by len turns the distance from body lengths back into picture units.
                return body(local(p - Vec2{0.01f, 0.015f})) * len;
            },
            hex(0x000000), len * 0.05f, 0.3f);
        cv.draw(
            around(c, len), [=](Vec2 p) { return body(local(p)) * len; },
            [=](Vec2 p, float) {
                Vec2 q = local(p);
                float patch = noise(q * 5.0f, s);
                Rgb col = patch > 0.15f ? spots : base;
                float scale = std::sin(q.x * 80.0f) * std::sin(q.y * 80.0f);
                // The last term is largest along the spine, where it adds 0.05, and turns slightly
                // negative beyond 0.17, which gives the flat shape a rounded back.
                return col * (0.85f + 0.1f * scale + 0.3f * (0.17f - std::fabs(q.y)));
            });
    }
    // Ripples on the surface.
    cv.filter(whole, [&](Vec2 p, Rgb c) {
        // Each ring term stays within -1 to 1, so three of them change the brightness by less than
        // a quarter. A ring has faded to about 0.05 at a distance of 0.5.
        float ring = 0;
        for (int k = 0; k < 3; ++k) {
            // The centres come from a hash of k and the seed because this runs for each pixel;
            // draws from rng would give every pixel different centres.
            Vec2 o{unit(hash2(k, 1, seed)), unit(hash2(k, 2, seed))};
            float d = length(p - o);
            ring += std::sin(d * 160.0f) * std::exp(-d * 6.0f);
        }
        return c * (1.0f + 0.08f * ring);
    });
    // Lily pads and lotus flowers on top.
    for (int i = 0; i < 26; ++i) {
        Vec2 c{rng.range(0.0f, 1.0f), rng.range(0.0f, 1.0f)};
        float r = rng.range(0.04f, 0.09f);
        float notch = rng.range(0.0f, 2 * pi);
        uint32_t s = rng.next();
        cv.glow(
            around(c + Vec2{0.006f, 0.008f}, r * 1.2f),
            [=](Vec2 p) {
                return sdf::circle(p, c + Vec2{0.006f, 0.008f}, r);
            },
            hex(0x000000), r * 0.1f, 0.35f);
        cv.draw(
            around(c, r),
            [=](Vec2 p) {
                Vec2 q = rotate(p - c, -notch);
                // wedge is negative only inside a slice about 28 degrees wide that opens from the
                // centre along the notch angle. The max with -wedge takes this slice out of the
                // disc.
                float wedge = std::max(std::fabs(q.y) - q.x * 0.25f, -q.x);
                return std::max(sdf::circle(p, c, r), -wedge);
            },
            [=](Vec2 p, float) {
                Vec2 q = p - c;
                float a = std::atan2(q.y, q.x);
                // The sine is zero at 22 angles, which become thin dark veins. With a whole factor
                // of 11 it is also zero at both ends of atan2's range, so no seam shows there.
                float veins = std::fabs(std::sin(a * 11.0f));
                Rgb col = mix(hex(0x2f7a2a), hex(0x7ac04a), noise(q / r * 2.0f, s) * 0.5f + 0.5f);
                return col * (0.85f + 0.15f * smoothstep(0.0f, 0.1f, veins)) *
                       (0.9f + 0.2f * length(q) / r);
            });
        if (rng.chance(0.35f)) {
            Vec2 f = c + Vec2{rng.range(-0.3f, 0.3f), rng.range(-0.3f, 0.3f)} * r;
            float fr = r * 0.55f;
            for (int ring = 0; ring < 3; ++ring) {
                // The rings shrink to 1, 0.72 and 0.44 of the flower's radius and are painted
                // largest first, so each inner ring lies on top of the one before.
                float rr = fr * (1.0f - float(ring) * 0.28f);
                kit::flower(cv, f, rr, 8, mix(hex(0xf7c6d9), hex(0xe0457a), float(ring) * 0.4f),
                            hex(0xf7d23b), float(ring) * 0.4f);
            }
        }
    }
}

// Sky, sea, sun, headland and boats are painted in that order, all placed from the same horizon
// and sun. Moving either constant moves the glow, the glitter path and the boats along with it,
// but not the lighthouse's place across the picture.
void sailing(Canvas& cv, uint32_t seed) {
    Rng rng(seed);
    const float horizon = 0.5f;
    const Vec2 sun{0.55f, 0.42f};
    cv.shade([&](Vec2 p) {
        if (p.y < horizon) {
            Rgb col = kit::sky(cv, p, hex(0x3a4a8a), hex(0xffb060), horizon, seed + 1, 0.7f,
                               hex(0xffd0a0));
            float glow = std::exp(-length(p - sun) * 6.0f);
            Vec2 d = p - sun;
            // The noise depends on the angle round the sun alone, so its value holds along a whole
            // ray.
            float rays = noise(Vec2{std::atan2(d.y, d.x) * 9.0f, 0.5f}, seed + 8) * 0.5f + 0.5f;
            // The sky is dimmed by up to a quarter near the sun before the orange is added, so
            // that the rays keep some contrast instead of washing out.
            return col * (1.0f - 0.25f * glow) + hex(0xffc070) * (glow * (0.3f + 0.35f * rays));
        }
        // Waves, with the sun's path glittering on them.
        float dv = p.y - horizon;
        // Perspective: z grows towards the horizon and the wave pattern is scaled by it. At dv =
        // 0.5 z is 0.08 and at dv = 0.05 it is 0.8, so the waves there are ten times finer across.
        float z = 0.04f / dv;
        Vec2 w{(p.x - 0.5f) * z * 30.0f, z * 12.0f};
        // Far off, the waves shrink to fine streaks.
        float far = std::exp(-dv * 10.0f);
        float wave =
            fbm(Vec2{w.x, w.y * 3.0f}, seed + 2, cv.octaves(4.0f, 5)) +
            (0.4f + 0.6f * far) * noise(Vec2{p.x * 60.0f, p.y * (160.0f + 500.0f * far)}, seed + 6);
        Rgb col = mix(hex(0x1a3a6a), hex(0x4a6a9a), wave * 0.5f + 0.5f);
        float crest = smoothstep(0.45f, 0.8f, noise(Vec2{p.x * 40.0f, p.y * 120.0f}, seed + 7));
        col = mix(col, hex(0x8aa8d0), crest * 0.35f);
        col = mix(col, hex(0xd08a6a), std::exp(-dv * 8.0f) * 0.6f);
        // The glitter path widens towards the viewer: its falloff distance is 0.02 at the horizon
        // and 0.12 at the bottom.
        float path = std::exp(-std::fabs(p.x - sun.x) / (0.02f + dv * 0.2f));
        float glint = smoothstep(0.2f, 0.6f, noise(Vec2{w.x * 4.0f, w.y * 12.0f}, seed + 3));
        return col + hex(0xffd890) * (path * glint * 1.2f);
    });
    cv.glow(
        around(sun, 0.08f), [=](Vec2 p) { return sdf::circle(p, sun, 0.035f); }, hex(0xfff0c0),
        0.03f, 0.9f);
    // Headland with a lighthouse.
    Ridge land(cv, horizon - 0.02f, 0.05f, 3.0f, seed + 4);
    cv.filter(Box{0.7f, horizon - 0.12f, 1, horizon + 0.05f}, [&](Vec2 p, Rgb c) {
        // Lowers the ridge by 0.2 at x = 0.7, by 0.1 halfway and by nothing from 0.85 on, so the
        // headland slopes down into the sea on its left instead of ending in a cliff at the box's
        // edge.
        float top = land.at(p.x) + (1 - smoothstep(0.7f, 0.85f, p.x)) * 0.2f;
        if (p.y < top || p.y > horizon + 0.01f) return c;
        return mix(hex(0x2a2030), hex(0x4a3a40), noise(p * 150.0f, seed + 5) * 0.5f + 0.5f);
    });
    // At x = 0.9 the lowering above is zero, so land.at alone gives the ground the tower stands
    // on. A tower left of 0.85 would float.
    Vec2 lh{0.9f, land.at(0.9f)};
    cv.draw(
        Box{lh.x - 0.02f, lh.y - 0.12f, lh.x + 0.02f, lh.y + 0.01f},
        [=](Vec2 p) {
            // The half width falls with height, from 0.009 at the foot to 0.0057 at the top, 0.11
            // up.
            return sdf::box(p, lh - Vec2{0, 0.055f}, {0.009f - (lh.y - p.y) * 0.03f, 0.055f});
        },
        [=](Vec2 p, float) {
            // Bands 0.02 high, counted from the foot: a height of 0.01 gives 0 and red, 0.03 gives
            // 1 and white.
            return int((lh.y - p.y) / 0.02f) % 2 ? hex(0xe8e0d8) : hex(0xc0392b);
        });
    Vec2 lamp = lh - Vec2{0, 0.12f};
    cv.light(
        around(lamp, 0.1f), [=](Vec2 p) { return sdf::circle(p, lamp, 0.004f); }, hex(0xfff0a0),
        0.02f, 0.8f);
    // Sailing boats, small and far ones first.
    Gradient sails{hex(0xfaf3e8), hex(0xe74c3c), hex(0xf1c40f),
                   hex(0x3498db), hex(0xe67e22), hex(0x9b59b6)};
    for (int i = 0; i < 12; ++i) {
        // The square packs the boats near the horizon and spreads them towards the viewer: i = 0
        // starts at 0.51 and i = 11 at about 0.85. The size follows v, from about 0.018 to 0.12.
        float v = horizon + 0.01f + float(i) * float(i) * 0.0028f + rng.range(0.0f, 0.01f);
        float s = 0.015f + (v - horizon) * 0.3f;
        Vec2 b{rng.range(0.05f, 0.95f), v};
        Rgb sailCol = sails[rng.range(0, 6)];
        Rgb sail2 = sails[rng.range(0, 6)];
        Vec2 mastTop{b.x, b.y - s * 2.2f};
        cv.fill(
            around(b, s * 0.7f, s * 0.2f),
            [=](Vec2 p) {
                return sdf::meet(sdf::ellipse(p, b - Vec2{0, s * 0.05f}, {s * 0.6f, s * 0.18f}),
                                 p.y - b.y + s * 0.12f);
            },
            hex(0x2a1a1a));
        cv.fill(
            Box{b.x - s * 0.05f, mastTop.y, b.x + s * 0.05f, b.y},
            [=](Vec2 p) { return sdf::segment(p, b, mastTop, s * 0.025f); }, hex(0x3a2a20));
        cv.draw(
            Box{b.x - s * 0.7f, mastTop.y, b.x + s * 0.7f, b.y},
            [=](Vec2 p) {
                // The mainsail lies wholly to the right of the mast and the jib to its left, which
                // is why the paint step can tell them apart by comparing p.x with b.x.
                float main = sdf::triangle(p, mastTop + Vec2{s * 0.04f, s * 0.05f},
                                           Vec2{b.x + s * 0.04f, b.y - s * 0.3f},
                                           Vec2{b.x + s * 0.55f, b.y - s * 0.3f});
                float jib = sdf::triangle(p, mastTop + Vec2{-s * 0.04f, s * 0.25f},
                                          Vec2{b.x - s * 0.04f, b.y - s * 0.3f},
                                          Vec2{b.x - s * 0.5f, b.y - s * 0.3f});
                return std::min(main, jib);
            },
            [=](Vec2 p, float) {
                Rgb col = p.x > b.x ? sailCol : sail2;
                float lit = p.x > b.x ? 1.0f : 0.75f;
                return mix(col * lit, hex(0xffb070), 0.25f) *
                       (0.9f + 0.15f * std::sin((p.y - b.y) / s * 12.0f));
            });
    }
    // Gulls.
    for (int i = 0; i < 9; ++i) {
        Vec2 c{rng.range(0.1f, 0.9f), rng.range(0.1f, 0.35f)};
        float s = rng.range(0.008f, 0.018f);
        cv.fill(
            around(c, s * 1.2f),
            [=](Vec2 p) {
                Vec2 q = (p - c) / s;
                // The wing line climbs from the body to its highest point two thirds of the way
                // out, then droops to the tip: -0.13 at 0.67 and -0.1 at 1, where negative is up.
                // The division by s is undone in the returned distance.
                float wing = std::fabs(q.y + 0.4f * std::fabs(q.x) - 0.3f * q.x * q.x) - 0.08f;
                return std::max(wing, std::fabs(q.x) - 1.0f) * s;
            },
            hex(0x2a2030));
    }
}

namespace {

// A row of tall gabled townhouses standing on a quay at `base`.
void townhouses(Canvas& cv, float base, float height, Rng& rng, const Gradient& facades) {
    // Starts and ends outside the picture so that no gap shows at the sides. Houses touch, since x
    // advances by exactly one width, and a row has 9 to 15 of them.
    float x = -0.02f;
    while (x < 1.02f) {
        float w = rng.range(0.07f, 0.12f);
        float h = height * rng.range(0.75f, 1.1f);
        Rgb wall = facades[rng.range(0, facades.size())];
        int gable = rng.range(0, 3);
        float x0 = x;
        Vec2 c{x0 + w * 0.5f, base - h * 0.5f};
        // All three gable shapes must stay within this height, because the box given to draw ends
        // there; the round one reaches 0.55w of the 0.6w.
        float roofH = w * 0.6f;
        uint32_t s = rng.next();
        cv.draw(
            Box{x0, base - h - roofH, x0 + w, base},
            [=](Vec2 p) {
                float body = sdf::box(p, c, {w * 0.5f, h * 0.5f});
                Vec2 top{c.x, base - h};
                float roof;
                if (gable == 0)
                    roof = sdf::triangle(p, top - Vec2{w * 0.5f, 0}, top + Vec2{w * 0.5f, 0},
                                         top - Vec2{0, roofH});
                else if (gable == 1)
                    roof = std::min(
                        sdf::box(p, top - Vec2{0, roofH * 0.3f}, {w * 0.35f, roofH * 0.3f}),
                        sdf::box(p, top - Vec2{0, roofH * 0.75f}, {w * 0.2f, roofH * 0.2f}));
                else
                    roof =
                        std::min(sdf::box(p, top - Vec2{0, roofH * 0.3f}, {w * 0.5f, roofH * 0.3f}),
                                 sdf::circle(p, top - Vec2{0, roofH * 0.55f}, w * 0.22f));
                return std::min(body, roof);
            },
            [=](Vec2 p, float d) {
                // Windows in a grid, white frames, some lit.
                float fx = (p.x - x0) / w * 3.0f;
                // Floors are counted up from the quay, five to a house, so iy = 0 is the ground
                // floor, which has the door and no windows.
                float fy = (base - p.y) / (h / 5.0f);
                int ix = int(std::floor(fx)), iy = int(std::floor(fy));
                float gx = fract(fx), gy = fract(fy);
                Rgb col = wall * (0.9f + 0.1f * noise(p * 300.0f, s));
                if (iy >= 1 && iy < 5 && p.y > base - h && gx > 0.25f && gx < 0.75f && gy > 0.2f &&
                    gy < 0.8f) {
                    // The frame is the outer 0.06 of the opening on each side plus a bar down the
                    // middle: gx = 0.28 is frame and gx = 0.4 is glass.
                    bool frame = gx < 0.31f || gx > 0.69f || gy < 0.26f || gy > 0.74f ||
                                 std::fabs(gx - 0.5f) < 0.03f;
                    // Hashing the column and floor gives all pixels of a window the same answer;
                    // about three in ten are lit.
                    uint32_t h2 = hash2(ix, iy, s);
                    col = frame ? hex(0xf5f1e8) : (unit(h2) < 0.3f ? hex(0xffd98a) : hex(0x2a3a4a));
                }
                if (iy == 0 && std::fabs(p.x - c.x) < w * 0.12f && gy > 0.1f)
                    col = shade(wall, -0.55f);
                // Darkens the last 0.004 before the outline to as little as 0.8, which keeps
                // touching houses of the same colour apart.
                return col * (0.8f + 0.2f * std::min(-d / 0.004f, 1.0f));
            });
        x += w;
    }
}

} // namespace

void canalHouses(Canvas& cv, uint32_t seed) {
    Rng rng(seed);
    const float quay = 0.6f;
    cv.shade([&](Vec2 p) {
        return kit::sky(cv, p, hex(0x4a8ad0), hex(0xd8eaf5), quay, seed + 1, 0.65f);
    });
    Gradient facades{hex(0xe94f37), hex(0xf6c85f), hex(0x3f88c5), hex(0x44bba4),
                     hex(0xf3a712), hex(0xe4572e), hex(0x8a5a44), hex(0xefe9e0)};
    // The back row stands 0.04 higher and is painted first, so the front row hides its lower part
    // and mostly roofs and upper floors show. Both calls share rng, so the rows differ.
    townhouses(cv, quay - 0.04f, 0.33f, rng, facades);
    townhouses(cv, quay, 0.3f, rng, facades);
    cv.filter(Box{0, quay, 1, quay + 0.03f}, [&](Vec2 p, Rgb) {
        // Every other course, 0.005 high, is shifted by 1.5 radians, about a quarter of a wave, so
        // the joints do not line up.
        float bricks = std::sin(p.x * 400.0f + (std::fmod(p.y * 200.0f, 2.0f) > 1 ? 1.5f : 0.0f)) *
                       std::sin(p.y * 600.0f);
        return hex(0x7a4a3a) * (0.85f + 0.15f * bricks);
    });
    // Must follow the houses and the quay, which it mirrors, and come before the boats, which are
    // painted over the finished water.
    kit::reflect(cv, quay + 0.03f, 1.0f, hex(0x2a4a5a), seed + 2);
    // Boats moored along the quay.
    Gradient hulls{hex(0x1f4e79), hex(0xc0392b), hex(0x2e8b57), hex(0xf0f0f0), hex(0x333344)};
    for (int i = 0; i < 7; ++i) {
        Vec2 b{rng.range(0.05f, 0.95f), rng.range(0.7f, 0.95f)};
        float s = 0.06f + (b.y - 0.65f) * 0.25f;
        Rgb hull = hulls[rng.range(0, 5)];
        cv.draw(
            around(b, s, s * 0.3f),
            [=](Vec2 p) {
                return sdf::meet(sdf::ellipse(p, b, {s, s * 0.22f}), p.y - b.y - s * 0.05f);
            },
            [=](Vec2 p, float) { return hull * (p.y < b.y - s * 0.12f ? 1.2f : 0.85f); });
        cv.fill(
            around(b - Vec2{0, s * 0.03f}, s * 0.9f, s * 0.05f),
            [=](Vec2 p) {
                return sdf::box(p, b - Vec2{0, s * 0.2f}, {s * 0.85f, s * 0.02f});
            },
            hex(0x8a5a34));
    }
}

void hillTown(Canvas& cv, uint32_t seed) {
    Rng rng(seed);
    cv.shade([&](Vec2 p) {
        if (p.y < 0.2f) return kit::sky(cv, p, hex(0x1f6fd0), hex(0xcde7fa), 0.2f, seed + 1, 0.6f);
        if (p.y < 0.27f) {
            // The sea behind the town.
            float wave = noise(Vec2{p.x * 60.0f, p.y * 300.0f}, seed + 2);
            return mix(hex(0x1a5ab0), hex(0x3aa0d8), (p.y - 0.2f) * 10.0f) * (0.92f + 0.1f * wave);
        }
        // Stone steps and walls between the houses.
        float steps = std::fabs(std::sin(p.y * 500.0f));
        return mix(hex(0xa89a80), hex(0xd8cdb8), noise(p * 120.0f, seed + 3) * 0.5f + 0.5f) *
               (0.85f + 0.15f * steps);
    });
    // White and pastel cubes climbing a hillside, back rows first, with blue domes.
    Gradient walls{hex(0xffffff), hex(0xf7f3ea), hex(0xf9e0c8),
                   hex(0xfff1b8), hex(0xf4d0d8), hex(0xd8ecf4)};
    Gradient doors{hex(0x1f5fb0), hex(0x2a8ad0), hex(0xd04a3a), hex(0x3aa07a)};
    for (int row = 0; row < 13; ++row) {
        // Rows are 0.065 apart and their houses stand on y + 0.08. The first row therefore ends at
        // 0.28, just below the sea's edge at 0.27, and the last one runs off the bottom.
        float y = 0.2f + float(row) * 0.065f;
        float x = -0.03f + rng.range(0.0f, 0.05f);
        while (x < 1.03f) {
            float w = rng.range(0.05f, 0.1f) * (1.0f + float(row) * 0.03f);
            float h = rng.range(0.06f, 0.1f);
            Vec2 c{x + w * 0.5f, y + 0.08f - h * 0.5f};
            Rgb wall = walls[rng.range(0, 6)];
            Rgb door = doors[rng.range(0, 4)];
            uint32_t s = rng.next();
            bool dome = rng.chance(0.08f);
            cv.draw(
                Box{x, c.y - h, x + w, y + 0.1f},
                [=](Vec2 p) {
                    float body = sdf::box(p, c, {w * 0.5f, h * 0.5f + 0.002f});
                    if (dome)
                        body = std::min(body, sdf::circle(p, c - Vec2{0, h * 0.5f}, w * 0.35f));
                    return body;
                },
                [=](Vec2 p, float) {
                    if (dome && p.y < c.y - h * 0.5f)
                        return kit::sphere(p, c - Vec2{0, h * 0.5f}, w * 0.36f, hex(0x2a6ad0),
                                           0.6f);
                    // The right quarter of each front is darker, so a flat box looks like a cube
                    // lit from the left.
                    float side = p.x > c.x + w * 0.25f ? 0.82f : 1.0f;
                    Rgb col = wall * side * (0.95f + 0.05f * noise(p * 400.0f, s));
                    Vec2 q = p - c;
                    float win = sdf::box(p, c + Vec2{-w * 0.2f, -h * 0.1f}, {w * 0.08f, h * 0.12f});
                    float dr = sdf::box(p, c + Vec2{w * 0.15f, h * 0.25f}, {w * 0.08f, h * 0.25f},
                                        w * 0.03f);
                    // Window and door share one colour. The door's box ends exactly at the foot of
                    // the wall.
                    if (win < 0 || dr < 0) col = door;
                    if (q.y < -h * 0.5f + 0.004f) col = col * 0.8f;
                    return col;
                });
            // Shadow under each roof line.
            cv.fill(
                Box{x, c.y + h * 0.5f - 0.002f, x + w, c.y + h * 0.5f + 0.006f},
                [=](Vec2 p) { return std::fabs(p.y - (c.y + h * 0.5f + 0.002f)) - 0.002f; },
                hex(0x8a8a9a), 0.4f);
            x += w + rng.range(0.0f, 0.03f);
        }
        // Bougainvillea spilling over some walls.
        for (int k = 0; k < 5; ++k) {
            // The clumps are painted after their own row and before the next, so nearer houses can
            // cover them.
            Vec2 b{rng.range(0.0f, 1.0f), y + rng.range(0.02f, 0.07f)};
            float r = rng.range(0.012f, 0.03f);
            for (int f = 0; f < 40; ++f) {
                Vec2 c = b + Vec2{rng.range(-1.0f, 1.0f), rng.range(-0.7f, 0.7f)} * r;
                float fr = r * rng.range(0.12f, 0.22f);
                Rgb col =
                    f % 4 == 0 ? hex(0x3a7a2a) : mix(hex(0xc2185b), hex(0xf06292), rng.uniform());
                cv.fill(
                    around(c, fr), [=](Vec2 p) { return sdf::circle(p, c, fr); }, col);
            }
        }
    }
}

} // namespace art::classics
