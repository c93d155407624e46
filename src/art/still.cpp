// Close-ups and still lifes: flowers, fruit, butterflies, sweets, books, leaves, spices,
// feathers.
#include "art/classics.h"
#include "art/kit.h"
#include "art/noise.h"
#include "art/random.h"
#include "art/shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art::classics {

// Paints from back to front: sky, woods and hazy ground in one shade pass, then blurred blossoms,
// grass, and last the sharp flowers. y grows downward, so a larger y means nearer. The random
// numbers come from one stream in call order; an extra draw early on changes everything after it,
// while the noise fields hang on seed plus an offset alone.
void meadow(Canvas& cv, uint32_t seed) {
    Rng rng(seed);
    kit::Ridge woods(cv, 0.2f, 0.03f, 5.0f, seed + 4);
    // The tests run from the top down and the order matters: sky wins wherever p.y lies above the
    // ridge line, and the woods take what is left above 0.23. Where the ridge dips below 0.23, sky
    // meets meadow directly with no woods between.
    cv.shade([&](Vec2 p) {
        float top = woods.at(p.x);
        if (p.y < top) return kit::sky(cv, p, hex(0x4a8ad8), hex(0xe0eef5), top, seed + 5, 0.7f);
        if (p.y < 0.23f) {
            float n = fbm(p * 80.0f, seed + 6, 3);
            return mix(hex(0x2a4a2a), hex(0x6a8a4a), 0.5f + 0.5f * n);
        }
        // Out-of-focus meadow behind, from hazy far green to deep green in front.
        float n = fbm(Vec2{p.x * 8.0f, p.y * 14.0f}, seed + 1, cv.octaves(8.0f, 5));
        // The power below 1 darkens the green sooner near the top: at p.y = 0.25 the mix is
        // already about 0.33 of the way to the front colour.
        Rgb col = mix(hex(0xa8c878), hex(0x2f5a22), std::pow(p.y, 0.8f));
        return col * (0.85f + 0.25f * n);
    });
    // Blurred far blossoms.
    Gradient blooms{hex(0xf4f1f0), hex(0xf2c230), hex(0xd9403a),
                    hex(0x7a5ad9), hex(0xf08fb0), hex(0xff8a3a)};
    // Radius follows height to give depth: about 0.003 for a blossom at y = 0.23 and 0.0095 at y =
    // 0.45. The box reaches 3r around a circle of 0.6r, which leaves the blurred edge room to fade
    // out before it is cut.
    for (int i = 0; i < 260; ++i) {
        Vec2 c{rng.range(0.0f, 1.0f), rng.range(0.23f, 0.45f)};
        float r = 0.002f + (c.y - 0.2f) * 0.03f;
        cv.glow(
            around(c, r * 3), [=](Vec2 p) { return sdf::circle(p, c, r * 0.6f); },
            blooms[rng.range(0, 6)], r, 0.7f);
    }
    kit::grass(cv, Box{0, 0.25f, 1, 1.05f}, 5000, hex(0x2a5a1f), hex(0xa8d060), seed + 2);
    struct Bloom {
        Vec2 c;
        float r;
        int kind;
        Rgb col;
    };
    // Flowers are collected before any is painted because they must be sorted by depth first.
    // Painting draws further random numbers, so those go to the flowers in sorted order, not in
    // the order of creation.
    std::vector<Bloom> list;
    for (int i = 0; i < 340; ++i) {
        float t = rng.uniform();
        // The square root crowds flowers towards the front. With t = 0.25 it gives v = 0.675, the
        // middle of the range, so about a quarter of the flowers land in the upper half and three
        // quarters in the lower.
        float v = lerp(0.3f, 1.05f, std::sqrt(t));
        // Before the random factor the radius grows from 0.01 at v = 0.3 to about 0.051 at v =
        // 1.05, in step with the perspective of the blurred blossoms behind.
        float r = (0.01f + (v - 0.3f) * 0.055f) * rng.range(0.7f, 1.2f);
        list.push_back(
            {{rng.range(-0.02f, 1.02f), v}, r, rng.range(0, 4), blooms[rng.range(0, 6)]});
    }
    // Ascending y puts far flowers first, so nearer ones cover them. Without the sort, small
    // distant heads would be painted over large close ones.
    std::sort(list.begin(), list.end(),
              [](const Bloom& a, const Bloom& b) { return a.c.y < b.c.y; });
    for (const Bloom& b : list) {
        // The stem starts at the flower's centre and is painted before the head, which then hides
        // its upper end. It drops five radii and drifts sideways by at most 0.3 of a radius, well
        // within the box's side margin of one radius.
        Vec2 stemEnd{b.c.x + rng.range(-0.3f, 0.3f) * b.r, b.c.y + b.r * 5.0f};
        cv.fill(
            Box{std::min(b.c.x, stemEnd.x) - b.r, b.c.y, std::max(b.c.x, stemEnd.x) + b.r,
                stemEnd.y},
            [=](Vec2 p) { return sdf::segment(p, b.c, stemEnd, b.r * 0.08f); }, hex(0x3a6a2a));
        // kind runs from 0 to 3, so default stands for 3. The random colour in b.col is used by
        // case 1 alone; the other kinds bring their own colours. Cases 0 and 1 draw one more
        // random number for the turn of the head, the other two draw none.
        switch (b.kind) {
        case 0:
            kit::flower(cv, b.c, b.r, 13, hex(0xfbfbf5), hex(0xf2b51a), rng.range(0.0f, 3.0f));
            break;
        case 1:
            kit::flower(cv, b.c, b.r, 5, b.col, hex(0x2a1a10), rng.range(0.0f, 3.0f));
            break;
        case 2: {
            // Poppy: four broad, cupped petals with a dark heart.
            Vec2 c = b.c;
            float r = b.r;
            // With a depth of 0.25 the outline swings between 0.75r in the notches and r at the
            // petal tips, so the 1.1r box holds it with a little to spare.
            cv.draw(
                around(c, r * 1.1f), [=](Vec2 p) { return sdf::petals(p, c, r, 4, 0.25f, 0.4f); },
                [=](Vec2 p, float) {
                    // Colour goes by distance from the centre in radii: darkest up to 0.1, halfway
                    // at 0.45, full red from 0.8. Dividing by r in the noise as well makes the
                    // mottling scale with the flower, so near and far poppies look alike.
                    float t = length(p - c) / r;
                    return mix(hex(0x8a0a0a), hex(0xf03a2a), smoothstep(0.1f, 0.8f, t)) *
                           (0.85f + 0.2f * noise((p - c) / r * 6.0f, seed + 3));
                });
            cv.fill(
                around(c, r * 0.3f), [=](Vec2 p) { return sdf::circle(p, c, r * 0.22f); },
                hex(0x1a1018));
            break;
        }
        default: {
            // Cornflower: a ragged star of spikes.
            Vec2 c = b.c;
            float r = b.r;
            cv.draw(
                around(c, r), [=](Vec2 p) { return sdf::star(p, c, r, 9, 3.5f); },
                [=](Vec2 p, float) {
                    return mix(hex(0x1a3ac0), hex(0x5a8af0), length(p - c) / r);
                });
            cv.fill(
                around(c, r * 0.3f), [=](Vec2 p) { return sdf::circle(p, c, r * 0.2f); },
                hex(0x2a1a5a));
            break;
        }
        }
    }
}

// Places all pieces first, then paints them in list order with no sorting, so a later piece simply
// lies on an earlier one. The leaves come last.
void fruit(Canvas& cv, uint32_t seed) {
    Rng rng(seed);
    // The weave is a product of two sines. Where sin(70x) is positive, the vertical wave is moved
    // by 1.6, about a quarter of its period, so neighbouring strips are out of step and read as
    // going over and under. The product lies within -1 and 1 and is brought to 0 to 1 for the mix.
    cv.shade([&](Vec2 p) {
        // Woven basket under the fruit.
        float weave = std::sin(p.x * 140.0f) *
                      std::sin(p.y * 140.0f + (std::sin(p.x * 70.0f) > 0 ? 1.6f : 0.0f));
        return mix(hex(0x6a4a2a), hex(0xb08a5a), 0.5f + 0.5f * weave);
    });
    enum Kind { orange, lemon, apple, greenApple, plum, cherry, grape, strawberry, kiwi, peach };
    struct Piece {
        Vec2 c;
        float r;
        Kind kind;
    };
    std::vector<Piece> list;
    for (int i = 0; i < 150; ++i) {
        // The cast relies on Kind having exactly ten values numbered from 0. A new kind needs this
        // bound raised too, or it will never be picked.
        Kind k = Kind(rng.range(0, 10));
        // r does not mean the same for all kinds: for a cherry it is the radius of one of the
        // pair, for grapes it sizes the whole bunch. The last branch alone draws a random number,
        // so changing a kind's size from fixed to random shifts the pieces that follow.
        float r =
            k == cherry
                ? 0.03f
                : (k == grape ? 0.055f : (k == strawberry ? 0.045f : rng.range(0.06f, 0.085f)));
        list.push_back({{rng.range(-0.05f, 1.05f), rng.range(-0.05f, 1.05f)}, r, k});
    }
    for (const Piece& f : list) {
        Vec2 c = f.c;
        float r = f.r;
        // Both values are drawn for every piece, even for kinds that ignore them, and no branch
        // below draws more. The way one kind is painted can therefore change without disturbing
        // the other pieces or the leaves.
        uint32_t s = rng.next();
        float turn = rng.range(0.0f, 2 * pi);
        // Shadow first, so every fruit sits on the others.
        cv.glow(
            around(c + Vec2{r * 0.15f, r * 0.2f}, r * 1.5f),
            [=](Vec2 p) {
                return sdf::circle(p, c + Vec2{r * 0.15f, r * 0.2f}, r);
            },
            hex(0x000000), r * 0.3f, 0.45f);
        switch (f.kind) {
        case orange:
        case lemon:
        case peach: {
            Rgb base = f.kind == orange ? hex(0xf5821f)
                                        : (f.kind == lemon ? hex(0xf7d83a) : hex(0xf7a07a));
            Vec2 er = f.kind == lemon ? Vec2{r * 1.15f, r * 0.85f} : Vec2{r, r};
            // Turning the sample point by -turn turns the shape by +turn. The colour function uses
            // the unturned p for the sphere shading, so a tilted lemon is still lit from the same
            // side as its neighbours. The longest half axis is 1.15r, which fits the 1.2r box at
            // any angle.
            cv.draw(
                around(c, r * 1.2f),
                [=](Vec2 p) { return sdf::ellipse(rotate(p - c, -turn) + c, c, er); },
                [=](Vec2 p, float) {
                    Rgb col = kit::sphere(p, c, r * 1.05f, base, f.kind == peach ? 0.15f : 0.45f);
                    if (f.kind == peach)
                        col = mix(col, hex(0xd03a3a),
                                  smoothstep(0.2f, 0.7f, noise((p - c) / r * 1.5f, s)) * 0.5f);
                    // A different noise seed keeps the fine pits independent of the broad blush
                    // that s drives on a peach.
                    float dimple = noise((p - c) / r * 25.0f, s + 1);
                    return col * (0.95f + 0.06f * dimple);
                });
            break;
        }
        case apple:
        case greenApple: {
            Rgb base = f.kind == apple ? hex(0xc8202a) : hex(0x8ac23a);
            // Adding to a signed distance pulls the outline inwards, which makes the dent under
            // the stem. The bump is 0.08r at the top point (0, -r) and falls to under one
            // hundredth of that half a radius away, so the rest stays round.
            cv.draw(
                around(c, r * 1.1f),
                [=](Vec2 p) {
                    Vec2 q = rotate(p - c, -turn);
                    return sdf::circle(q, {0, 0}, r) +
                           r * 0.08f *
                               std::exp(-dot(q - Vec2{0, -r}, q - Vec2{0, -r}) / (r * r * 0.05f));
                },
                [=](Vec2 p, float) {
                    Rgb col = kit::sphere(p, c, r * 1.05f, base, 0.55f);
                    // Noise is read in polar form, quickly along the angle and slowly along the
                    // radius, so the patches stretch into streaks running out from the middle.
                    float streak =
                        noise(Vec2{std::atan2(p.y - c.y, p.x - c.x) * 6.0f, length(p - c) / r}, s);
                    return mix(col, col * Rgb{1.2f, 1.1f, 0.6f},
                               smoothstep(0.2f, 0.8f, streak) * 0.4f);
                });
            // The stem begins inside the fruit, 0.8r from the centre, and ends about 1.1r out,
            // beyond the skin. It is painted after the apple, so the whole length shows, and it
            // turns with the dent.
            Vec2 stem = c + rotate(Vec2{0, -r * 0.8f}, turn);
            cv.fill(
                around(stem, r * 0.3f),
                [=](Vec2 p) {
                    return sdf::segment(p, stem, stem + rotate(Vec2{r * 0.1f, -r * 0.3f}, turn),
                                        r * 0.04f);
                },
                hex(0x4a3a1a));
            break;
        }
        case plum:
            cv.draw(
                around(c, r),
                [=](Vec2 p) {
                    return sdf::ellipse(p, c, {r * 0.9f, r});
                },
                [=](Vec2 p, float) {
                    // The dusty bloom of a plum.
                    float bloom = noise((p - c) / r * 7.0f, s) * 0.5f + 0.5f;
                    // The dust is added to the shaded colour instead of mixed in, so it lifts the
                    // dark side of the plum as well and never hides the form.
                    return kit::sphere(p, c, r, hex(0x5a1a5a), 0.25f) +
                           hex(0x6a6a8a) * (0.08f + 0.2f * bloom);
                });
            break;
        case cherry:
            for (int k = 0; k < 2; ++k) {
                // The two centres sit at -0.9r and +0.9r before turning, 1.8r apart, so cherries
                // of radius r overlap slightly. Both stems run to one shared top, 3r above the
                // middle, and are laid before their own cherry so that it covers the lower end.
                Vec2 cc = c + rotate(Vec2{float(k) * r * 1.8f - r * 0.9f, 0}, turn);
                Vec2 top = c + rotate(Vec2{0, -r * 3.0f}, turn);
                cv.fill(
                    Box{std::min(cc.x, top.x) - r, std::min(cc.y, top.y) - r,
                        std::max(cc.x, top.x) + r, std::max(cc.y, top.y) + r},
                    [=](Vec2 p) { return sdf::segment(p, cc, top, r * 0.08f); }, hex(0x4a6a2a));
                cv.draw(
                    around(cc, r), [=](Vec2 p) { return sdf::circle(p, cc, r); },
                    [=](Vec2 p, float) { return kit::sphere(p, cc, r, hex(0xa0101a), 0.8f); });
            }
            break;
        case grape:
            for (int k = 0; k < 12; ++k) {
                // Twelve grapes hang in rows of 4, 3, 2, 2 and 1. Take k = 8: it is below 9, so
                // row is 2, col is 8 - 7 = 1 and width is 2, which puts it at x = 0.275r and y =
                // 0.25r before turning. The three chains encode the same row lengths and have to
                // be changed together, along with the loop count.
                int row = k < 4 ? 0 : (k < 7 ? 1 : (k < 9 ? 2 : (k < 11 ? 3 : 4)));
                int col =
                    k - (row == 0 ? 0 : (row == 1 ? 4 : (row == 2 ? 7 : (row == 3 ? 9 : 11))));
                int width = row == 0 ? 4 : (row == 1 ? 3 : (row == 2 ? 2 : (row == 3 ? 2 : 1)));
                Vec2 g = c + rotate(Vec2{(float(col) - float(width - 1) * 0.5f) * r * 0.55f,
                                         (float(row) - 1.5f) * r * 0.5f},
                                    turn);
                // Berries of radius 0.3r stand 0.55r apart in a row, slightly less than their
                // width, so no gap shows between neighbours.
                float gr = r * 0.3f;
                cv.draw(
                    around(g, gr), [=](Vec2 p) { return sdf::circle(p, g, gr); },
                    [=](Vec2 p, float) {
                        return kit::sphere(p, g, gr, hex(0x4a2a6a), 0.5f) + hex(0x4a4a6a) * 0.1f;
                    });
            }
            break;
        case strawberry:
            cv.draw(
                around(c, r * 1.2f),
                [=](Vec2 p) {
                    return sdf::heart(rotate(p - c, -turn) + c, c - Vec2{0, r * 0.2f}, r * 1.9f);
                },
                [=](Vec2 p, float) {
                    Vec2 q = rotate(p - c, -turn) / r;
                    // Seeds lie on a grid of 3.5 cells per radius with every other row moved by
                    // half a cell. Above the centre the row number is negative and % gives -1 for
                    // odd rows; that moves them by -0.5, which fract makes the same as +0.5, so
                    // the pattern carries on unbroken.
                    Vec2 g{fract(q.x * 3.5f + float(int(std::floor(q.y * 3.5f)) % 2) * 0.5f) - 0.5f,
                           fract(q.y * 3.5f) - 0.5f};
                    float seedDot = 1 - smoothstep(0.08f, 0.14f, length(g));
                    Rgb col = kit::sphere(p, c, r * 1.1f, hex(0xe0202a), 0.6f);
                    return mix(col, hex(0xf5e07a), seedDot * 0.8f);
                });
            // Steps of 1.26 are close to a fifth of a full turn, so five leaves make an even
            // crown. It goes on after the berry, starting just inside its top.
            for (int k = 0; k < 5; ++k) {
                Vec2 top = c + rotate(Vec2{0, -r * 0.75f}, turn);
                kit::leaf(cv, top, top + rotate(polar(float(k) * 1.26f, r * 0.5f), turn), r * 0.12f,
                          hex(0x3a8a2a), s + uint32_t(k));
            }
            break;
        case kiwi:
            cv.draw(
                around(c, r), [=](Vec2 p) { return sdf::circle(p, c, r); },
                [=](Vec2 p, float d) {
                    // Working in units of r lets all bands scale together: pale core, green flesh
                    // from 0.35 outwards, and the seed ring between 0.32 and 0.45.
                    float t = length(p - c) / r;
                    float a = std::atan2(p.y - c.y, p.x - c.x);
                    Rgb col = mix(hex(0xf0f0c8), hex(0x7ab02a), smoothstep(0.15f, 0.35f, t));
                    // The absolute sine dips to zero 60 times round the circle. Those dips give
                    // both the dark rays in the flesh and, where the value is under 0.3, the
                    // seeds.
                    float rays = std::fabs(std::sin(a * 30.0f));
                    if (t > 0.32f && t < 0.45f && rays < 0.3f) col = hex(0x1a1a10);
                    col = col * (0.9f + 0.1f * rays);
                    // d is negative inside, so -d is the depth below the outline. This test comes
                    // last so that the brown skin replaces rays and flesh in the outer 6 percent.
                    if (-d < r * 0.06f) col = hex(0x6a4a2a);
                    return col;
                });
            break;
        }
    }
    // Leaves tucked between.
    for (int i = 0; i < 20; ++i) {
        // Painted after all the fruit, so these leaves lie across whatever is already there.
        Vec2 a{rng.range(0.0f, 1.0f), rng.range(0.0f, 1.0f)};
        kit::leaf(cv, a, a + polar(rng.range(0.0f, 2 * pi), rng.range(0.05f, 0.09f)), 0.018f,
                  hex(0x3a7a2a), rng.next());
    }
}

// Builds up in layers, since nothing here is sorted: blurred garden, faint discs of light, flower
// heads, then the butterflies over everything.
void butterflies(Canvas& cv, uint32_t seed) {
    Rng rng(seed);
    cv.shade([&](Vec2 p) {
        // Soft garden behind: leaves out of focus and dots of light.
        float n = fbm(p * 5.0f, seed + 1, cv.octaves(5.0f, 5));
        float m = fbm(p * 2.0f, seed + 2, 3);
        // Two noise fields, the finer one at half strength, give light spots of mixed size; one
        // field alone would look evenly grained.
        float dapple = noise(p * 60.0f, seed + 3) + 0.5f * noise(p * 130.0f, seed + 4);
        Rgb col = mix(hex(0x2a5a3a), hex(0xa8d08a), 0.5f + 0.4f * n + 0.15f * dapple);
        return mix(col, hex(0xf0d8e8), smoothstep(0.2f, 0.6f, m) * 0.4f);
    });
    for (int i = 0; i < 90; ++i) {
        Vec2 c{rng.range(0.0f, 1.0f), rng.range(0.0f, 1.0f)};
        float r = rng.range(0.01f, 0.05f);
        cv.glow(
            around(c, r * 2), [=](Vec2 p) { return sdf::circle(p, c, r); },
            hsv(rng.range(0.8f, 1.15f), 0.3f, 1.0f), r * 0.3f, 0.25f);
    }
    // Flower heads to land on.
    for (int i = 0; i < 44; ++i) {
        Vec2 c{rng.range(0.0f, 1.0f), rng.range(0.0f, 1.0f)};
        float r = rng.range(0.03f, 0.07f);
        // Leaves go down before the flower, which then hides where they all start. At 2r long they
        // reach well past the head.
        for (int k = 0; k < 4; ++k)
            kit::leaf(cv, c, c + polar(rng.range(0.0f, 2 * pi), r * 2.0f), r * 0.4f, hex(0x3a7a3a),
                      rng.next());
        kit::flower(cv, c, r, rng.range(5, 12), hsv(rng.range(0.8f, 1.1f), 0.5f, 1.0f),
                    hex(0xf5c518), rng.range(0.0f, 3.0f));
    }
    struct Look {
        Rgb wing, edge, spots;
    };
    // The seven entries must match the bound of the random index below. Each row keeps its three
    // colours together, so a butterfly never mixes the wing of one look with the edge of another.
    Look looks[] = {{hex(0xf57c00), hex(0x1a1a1a), hex(0xffffff)},
                    {hex(0x1e88e5), hex(0x0d1b3a), hex(0x9ad0ff)},
                    {hex(0xfdd835), hex(0x2a2a2a), hex(0xe53935)},
                    {hex(0xab47bc), hex(0x2a0a3a), hex(0xffeb3b)},
                    {hex(0x43a047), hex(0x102a10), hex(0xe0f0a0)},
                    {hex(0xe53935), hex(0x1a0a0a), hex(0x80deea)},
                    {hex(0xf8bbd0), hex(0x6a1b4a), hex(0xffffff)}};
    for (int i = 0; i < 26; ++i) {
        Vec2 c{rng.range(0.05f, 0.95f), rng.range(0.05f, 0.95f)};
        const Look& l = looks[rng.range(0, 7)];
        kit::butterfly(cv, c, rng.range(0.05f, 0.11f), rng.range(-0.6f, 0.6f), l.wing, l.edge,
                       l.spots);
    }
}

// Scatters sweets in random order, each with its own shadow first, so later ones seem to rest on
// earlier ones.
void candy(Canvas& cv, uint32_t seed) {
    Rng rng(seed);
    cv.shade([&](Vec2 p) {
        float stripe = std::sin((p.x + p.y) * 80.0f);
        return mix(hex(0xfde2ef), hex(0xfbd0e4), stripe * 0.5f + 0.5f);
    });
    Gradient colours{hex(0xff4f7b), hex(0x4fc3f7), hex(0xffd54f), hex(0x81c784),
                     hex(0xba68c8), hex(0xff8a65), hex(0xf06292), hex(0x4db6ac)};
    for (int i = 0; i < 170; ++i) {
        Vec2 c{rng.range(-0.05f, 1.05f), rng.range(-0.05f, 1.05f)};
        // Kind, both colours, turn and size are drawn for every sweet whether its branch needs
        // them or not, and the branches draw nothing themselves. Reworking one kind thus leaves
        // the placing of all others as it was. The two colours may come out equal.
        int kind = rng.range(0, 5);
        Rgb a = colours[rng.range(0, 8)], b = colours[rng.range(0, 8)];
        float turn = rng.range(0.0f, 2 * pi);
        float r = rng.range(0.035f, 0.07f);
        cv.glow(
            around(c + Vec2{r * 0.15f, r * 0.2f}, r * 1.6f),
            [=](Vec2 p) {
                return sdf::circle(p, c + Vec2{r * 0.15f, r * 0.2f}, r);
            },
            hex(0x7a3a5a), r * 0.3f, 0.3f);
        if (kind == 0) {
            // Gumball.
            cv.draw(
                around(c, r), [=](Vec2 p) { return sdf::circle(p, c, r); },
                [=](Vec2 p, float) { return kit::sphere(p, c, r, a, 0.9f); });
        } else if (kind == 1) {
            // Swirl lollipop with a stick.
            Vec2 end = c + polar(turn, r * 2.5f);
            // The stick runs from the centre and is laid first; the disc of 1.15r then covers its
            // inner part and leaves about 1.35r showing.
            cv.fill(
                Box{std::min(c.x, end.x) - r, std::min(c.y, end.y) - r, std::max(c.x, end.x) + r,
                    std::max(c.y, end.y) + r},
                [=](Vec2 p) { return sdf::segment(p, c, end, r * 0.09f); }, hex(0xfaf6f0));
            cv.draw(
                around(c, r * 1.2f), [=](Vec2 p) { return sdf::circle(p, c, r * 1.15f); },
                [=](Vec2 p, float) {
                    Vec2 q = p - c;
                    // Three times the angle gives three arms, and the radius term winds them into
                    // a spiral. The factor must be a whole number: atan2 jumps by a full turn on
                    // the left side, and a fraction would show there as a break.
                    float sw = std::sin(std::atan2(q.y, q.x) * 3.0f + length(q) / r * 12.0f);
                    return kit::sphere(p, c, r * 1.2f, sw > 0 ? a : hex(0xffffff), 0.5f);
                });
        } else if (kind == 2) {
            // Wrapped sweet with twisted ends.
            auto local = [=](Vec2 p) { return rotate(p - c, -turn); };
            cv.draw(
                around(c, r * 1.8f),
                [=](Vec2 p) {
                    Vec2 q = local(p);
                    // Body and twisted ends are joined by taking the smallest distance. The
                    // triangles' points sit at 0.7r, inside the body's 0.9r, so there is no gap.
                    // Their far corners are about 1.71r from the centre, which is why the box is
                    // 1.8r.
                    float body = sdf::ellipse(q, {0, 0}, {r * 0.9f, r * 0.6f});
                    float ends = std::min(sdf::triangle(q, {-r * 0.7f, 0}, {-r * 1.6f, -r * 0.6f},
                                                        {-r * 1.6f, r * 0.6f}),
                                          sdf::triangle(q, {r * 0.7f, 0}, {r * 1.6f, -r * 0.6f},
                                                        {r * 1.6f, r * 0.6f}));
                    return std::min(body, ends);
                },
                [=](Vec2 p, float) {
                    Vec2 q = local(p);
                    // The switch to wrapper colour comes at 0.85r, just before the body's tip at
                    // 0.9r, so the pleats seem to grip the sweet.
                    bool end = std::fabs(q.x) > r * 0.85f;
                    float folds = std::fabs(std::sin(q.y / r * 12.0f));
                    Rgb col = end ? shade(b, 0.2f) * (0.8f + 0.2f * folds)
                                  : kit::sphere(p, c, r, a, 0.6f);
                    if (!end && std::fabs(std::sin(q.x / r * 10.0f)) < 0.25f)
                        col = mix(col, hex(0xffffff), 0.6f);
                    return col;
                });
        } else if (kind == 3) {
            // Jelly bean.
            auto local = [=](Vec2 p) { return rotate(p - c, -turn); };
            cv.draw(
                around(c, r),
                [=](Vec2 p) {
                    Vec2 q = local(p);
                    // Shifting y by the square of x bends the ellipse into a bean. At x = 0.8r the
                    // shift is 0.16r, so both ends curl to the same side while the middle stays
                    // put.
                    q.y += 0.25f * q.x * q.x / r;
                    return sdf::ellipse(q, {0, 0}, {r * 0.8f, r * 0.45f});
                },
                [=](Vec2 p, float) {
                    Rgb col = kit::sphere(p, c, r * 0.8f, a, 0.9f);
                    // The size serves as noise seed, which gives sweets their own speckles without
                    // another random draw: r = 0.05 gives a seed of about 5000.
                    float speck =
                        smoothstep(0.6f, 0.8f, noise((p - c) / r * 8.0f, uint32_t(r * 1e5f)));
                    return mix(col, shade(a, -0.4f), speck * 0.5f);
                });
        } else {
            // Star-shaped sugar candy with sprinkles.
            cv.draw(
                around(c, r), [=](Vec2 p) { return sdf::star(p, c, r, 5, 2.6f, turn) - r * 0.1f; },
                [=](Vec2 p, float d) {
                    // Brightness climbs from 0.8 at the edge to 1.2 at a depth of 0.3r and is
                    // capped there, which looks like a bevel. The shape subtracts 0.1r from the
                    // star's distance, and this rounds and thickens the points.
                    Rgb col = a * (0.8f + 0.4f * std::min(-d / (r * 0.3f), 1.0f));
                    // The sprinkles are dots in a square grid of five cells per radius. The grid
                    // is not turned with the star, so its rows run the same way on all of them.
                    Vec2 g{fract((p.x - c.x) / r * 5.0f) - 0.5f,
                           fract((p.y - c.y) / r * 5.0f) - 0.5f};
                    if (length(g) < 0.12f) col = b;
                    return col;
                });
        }
    }
}

// Works shelf by shelf from the top: things are set side by side from left to right, then the
// board is painted over their feet.
void bookshelf(Canvas& cv, uint32_t seed) {
    Rng rng(seed);
    const int shelves = 5;
    const float shelfH = 1.0f / float(shelves);
    cv.shade([&](Vec2 p) {
        float grain =
            std::sin(p.x * 30.0f + fbm(Vec2{p.x * 3.0f, p.y * 40.0f}, seed + 1, 4) * 8.0f);
        return mix(hex(0x4a2a18), hex(0x6a4028), 0.5f + 0.5f * grain) * 0.7f;
    });
    Gradient covers{hex(0x8b1e2d), hex(0x1f3a5f), hex(0x2e5e3a), hex(0xc9a227),
                    hex(0x5a2a5a), hex(0xd9622b), hex(0x3a7a8a), hex(0xe8dcc0)};
    for (int s = 0; s < shelves; ++s) {
        // The line on which books stand. A shelf is 0.2 high and the board takes the last 0.025:
        // the first stands at 0.175 and its board ends at 0.2, where the next shelf begins.
        float bottom = float(s + 1) * shelfH - 0.025f;
        float x = 0.02f;
        // x is the left edge of the next free place. Each pass moves it on by at least 0.025, so
        // the loop ends; the last book may reach past 0.98.
        while (x < 0.98f) {
            if (rng.chance(0.05f)) {
                // A small potted plant or a globe between the books.
                float w = 0.08f;
                // The pot's half height equals its distance above the shelf line, so it stands
                // exactly on it. Change one and the other must follow.
                Vec2 pot{x + w * 0.5f, bottom - 0.03f};
                cv.draw(
                    around(pot, 0.04f),
                    [=](Vec2 p) {
                        return sdf::box(p, pot, {0.025f, 0.03f}, 0.005f);
                    },
                    [=](Vec2 p, float) {
                        return hex(0xc0603a) * (0.8f + 0.3f * (p.x < pot.x ? 1.0f : 0.0f));
                    });
                for (int k = 0; k < 7; ++k) {
                    // Leaves spring from the middle of the rim. Because y grows downward, an angle
                    // of -pi / 2 points straight up, and they fan out by up to 1.2 radians to
                    // either side.
                    Vec2 base = pot - Vec2{0, 0.03f};
                    kit::leaf(
                        cv, base,
                        base + polar(-pi * 0.5f + rng.range(-1.2f, 1.2f), rng.range(0.05f, 0.1f)),
                        0.012f, hex(0x3a8a3a), rng.next());
                }
                x += w;
                continue;
            }
            float w = rng.range(0.025f, 0.055f);
            float h = shelfH * rng.range(0.6f, 0.88f);
            Rgb col = covers[rng.range(0, 8)];
            float lean = rng.chance(0.08f) ? rng.range(0.1f, 0.25f) : 0.0f;
            // A leaning book shifts sideways by about lean times h over its height, so it takes up
            // w + lean * h of shelf and its centre moves by half the extra. With h = 0.16 and lean
            // = 0.2 the extra is 0.032 and the centre moves 0.016. The same sum sets the box and
            // the step to the next book.
            Vec2 c{x + w * 0.5f + lean * h * 0.5f, bottom - h * 0.5f};
            uint32_t hs = rng.next();
            int bands = rng.range(1, 4);
            Rgb bandCol = rng.chance(0.5f) ? hex(0xe8c45a) : hex(0x1a1a1a);
            cv.draw(
                Box{x - 0.01f, bottom - h - 0.01f, x + w + lean * h + 0.01f, bottom},
                [=](Vec2 p) {
                    // The half width is cut by 0.0015 on each side, which leaves a thin dark line
                    // between neighbours. Without it, books of one colour would run together.
                    return sdf::box(rotate(p - c, lean) + c, c, {w * 0.5f - 0.0015f, h * 0.5f},
                                    0.002f);
                },
                [=](Vec2 p, float) {
                    Vec2 q = rotate(p - c, lean);
                    // side runs from 0 to 1 across the spine in the book's own turned frame. Its
                    // sine lights the middle at 1.2 and the edges at 0.7, so the flat box looks
                    // rounded.
                    float side = q.x / w + 0.5f;
                    Rgb cc = col * (0.7f + 0.5f * std::sin(side * pi));
                    float y = q.y / h + 0.5f;
                    for (int b = 0; b < bands; ++b) {
                        // Bands come in mirrored pairs, at 0.1, 0.17 and 0.24 of the height from
                        // either end. With the most bands the innermost stop near 0.25, clear of
                        // the title label, which starts at 0.33.
                        float by = 0.1f + float(b) * 0.07f;
                        if (std::fabs(y - by) < 0.012f || std::fabs(y - (1 - by)) < 0.012f)
                            cc = bandCol;
                    }
                    // A title label of little marks.
                    if (std::fabs(y - 0.45f) < 0.12f && std::fabs(side - 0.5f) < 0.25f) {
                        float letters = noise(Vec2{side * 10.0f, y * 60.0f}, hs);
                        if (letters > 0.1f) cc = mix(cc, bandCol, 0.7f);
                    }
                    return cc * (0.95f + 0.05f * noise(p * 600.0f, hs + 1));
                });
            x += w + lean * h;
        }
        // The shelf board.
        float top = bottom;
        // The distance describes an endless strip from top to top + 0.025. It follows the books so
        // that the corners of a leaning one disappear behind it, and its first 0.004 is brightened
        // as a lit front edge.
        cv.draw(
            Box{0, top, 1, top + 0.03f},
            [=](Vec2 p) { return std::fabs(p.y - top - 0.0125f) - 0.0125f; },
            [=](Vec2 p, float) {
                float grain =
                    std::sin(p.x * 60.0f + noise(Vec2{p.x * 5.0f, p.y * 200.0f}, seed + 3) * 4.0f);
                return mix(hex(0x7a4a2a), hex(0xa06a3a), 0.5f + 0.5f * grain) *
                       (p.y < top + 0.004f ? 1.2f : 1.0f);
            });
    }
}

// Lays 150 overlapping leaves, each with a shadow, then the flowers, and finally the bird from
// simple shapes. Leaf bases may lie 0.1 outside the picture so that the borders are filled too.
void jungle(Canvas& cv, uint32_t seed) {
    Rng rng(seed);
    cv.shade([&](Vec2 p) {
        float n = fbm(p * 4.0f, seed + 1, cv.octaves(4.0f, 4));
        return mix(hex(0x0a2a1a), hex(0x2a5a2a), 0.5f + 0.5f * n);
    });
    Gradient greens{hex(0x1b5e20), hex(0x2e7d32), hex(0x43a047), hex(0x66bb6a),
                    hex(0x33691e), hex(0x558b2f), hex(0x00695c)};
    for (int i = 0; i < 150; ++i) {
        Vec2 base{rng.range(-0.1f, 1.1f), rng.range(-0.1f, 1.1f)};
        float len = rng.range(0.15f, 0.35f);
        float ang = rng.range(0.0f, 2 * pi);
        Vec2 tip = base + polar(ang, len);
        Rgb col = greens[rng.range(0, 7)];
        // Kind 0 has slits and holes, kind 1 is narrower with dense veins, kind 2 is whole with
        // wide-set veins.
        int kind = rng.range(0, 3);
        uint32_t s = rng.next();
        float w = len * (kind == 1 ? 0.22f : 0.35f);
        Vec2 dir = normalize(tip - base);
        // No part of a leaf is further than w from its middle line, so widening the base-to-tip
        // box by w holds it whole.
        Box box{std::min(base.x, tip.x) - w, std::min(base.y, tip.y) - w,
                std::max(base.x, tip.x) + w, std::max(base.y, tip.y) + w};
        // Moving the sample point back by the offset moves the shadow right and down. It uses the
        // plain leaf outline, without the cuts made below.
        cv.glow(
            box,
            [=](Vec2 p) {
                return sdf::leaf(p - Vec2{0.01f, 0.015f}, base, tip, w);
            },
            hex(0x000000), w * 0.3f, 0.35f);
        cv.draw(
            box,
            [=](Vec2 p) {
                float d = sdf::leaf(p, base, tip, w);
                if (kind == 0) {
                    // Monstera: slits from the edge and holes near the rib.
                    Vec2 q = p - base;
                    // Leaf coordinates: x runs from 0 at the base to 1 at the tip, y from -1 to 1
                    // across at the widest place. They are stretched differently, so the distances
                    // below are multiplied back by len and w to stay in picture units.
                    float x = dot(q, dir) / len, y = cross(dir, q) / w;
                    float slit =
                        std::fabs(fract(x * 7.0f - std::fabs(y) * 0.8f) - 0.5f) * len / 7.0f -
                        w * 0.03f;
                    // slit is negative inside a cut, and taking the larger of d and -slit removes
                    // it from the leaf. The limits keep cuts to the outer part, away from the rib
                    // and both ends.
                    if (std::fabs(y) > 0.45f && x > 0.1f && x < 0.9f) d = std::max(d, -slit);
                    // Hole centres fall at x = 0.1, 0.3, 0.5, 0.7 and 0.9. The range test below
                    // keeps the middle three, and the absolute y mirrors them, making six holes in
                    // a leaf.
                    float hole = length(Vec2{(fract(x * 5.0f) - 0.5f) * len / 5.0f,
                                             (std::fabs(y) - 0.3f) * w}) -
                                 w * 0.06f;
                    if (x > 0.15f && x < 0.85f) d = std::max(d, -hole);
                }
                return d;
            },
            [=](Vec2 p, float) {
                Vec2 q = p - base;
                float x = dot(q, dir) / len, y = cross(dir, q) / w;
                float rib = std::fabs(y);
                Rgb cc = col * (y > 0 ? 0.85f : 1.05f) * (0.85f + 0.2f * noise(p * 30.0f, s));
                // Veins lie where the sine is near zero. Subtracting a share of rib slants them
                // towards the tip, alike on both halves because rib has no sign. Kind 1 has
                // lighter veins; the others have darker ones.
                if (kind == 1)
                    cc = mix(cc, shade(col, 0.3f),
                             smoothstep(0.3f, 0.0f, std::fabs(std::sin((x * 30.0f - rib * 4.0f)))) *
                                 0.4f);
                else
                    cc = mix(cc, shade(col, -0.3f),
                             (1 - smoothstep(0.0f, 0.12f,
                                             std::fabs(std::sin((x * 9.0f - rib * 2.0f) * pi)))) *
                                 0.4f);
                // The pale midrib is mixed in last so that no vein crosses it.
                return mix(cc, shade(col, 0.4f), (1 - smoothstep(0.0f, 0.05f, rib)) * 0.8f);
            });
    }
    // Hibiscus flowers and a parrot peeking through.
    for (int i = 0; i < 9; ++i) {
        Vec2 c{rng.range(0.05f, 0.95f), rng.range(0.05f, 0.95f)};
        float r = rng.range(0.04f, 0.07f);
        Rgb col = rng.chance(0.5f) ? hex(0xe53935) : hex(0xff7043);
        kit::flower(cv, c, r, 5, col, hex(0xffeb3b), rng.range(0.0f, 3.0f));
        // The pistil reaches 1.2r, past the petals, in a random direction; with its rounded end it
        // comes to 1.24r, within the 1.3r box.
        Vec2 tip = c + polar(rng.range(0.0f, 2 * pi), r * 1.2f);
        cv.fill(
            around(c, r * 1.3f), [=](Vec2 p) { return sdf::segment(p, c, tip, r * 0.04f); },
            hex(0xfff176));
    }
    Vec2 bird{rng.range(0.3f, 0.7f), rng.range(0.3f, 0.6f)};
    float s = 0.12f;
    cv.draw(
        around(bird, s * 1.5f),
        [=](Vec2 p) {
            float body = sdf::ellipse(p, bird + Vec2{0, s * 0.3f}, {s * 0.45f, s * 0.75f});
            float head = sdf::circle(p, bird - Vec2{0, s * 0.45f}, s * 0.38f);
            float tail =
                sdf::triangle(p, bird + Vec2{-s * 0.2f, s * 0.9f}, bird + Vec2{s * 0.2f, s * 0.9f},
                              bird + Vec2{s * 0.1f, s * 1.8f});
            return std::min({body, head, tail});
        },
        [=](Vec2 p, float) {
            // Height in units of s decides the colour: red above -0.1, yellow down to 0.6, blue
            // below. The green wing patch is mixed over these on the left side.
            float t = (p.y - bird.y) / s;
            Rgb col = t < -0.1f ? hex(0xe53935) : (t < 0.6f ? hex(0xfdd835) : hex(0x1e88e5));
            if (p.x < bird.x - s * 0.1f && t > 0.0f) col = mix(col, hex(0x43a047), 0.7f);
            float feather = std::fabs(std::sin(t * 20.0f + (p.x - bird.x) / s * 4.0f));
            return col * (0.85f + 0.15f * feather);
        });
    // The x offset is negative and subtracted, so the eye lands to the right of the middle: bird
    // plus (0.12s, -0.55s). The beak below is placed the same way, and together they make the bird
    // face right.
    Vec2 eye = bird - Vec2{-s * 0.12f, s * 0.55f};
    cv.fill(
        around(eye, s * 0.12f), [=](Vec2 p) { return sdf::circle(p, eye, s * 0.09f); },
        hex(0xffffff));
    // The pupil shares the eye's centre at half its radius and must be painted after the white.
    cv.fill(
        around(eye, s * 0.06f), [=](Vec2 p) { return sdf::circle(p, eye, s * 0.045f); },
        hex(0x111111));
    Vec2 beak = bird - Vec2{-s * 0.32f, s * 0.4f};
    cv.fill(
        around(beak, s * 0.25f),
        [=](Vec2 p) {
            return sdf::triangle(p, beak - Vec2{s * 0.05f, s * 0.15f},
                                 beak + Vec2{-s * 0.05f, s * 0.12f},
                                 beak + Vec2{s * 0.2f, s * 0.1f});
        },
        hex(0x2a2a2a));
}

// Paints table, bowls and loose pieces in that order; within a bowl it is shadow, dish, heap, then
// perhaps a scoop, since each covers part of the one before.
void spices(Canvas& cv, uint32_t seed) {
    Rng rng(seed);
    cv.shade([&](Vec2 p) {
        float grain =
            std::sin(p.y * 40.0f + fbm(Vec2{p.x * 30.0f, p.y * 4.0f}, seed + 1, 4) * 6.0f);
        return mix(hex(0x5a3a22), hex(0x7a5232), 0.5f + 0.5f * grain);
    });
    Gradient powders{hex(0xd8402a), hex(0xf2a81a), hex(0xe8c830), hex(0x8a4a1a), hex(0x3a6a2a),
                     hex(0xc86a2a), hex(0x6a1a2a), hex(0xf0e0c0), hex(0x2a2a2a), hex(0xa05a30)};
    // Bowls of ground spice in a loose grid, each heaped and grainy.
    const int cols = 4;
    for (int j = 0; j < cols; ++j) {
        for (int i = 0; i < cols; ++i) {
            Vec2 c{(float(i) + 0.5f) / float(cols) + rng.range(-0.02f, 0.02f),
                   (float(j) + 0.5f) / float(cols) + rng.range(-0.02f, 0.02f)};
            // A grid cell is 0.25 wide, so the radius comes to between 0.1 and about 0.119, nearly
            // filling it.
            float r = 0.5f / float(cols) * rng.range(0.8f, 0.95f);
            Rgb spice = powders[rng.range(0, 10)];
            int texture = rng.range(0, 3);
            uint32_t s = rng.next();
            Rgb bowl = rng.chance(0.5f) ? hex(0x2a4a7a) : hex(0xd8cab0);
            cv.glow(
                around(c + Vec2{0.01f, 0.015f}, r * 1.2f),
                [=](Vec2 p) {
                    return sdf::circle(p, c + Vec2{0.01f, 0.015f}, r);
                },
                hex(0x000000), r * 0.15f, 0.5f);
            cv.draw(
                around(c, r), [=](Vec2 p) { return sdf::circle(p, c, r); },
                [=](Vec2 p, float d) {
                    // Depth below the edge as a share of r. The heap later covers all beyond 0.16,
                    // so over the visible rim the brightness climbs from 0.7 to about 1.02.
                    float rim = -d / r;
                    Rgb col = bowl * (0.7f + 0.5f * rim * 4.0f);
                    // Red under 0.5 picks out the blue dish of the two, so the pale one stays
                    // plain. The sine gives 24 marks round the rim, held to its outer half.
                    if (bowl.r < 0.5f) {
                        float pattern =
                            std::fabs(std::sin(std::atan2(p.y - c.y, p.x - c.x) * 12.0f));
                        if (rim < 0.08f && pattern < 0.3f) col = hex(0xf0e8d8);
                    }
                    return col;
                });
            float ir = r * 0.84f;
            cv.draw(
                around(c, ir), [=](Vec2 p) { return sdf::circle(p, c, ir); },
                [=](Vec2 p, float) {
                    Vec2 q = (p - c) / ir;
                    // A heap: lit on its upper-left flank.
                    float h = 1 - dot(q, q);
                    // Facing the upper left brightens, and h adds a little towards the peak. At q
                    // = (-0.5, -0.5) the light is 1.025, at (0.5, 0.5) it is 0.675.
                    float light = 0.75f + 0.35f * (-q.x - q.y) * 0.5f + 0.2f * h;
                    Rgb col = spice * light;
                    if (texture == 0)
                        col = col * (0.85f + 0.3f * noise(q * 60.0f, s));
                    else if (texture == 1) {
                        // Whole seeds: space is scaled by 14 to find the cell, and its centre is
                        // divided by 14 again because the sphere is shaded in q units.
                        Cell g = voronoi(q * 14.0f, s);
                        col = kit::sphere(q, g.centre / 14.0f, 0.45f / 14.0f, spice, 0.3f) * light *
                              1.2f;
                    } else {
                        // Shreds or sticks: the stripe direction is taken from the bowl's seed, so
                        // heaps do not all line up, and the noise bends the lines a little.
                        float sticks = std::fabs(std::sin(rotate(q, float(s % 7)).x * 30.0f +
                                                          noise(q * 4.0f, s) * 4.0f));
                        col = col * (0.7f + 0.4f * sticks);
                    }
                    return col;
                });
            // Scoop or whole spices on some.
            if (rng.chance(0.4f)) {
                // The scoop's round end lies within the heap at 0.3 of its radius; the handle
                // leaves it in any direction and may pass over the rim.
                Vec2 a = c + polar(rng.range(0.0f, 2 * pi), ir * 0.3f);
                Vec2 b = a + polar(rng.range(0.0f, 2 * pi), r * 1.1f);
                cv.draw(
                    Box{std::min(a.x, b.x) - 0.02f, std::min(a.y, b.y) - 0.02f,
                        std::max(a.x, b.x) + 0.02f, std::max(a.y, b.y) + 0.02f},
                    [=](Vec2 p) {
                        return std::min(sdf::segment(p, a, b, 0.006f), sdf::circle(p, a, r * 0.2f));
                    },
                    [=](Vec2 p, float) {
                        return hex(0xa07040) * (0.8f + 0.3f * noise(p * 200.0f, s + 1));
                    });
            }
        }
    }
    // Star anise and chillies scattered on the table.
    for (int i = 0; i < 26; ++i) {
        Vec2 c{rng.range(0.0f, 1.0f), rng.range(0.0f, 1.0f)};
        if (rng.chance(0.5f)) {
            float r = rng.range(0.015f, 0.025f);
            cv.draw(
                around(c, r), [=](Vec2 p) { return sdf::star(p, c, r, 8, 3.0f); },
                [=](Vec2, float d) {
                    return hex(0x6a3018) * (0.7f + 0.5f * std::min(-d / r * 3.0f, 1.0f));
                });
        } else {
            Vec2 b = c + polar(rng.range(0.0f, 2 * pi), rng.range(0.04f, 0.06f));
            // Half the longest chilli is 0.03 and its thick end adds 0.008, so 0.04 around the
            // midpoint holds it at any angle.
            cv.draw(
                around((c + b) * 0.5f, 0.04f),
                [=](Vec2 p) {
                    Vec2 pa = p - c, ba = b - c;
                    // t is the nearest place along the chilli, 0 at c and 1 at b, and thins the
                    // radius from 0.008 to 0.0024. The division needs c and b apart, which the
                    // length of at least 0.04 ensures.
                    float t = std::clamp(dot(pa, ba) / dot(ba, ba), 0.0f, 1.0f);
                    return length(pa - ba * t) - 0.008f * (1.0f - 0.7f * t);
                },
                [=](Vec2, float d) {
                    return hex(0xc01818) * (0.7f + 0.5f * std::min(-d / 0.004f, 1.0f));
                });
        }
    }
}

// Spreads feathers from one root below the picture. Lengths shrink from layer to layer, so each
// nearer row of eyes sits lower and leaves the farther rows in view.
void peacock(Canvas& cv, uint32_t seed) {
    Rng rng(seed);
    cv.shade([&](Vec2 p) {
        // Dark feathers behind: fine barbs criss-crossing in the shadow of the fan.
        float n = fbm(p * 6.0f, seed + 1, 4);
        float barbs = std::fabs(std::sin((p.x * 0.8f + p.y) * 400.0f + n * 8.0f)) *
                      std::fabs(std::sin((p.x * -0.8f + p.y) * 330.0f));
        return mix(hex(0x06201c), hex(0x1a6a50), 0.35f + 0.35f * n + 0.3f * barbs);
    });
    // Feathers fanned from below the picture in four layers, the far ones first; each layer
    // lays its barbs down before its eyes so that no eye is cut by a neighbour.
    const Vec2 root{0.5f, 1.3f};
    for (int layer = 0; layer < 4; ++layer) {
        int n = 13 + layer * 3;
        // Angle and length carry random jitter and are kept because both passes need them; drawn
        // afresh, an eye would miss the end of its own feather.
        std::vector<std::pair<float, float>> feathers;
        for (int k = 0; k < n; ++k) {
            // Spreads the feathers evenly over 1.2 radians either side of straight up. k / (n - 1)
            // reaches both 0 and 1, so the outermost lie at the full spread, give or take the
            // jitter.
            float a =
                -pi * 0.5f + (float(k) / float(n - 1) - 0.5f) * 2.4f + rng.range(-0.03f, 0.03f);
            feathers.push_back({a, 1.42f - float(layer) * 0.26f + rng.range(-0.04f, 0.04f)});
        }
        for (int pass = 0; pass < 2; ++pass) {
            for (const auto& feather : feathers) {
                // Plain locals: the stroke lambdas below capture them.
                const float angle = feather.first, len = feather.second;
                Vec2 dir = polar(angle, 1.0f);
                Vec2 side{-dir.y, dir.x};
                Vec2 eye = root + dir * len;
                // Longer feathers get slightly larger eyes: 0.072 at a length of 1.42, about 0.059
                // at 0.64.
                float er = 0.06f * (0.8f + 0.4f * len / 1.42f);
                if (pass == 0) {
                    // The lower side stops at 1.0, the picture's edge, since the stretch down to
                    // the root at 1.3 is out of sight.
                    Box box{std::min(root.x, eye.x) - 0.1f, eye.y - 0.1f,
                            std::max(root.x, eye.x) + 0.1f, 1.0f};
                    cv.draw(
                        box,
                        [=](Vec2 p) {
                            Vec2 q = p - root;
                            float along = dot(q, dir);
                            // The half width is zero for the first 0.1 from the root and swells to
                            // 0.075 at the eye, so the feathers stay narrow where they crowd
                            // together.
                            float width = 0.075f * smoothstep(0.1f, len, along);
                            return std::max(std::fabs(dot(q, side)) - width,
                                            along - len - er * 1.1f);
                        },
                        [=](Vec2 p, float d) {
                            Vec2 q = p - root;
                            float along = dot(q, dir);
                            float across = dot(q, side);
                            // Barbs leave the shaft at a slant and shimmer from bronze to green.
                            float barb =
                                std::fabs(std::sin((along - std::fabs(across) * 0.7f) * 500.0f));
                            float t = along / len;
                            Rgb col =
                                mix(hex(0x4a6a1a), hex(0x2a9a6a),
                                    smoothstep(0.3f, 0.9f, t + 0.3f * noise(p * 20.0f, seed + 2)));
                            col =
                                mix(col, hex(0xc8a040), smoothstep(0.5f, 0.0f, -d / 0.02f) * 0.4f);
                            col = col * (0.45f + 0.55f * barb);
                            // Set after the barb shading so that the pale shaft stays an even line
                            // down the middle.
                            if (std::fabs(across) < 0.002f) col = hex(0xd8c890);
                            return col;
                        });
                } else {
                    cv.draw(
                        around(eye, er * 1.4f),
                        [=](Vec2 p) {
                            Vec2 q = p - eye;
                            return length(Vec2{dot(q, side) / 0.8f, dot(q, dir)}) - er * 1.15f;
                        },
                        [=](Vec2 p, float) {
                            Vec2 q = p - eye;
                            // The rings are centred 0.15er nearer the root than the outline. The
                            // outer green band is therefore wide at the tip, from e = 0.9 to 1.3,
                            // and thin at the base, from 0.9 to 1.0.
                            float e =
                                length(Vec2{dot(q, side) / 0.75f, dot(q, dir) + er * 0.15f}) / er;
                            Rgb col;
                            // The limits rise from the dark centre outwards, so each test needs
                            // just its upper bound; reordering them would swallow the inner rings.
                            if (e < 0.35f)
                                col = hex(0x0a1040);
                            else if (e < 0.55f)
                                col = hex(0x1a5ad0);
                            else if (e < 0.72f)
                                col = hex(0x0a8a8a);
                            else if (e < 0.9f)
                                col = hex(0xc8a030);
                            else
                                col = hex(0x3a8a3a);
                            float sheen =
                                std::fabs(std::sin(e * 30.0f + std::atan2(q.y, q.x) * 3.0f));
                            return col * (0.8f + 0.3f * sheen);
                        });
                }
            }
        }
    }
}

} // namespace art::classics
