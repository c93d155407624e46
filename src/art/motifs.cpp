/*
 * Measures how far a point lies from the silhouette of a chosen emblem and from its painted
 * details. Each call starts a fresh Builder, folds the point across the vertical axis for paired
 * shapes, then runs one case of a switch that feeds distances to simple shapes into the builder.
 * The builder keeps running minimums, so a motif is the union of overlapping pieces, and done
 * turns them into a MotifPoint. The builder is local to the call, so one point's result does not
 * depend on another's.
 */
#include "art/motifs.h"

#include "art/shapes.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// Gathers the union of a motif's shapes, and separately the nearest detail with its part number.
// The point must stay the first member, because motifAt sets it by position and leaves the rest at
// their defaults.
struct Builder {
    Vec2 q;
    // A huge start value lets the first shape replace it in the minimum. If no detail is given,
    // inner stays at 1e9 and part at 0.
    float body = 1e9f;
    float inner = 1e9f;
    int part = 0;
    void add(float d) { body = std::min(body, d); }
    // A detail painted in its own colour; it also belongs to the outline.
    void detail(float d, int which) {
        add(d);
        // Where details overlap, the smaller distance wins, whatever the order of the calls. The
        // order matters just for an exact tie, which the earlier detail keeps.
        if (d < inner) {
            inner = d;
            part = which;
        }
    }
    // The part number is dropped once the nearest detail is 0.3 or more away, but inner is
    // returned unchanged. For example, 0.29 still names the detail and 0.3 gives 0.
    MotifPoint done() const { return {body, inner, inner < 0.3f ? part : 0}; }
};

// Folds the left half onto the right, so one shape placed at positive x appears on both sides. The
// cat's eye at x = 0.24 is also hit by a point at x = -0.24. A shape's portion at negative x is
// never reached through the folded point.
Vec2 mirrorX(Vec2 q) {
    return {std::fabs(q.x), q.y};
}

} // namespace

// Coordinates have y growing downward: the tree's tip is at y = -0.95 and its trunk is at 0.75.
// Part numbers have meaning within one motif, so 1 is the eyes on the cat but the wheels on the
// car.
MotifPoint motifAt(Motif motif, Vec2 q) {
    using namespace sdf;
    Builder b{q};
    Vec2 m = mirrorX(q);
    // There is no default case, so a value outside the enum leaves both distances at 1e9 and part
    // at 0. Cases that declare initialised locals need their own braces, since C++ forbids jumping
    // past such a declaration to a later label.
    switch (motif) {
    case Motif::cat:
        b.add(circle(q, {0, 0.15f}, 0.62f));
        b.add(triangle(m, {0.18f, -0.35f}, {0.62f, -0.1f}, {0.55f, -0.85f}));
        b.detail(ellipse(m, {0.24f, 0.05f}, {0.1f, 0.14f}), 1);
        b.detail(triangle(q, {-0.09f, 0.28f}, {0.09f, 0.28f}, {0, 0.4f}), 2);
        // Both whiskers go into one minimum and so share a part number. They run to x = 0.75, past
        // the edge of the face, and widen the outline there.
        b.detail(std::min(segment(m, {0.2f, 0.42f}, {0.75f, 0.32f}, 0.015f),
                          segment(m, {0.2f, 0.48f}, {0.75f, 0.55f}, 0.015f)),
                 3);
        break;
    case Motif::bird:
        b.add(ellipse(q, {-0.05f, 0.15f}, {0.6f, 0.42f}));
        b.add(circle(q, {0.45f, -0.28f}, 0.3f));
        b.add(triangle(q, {-0.5f, 0.05f}, {-1.0f, -0.35f}, {-0.95f, 0.25f}));
        b.detail(triangle(q, {0.7f, -0.38f}, {1.0f, -0.25f}, {0.7f, -0.18f}), 2);
        b.detail(ellipse(q, {-0.1f, 0.1f}, {0.38f, 0.2f}), 1);
        b.detail(circle(q, {0.52f, -0.35f}, 0.07f), 3);
        break;
    case Motif::heart:
        b.add(heart(q, {0, -0.05f}, 1.75f));
        b.detail(heart(q, {-0.35f, -0.3f}, 0.35f), 1);
        break;
    case Motif::note:
        // Subtracting the centre before rotating tilts the ellipse about its own middle. Rotating
        // first would swing it around the origin instead.
        b.add(ellipse(rotate(q - Vec2{-0.45f, 0.55f}, 0.4f), {0, 0}, {0.28f, 0.19f}));
        b.add(ellipse(rotate(q - Vec2{0.4f, 0.4f}, 0.4f), {0, 0}, {0.28f, 0.19f}));
        b.add(segment(q, {-0.2f, 0.5f}, {-0.2f, -0.6f}, 0.06f));
        b.add(segment(q, {0.65f, 0.35f}, {0.65f, -0.75f}, 0.06f));
        b.detail(segment(q, {-0.2f, -0.6f}, {0.65f, -0.75f}, 0.1f), 1);
        break;
    case Motif::butterfly: {
        float upper = ellipse(m, {0.45f, -0.3f}, {0.5f, 0.4f});
        float lower = ellipse(m, {0.32f, 0.35f}, {0.32f, 0.3f});
        b.add(smoothUnite(upper, lower, 0.08f));
        b.detail(ellipse(q, {0, 0.05f}, {0.07f, 0.55f}), 1);
        b.detail(std::min(circle(m, {0.55f, -0.35f}, 0.14f), circle(m, {0.35f, 0.38f}, 0.1f)), 2);
        break;
    }
    case Motif::flower:
        b.add(petals(q, {0, 0}, 0.95f, 6, 0.5f));
        b.detail(circle(q, {0, 0}, 0.3f), 1);
        break;
    case Motif::car:
        b.add(box(q, {0, 0.12f}, {0.95f, 0.25f}, 0.12f));
        b.add(box(q, {-0.1f, -0.25f}, {0.5f, 0.25f}, 0.18f));
        b.detail(std::min(box(q, {-0.32f, -0.25f}, {0.2f, 0.15f}, 0.05f),
                          box(q, {0.12f, -0.25f}, {0.18f, 0.15f}, 0.05f)),
                 2);
        // The wheels reach down to y = 0.62 while the car body stops at 0.37. They extend the
        // silhouette because a detail is also added to it.
        b.detail(std::min(circle(q, {-0.55f, 0.4f}, 0.22f), circle(q, {0.55f, 0.4f}, 0.22f)), 1);
        b.detail(circle(q, {0.88f, 0.05f}, 0.07f), 3);
        break;
    case Motif::doll:
        b.add(circle(q, {0, -0.5f}, 0.42f));
        b.detail(triangle(q, {0, -0.25f}, {-0.65f, 0.9f}, {0.65f, 0.9f}), 1);
        b.add(segment(m, {0.15f, -0.05f}, {0.6f, 0.3f}, 0.06f));
        b.detail(circle(q, {0, -0.45f}, 0.27f), 2);
        b.detail(std::min(circle(m, {0.1f, -0.5f}, 0.04f),
                          segment(q, {-0.08f, -0.33f}, {0.08f, -0.33f}, 0.02f)),
                 3);
        break;
    case Motif::fairy:
        b.add(circle(q, {0, -0.55f}, 0.17f));
        b.add(triangle(q, {0, -0.35f}, {-0.3f, 0.5f}, {0.3f, 0.5f}));
        b.detail(smoothUnite(ellipse(m, {0.38f, -0.3f}, {0.35f, 0.22f}),
                             ellipse(m, {0.3f, 0.15f}, {0.25f, 0.16f}), 0.05f),
                 1);
        b.add(segment(q, {0.15f, -0.1f}, {0.7f, -0.6f}, 0.025f));
        b.detail(star(q, {0.72f, -0.65f}, 0.2f, 5, 2.7f), 2);
        break;
    case Motif::tree:
        b.add(triangle(q, {0, -0.95f}, {-0.45f, -0.3f}, {0.45f, -0.3f}));
        b.add(triangle(q, {0, -0.6f}, {-0.62f, 0.15f}, {0.62f, 0.15f}));
        b.add(triangle(q, {0, -0.25f}, {-0.8f, 0.6f}, {0.8f, 0.6f}));
        b.detail(box(q, {0, 0.75f}, {0.13f, 0.16f}), 1);
        b.detail(star(q, {0, -0.95f}, 0.2f, 5, 2.7f), 2);
        b.detail(std::min({circle(q, {-0.2f, -0.35f}, 0.07f), circle(q, {0.25f, 0.0f}, 0.07f),
                           circle(q, {-0.35f, 0.4f}, 0.07f), circle(q, {0.4f, 0.45f}, 0.07f)}),
                 3);
        break;
    case Motif::fish:
        b.add(ellipse(q, {0.1f, 0}, {0.65f, 0.4f}));
        b.add(triangle(q, {-0.45f, 0}, {-0.95f, -0.45f}, {-0.95f, 0.45f}));
        // A vertical stripe from x = -0.13 to 0.03, held inside the fish by a steep penalty. Once
        // the ellipse value is positive, ten times that value is added, so even the stripe's
        // centre line, at -0.08, turns positive when the value passes 0.008. Without this the
        // stripe would run endlessly up and down and join the outline.
        b.detail(std::fabs(q.x + 0.05f) - 0.08f +
                     std::max(ellipse(q, {0.1f, 0}, {0.65f, 0.4f}), 0.0f) * 10.0f,
                 1);
        b.detail(circle(q, {0.45f, -0.08f}, 0.08f), 2);
        break;
    case Motif::pumpkin:
        b.add(ellipse(q, {0, 0.1f}, {0.45f, 0.65f}));
        b.add(ellipse(q, {-0.35f, 0.12f}, {0.45f, 0.58f}));
        b.add(ellipse(q, {0.35f, 0.12f}, {0.45f, 0.58f}));
        b.detail(box(q, {0.02f, -0.62f}, {0.07f, 0.15f}, 0.03f), 1);
        b.detail(std::min({triangle(m, {0.15f, -0.05f}, {0.45f, -0.05f}, {0.3f, -0.3f}),
                           triangle(q, {-0.08f, 0.1f}, {0.08f, 0.1f}, {0, -0.05f}),
                           box(q, {0, 0.35f}, {0.45f, 0.07f}, 0.05f)}),
                 2);
        break;
    case Motif::cupcake:
        // The two triangles share the diagonal from (-0.58, 0.05) to (0.42, 0.9), and together
        // they form a cup that narrows toward the bottom.
        b.detail(std::min(triangle(q, {-0.58f, 0.05f}, {0.58f, 0.05f}, {0.42f, 0.9f}),
                          triangle(q, {-0.58f, 0.05f}, {0.42f, 0.9f}, {-0.42f, 0.9f})),
                 1);
        b.add(smoothUnite(smoothUnite(ellipse(q, {0, -0.05f}, {0.75f, 0.25f}),
                                      ellipse(q, {0, -0.3f}, {0.55f, 0.22f}), 0.1f),
                          ellipse(q, {0, -0.52f}, {0.32f, 0.18f}), 0.1f));
        b.detail(circle(q, {0, -0.78f}, 0.15f), 2);
        break;
    case Motif::rose: {
        b.add(circle(q, {0, -0.1f}, 0.62f));
        Vec2 r = q - Vec2{0, -0.1f};
        float a = std::atan2(r.y, r.x);
        // Subtracting the angle from the scaled radius turns concentric rings into a spiral. The
        // jump of a full turn in atan2 leaves no seam, because the sine repeats over that same
        // step.
        float spiral = std::fabs(std::sin(length(r) * 14.0f - a)) - 0.12f;
        // The spiral has no outer end, so it must stop within the 0.62 disc or it would add itself
        // to the outline everywhere. Scaled by 0.1 it stays between -0.012 and 0.088, so inside
        // this radius a part number is always reported.
        if (length(r) < 0.6f) b.detail(spiral * 0.1f, 1);
        b.detail(std::min(leaf(q, {-0.1f, 0.45f}, {-0.8f, 0.7f}, 0.2f),
                          leaf(q, {0.1f, 0.45f}, {0.75f, 0.85f}, 0.2f)),
                 2);
        break;
    }
    case Motif::rings:
        b.add(ring(q, {-0.32f, 0.15f}, 0.48f, 0.1f));
        b.add(ring(q, {0.32f, 0.15f}, 0.48f, 0.1f));
        b.detail(star(q, {-0.32f, -0.45f}, 0.22f, 4, 2.2f, pi / 4), 1);
        break;
    case Motif::dog:
        b.add(ellipse(q, {0, 0}, {0.55f, 0.62f}));
        // Folding happens before the shift and tilt, so the two ears lean in opposite directions.
        b.detail(ellipse(rotate(m - Vec2{0.6f, 0.05f}, -0.3f), {0, 0}, {0.2f, 0.5f}), 1);
        b.detail(ellipse(q, {0, 0.32f}, {0.3f, 0.22f}), 2);
        b.detail(std::min(ellipse(q, {0, 0.22f}, {0.1f, 0.07f}), circle(m, {0.2f, -0.15f}, 0.07f)),
                 3);
        break;
    case Motif::snowflake: {
        float r = length(q);
        float a = std::atan2(q.y, q.x);
        const float seg = pi / 3.0f;
        // Brings the angle to within 30 degrees either side of the nearest arm, so one arm stands
        // for six. For example, 100 degrees is nearest to the arm at 120 and becomes -20.
        a = a - seg * std::floor(a / seg + 0.5f);
        Vec2 s = polar(a, r);
        // Folds the arm along its length as well, so each side branch is written once and appears
        // on both sides.
        s.y = std::fabs(s.y);
        b.add(segment(s, {0, 0}, {0.95f, 0}, 0.07f));
        b.add(segment(s, {0.45f, 0}, {0.7f, 0.22f}, 0.05f));
        b.add(segment(s, {0.7f, 0}, {0.88f, 0.15f}, 0.04f));
        b.detail(star(q, {0, 0}, 0.28f, 6, 2.5f), 1);
        break;
    }
    case Motif::castle:
        b.add(box(q, {0, 0.3f}, {0.55f, 0.5f}));
        b.add(box(m, {0.68f, 0.1f}, {0.22f, 0.7f}));
        b.add(box(q, {0, -0.35f}, {0.25f, 0.3f}));
        // The battlements span y = -0.34 to -0.18, sinking 0.02 into the main block, whose top is
        // at -0.2, so no gap shows beneath them.
        for (float x : {-0.42f, -0.14f, 0.14f, 0.42f})
            b.add(box(q, {x, -0.26f}, {0.07f, 0.08f}));
        // The roof base sits exactly on the tower top, 0.1 - 0.7 = -0.6. It overhangs the tower's
        // sides, at x = 0.46 and 0.90, by 0.02 each.
        b.add(triangle(m, {0.44f, -0.6f}, {0.92f, -0.6f}, {0.68f, -1.0f}));
        b.detail(box(q, {0, 0.6f}, {0.16f, 0.2f}, 0.12f), 1);
        b.detail(std::min(box(m, {0.68f, 0.0f}, {0.06f, 0.1f}, 0.04f),
                          box(q, {0, -0.35f}, {0.06f, 0.1f}, 0.04f)),
                 2);
        break;
    case Motif::dragon:
        b.add(ellipse(q, {-0.05f, 0.25f}, {0.5f, 0.3f}));
        b.add(segment(q, {0.3f, 0.1f}, {0.55f, -0.45f}, 0.13f));
        b.add(ellipse(q, {0.7f, -0.55f}, {0.25f, 0.15f}));
        b.add(segment(q, {-0.45f, 0.35f}, {-0.95f, 0.05f}, 0.07f));
        b.add(triangle(q, {-0.95f, 0.05f}, {-1.0f, -0.2f}, {-0.8f, -0.05f}));
        // The wing's lower edge at y = 0.05 lies inside the body ellipse, so the two join without
        // a gap. Keep that overlap when moving either one.
        b.detail(triangle(q, {-0.3f, 0.05f}, {0.2f, 0.05f}, {-0.5f, -0.75f}), 1);
        b.add(std::min(segment(q, {-0.25f, 0.45f}, {-0.3f, 0.75f}, 0.07f),
                       segment(q, {0.2f, 0.45f}, {0.25f, 0.75f}, 0.07f)));
        b.detail(circle(q, {0.75f, -0.6f}, 0.05f), 2);
        break;
    case Motif::leaf:
        b.add(
            smoothUnite(star(q, {0, -0.05f}, 0.95f, 5, 2.6f), circle(q, {0, 0.05f}, 0.42f), 0.15f));
        b.detail(segment(q, {0, -0.05f}, {0, 0.95f}, 0.04f), 1);
        break;
    case Motif::moon:
        b.add(cut(circle(q, {-0.1f, 0}, 0.75f), circle(q, {0.25f, -0.15f}, 0.62f)));
        b.detail(std::min({star(q, {0.5f, 0.3f}, 0.22f, 5, 2.7f),
                           star(q, {0.65f, -0.55f}, 0.15f, 5, 2.7f),
                           star(q, {0.2f, -0.75f}, 0.1f, 5, 2.7f)}),
                 1);
        break;
    case Motif::horseshoe:
        b.add(meet(ring(q, {0, 0}, 0.6f, 0.17f), -(q.y - 0.45f)));
        b.add(box(m, {0.6f, 0.55f}, {0.2f, 0.1f}, 0.04f));
        for (float a : {-2.6f, -2.0f, -1.35f, -0.6f}) {
            Vec2 h = polar(a, 0.6f);
            // Angles -2.6 and -2.0 give a negative x, which the folded point could not reach, so
            // each circle's mirror image is written out.
            b.detail(std::min(circle(q, h, 0.05f), circle(q, {-h.x, h.y}, 0.05f)), 1);
        }
        break;
    case Motif::wolf:
        b.add(smoothUnite(circle(q, {0, -0.1f}, 0.5f),
                          triangle(q, {-0.38f, 0.1f}, {0.38f, 0.1f}, {0, 0.85f}), 0.15f));
        b.add(triangle(m, {0.1f, -0.45f}, {0.48f, -0.2f}, {0.42f, -0.95f}));
        b.detail(triangle(m, {0.12f, -0.12f}, {0.32f, -0.2f}, {0.3f, -0.05f}), 1);
        b.detail(circle(q, {0, 0.75f}, 0.09f), 2);
        b.detail(triangle(m, {0.2f, -0.5f}, {0.38f, -0.32f}, {0.36f, -0.75f}), 3);
        break;
    case Motif::ball: {
        b.add(circle(q, {0, 0}, 0.85f));
        float patch = star(q, {0, 0}, 0.28f, 5, 2.0f);
        for (int k = 0; k < 5; ++k) {
            // Places five patches 72 degrees apart, starting half a step from straight up, at -54,
            // 18, 90, 162 and 234 degrees.
            Vec2 c = polar(-pi * 0.5f + float(k) * 2 * pi / 5 + pi / 5, 0.72f);
            // A patch centred at 0.72 with radius 0.28 could reach 1.0, beyond the ball's 0.85.
            // Taking the maximum with the ball clips it, so the patches do not push out the round
            // outline.
            patch = std::min(
                patch, std::max(star(q, c, 0.28f, 5, 2.0f, pi / 5), circle(q, {0, 0}, 0.85f)));
        }
        b.detail(patch, 1);
        break;
    }
    case Motif::dinosaur:
        b.add(ellipse(q, {-0.05f, 0.15f}, {0.55f, 0.35f}));
        b.add(segment(q, {0.3f, 0.0f}, {0.55f, -0.65f}, 0.13f));
        b.add(ellipse(q, {0.7f, -0.72f}, {0.25f, 0.14f}));
        b.add(segment(q, {-0.5f, 0.25f}, {-1.0f, 0.5f}, 0.1f));
        b.add(std::min(box(q, {-0.3f, 0.55f}, {0.08f, 0.2f}, 0.04f),
                       box(q, {0.25f, 0.55f}, {0.08f, 0.2f}, 0.04f)));
        b.detail(std::min({triangle(q, {-0.45f, -0.1f}, {-0.25f, -0.15f}, {-0.38f, -0.35f}),
                           triangle(q, {-0.15f, -0.18f}, {0.05f, -0.18f}, {-0.05f, -0.42f}),
                           triangle(q, {0.15f, -0.12f}, {0.3f, -0.05f}, {0.28f, -0.32f})}),
                 1);
        b.detail(circle(q, {0.75f, -0.76f}, 0.04f), 2);
        break;
    case Motif::smiley:
        b.add(circle(q, {0, 0}, 0.85f));
        // The second operand is negative just below y = 0.15, which leaves the lower arc of the
        // ring as the mouth.
        b.detail(std::min(ellipse(m, {0.3f, -0.25f}, {0.1f, 0.17f}),
                          meet(ring(q, {0, 0.05f}, 0.48f, 0.07f), -(q.y - 0.15f))),
                 1);
        b.detail(std::min(circle(m, {0.55f, 0.2f}, 0.12f), 1.0f), 2);
        break;
    case Motif::crown:
        b.add(box(q, {0, 0.45f}, {0.75f, 0.18f}, 0.05f));
        // The three points start at y = 0.35, inside the band that begins at 0.27, and neighbours
        // overlap by 0.05 at the base, so the crown stays in one piece.
        b.add(triangle(q, {-0.8f, 0.35f}, {-0.3f, 0.35f}, {-0.75f, -0.55f}));
        b.add(triangle(q, {-0.35f, 0.35f}, {0.35f, 0.35f}, {0, -0.75f}));
        b.add(triangle(q, {0.3f, 0.35f}, {0.8f, 0.35f}, {0.75f, -0.55f}));
        b.detail(std::min({circle(q, {-0.75f, -0.6f}, 0.09f), circle(q, {0, -0.8f}, 0.1f),
                           circle(q, {0.75f, -0.6f}, 0.09f)}),
                 1);
        b.detail(std::min({circle(q, {-0.4f, 0.45f}, 0.08f), star(q, {0, 0.45f}, 0.12f, 4, 2.2f),
                           circle(q, {0.4f, 0.45f}, 0.08f)}),
                 2);
        break;
    case Motif::plane:
        b.add(segment(q, {-0.8f, 0}, {0.75f, 0}, 0.16f));
        // The wings mirror each other across the horizontal axis, which mirrorX does not fold, so
        // both are spelled out.
        b.add(triangle(q, {-0.1f, -0.05f}, {0.25f, -0.05f}, {-0.35f, -0.85f}));
        b.add(triangle(q, {-0.1f, 0.05f}, {0.25f, 0.05f}, {-0.35f, 0.85f}));
        b.add(triangle(q, {-0.65f, 0}, {-0.85f, 0}, {-0.95f, -0.4f}));
        b.detail(std::min({circle(q, {0.45f, -0.02f}, 0.05f), circle(q, {0.25f, -0.02f}, 0.05f),
                           circle(q, {0.05f, -0.02f}, 0.05f), circle(q, {-0.15f, -0.02f}, 0.05f)}),
                 1);
        b.detail(ellipse(q, {0.72f, -0.03f}, {0.08f, 0.06f}), 2);
        break;
    case Motif::palm:
        b.detail(std::min(segment(q, {-0.1f, 0.95f}, {0.0f, 0.3f}, 0.08f),
                          segment(q, {0.0f, 0.3f}, {0.15f, -0.35f}, 0.07f)),
                 1);
        for (int k = 0; k < 6; ++k) {
            // Spreads six fronds evenly about straight up, at offsets from -1.375 to 1.375
            // radians. Centring on 2.5 puts none exactly upright, so each falls clearly on one
            // side in the test below.
            float a = -pi * 0.5f + (float(k) - 2.5f) * 0.55f;
            Vec2 c{0.15f, -0.4f};
            // Turns each tip a further 0.4 away from upright. The outermost offsets become 1.775
            // radians either way, past the horizontal at about 1.571, so those fronds droop below
            // the crown.
            b.add(leaf(q, c, c + polar(a + (a < -pi * 0.5f ? -0.4f : 0.4f), 0.8f), 0.17f));
        }
        b.detail(std::min(circle(q, {0.05f, -0.3f}, 0.09f), circle(q, {0.25f, -0.28f}, 0.09f)), 2);
        break;
    }
    return b.done();
}

} // namespace art
