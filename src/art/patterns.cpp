// Patterns and crafts: mosaic, stained glass, a quilt, tiles, a kaleidoscope.
#include "art/classics.h"
#include "art/kit.h"
#include "art/noise.h"
#include "art/random.h"
#include "art/shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art::classics {

// Each pixel finds the tile it falls in, asks design for the colour near that tile's centre, then
// adds a per-tile tint, a bevel and grout. That is why curves in the medallion come out stepped
// along the tiles rather than smooth.
void mosaic(Canvas& cv, uint32_t seed) {
    Gradient stones{hex(0xf3ead8), hex(0xc8553d), hex(0x2a3a4a), hex(0xe8a33d),
                    hex(0x3a7a7a), hex(0x8a2a2a), hex(0x6a8a3a), hex(0xd8c090)};
    // The design the tesserae follow: a medallion with a rosette, wave and checker bands,
    // and vines in the corners.
    auto design = [&](Vec2 p) -> Rgb {
        Vec2 q = p - Vec2{0.5f, 0.5f};
        float r = length(q);
        float a = std::atan2(q.y, q.x);
        float border = std::max(std::fabs(q.x), std::fabs(q.y));
        if (border > 0.46f)
            return stones[(int(std::floor(p.x * 24.0f)) + int(std::floor(p.y * 24.0f))) % 2 ? 2
                                                                                            : 0];
        if (border > 0.43f) return stones[1];
        if (r < 0.1f) {
            float petals = std::cos(a * 8.0f);
            return r < 0.035f ? stones[3] : (petals > 0.2f ? stones[5] : stones[0]);
        }
        if (r < 0.2f) {
            float petal = std::fabs(std::sin(a * 6.0f)) * 0.08f + 0.11f;
            return r < petal ? stones[1] : (r < petal + 0.02f ? stones[3] : stones[4]);
        }
        if (r < 0.24f) return stones[2];
        if (r < 0.3f) {
            // Running-wave band.
            float w = std::sin(a * 14.0f + (r - 0.27f) * 60.0f);
            return w > 0 ? stones[4] : stones[0];
        }
        if (r < 0.32f) return stones[2];
        // The angle runs from -pi to pi, so the sum runs from 24 to 72 and the parity test never
        // meets a negative number. Forty-eight is even, so the two colours still alternate where
        // the angle wraps round.
        if (r < 0.36f)
            return (int(std::floor(a / (2 * pi) * 48.0f + 48.0f)) % 2) ? stones[3] : stones[5];
        if (r < 0.38f) return stones[2];
        // Corner vines on a light ground.
        Vec2 c = Vec2{std::fabs(q.x), std::fabs(q.y)} - Vec2{0.43f, 0.43f};
        float vr = length(c);
        float va = std::atan2(c.y, c.x);
        float vine = std::fabs(std::sin(va * 3.0f + vr * 40.0f));
        if (vr < 0.2f && vine < 0.25f) return stones[6];
        float leafy = std::sin(p.x * 70.0f) * std::sin(p.y * 70.0f);
        return leafy > 0.85f ? stones[7] : stones[0];
    };
    // Tiles sit in slightly wobbly rows with grout between them.
    const float tiles = 72.0f;
    cv.shade([&](Vec2 p) {
        float rowWobble =
            0.25f * noise(Vec2{p.x * 3.0f, std::floor(p.y * tiles) * 0.37f}, seed + 1);
        // Odd rows shift by half a tile, as in brickwork, and the wobble slides a row a little
        // further. The centre has to take both shifts off again: cell 37 in row 11 with no wobble
        // gives (37.5 - 0.5) / 72, about 0.514.
        Vec2 q{p.x * tiles + rowWobble + float(int(std::floor(p.y * tiles)) % 2) * 0.5f,
               p.y * tiles};
        Vec2 cell{std::floor(q.x), std::floor(q.y)};
        Vec2 f{q.x - cell.x, q.y - cell.y};
        uint32_t h = hash2(int(cell.x), int(cell.y), seed);
        Vec2 centre{(cell.x + 0.5f - rowWobble - float(int(cell.y) % 2) * 0.5f) / tiles,
                    (cell.y + 0.5f) / tiles};
        Rgb col = design(centre);
        col = col * (0.85f + 0.25f * unit(h)) + Rgb{0.03f, 0.02f, 0.0f} * unit(hash32(h));
        float jx = (unit(hash32(h + 1)) - 0.5f) * 0.1f, jy = (unit(hash32(h + 2)) - 0.5f) * 0.1f;
        // Distance to the nearest side in tile units, negative in the grout. The same jitter goes
        // on both opposite sides, so a tile grows or shrinks about its middle instead of sliding.
        // Jitter stays within 0.05, so the gap on each side lies between 0.01 and 0.11 and never
        // closes.
        float edge = std::min(std::min(f.x - 0.06f + jx, 0.94f + jx - f.x),
                              std::min(f.y - 0.06f + jy, 0.94f + jy - f.y));
        float bevel = smoothstep(0.0f, 0.15f, edge);
        Rgb grout = hex(0xb8ac98) * (0.8f + 0.2f * noise(p * 300.0f, seed + 3));
        col = col * (0.75f + 0.25f * bevel) * (0.95f + 0.05f * noise(p * 500.0f, seed + 4));
        return edge < 0 ? grout : col;
    });
}

void stainedGlass(Canvas& cv, uint32_t seed) {
    Gradient jewels{hex(0xc0152f), hex(0x1f4fb5), hex(0xf2b705), hex(0x157a3b),
                    hex(0x7b2fa0), hex(0xe86a10), hex(0x0f8a9a), hex(0x3a2fa0)};
    const Vec2 centre{0.5f, 0.5f};
    cv.shade([&](Vec2 p) {
        Vec2 q = p - centre;
        float r = length(q);
        float a = std::atan2(q.y, q.x);
        // Rose window: rings of petals, broken into glass pieces by a cell pattern.
        int ring = r < 0.08f ? 0 : (r < 0.2f ? 1 : (r < 0.33f ? 2 : (r < 0.45f ? 3 : 4)));
        int sectors = ring == 0 ? 1 : 8 * ring;
        float sa = (a / (2 * pi) + 0.5f) * float(sectors);
        int sector = int(std::floor(sa));
        float sf = fract(sa);
        // Scale and seed both change with the ring, so glass pieces do not carry on from one ring
        // into the next. The border distance is in scaled units and gets divided by the same
        // factor below, so the two expressions must change together.
        Cell c = voronoi(p * (14.0f + float(ring) * 2.0f), seed + uint32_t(ring));
        float ringEdges[5] = {0.08f, 0.2f, 0.33f, 0.45f, 2.0f};
        // Distance to the nearest ring line, outer edge first and then the inner one where there
        // is one. At r = 0.25 the ring is 2, the distances are 0.08 and 0.05, and 0.05 wins. The
        // clamp to 3 gives the outside area the 0.45 line.
        float leadRing = std::fabs(r - ringEdges[std::min(ring, 3)]);
        if (ring > 0) leadRing = std::min(leadRing, std::fabs(r - ringEdges[ring - 1]));
        // The fraction of a sector becomes an arc length at this radius, so the leads between
        // petals keep one width from hub to rim. The centre pane has no sector lines, and 1.0
        // keeps it out of the minimum.
        float leadSector = ring > 0 ? std::min(sf, 1 - sf) * r * 2 * pi / float(sectors) : 1.0f;
        float lead = std::min({c.border / (14.0f + float(ring) * 2.0f), leadRing, leadSector});
        float width = 0.0035f;
        // Neighbouring sectors start two palette entries apart, and the cell id varies the pieces
        // within them. Ring 2, sector 5 and an id remainder of 1 give 6 + 2 + 1 = 9, which wraps
        // to jewel 1.
        int pick = (ring * 3 + (sector % 2) * 2 + int(c.id % 3)) % 8;
        Rgb glass = jewels[pick];
        if (ring == 4) glass = jewels[int(c.id % 8)];
        // Glass is uneven and brighter where the light comes through the middle.
        float n = fbm(p * 40.0f, seed + 10, 3);
        glass = glass * (0.75f + 0.25f * n + 0.45f * std::exp(-r * 3.0f));
        glass =
            glass + Rgb{1, 1, 1} * (smoothstep(0.5f, 0.9f, noise(p * 200.0f, seed + 11)) * 0.12f);
        // lead is measured from the middle of a line, so width is half the thickness of the strip.
        // Glass within one more width darkens by up to 30 percent, and inside the strip hl rises
        // to 1 on the middle line, which makes it look rounded.
        float inner = smoothstep(width, width * 2.0f, lead);
        glass = glass * (0.7f + 0.3f * inner);
        if (lead < width) {
            float hl = 1 - lead / width;
            return hex(0x2a2a2e) * (0.8f + 0.5f * hl);
        }
        return glass;
    });
}

// The block's hash picks one of six patterns and three fabrics, and the pattern only has to set
// col and patch. Prints, seams and stitches are then laid over col in the same way whatever the
// pattern was.
void quilt(Canvas& cv, uint32_t seed) {
    Gradient fabrics{hex(0xb23a48), hex(0xf2e8cf), hex(0x2c4a6a), hex(0xe8b04a),
                     hex(0x4a8a7a), hex(0xd87a5a), hex(0x6a4a7a), hex(0x8ab04a)};
    const int blocks = 6;
    cv.shade([&](Vec2 p) {
        Vec2 q = p * float(blocks);
        int bx = int(std::floor(q.x)), by = int(std::floor(q.y));
        Vec2 f{q.x - float(bx), q.y - float(by)};
        uint32_t h = hash2(bx, by, seed);
        int style = int(h % 6);
        Rgb a = fabrics[int(hash32(h) % 8)], b = fabrics[int(hash32(h + 1) % 8)],
            c = fabrics[int(hash32(h + 2) % 8)];
        // Two pale fabrics would hide the piecing, so the second gives way to the dark blue. Only
        // a and b are compared; c stays as drawn.
        if (luma(a) > 0.6f && luma(b) > 0.6f) b = fabrics[2];
        Rgb col;
        // Numbers the pieces inside a block so that each can get its own print. The print is
        // hashed from bx * 64 + patch, so a new pattern must keep this below 64 or it will share
        // keys with the next block. The largest so far is 31, from the half-square triangles.
        int patch = 0;
        // Each block is a classic pieced pattern.
        switch (style) {
        case 0: { // half-square triangles
            Vec2 g{f.x * 4.0f, f.y * 4.0f};
            int gx = int(g.x), gy = int(g.y);
            bool up = fract(g.x) > fract(g.y);
            if ((gx + gy) % 2) up = fract(g.x) + fract(g.y) > 1;
            col = up ? a : b;
            patch = gx * 8 + gy * 2 + (up ? 1 : 0);
            break;
        }
        case 1: { // log cabin
            // The larger of the two offsets gives square rings, each 0.1 of a block wide. Adding 1
            // on one side of the diagonal swaps the fabrics there: at d = 0.25 the ring is 2, so
            // one half takes b and the other, counted as 3, takes a.
            float d = std::max(std::fabs(f.x - 0.5f), std::fabs(f.y - 0.5f));
            int ring = int(d * 10.0f);
            bool half = f.x + f.y > 1;
            col = ring == 0 ? hex(0xc0392b) : ((half ? ring + 1 : ring) % 2 ? a : b);
            patch = ring * 2 + (half ? 1 : 0);
            break;
        }
        case 2: { // eight-pointed star
            Vec2 s = f - Vec2{0.5f, 0.5f};
            float st = sdf::star(s, {0, 0}, 0.45f, 8, 3.0f);
            col = st < 0 ? (std::fabs(std::atan2(s.y, s.x) * 8.0f / pi -
                                      std::round(std::atan2(s.y, s.x) * 8.0f / pi)) < 0.5f
                                ? a
                                : c)
                         : b;
            patch = st < 0 ? 1 : 2;
            break;
        }
        case 3: { // nine-patch
            int gx = int(f.x * 3.0f), gy = int(f.y * 3.0f);
            col = (gx + gy) % 2 ? a : ((gx == 1 && gy == 1) ? c : b);
            patch = gx * 3 + gy;
            break;
        }
        case 4: { // stripes of rail fence
            int gx = int(f.x * 2.0f), gy = int(f.y * 2.0f);
            float along = ((gx + gy) % 2) ? fract(f.x * 2.0f) : fract(f.y * 2.0f);
            int stripe = int(along * 3.0f);
            col = stripe == 0 ? a : (stripe == 1 ? b : c);
            patch = (gx * 2 + gy) * 3 + stripe;
            break;
        }
        default: { // dresden plate
            Vec2 s = f - Vec2{0.5f, 0.5f};
            float r = length(s);
            float ang = std::atan2(s.y, s.x);
            int petal = int(std::floor((ang / (2 * pi) + 0.5f) * 16.0f));
            col = r < 0.12f ? c
                            : (r < 0.4f + 0.03f * std::cos(ang * 16.0f) ? (petal % 2 ? a : c) : b);
            patch = r < 0.12f ? 0 : petal + 1;
            break;
        }
        }
        // Printed fabric: dots, gingham or tiny flowers depending on the patch.
        uint32_t ph = hash2(bx * 64 + patch, by, seed + 7);
        // Three prints share four outcomes: 3 matches no branch, so motif stays at 0 and the cloth
        // is plain.
        int print = int(ph % 4);
        Vec2 pp = p * 160.0f;
        float motif = 0;
        if (print == 0)
            motif = smoothstep(0.35f, 0.25f, length(Vec2{fract(pp.x) - 0.5f, fract(pp.y) - 0.5f}));
        else if (print == 1)
            motif =
                (int(std::floor(pp.x * 0.5f)) + int(std::floor(pp.y * 0.5f))) % 2 ? 0.35f : 0.0f;
        else if (print == 2)
            motif = smoothstep(0.2f, 0.1f,
                               std::fabs(sdf::petals(Vec2{fract(pp.x * 0.5f), fract(pp.y * 0.5f)},
                                                     {0.5f, 0.5f}, 0.3f, 5, 0.5f)));
        // The print is a shade of the cloth itself, darker on light fabric and lighter on dark, so
        // it shows up on either.
        col = mix(col, luma(col) > 0.5f ? shade(col, -0.3f) : shade(col, 0.35f), motif * 0.6f);
        // Puffy quilting: darker along the seams, with running stitches.
        float seam = std::min({f.x, 1 - f.x, f.y, 1 - f.y});
        col = col * (0.8f + 0.2f * smoothstep(0.0f, 0.05f, seam));
        // wave reaches zero along the diagonals where f.x + f.y is a multiple of one sixth. The
        // test on f.x - f.y moves along those lines and drops half of each step, which breaks them
        // into dashes.
        float wave = std::fabs(std::sin((f.x + f.y) * pi * 6.0f));
        float stitch = (1 - smoothstep(0.02f, 0.05f, wave)) *
                       (fract((f.x - f.y) * 30.0f) < 0.5f ? 1.0f : 0.0f);
        col = mix(col, hex(0xfaf3e0), stitch * 0.7f);
        float fibre = noise(Vec2{p.x * 900.0f, p.y * 300.0f}, seed + 8);
        return col * (0.93f + 0.07f * fibre);
    });
}

// The angle is folded first, and everything after that is sampled from the folded point w and the
// radius r alone. Using p in a later step would break the mirror symmetry.
void kaleidoscope(Canvas& cv, uint32_t seed) {
    int oct = cv.octaves(4.0f, 5);
    cv.shade([&](Vec2 p) {
        Vec2 q = p - Vec2{0.5f, 0.5f};
        float r = length(q);
        float a = std::atan2(q.y, q.x);
        // Fold the angle into one mirrored wedge of twelve.
        const float wedge = 2 * pi / 12.0f;
        // fmod keeps the sign of its first argument, so a full turn is added to make the angle
        // positive. In degrees, -10 becomes 350, leaves 20 after the division by 30, and is
        // mirrored to 10, the same place that +10 lands.
        a = std::fmod(a + 2 * pi, wedge);
        if (a > wedge * 0.5f) a = wedge - a;
        Vec2 w = polar(a, r);
        // Two noise fields with their own seeds and offsets bend the pattern into swirls. One
        // field used for both axes would only push points along a diagonal.
        Vec2 warp{fbm(w * 4.0f, seed + 1, 3), fbm(w * 4.0f + Vec2{2.3f, 7.1f}, seed + 2, 3)};
        float n = fbm(w * 5.0f + warp * 1.2f, seed + 3, oct);
        float bands = std::sin(r * 90.0f + n * 10.0f);
        float hue = fract(r * 1.3f + n * 0.35f + 0.05f * bands);
        Rgb col = hsv(hue, 0.75f, 0.95f);
        col = col * (0.55f + 0.45f * (bands * 0.5f + 0.5f));
        // Fine filigree over the colour.
        float lace = ridged(w * 30.0f + warp * 0.5f, seed + 4, std::min(oct, 3));
        col = mix(col, shade(col, -0.6f), smoothstep(0.75f, 0.95f, lace) * 0.7f);
        // Jewels along the rays.
        float jewel = length(Vec2{w.x - std::round(w.x * 10.0f) / 10.0f, w.y - 0.03f});
        col = mix(col, hex(0xffffff), (1 - smoothstep(0.008f, 0.014f, jewel)) * 0.8f);
        float gold = std::fabs(std::sin(r * 22.0f + n * 3.0f));
        col = mix(col, hex(0xf2c14e), (1 - smoothstep(0.0f, 0.08f, gold)) * 0.8f);
        return col * (1.0f - 0.35f * smoothstep(0.45f, 0.75f, r));
    });
}

void azulejo(Canvas& cv, uint32_t seed) {
    const int tiles = 6;
    Gradient blues{hex(0x0b2a6f), hex(0x1f4fa8), hex(0x5a86d0), hex(0xa9c4ec)};
    cv.shade([&](Vec2 p) {
        Vec2 q = p * float(tiles);
        int tx = int(std::floor(q.x)), ty = int(std::floor(q.y));
        Vec2 f{q.x - float(tx) - 0.5f, q.y - float(ty) - 0.5f};
        // Each tile is symmetric under the eight turns and flips of a square.
        Vec2 s{std::fabs(f.x), std::fabs(f.y)};
        // From here s.x >= s.y >= 0, so a motif placed once in s repeats around the tile. A circle
        // at (0.27, 0) becomes four buds, and a shape at (0.5, 0.5) appears in all four corners,
        // where it meets those of the adjoining tiles.
        if (s.y > s.x) s = Vec2{s.y, s.x};
        uint32_t h = hash2(tx, ty, seed);
        int design = int(h % 4);
        // Some tiles carry an ochre or green accent, as hand-painted ones do.
        int accentKind = int(hash32(h) % 3);
        // Each design fills in the same two values. ink is a signed distance, negative where there
        // is paint, so shapes join with a minimum. tone selects the blue, and above 0.45 it also
        // lets the accent colour in.
        float ink = 0;
        float tone = 0;
        float r = length(f);
        float ang = std::atan2(f.y, f.x);
        if (design == 0) {
            // Central flower, leaves on the diagonals, quarter rosettes at the corners.
            float flower = sdf::petals(f, {0, 0}, 0.22f, 8, 0.5f);
            float leaves = sdf::leaf(s, {0.12f, 0.12f}, {0.4f, 0.4f}, 0.06f);
            float corner = sdf::ring(s, {0.5f, 0.5f}, 0.18f, 0.025f);
            ink = std::min({flower, leaves, corner});
            tone = flower < 0 ? 0.3f + 0.7f * (r / 0.22f) : 0.2f;
        } else if (design == 1) {
            float star = sdf::star(f, {0, 0}, 0.3f, 8, 3.0f);
            float ringD = sdf::ring(f, {0, 0}, 0.38f, 0.02f);
            // Adding 1 outside the band from 0.32 to 0.36 lifts the scroll far above zero there,
            // so it cannot win the minimum with paint. Inside the band, ink appears where the sine
            // is below 0.24 in size.
            float scroll = std::fabs(std::sin(ang * 8.0f + r * 20.0f)) * 0.05f - 0.012f +
                           (r < 0.32f || r > 0.36f ? 1.0f : 0.0f);
            float dots = length(Vec2{s.x - 0.45f, s.y}) - 0.03f;
            ink = std::min({star, ringD, scroll, dots});
            tone = star < 0 ? 0.5f + 0.5f * std::cos(ang * 8.0f) : 0.2f;
        } else if (design == 2) {
            float lattice =
                std::min(std::fabs(s.x - s.y) - 0.015f, std::fabs(s.x + s.y - 0.55f) - 0.015f);
            float bud = sdf::circle(s, {0.27f, 0.0f}, 0.07f);
            float centre = sdf::star(f, {0, 0}, 0.14f, 4, 2.3f, pi / 4);
            float frame = std::fabs(s.x - 0.47f) - 0.012f;
            ink = std::min({lattice, bud, centre, frame});
            tone = bud < 0 || centre < 0 ? 0.6f : 0.1f;
        } else {
            // Rosette of layered petals inside a scalloped frame.
            float outer = sdf::petals(f, {0, 0}, 0.34f, 12, 0.3f);
            float inner = sdf::petals(f, {0, 0}, 0.2f, 6, 0.5f, 0.3f);
            float scallop = std::fabs(length(s - Vec2{0.5f, 0.0f}) - 0.12f) - 0.015f;
            ink = std::min(
                {std::fabs(outer) - 0.012f, inner, scallop, sdf::circle(s, {0.5f, 0.5f}, 0.06f)});
            tone = inner < 0 ? 0.8f : 0.3f;
        }
        // ink is measured in tile units, six to the canvas width, so the pixel size needs the same
        // factor for the edge blend to stay about a pixel wide.
        float aa = cv.pixel() * float(tiles);
        float cover = 1 - smoothstep(-aa, aa, ink);
        // Hand-painted: the blue pools unevenly; the glaze crazes and the tile edges darken.
        float pool = fbm(p * 30.0f, seed + 1, 3) * 0.5f + 0.5f;
        Rgb inkCol = blues.at(std::clamp(tone * 0.6f + pool * 0.4f, 0.0f, 1.0f) * 0.8f);
        if (accentKind > 0 && tone > 0.45f)
            inkCol = accentKind == 1 ? mix(hex(0xd8962a), hex(0xf2c85a), pool)
                                     : mix(hex(0x3a7a4a), hex(0x7ab06a), pool);
        Rgb white = mix(hex(0xf7f3e8), hex(0xe8e0cc), pool * 0.5f);
        Rgb col = mix(white, inkCol, cover);
        float craze = voronoi(p * 90.0f, seed + 2).border;
        col = col * (0.96f + 0.04f * smoothstep(0.0f, 0.05f, craze));
        float edge = std::max(std::fabs(f.x), std::fabs(f.y));
        col = col * (1.0f - 0.25f * smoothstep(0.47f, 0.5f, edge));
        // Grout replaces the finished colour, so this has to follow the ink, glaze and edge
        // darkening. It takes 0.008 of a tile on each side.
        if (edge > 0.492f) col = hex(0xc8bfa8) * (0.8f + 0.2f * noise(p * 400.0f, seed + 3));
        return col;
    });
}

void honeycomb(Canvas& cv, uint32_t seed) {
    Rng rng(seed);
    const float cells = 14.0f;
    cv.shade([&](Vec2 p) {
        // Hexagon grid: nearest centre of two offset rectangular lattices.
        Vec2 q = p * cells;
        const Vec2 s{1.0f, 1.7320508f};
        // Offset from the nearest centre in the first lattice; b does the same for a lattice moved
        // by half a step both ways. With a step of 1 by the square root of 3, neighbouring centres
        // are all 1 apart, which gives regular hexagons.
        Vec2 a{fract(q.x / s.x) * s.x - s.x * 0.5f, fract(q.y / s.y) * s.y - s.y * 0.5f};
        Vec2 qb = q - s * 0.5f;
        Vec2 b{fract(qb.x / s.x) * s.x - s.x * 0.5f, fract(qb.y / s.y) * s.y - s.y * 0.5f};
        Vec2 g = dot(a, a) < dot(b, b) ? a : b;
        Vec2 id = q - g;
        uint32_t h = hash2(int(std::floor(id.x * 2.0f)), int(std::floor(id.y * 2.0f)), seed);
        Vec2 ga{std::fabs(g.x), std::fabs(g.y)};
        // Zero at the centre and 0.5 on all six walls, because folding by absolute value leaves
        // just two wall directions to test. wall is therefore the distance left to the nearest
        // side.
        float hexDist = std::max(dot(ga, normalize(Vec2{1.0f, 1.7320508f})), ga.x);
        float wall = 0.5f - hexDist;
        // Capped cells cluster together, honey fills the rest, some are empty.
        float region = fbm(id / cells * 4.0f, seed + 1, 3);
        // The region noise is read at the cell's centre, so a whole cell gets one kind. The hash
        // moves it by up to 0.15 either way, which roughens the borders between capped, honey and
        // empty areas.
        float kind = region + 0.3f * (unit(h) - 0.5f);
        Rgb col;
        if (kind > 0.15f) {
            col = mix(hex(0xe8c46a), hex(0xf5dc96), 0.5f + 0.5f * noise(q * 3.0f, seed + 2));
            col = col * (0.8f + 0.3f * smoothstep(0.0f, 0.4f, wall));
        } else if (kind > -0.25f) {
            float depth = hexDist / 0.5f;
            col = mix(hex(0xf7a81b), hex(0x8a3a05), depth * 0.8f);
            float hl = 1 - smoothstep(0.0f, 0.12f, length(g - Vec2{-0.15f, -0.15f}));
            col = col + Rgb{1, 0.95f, 0.8f} * hl * 0.6f;
        } else {
            col = mix(hex(0x3a2a10), hex(0x7a5a2a), hexDist * 2.0f);
        }
        float rim = 1 - smoothstep(0.02f, 0.06f, wall);
        return mix(col, hex(0xf0d080) * (0.9f + 0.2f * noise(q * 8.0f, seed + 3)), rim);
    });
    // Bees at work.
    for (int i = 0; i < 9; ++i) {
        Vec2 c{rng.range(0.1f, 0.9f), rng.range(0.1f, 0.9f)};
        float s = rng.range(0.04f, 0.06f);
        float ang = rng.range(0.0f, 2 * pi);
        // Turns a canvas point into bee units, with the head towards +x and a body length of about
        // 1. Distances found in these units are multiplied by s again before they go back to the
        // canvas.
        auto local = [=](Vec2 p) { return rotate(p - c, -ang) / s; };
        cv.glow(
            around(c + Vec2{0.01f, 0.01f}, s * 1.3f),
            [=](Vec2 p) {
                return sdf::ellipse(local(p - Vec2{0.01f, 0.01f}), {0, 0}, {0.6f, 0.35f}) * s;
            },
            hex(0x000000), s * 0.2f, 0.4f);
        cv.draw(
            around(c, s * 1.3f),
            [=](Vec2 p) {
                Vec2 q = local(p);
                return std::min({sdf::ellipse(q, {0, 0}, {0.55f, 0.3f}),
                                 sdf::circle(q, {0.62f, 0}, 0.2f)}) *
                       s;
            },
            [=](Vec2 p, float) {
                Vec2 q = local(p);
                if (q.x > 0.45f) return hex(0x1a1410);
                bool stripe = std::sin(q.x * 14.0f) > 0.2f;
                return kit::sphere(p, c, s * 0.5f, stripe ? hex(0x1a1410) : hex(0xf5b800), 0.4f);
            });
        // Wings come after the shadow and the body and are drawn at 0.6 opacity, so the stripes
        // show through where they overlap.
        cv.draw(
            around(c, s * 1.3f),
            [=](Vec2 p) {
                Vec2 q = local(p);
                return std::min(sdf::ellipse(q, {0.05f, -0.45f}, {0.3f, 0.2f}),
                                sdf::ellipse(q, {0.05f, 0.45f}, {0.3f, 0.2f})) *
                       s;
            },
            [=](Vec2 p, float) {
                return mix(hex(0xe8f4ff), hex(0xffffff), noise(p * 400.0f, seed + 9) * 0.5f + 0.5f);
            },
            0.6f);
    }
}

void concentricSquares(Canvas& cv, uint32_t seed) {
    const int grid = 4;
    cv.shade([&](Vec2 p) {
        Vec2 q = p * float(grid);
        int gx = int(std::floor(q.x)), gy = int(std::floor(q.y));
        Vec2 f{q.x - float(gx) - 0.5f, q.y - float(gy) - 0.5f};
        uint32_t h = hash2(gx, gy, seed);
        // A square ground with wobbly concentric rings, painted with a loaded brush.
        Vec2 off{(unit(h) - 0.5f) * 0.12f, (unit(hash32(h)) - 0.5f) * 0.12f};
        Vec2 d = f - off;
        float wob = 0.02f * noise(d * 6.0f + Vec2{float(gx) * 5.0f, float(gy) * 5.0f}, seed + 1);
        float r = length(d) + wob;
        // Rings are 0.085 of a square wide: r = 0.2 gives 2.35 and so ring 2. From ring 5 on, at r
        // = 0.425, the square's single ground colour takes over.
        int ring = int(std::floor(r / 0.085f));
        // Multiplying gx by 16 leaves room for the ring numbers, so a ring does not repeat the hue
        // key of the square beside it.
        float hue = unit(hash2(gx * 16 + ring, gy, seed + 2));
        Rgb col = ring > 4 ? hsv(unit(h), 0.6f, 0.8f)
                           : hsv(hue, 0.65f + 0.3f * unit(hash32(h + uint32_t(ring))),
                                 0.7f + 0.3f * unit(hash32(h + 9u * uint32_t(ring))));
        // The noise changes slowly with the angle and quickly with the radius, so the streaks run
        // round the ring like brush hairs.
        float brush = noise(Vec2{std::atan2(d.y, d.x) * 3.0f, r * 40.0f}, seed + 3);
        col = col * (0.85f + 0.15f * brush);
        float halo = fract(r / 0.085f);
        col = col * (0.9f + 0.1f * smoothstep(0.0f, 0.15f, halo));
        // Canvas grain.
        float weave = std::sin(p.x * 1200.0f) * std::sin(p.y * 1200.0f);
        return col * (0.95f + 0.04f * weave);
    });
}

} // namespace art::classics
