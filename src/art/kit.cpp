/*
 * Builds the scenery that pictures share, from ridge lines, skies and water to trees, houses,
 * flowers, animals and grass. Functions that take a writable canvas paint straight onto it, so a
 * later call covers an earlier one; the sphere, sky and star functions return a value for one
 * point and leave the painting to the caller. The sphere shading also serves the tree crowns,
 * flower hearts and fish bodies. Variation comes from the seed, through an Rng for layout and
 * noise for texture, so adding or reordering Rng draws changes everything drawn after them.
 */
#include "art/kit.h"

#include "art/noise.h"
#include "art/random.h"
#include "art/shapes.h"

#include <algorithm>
#include <cmath>

namespace art::kit {

// Samples the noise once per pixel column, at the column's centre, so that a painter can ask for
// the height at every pixel without running fbm again.
Ridge::Ridge(const Canvas& cv, float base, float amp, float freq, uint32_t seed, int octaves)
    : top(std::size_t(cv.size())) {
    for (int x = 0; x < cv.size(); ++x) {
        float u = (float(x) + 0.5f) * cv.pixel();
        top[std::size_t(x)] = base + amp * fbm(Vec2{u * freq, 0.37f}, seed, octaves);
    }
}

float Ridge::at(float u) const {
    int n = int(top.size());
    return top[std::size_t(std::clamp(int(u * float(n)), 0, n - 1))];
}

// Everything above the waterline must be painted before this call, because the water is made from
// the pixels already on the canvas. The bottom must lie below the top, as depth divides by their
// distance.
void reflect(Canvas& cv, float top, float bottom, Rgb water, uint32_t seed) {
    cv.filter(Box{0, top, 1, bottom}, [&](Vec2 p, Rgb) {
        float depth = (p.y - top) / (bottom - top);
        float ripple = noise(Vec2{p.x * 8.0f, p.y * 120.0f}, seed) * 0.004f * (0.3f + depth * 2.0f);
        // Mirrors the row across the waterline, one pixel further up. Without ripple, at 100
        // pixels and top 0.5, row 50 has its centre at 0.505, which gives 0.485 and reads row 48.
        float my = 2 * top - p.y - cv.pixel() + ripple * 3.0f;
        int x = std::clamp(int((p.x + ripple) * float(cv.size())), 0, cv.size() - 1);
        // Where the water is deeper than the picture above it, the mirrored row falls off the
        // canvas and the top row is repeated.
        int y = std::clamp(int(my * float(cv.size())), 0, cv.size() - 1);
        // The share of water colour grows from 0.2 at the waterline to 0.55 at the bottom, so the
        // reflection fades with depth.
        Rgb col = mix(cv.at(x, y) * 0.88f, water, 0.2f + 0.35f * depth);
        // Bands of small waves, darker troughs and bright glints.
        float bands =
            std::sin(p.y * 700.0f + noise(Vec2{p.x * 20.0f, p.y * 60.0f}, seed + 2) * 5.0f);
        col = col * (0.9f + 0.1f * bands);
        float glint = noise(Vec2{p.x * 30.0f, p.y * 300.0f}, seed + 1);
        return col + Rgb{1, 1, 1} * (smoothstep(0.55f, 0.85f, glint) * 0.15f);
    });
}

// Shades p as a point on a ball seen straight on, rebuilding the surface normal from its place in
// the disc. Beyond the radius z stays 0, so outlines that bulge past r still get a colour. In the
// centre diffuse is 0.67, which gives about 0.89 of the base colour and next to no highlight.
// Results may pass 1 and are clamped when the bytes are made.
Rgb sphere(Vec2 p, Vec2 c, float r, Rgb base, float shine) {
    Vec2 n2 = (p - c) / r;
    float z = std::sqrt(std::max(0.0f, 1.0f - dot(n2, n2)));
    // Light from the upper left and a little in front.
    const float lx = -0.48f, ly = -0.56f, lz = 0.67f;
    float diffuse = std::max(0.0f, n2.x * lx + n2.y * ly + z * lz);
    // Zero in the middle and 1 at the edge, where it adds back a quarter of the base colour.
    float rim = std::pow(1.0f - z, 3.0f);
    // Reflection of the light around the normal for the highlight.
    float rz = 2.0f * diffuse * z - lz;
    // The view runs along z, so the z part of the reflected ray is enough. On the unlit side
    // diffuse is 0 and rz negative, which the max turns into no highlight.
    float highlight = std::pow(std::max(0.0f, rz), 24.0f) * shine;
    Rgb c1 = base * (0.35f + 0.8f * diffuse) + base * (0.25f * rim);
    return c1 + Rgb{1, 1, 1} * highlight;
}

// Returns the sky colour for one point. Larger values of clouds widen the cover, and zero or less
// gives the bare gradient without any noise work.
Rgb sky(const Canvas& cv, Vec2 p, Rgb top, Rgb horizon, float horizonV, uint32_t seed, float clouds,
        Rgb cloudLight) {
    // Below the horizon t stays at 1, so the horizon colour carries on downwards; the lower limit
    // on horizonV prevents a division by zero.
    float t = std::clamp(p.y / std::max(horizonV, 0.01f), 0.0f, 1.0f);
    Rgb base = mix(top, horizon, std::pow(t, 1.4f));
    if (clouds <= 0) return base;
    // Thin streaks of high cloud everywhere, so that no stretch of sky is a bare gradient.
    float cirrus =
        fbm(Vec2{p.x * 3.0f + p.y * 2.0f, p.y * 26.0f}, seed + 21, cv.octaves(3.0f, 5)) * 0.5f +
        0.5f;
    base = mix(base, cloudLight, smoothstep(0.3f, 0.8f, cirrus) * 0.4f);
    // Clouds are flatter towards the horizon, like seen in perspective.
    float squash = 1.0f + 2.0f * t;
    Vec2 q{p.x * 2.6f, p.y * 2.6f * squash};
    int oct = cv.octaves(2.6f, 6);
    Vec2 warp{noise(q * 0.8f, seed + 11), noise(q * 0.8f, seed + 12)};
    q = q + warp * 0.35f;
    float n = fbm(q, seed, oct, 0.55f) * 0.5f + 0.5f;
    // More clouds lower both thresholds: at 0.5 cover rises between densities 0.445 and 0.63, at 1
    // between 0.27 and 0.48.
    float cover = smoothstep(0.62f - clouds * 0.35f, 0.78f - clouds * 0.3f, n);
    if (cover <= 0) return base;
    // Lit tops, greyer bellies: compare with the density a little lower down.
    float below = fbm(q + Vec2{0.0f, 0.09f}, seed, std::min(oct, 3), 0.55f) * 0.5f + 0.5f;
    float lit = std::clamp(0.55f + (n - below) * 5.0f, 0.0f, 1.0f);
    Rgb belly = mix(horizon, top, 0.25f) * 0.8f + cloudLight * 0.2f;
    Rgb cloud = mix(belly, cloudLight, lit);
    // Billows inside the cloud, so its middle is not one flat white.
    cloud = cloud * (0.9f + 0.12f * noise(q * 9.0f, seed + 22));
    return mix(base, cloud, cover);
}

// Splits the picture into cells, density of them along a side, and hashes one star into each.
// Returns its brightness at p, 0 away from the star, for the caller to turn into colour.
float stars(const Canvas& cv, Vec2 p, float density, uint32_t seed) {
    Vec2 q = p * density;
    int ix = int(std::floor(q.x)), iy = int(std::floor(q.y));
    uint32_t h = hash2(ix, iy, seed);
    // Keeping the star at least 0.2 from the cell's borders matters because neighbouring cells are
    // not searched: a disc reaching over the border is cut off there.
    Vec2 at{float(ix) + 0.2f + 0.6f * unit(h), float(iy) + 0.2f + 0.6f * unit(hash32(h))};
    float bright = unit(hash32(h ^ 0x9e37u));
    // Cubing makes bright stars rare: 0.5 drops to 0.125 and 0.9 to about 0.73.
    bright = bright * bright * bright;
    // The radius is 0.6 to 2.2 pixels at every canvas size; density converts it to cell units, in
    // which the distance is measured.
    float r = (0.6f + 1.6f * bright) * cv.pixel() * density;
    float d = length(q - at);
    return bright * std::clamp(1.0f - d / std::max(r, 1e-6f), 0.0f, 1.0f);
}

// Paints the trunk first, then the crown over its top. The base is the point on the ground and y
// grows downwards, so heights are subtracted. The height must be above zero, since widths and
// textures divide by it.
void roundTree(Canvas& cv, Vec2 base, float height, Rgb foliage, uint32_t seed) {
    Rng rng(seed);
    float w = height * 0.075f;
    Rgb bark = hex(0x5b4332);
    Vec2 trunkTop{base.x, base.y - height * 0.55f};
    cv.draw(
        around(base, w, height * 0.6f),
        [=](Vec2 p) {
            // The width passed is w at the ground and narrows to 0.6 w at the trunk's top.
            return sdf::segment(p, base, trunkTop,
                                w * (0.6f + 0.4f * (p.y - trunkTop.y) / (base.y - trunkTop.y)));
        },
        [=](Vec2 p, float) {
            // Runs from -1 at the left edge to 1 at the right at ground level, so the bark darkens
            // to the right, in keeping with the light in sphere().
            float side = (p.x - base.x) / w;
            float grain = noise(Vec2{p.x / w * 4.0f, p.y / w * 0.7f}, seed + 77);
            return bark * (1.05f - 0.35f * side + 0.2f * grain);
        });
    Vec2 crown{base.x, base.y - height * 0.64f};
    float r = height * 0.34f;
    int blobs = 9;
    for (int i = 0; i < blobs; ++i) {
        float a = rng.range(0.0f, 2 * pi);
        float dist = rng.range(0.1f, 0.6f) * r;
        Vec2 c = crown + Vec2{std::cos(a) * dist, std::sin(a) * dist * 0.8f};
        // Lower blobs first and darker, so the crown looks lit from above.
        float br = r * rng.range(0.42f, 0.6f);
        // Tone depends on the blob's height in the crown: its centre lies at most 0.48 r above or
        // below the middle, which gives about 0.63 to 0.97.
        float tone = 0.8f + 0.35f * (crown.y - c.y) / r;
        // A seed per blob keeps the blobs from sharing one pattern of bumps and specks.
        uint32_t s = rng.next();
        cv.draw(
            around(c, br),
            [=](Vec2 p) { return sdf::circle(p, c, br * (1 + 0.1f * noise(p / br * 3, s))); },
            [=](Vec2 p, float) {
                // The shading ball is a tenth larger than the blob, which leaves room for the
                // bumps in its outline.
                Rgb lit = sphere(p, c, br * 1.1f, foliage * tone, 0.05f);
                float speck = noise(p * (6.0f / br), s + 1);
                return lit * (0.9f + 0.2f * speck);
            });
    }
}

// Paints the trunk, then four tiers from the lowest up, each overlapping the one before. The tip
// ends above the given height: the last tier starts at 0.7 of it and is 0.42 tall, reaching 1.12.
void pine(Canvas& cv, Vec2 base, float height, Rgb needles, uint32_t seed, float snow) {
    Rng rng(seed);
    float w = height * 0.38f;
    cv.fill(
        around(base, height * 0.04f, height * 0.12f),
        [=](Vec2 p) {
            return sdf::box(p, base - Vec2{0, height * 0.06f}, {height * 0.03f, height * 0.08f});
        },
        hex(0x4a3526));
    int tiers = 4;
    for (int i = 0; i < tiers; ++i) {
        float t = float(i) / float(tiers);
        float bottom = base.y - height * (0.1f + 0.8f * t);
        float top = bottom - height * 0.42f;
        // Half-widths shrink from 0.19 of the height at the lowest tier to about 0.09 at the top
        // one.
        float half = w * (1.0f - t * 0.7f) * 0.5f;
        Vec2 a{base.x - half, bottom}, b{base.x + half, bottom}, c{base.x, top};
        uint32_t s = rng.next();
        cv.draw(
            Box{a.x, top, b.x, bottom},
            [=](Vec2 p) {
                // Dividing by the height ties the ragged edge to the tree, so small and large
                // pines have needles in the same proportion.
                float wob = noise(Vec2{p.x, p.y} / height * 18.0f, s) * height * 0.012f;
                return sdf::triangle(p, a, b, c) + wob;
            },
            [=](Vec2 p, float) {
                float side = (p.x - base.x) / std::max(half, 1e-6f);
                Rgb col = needles * (0.85f - 0.3f * side + 0.15f * (bottom - p.y) / height);
                float bristle = noise(Vec2{p.x * 3.0f, p.y} / height * 30.0f, s + 7) +
                                0.5f * noise(p / height * 90.0f, s + 8);
                col = col * (0.88f + 0.2f * bristle);
                if (snow > 0) {
                    // Snow gathers at the tier's tip and thins towards its lower edge, because the
                    // share subtracted grows from 0 to 0.9 on the way down; noise makes the border
                    // uneven.
                    float cap = smoothstep(0.0f, 0.5f,
                                           noise(p / height * 14.0f, s + 3) * 0.5f + 0.5f -
                                               (p.y - top) / (bottom - top) * 0.9f);
                    col = mix(col, hex(0xeef4ff) * (0.9f - 0.15f * side), cap * snow);
                }
                return col;
            });
    }
}

// Paints walls, roof, windows and door in that order, each over the last. The base is the middle
// of the bottom edge and h is the height of the walls alone; the roof adds another 0.55 to 0.8 of
// h.
void house(Canvas& cv, Vec2 base, float w, float h, Rgb wall, Rgb roof, float windowLight,
           uint32_t seed, float snow) {
    Rng rng(seed);
    Vec2 wallCentre{base.x, base.y - h * 0.5f};
    uint32_t s = rng.next();
    cv.draw(
        around(wallCentre, w * 0.5f, h * 0.5f),
        [=](Vec2 p) {
            return sdf::box(p, wallCentre, {w * 0.5f, h * 0.5f});
        },
        [=](Vec2 p, float) {
            float side = (p.x - base.x) / w;
            float plaster = noise(p / w * 12.0f, s) * 0.06f;
            return wall * (0.95f - 0.25f * std::max(side, 0.0f) + plaster);
        });
    // Roof overhangs the walls a little.
    float roofH = h * rng.range(0.55f, 0.8f);
    float over = w * 0.08f;
    // The eaves stand out by 0.08 w on both sides, which makes the roof 1.16 w wide.
    Vec2 a{base.x - w * 0.5f - over, base.y - h}, b{base.x + w * 0.5f + over, base.y - h};
    Vec2 c{base.x + w * rng.range(-0.05f, 0.05f), base.y - h - roofH};
    uint32_t rs = rng.next();
    cv.draw(
        Box{a.x, c.y, b.x, a.y + h * 0.02f},
        [=](Vec2 p) { return sdf::triangle(p, a, b, c) - h * 0.015f; },
        [=](Vec2 p, float) {
            // Six half waves between ridge and eaves give six courses of tiles, whatever the
            // roof's height.
            float rows = std::fabs(std::sin((p.y - c.y) / roofH * pi * 6.0f));
            Rgb col = roof * (0.8f + 0.25f * rows + 0.1f * noise(p / w * 10.0f, rs));
            // The slope to the right of the ridge faces away from the light.
            if (p.x > c.x) col = col * 0.82f;
            if (snow > 0) {
                float n = noise(p / w * 9.0f, rs + 5) * 0.2f;
                float cover = smoothstep(0.35f, 0.55f, (a.y - p.y) / (roofH + h * 0.03f) + n);
                // With snow at 1 the blend is at least 0.85 all over the roof and rises to full
                // towards the ridge; smaller values scale it down.
                col = mix(col, hex(0xf2f6ff) * (p.x > c.x ? 0.86f : 1.0f),
                          std::max(cover, 0.85f) * snow);
            }
            return col;
        });
    // Windows: lit ones warm, dark ones catch the sky.
    int cols = w > h * 1.3f ? 3 : 2;
    float ww = w * 0.16f, wh = h * 0.22f;
    for (int i = 0; i < cols; ++i) {
        // Centres the windows in equal shares of the wall: two sit at a quarter and three quarters
        // of its width, three at a sixth, a half and five sixths.
        float x = base.x - w * 0.5f + w * (float(i) + 0.5f) / float(cols);
        Vec2 wc{x, base.y - h * 0.62f};
        bool lit = rng.uniform() < windowLight;
        Rgb glass = lit ? hex(0xffd27a) : hex(0x3d5470);
        // The pale frame is a larger box painted first; the glass covers its middle and leaves a
        // border.
        cv.fill(
            around(wc, ww, wh),
            [=](Vec2 p) {
                return sdf::box(p, wc, {ww * 0.62f, wh * 0.62f});
            },
            hex(0xf4efe6));
        cv.draw(
            around(wc, ww, wh),
            [=](Vec2 p) {
                return sdf::box(p, wc, {ww * 0.5f, wh * 0.5f});
            },
            [=](Vec2 p, float) {
                float bar = std::min(std::fabs(p.x - wc.x), std::fabs(p.y - wc.y));
                // Points close to either centre line of the window become the crossed glazing
                // bars.
                if (bar < ww * 0.07f) return hex(0xf4efe6);
                return glass * (lit ? 1.0f : 0.8f + 0.6f * (wc.y - p.y) / wh);
            });
        // The glow follows the glass so that it spills onto the wall already painted. light()
        // fades to nothing one soft distance out, as 1 / (1 + 4) - 0.2 is 0, so sideways it ends
        // 1.3 ww from the centre, well inside the box.
        if (lit)
            cv.light(
                around(wc, ww * 2.5f),
                [=](Vec2 p) {
                    return sdf::box(p, wc, {ww * 0.5f, wh * 0.5f});
                },
                hex(0xffb347) * 0.25f, ww * 0.8f);
    }
    // With three windows the door moves right of the middle one. Its centre is 0.17 h up and its
    // half height is 0.17 h too, so it stands exactly on the ground.
    Vec2 door{cols == 2 ? base.x : base.x + w * 0.18f, base.y - h * 0.17f};
    cv.fill(
        around(door, w * 0.1f, h * 0.2f),
        [=](Vec2 p) {
            return sdf::box(p, door, {w * 0.075f, h * 0.17f}, w * 0.03f);
        },
        shade(roof, -0.45f));
}

// Flowers with more than eight petals get a larger depth value and a wider heart. The heart is
// painted last and hides the place where the petals meet.
void flower(Canvas& cv, Vec2 c, float r, int petalCount, Rgb petal, Rgb heart, float angle) {
    float depth = petalCount > 8 ? 0.55f : 0.45f;
    cv.draw(
        around(c, r * 1.05f),
        [=](Vec2 p) { return sdf::petals(p, c, r, petalCount, depth, angle); },
        [=](Vec2 p, float) {
            float t = length(p - c) / r;
            Vec2 q = p - c;
            float a = std::atan2(q.y, q.x) + angle;
            // Peaks once per petal: with six petals the cosine of 3a reaches full size six times a
            // turn. The eighth power narrows each peak to a thin line.
            float vein = std::pow(std::fabs(std::cos(a * float(petalCount) * 0.5f)), 8.0f);
            Rgb col = mix(shade(petal, -0.25f), shade(petal, 0.15f), smoothstep(0.15f, 0.9f, t));
            return col * (0.92f + 0.1f * vein);
        });
    float hr = r * (petalCount > 8 ? 0.32f : 0.26f);
    cv.draw(
        around(c, hr), [=](Vec2 p) { return sdf::circle(p, c, hr); },
        [=](Vec2 p, float) {
            Rgb col = sphere(p, c, hr, heart, 0.2f);
            float dots = std::sin((p.x - c.x) / hr * 14.0f) * std::sin((p.y - c.y) / hr * 14.0f);
            return col * (0.9f + 0.15f * dots);
        });
}

// Paints tail, back fin, body and eye in that order, so the body hides where the fins join it.
// Multiplying sideways offsets by dir mirrors the whole fish, while the light stays at the upper
// left.
void fish(Canvas& cv, Vec2 c, float len, bool facingLeft, Rgb body, Rgb stripes, uint32_t seed) {
    float dir = facingLeft ? -1.0f : 1.0f;
    Rng rng(seed);
    float tall = len * rng.range(0.22f, 0.34f);
    Vec2 tailBase{c.x - dir * len * 0.42f, c.y};
    Vec2 t1{c.x - dir * len * 0.62f, c.y - tall * 0.85f},
        t2{c.x - dir * len * 0.62f, c.y + tall * 0.85f};
    cv.draw(
        around(tailBase, len * 0.25f, tall),
        [=](Vec2 p) { return sdf::triangle(p, tailBase, t1, t2) - len * 0.01f; },
        [=](Vec2 p, float) {
            float fin = std::fabs(std::sin((p.y - c.y) / tall * 9.0f));
            return shade(stripes, -0.1f) * (0.85f + 0.2f * fin);
        });
    Vec2 finTop{c.x, c.y - tall * 0.95f};
    cv.fill(
        around(c, len * 0.3f, tall),
        [=](Vec2 p) {
            return sdf::triangle(p, Vec2{c.x - dir * len * 0.2f, c.y - tall * 0.4f},
                                 finTop + Vec2{-dir * len * 0.12f, 0},
                                 Vec2{c.x + dir * len * 0.15f, c.y - tall * 0.4f});
        },
        shade(stripes, -0.2f));
    int bands = rng.range(2, 4);
    cv.draw(
        around(c, len * 0.5f, tall * 0.6f),
        [=](Vec2 p) {
            return sdf::ellipse(p, c, {len * 0.46f, tall * 0.5f});
        },
        [=](Vec2 p, float) {
            // Measured towards the head, so the stripes turn with the fish.
            float x = (p.x - c.x) * dir / len;
            float band = std::sin((x * float(bands) * 2.0f + 0.3f) * pi);
            Rgb col = band > 0.55f ? stripes : body;
            Rgb lit = sphere(p, c, len * 0.46f, col, 0.4f);
            float scales = std::sin(x * 90.0f) * std::sin((p.y - c.y) / len * 90.0f);
            return lit * (0.94f + 0.06f * scales);
        });
    Vec2 eye{c.x + dir * len * 0.3f, c.y - tall * 0.1f};
    float er = len * 0.045f;
    cv.fill(
        around(eye, er * 1.5f), [=](Vec2 p) { return sdf::circle(p, eye, er); }, hex(0xffffff));
    cv.fill(
        around(eye, er),
        [=](Vec2 p) {
            // The pupil sits a little forward in the white, looking the way the fish swims.
            return sdf::circle(p, eye + Vec2{dir * er * 0.2f, 0}, er * 0.55f);
        },
        hex(0x101018));
}

// Shapes and markings are worked out in a frame where the butterfly is upright and of size 1;
// local() takes a picture point there by undoing the shift, the turn and the scale, so size must
// not be zero.
void butterfly(Canvas& cv, Vec2 c, float size, float angle, Rgb wing, Rgb edge, Rgb spots) {
    auto local = [=](Vec2 p) { return rotate(p - c, -angle) / size; };
    auto wings = [=](Vec2 q) {
        // Folding x to one side lets a single pair of ellipses describe both wings.
        q.x = std::fabs(q.x);
        float upper = sdf::ellipse(q, {0.48f, -0.28f}, {0.5f, 0.36f});
        float lower = sdf::ellipse(q, {0.33f, 0.3f}, {0.32f, 0.3f});
        return sdf::smoothUnite(upper, lower, 0.08f);
    };
    // The farthest a wing ellipse can reach is about 0.556 + 0.5 = 1.06 sizes from the centre, so
    // the box holds it at any angle.
    Box b = around(c, size * 1.1f);
    // The distance is multiplied back by size because the canvas smooths edges in picture units.
    cv.draw(
        b, [=](Vec2 p) { return wings(local(p)) * size; },
        [=](Vec2 p, float d) {
            Vec2 q = local(p);
            q.x = std::fabs(q.x);
            // Depth inside the outline, in the butterfly's own units: the edge colour holds up to
            // 0.06 and the wing colour takes over fully at 0.1.
            float rim = -d / size;
            Rgb col = mix(edge, wing, smoothstep(0.06f, 0.1f, rim));
            float veins = std::fabs(std::sin(std::atan2(q.y, q.x) * 9.0f));
            col = mix(col, edge,
                      (1 - smoothstep(0.0f, 0.12f, veins)) * 0.6f * smoothstep(0.08f, 0.15f, rim));
            float spot = std::min(length(q - Vec2{0.72f, -0.35f}) - 0.09f,
                                  length(q - Vec2{0.45f, 0.38f}) - 0.07f);
            col = mix(col, spots, 1 - smoothstep(-0.01f, 0.01f, spot));
            float dot1 = std::fabs(std::sin(std::atan2(q.y, q.x) * 14.0f));
            if (rim < 0.06f && dot1 < 0.3f) col = spots;
            return col * (0.85f + 0.25f * (1 - length(q)));
        });
    // The body comes last and covers the seam between the mirrored wings.
    cv.fill(
        b,
        [=](Vec2 p) {
            Vec2 q = local(p);
            return sdf::ellipse(q, {0, 0.05f}, {0.05f, 0.42f}) * size;
        },
        hex(0x2a1c14));
}

// Base and tip must differ, since the axis is divided by its length. Markings use leaf
// coordinates: x runs from 0 at the base to 1 at the tip, y is 0 on the midrib and 1 or -1 at
// halfWidth.
void leaf(Canvas& cv, Vec2 base, Vec2 tip, float halfWidth, Rgb colour, uint32_t seed) {
    Vec2 axis = tip - base;
    float len = length(axis);
    Vec2 dir = axis / len;
    Box b{std::min(base.x, tip.x) - halfWidth, std::min(base.y, tip.y) - halfWidth,
          std::max(base.x, tip.x) + halfWidth, std::max(base.y, tip.y) + halfWidth};
    cv.draw(
        b, [=](Vec2 p) { return sdf::leaf(p, base, tip, halfWidth); },
        [=](Vec2 p, float) {
            Vec2 q = p - base;
            float x = dot(q, dir) / len;
            float y = cross(dir, q) / halfWidth;
            float rib = std::fabs(y);
            float side = y > 0 ? 0.9f : 1.05f;
            // Subtracting the distance from the midrib slants the side veins towards the tip: one
            // that leaves the rib at 2/7 of the length has moved to about 0.51 at full half width.
            float veins = std::fabs(std::sin((x * 7.0f - rib * 1.6f) * pi));
            Rgb col = colour * side * (0.9f + 0.15f * noise(p / len * 6.0f, seed));
            col = mix(col, shade(colour, 0.25f), (1 - smoothstep(0.0f, 0.08f, rib)) * 0.7f);
            col = mix(col, shade(colour, -0.25f), (1 - smoothstep(0.0f, 0.12f, veins)) * 0.35f);
            return col;
        });
}

// Scatters blades over the band, which needs some height because a blade of no length would divide
// by zero. Tips can rise above the band's top.
void grass(Canvas& cv, Box band, int count, Rgb dark, Rgb light, uint32_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // The square root crowds roots towards the lower edge: a draw of 0.25 lands halfway down,
        // so about three quarters of the blades stand in the lower half. The same t makes those
        // blades longer and brighter, as if nearer.
        float t = std::sqrt(rng.uniform());
        Vec2 root{rng.range(band.x0, band.x1), lerp(band.y0, band.y1, t)};
        float h = (band.y1 - band.y0) * (0.05f + 0.1f * t) * rng.range(0.6f, 1.4f);
        float bend = rng.range(-0.5f, 0.5f) * h;
        Vec2 tip = root + Vec2{bend, -h};
        float w = h * 0.06f;
        Rgb col = mix(dark, light, rng.uniform()) * (0.8f + 0.3f * t);
        cv.draw(
            Box{std::min(root.x, tip.x) - w, tip.y - w, std::max(root.x, tip.x) + w, root.y + w},
            [=](Vec2 p) {
                // A blade narrows from its root to a point.
                Vec2 pa = p - root, ba = tip - root;
                // The nearest place along the blade, 0 at the root and 1 at the tip; the clamp
                // keeps points beyond either end measured from that end.
                float k = std::clamp(dot(pa, ba) / dot(ba, ba), 0.0f, 1.0f);
                return length(pa - ba * k) - w * (1.0f - k);
            },
            [=](Vec2 p, float) { return col * (0.7f + 0.5f * (root.y - p.y) / h); });
    }
}

} // namespace art::kit
