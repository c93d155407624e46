/*
 * Paints themed pictures: a patterned ground fills the canvas, then copies of one motif are laid
 * over it in one of several layouts. A theme, looked up by its one-based set index, supplies the
 * motif and a six-colour palette. The picture index picks ground style, layout and palette
 * rotation by remainders, while the seed drives noise, placement and tilt. Each emblem blends over
 * what is already on the canvas, so the ground must come first and later emblems cover earlier
 * ones.
 */
#include "art/themes.h"

#include "art/kit.h"
#include "art/noise.h"
#include "art/random.h"
#include "art/shapes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace art {

namespace {

// Position is the key: themeOf subtracts one from the set index, so inserting or reordering rows
// gives existing sets another look. A change in the number of rows must also be made in the range
// check there. The grounds address slots 0 to 5, so each row holds six colours.
const Theme themes[29] = {
    {Motif::bird,
     {hex(0x4ea8de), hex(0x80ed99), hex(0xfde74c), hex(0xf25f5c), hex(0x247ba0), hex(0xf7f7f2)}},
    {Motif::heart,
     {hex(0xd7263d), hex(0xf46036), hex(0xffc2d1), hex(0xff8fab), hex(0x7b1e3c), hex(0xfff0f3)}},
    {Motif::note,
     {hex(0x3a0ca3), hex(0x7209b7), hex(0xf72585), hex(0x4cc9f0), hex(0xffd166), hex(0x10002b)}},
    {Motif::butterfly,
     {hex(0xff9f1c), hex(0x2ec4b6), hex(0xe71d36), hex(0xcbf3f0), hex(0x6a4c93), hex(0xffbf69)}},
    {Motif::flower,
     {hex(0xff6b9d), hex(0xffd23f), hex(0x88d498), hex(0xc44569), hex(0xf8f3e6), hex(0x3b8b5a)}},
    {Motif::car,
     {hex(0xd62828), hex(0x003049), hex(0xf77f00), hex(0xfcbf49), hex(0xeae2b7), hex(0x5c677d)}},
    {Motif::doll,
     {hex(0xffafcc), hex(0xcdb4db), hex(0xa2d2ff), hex(0xffc8dd), hex(0xbde0fe), hex(0x7a4a6a)}},
    {Motif::fairy,
     {hex(0xb8b8ff), hex(0x9381ff), hex(0xffd8be), hex(0x7bdff2), hex(0xf2b5d4), hex(0x3d348b)}},
    {Motif::tree,
     {hex(0xc1121f), hex(0x2d6a4f), hex(0xfdf0d5), hex(0xe9c46a), hex(0x1b4332), hex(0x780000)}},
    {Motif::fish,
     {hex(0x0077b6), hex(0x00b4d8), hex(0x90e0ef), hex(0xff9f1c), hex(0x03045e), hex(0xcaf0f8)}},
    {Motif::pumpkin,
     {hex(0xff7b00), hex(0x3c096c), hex(0x240046), hex(0xffd000), hex(0x5a189a), hex(0x10002b)}},
    {Motif::cupcake,
     {hex(0xe76f51), hex(0xf4a261), hex(0xe9c46a), hex(0x2a9d8f), hex(0xfff1e6), hex(0x9c6644)}},
    {Motif::rose,
     {hex(0x9d0208), hex(0xd00000), hex(0x386641), hex(0xffccd5), hex(0x6a040f), hex(0xf9dcc4)}},
    {Motif::rings,
     {hex(0xf8edeb), hex(0xd4a373), hex(0xfec5bb), hex(0xe8e8e4), hex(0xb08968), hex(0xfae1dd)}},
    {Motif::dog,
     {hex(0xa47148), hex(0xe6ccb2), hex(0x7f5539), hex(0x4a7c59), hex(0xf4d35e), hex(0x38220f)}},
    {Motif::snowflake,
     {hex(0xcaf0f8), hex(0x90e0ef), hex(0xffffff), hex(0x48cae4), hex(0x023e8a), hex(0xade8f4)}},
    {Motif::castle,
     {hex(0x6c757d), hex(0x3a5a98), hex(0xadb5bd), hex(0xffd166), hex(0x8d0801), hex(0x212529)}},
    {Motif::dragon,
     {hex(0x2b9348), hex(0xd00000), hex(0xffba08), hex(0x007f5f), hex(0x370617), hex(0xaacc00)}},
    {Motif::leaf,
     {hex(0xbc4749), hex(0xf77f00), hex(0xfcbf49), hex(0x6a994e), hex(0x7f4f24), hex(0xfefae0)}},
    {Motif::moon,
     {hex(0x240046), hex(0x7b2cbf), hex(0xc77dff), hex(0x48bfe3), hex(0xffe066), hex(0x10002b)}},
    {Motif::horseshoe,
     {hex(0x8b5e34), hex(0x6f8f3a), hex(0xf3d5b5), hex(0x583101), hex(0xa3b18a), hex(0xbc8a5f)}},
    {Motif::wolf,
     {hex(0x1b263b), hex(0x415a77), hex(0x778da9), hex(0xe0e1dd), hex(0x0d1b2a), hex(0xf2e9e4)}},
    {Motif::ball,
     {hex(0x2d6a4f), hex(0xf8f9fa), hex(0xe63946), hex(0x1d3557), hex(0xffb703), hex(0x52b788)}},
    {Motif::dinosaur,
     {hex(0x55a630), hex(0xf77f00), hex(0x80b918), hex(0x2b9348), hex(0xd4a373), hex(0x004b23)}},
    {Motif::cat,
     {hex(0xf4a259), hex(0x8c5a3c), hex(0xf7e1c3), hex(0x5b8e7d), hex(0xbc4b51), hex(0x2f2a26)}},
    {Motif::smiley,
     {hex(0xffbe0b), hex(0xfb5607), hex(0xff006e), hex(0x8338ec), hex(0x3a86ff), hex(0xffffff)}},
    {Motif::crown,
     {hex(0xffafcc), hex(0xffd700), hex(0xcdb4db), hex(0xff5d8f), hex(0xfff0f6), hex(0x7b2cbf)}},
    {Motif::plane,
     {hex(0x48cae4), hex(0xf4a261), hex(0xe9d8a6), hex(0x005f73), hex(0xee9b00), hex(0x94d2bd)}},
    {Motif::palm,
     {hex(0x1b4332), hex(0x52b788), hex(0xff6d00), hex(0xd8f3dc), hex(0x2d6a4f), hex(0xffd60a)}},
};

// Colour i of the palette, turned by the picture's own offset.
struct Colours {
    const Gradient& palette;
    int offset;
    // The sum wraps round the palette, so callers may pass indexes past the end. With offset 4 and
    // six colours, i = 3 gives 7 % 6 = slot 1. A negative sum would stay negative under %, so i
    // and offset must be zero or more.
    Rgb operator[](int i) const { return palette[(i + offset) % palette.size()]; }
};

// Returns the ground colour at one point, with no state kept between points. Noise calls add
// different small numbers to the seed so that layers of one pattern do not repeat each other.
// Styles 0 to 6 have their own case and 7 lands in the default.
Rgb ground(const Canvas& cv, Vec2 p, int style, const Colours& c, uint32_t seed) {
    switch (style) {
    case 0: { // marbled inks
        Vec2 q = p * 2.0f;
        // Two noise fields bend the coordinates before the main noise is read, which pulls its
        // contours into swirls. The shift by 5.2, 1.3 and the other seed keep the x and y bends
        // unrelated.
        Vec2 w{fbm(q, seed + 1, 3), fbm(q + Vec2{5.2f, 1.3f}, seed + 2, 3)};
        float v = fbm(q + w * 1.6f, seed + 3, cv.octaves(2.0f, 4));
        // t runs from 0 up to but not including 4, so i is 0 to 3 and c[i + 1] stops at 4, leaving
        // c[5] for the veins. Each band is flat for its first 70 percent and then blends into the
        // next.
        float t = fract(v * 1.6f + 0.5f) * 4.0f;
        int i = int(t);
        Rgb col = mix(c[i], c[i + 1], smoothstep(0.7f, 1.0f, t - float(i)));
        // Veins lie where v * 4.8 has fraction 0.5. As 4.8 is three times 1.6, one vein in three
        // falls where t jumps from 4 back to 0, for example at v = 0.3125, and softens that hard
        // colour change.
        return mix(col, c[5],
                   (1 - smoothstep(0.0f, 0.05f, std::fabs(fract(v * 4.8f) - 0.5f))) * 0.5f);
    }
    case 1: { // patchwork squares with small prints
        Vec2 q = p * 8.0f;
        int ix = int(std::floor(q.x)), iy = int(std::floor(q.y));
        uint32_t h = hash2(ix, iy, seed);
        Rgb col = c[int(h % 6)];
        Vec2 f{fract(q.x * 4.0f) - 0.5f, fract(q.y * 4.0f) - 0.5f};
        // Rehashing the patch hash keeps the print from following the colour choice. 0 gives dots,
        // 1 diagonal stripes and 2 leaves the patch plain.
        int print = int(hash32(h) % 3);
        float motif = print == 0
                          ? smoothstep(0.22f, 0.16f, length(f))
                          : (print == 1 ? (std::fabs(f.x + f.y) < 0.15f ? 1.0f : 0.0f) : 0.0f);
        // Light cloth gets a darker print and dark cloth a lighter one, so the print shows on
        // either.
        col = mix(col, shade(col, luma(col) > 0.5f ? -0.3f : 0.3f), motif * 0.6f);
        // Distance to the nearest patch edge, in patch widths; the last 0.08 darkens towards the
        // seam.
        float seam = std::min({fract(q.x), 1 - fract(q.x), fract(q.y), 1 - fract(q.y)});
        return col * (0.8f + 0.2f * smoothstep(0.0f, 0.08f, seam));
    }
    case 2: { // stained glass
        Cell cell = voronoi(p * 9.0f, seed + 4);
        // The id is the same across a cell, so a pane keeps one palette colour and the noise
        // varies only its brightness.
        Rgb col = c[int(cell.id % 6)] * (0.8f + 0.3f * fbm(p * 30.0f, seed + 5, 2));
        return cell.border < 0.05f ? hex(0x2a2a2e) : col;
    }
    case 3: { // sunburst rays and rings
        Vec2 q = p - Vec2{0.5f, 0.5f};
        float a = std::atan2(q.y, q.x);
        // Adding 0.5 moves the angle from -0.5..0.5 turns to 0..1, so ray is never negative. At
        // exactly 1 it becomes 24, which is even like ray 0 and joins it without a break.
        int ray = int(std::floor((a / (2 * pi) + 0.5f) * 24.0f));
        int ringIndex = int(length(q) * 12.0f);
        // Ray parity picks one of a pair and the ring picks which pair: ray 5 in ring 4 gives 1 +
        // 1 * 2 = 3.
        Rgb col = c[(ray % 2) + (ringIndex % 3) * 2];
        return col * (0.9f + 0.1f * noise(p * 60.0f, seed + 6));
    }
    case 4: { // wavy stripes
        float v = p.y * 14.0f + 0.8f * std::sin(p.x * 12.0f + noise(p * 3.0f, seed + 7) * 3.0f);
        int i = int(std::floor(v));
        // The sine can push v below zero near p.y = 0, and % keeps the sign in C++. Adding 6
        // before the second % turns stripe -1 into slot 5 instead of a negative index.
        Rgb col = c[((i % 6) + 6) % 6];
        float edge = std::fabs(fract(v) - 0.5f);
        return col * (0.8f + 0.2f * smoothstep(0.5f, 0.3f, edge));
    }
    case 5: { // polka dots on a two-tone ground
        Vec2 q = p * 10.0f;
        int iy = int(std::floor(q.y));
        // Odd rows shift by half a cell, which staggers the dots.
        Vec2 f{fract(q.x + float(iy % 2) * 0.5f) - 0.5f, fract(q.y) - 0.5f};
        Rgb col = mix(c[0], c[1], smoothstep(0.3f, 0.7f, fbm(p * 2.0f, seed + 8, 3) * 0.5f + 0.5f));
        return length(f) < 0.22f ? c[2 + (iy % 3)] : col;
    }
    case 6: { // rings in squares
        Vec2 q = p * 4.0f;
        int ix = int(std::floor(q.x)), iy = int(std::floor(q.y));
        Vec2 f{fract(q.x) - 0.5f, fract(q.y) - 0.5f};
        int ringIndex = int(length(f) * 8.0f);
        // Adding the square's column and twice its row starts neighbouring squares on different
        // colours, so their rings do not line up.
        return c[(ringIndex + ix + iy * 2) % 6] * (0.9f + 0.1f * noise(p * 80.0f, seed + 9));
    }
    default: { // soft watercolour with confetti
        float n = fbm(p * 3.0f, seed + 10, cv.octaves(3.0f, 4));
        Rgb col = mix(c[0], c[3], smoothstep(-0.4f, 0.4f, n));
        Cell cell = voronoi(p * 30.0f, seed + 11);
        return cell.distance < 0.15f ? c[2 + int(cell.id % 4)] : col;
    }
    }
}

// One emblem: soft shadow, fill with its details, a dark outline and a sheen.
void emblem(Canvas& cv, Motif motif, Vec2 c, float size, float angle, const Colours& col,
            int colourOffset) {
    // Maps a canvas point into the motif's own frame, centred, unrotated and at size 1. Distances
    // read there must be multiplied by size to compare with canvas lengths.
    auto local = [=](Vec2 p) { return rotate(p - c, -angle) / size; };
    Rgb body = col[colourOffset], outline = shade(col[colourOffset + 5], -0.5f);
    Rgb partCols[4];
    for (int part = 1; part < 4; ++part) {
        Rgb partCol = col[colourOffset + part * 2 + 1];
        // A part on the same side of the 0.45 brightness line as the body would blend into it, so
        // it is pushed the other way.
        if ((luma(partCol) > 0.45f) == (luma(body) > 0.45f))
            partCol = shade(partCol, luma(body) > 0.45f ? -0.5f : 0.5f);
        // Slot 0 stays unset, because part 0 means the plain body; motif parts must stay within 1
        // to 3.
        partCols[part] = partCol;
    }
    const Vec2 shadowOffset{size * 0.06f, size * 0.08f};
    const float soft = size * 0.1f, line = size * 0.045f, px = cv.pixel();
    // One pass: the emblem where it covers the pixel, its soft shadow around it. The shadow is
    // looked up only near the outline, which keeps the emblems cheap to paint.
    cv.filter(around(c + shadowOffset * 0.5f, size * 1.25f), [&](Vec2 p, Rgb under) {
        MotifPoint m = motifAt(motif, local(p));
        float d = m.distance * size;
        // Past this distance the shadow has faded out too: moving the lookup by the offset brings
        // the outline closer by at most the offset's length. For size 0.24 the limit is 0.024 +
        // 0.024 = 0.048.
        if (d > soft + length(shadowOffset)) return under;
        // Coverage ramps over one pixel centred on the outline, so d = 0 gives one half. This
        // smooths the edge.
        float cover = std::clamp(0.5f - d / px, 0.0f, 1.0f);
        // Fully covered pixels skip the second motif lookup, since the body would hide the shadow
        // anyway.
        if (cover < 1.0f) {
            float ds = motifAt(motif, local(p - shadowOffset)).distance * size;
            under = mix(under, Rgb{}, (1.0f - smoothstep(0.0f, soft, ds)) * 0.35f);
            if (cover <= 0) return under;
        }
        Rgb fill = body;
        if (m.part > 0)
            fill = mix(fill, partCols[m.part], std::clamp(0.5f - m.inner * size / px, 0.0f, 1.0f));
        Vec2 q = local(p);
        // The sheen uses local coordinates, so it turns with the emblem. It is applied before the
        // outline is mixed in, which leaves the outline evenly dark.
        fill = fill * (1.05f - 0.25f * (q.x + q.y) * 0.5f);
        // 0 within one line width inside the edge, where the outline colour shows, and 1 deeper
        // in, where the fill shows.
        float edge = std::clamp((-d - line) / px + 0.5f, 0.0f, 1.0f);
        return mix(under, mix(outline, fill, edge), cover);
    });
}

} // namespace

const Theme& themeOf(int setIndex) {
    // Sets count from 1, so 0 throws and 29 reads the last row. The returned reference is to the
    // static table and stays valid for the whole run.
    if (setIndex < 1 || setIndex > 29) throw std::out_of_range("no themed set with this index");
    return themes[setIndex - 1];
}

void paintThemed(Canvas& cv, const Theme& theme, int pictureIndex, uint32_t seed) {
    // Layout draws all come from this one generator, so adding or removing a draw changes the ones
    // after it.
    Rng rng(seed);
    Colours col{theme.palette, pictureIndex % theme.palette.size()};
    int style = pictureIndex % 8;
    // Going 8 pictures on keeps the style but moves the layout back by one: pictures 0, 8, 16, 24
    // and 32 share style 0 and get layouts 0, 4, 3, 2 and 1. Any 40 pictures in a row thus show
    // every pairing once.
    int layout = (pictureIndex / 8 + pictureIndex) % 5;
    cv.shade([&](Vec2 p) { return ground(cv, p, style, col, seed); });
    auto smallOnes = [&](int count, float lo, float hi) {
        for (int i = 0; i < count; ++i)
            emblem(cv, theme.motif, Vec2{rng.range(0.0f, 1.0f), rng.range(0.0f, 1.0f)},
                   rng.range(lo, hi), rng.range(-0.6f, 0.6f), col, rng.range(0, 6));
    };
    switch (layout) {
    case 0: // one big emblem in a halo, with a ring of small ones
        for (int i = 0; i < 12; ++i) {
            float a = float(i) / 12.0f * 2 * pi;
            emblem(cv, theme.motif, Vec2{0.5f, 0.5f} + polar(a, 0.4f), 0.07f, a + pi * 0.5f, col,
                   i);
        }
        // The halo goes down before the big emblem so that the emblem sits on top of it.
        cv.glow(
            around({0.5f, 0.5f}, 0.4f),
            [](Vec2 p) {
                return sdf::circle(p, {0.5f, 0.5f}, 0.25f);
            },
            col[5], 0.05f, 0.5f);
        emblem(cv, theme.motif, {0.5f, 0.5f}, 0.24f, rng.range(-0.2f, 0.2f), col, 0);
        break;
    case 1: // scattered, overlapping
        smallOnes(40, 0.05f, 0.14f);
        break;
    case 2: { // a sheet of stamps
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i) {
                Vec2 c{(float(i) + 0.5f) / 3.0f, (float(j) + 0.5f) / 3.0f};
                Rgb paper = shade(col[i + j], 0.6f);
                cv.draw(
                    around(c, 0.16f),
                    [=](Vec2 p) {
                        Vec2 q = p - c;
                        // The ripple applies only beyond 0.14 from the centre, near the 0.145
                        // edge; further in, the sine of 0 leaves the distance alone. A wave is
                        // about 0.0157 long, giving some 18 teeth per side.
                        float perforation =
                            0.006f * std::sin(std::max(std::fabs(q.x), std::fabs(q.y)) > 0.14f
                                                  ? (q.x + q.y) * 400.0f
                                                  : 0.0f);
                        return sdf::box(p, c, {0.145f, 0.145f}) + perforation;
                    },
                    [=](Vec2 p, float d) {
                        // d is negative inside the stamp, so -d is the depth from its edge and the
                        // outer 0.015 becomes the pale margin.
                        return -d < 0.015f
                                   ? hex(0xfffdf6)
                                   : paper * (0.95f + 0.05f * std::sin((p.x + p.y) * 300.0f));
                    });
                emblem(cv, theme.motif, c, 0.09f, rng.range(-0.3f, 0.3f), col, i + j * 3);
            }
        }
        break;
    }
    case 3: // a big emblem off centre and a few companions
        // The companions are painted first, so the big emblem covers those it overlaps.
        smallOnes(14, 0.05f, 0.1f);
        emblem(cv, theme.motif, Vec2{rng.range(0.35f, 0.65f), rng.range(0.35f, 0.65f)}, 0.3f,
               rng.range(-0.3f, 0.3f), col, 1);
        break;
    default: // rows of emblems marching across
        // Odd rows move right by half a step: even rows start at x = 0.05 and odd ones at 0.15.
        // The two kinds of row also tilt opposite ways.
        for (int j = 0; j < 5; ++j)
            for (int i = 0; i < 5; ++i)
                emblem(cv, theme.motif,
                       Vec2{(float(i) + 0.5f + float(j % 2) * 0.5f) / 5.0f - 0.05f,
                            (float(j) + 0.5f) / 5.0f},
                       0.075f, (j % 2 ? 0.25f : -0.25f), col, i + j);
        break;
    }
}

} // namespace art
