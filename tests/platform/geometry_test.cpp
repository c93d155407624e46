/*
 * Checks the edge rules of Rect and Bounds, and how Bounds grows and is placed by a matrix, on
 * boxes small enough to work out by hand. A Rect is a corner and a size and leaves out its upper
 * edges; a Bounds is a centre and half-sizes and counts its upper faces as inside.
 */
#include "platform/base/geometry.h"

#include <gtest/gtest.h>

#include <cmath>

using eng::Bounds;
using eng::Rect;
using eng::Vec2;
using eng::Vec3;

TEST(Rect, ContainsItsLowerEdgesButNotItsUpperOnes) {
    // Spans x from 10 to 40 and y from 20 to 60.
    Rect r{10, 20, 30, 40};
    EXPECT_EQ(r.center(), Vec2(25, 40));
    EXPECT_TRUE(r.contains({10, 20}));
    EXPECT_TRUE(r.contains({39.9f, 59.9f}));
    EXPECT_FALSE(r.contains({40, 30}));
    EXPECT_FALSE(r.contains({20, 60}));
    EXPECT_FALSE(r.contains({9.9f, 30}));

    // Neighbours that only touch do not overlap.
    EXPECT_FALSE(r.overlaps({40, 20, 5, 5}));
    EXPECT_TRUE(r.overlaps({39, 59, 5, 5}));
}

TEST(Bounds, EncapsulateGrowsToTakeInPointsAndBoxes) {
    // Half-sizes of zero make this the single point (1, 1, 0), so growing it also moves the
    // centre.
    Bounds b{{1, 1, 0}, {0, 0, 0}};
    b.encapsulate(Vec3{3, -1, 0});
    EXPECT_EQ(b.min(), Vec3(1, -1, 0));
    EXPECT_EQ(b.max(), Vec3(3, 1, 0));
    EXPECT_EQ(b.center, Vec3(2, 0, 0));

    // This box reaches from 4 to 6 in depth, so the result runs from 0 to 6.
    b.encapsulate(Bounds{{0, 0, 5}, {1, 1, 1}});
    EXPECT_EQ(b.min(), Vec3(-1, -1, 0));
    EXPECT_EQ(b.max(), Vec3(3, 1, 6));
    EXPECT_TRUE(b.contains({3, 1, 6}));
    EXPECT_FALSE(b.contains({3, 1, 6.01f}));
}

TEST(Bounds, Intersects2DIgnoresDepthAndCountsTouching) {
    Bounds a = Bounds::fromMinMax({0, 0, 0}, {1, 1, 0});
    EXPECT_TRUE(a.intersects2D(Bounds::fromMinMax({0.5f, 0.5f, 10}, {2, 2, 11})));
    EXPECT_TRUE(a.intersects2D(Bounds::fromMinMax({1, 0, 0}, {2, 1, 0})));
    EXPECT_FALSE(a.intersects2D(Bounds::fromMinMax({1.01f, 0, 0}, {2, 1, 0})));
    EXPECT_FALSE(a.intersects2D(Bounds::fromMinMax({0, -2, 0}, {1, -0.5f, 0})));
}

TEST(Bounds, TransformedHoldsEveryCornerOfThePlacedBox) {
    auto expectNear = [](Vec3 a, Vec3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-5f);
        EXPECT_NEAR(a.y, b.y, 1e-5f);
        EXPECT_NEAR(a.z, b.z, 1e-5f);
    };
    const Bounds box = Bounds::fromMinMax({0, -0.5f, 0}, {2, 0.5f, 1});
    // Scaled by 2 and moved: the corners go with it.
    Bounds moved = eng::transformed(box, eng::Mat4::trs({10, 0, 5}, {}, {2, 2, 2}));
    // Scale comes before the move: x from 0 to 2 becomes 0 to 4, then 10 to 14.
    expectNear(moved.min(), {10, -1, 5});
    expectNear(moved.max(), {14, 1, 7});
    // A quarter turn on the depth axis swaps width and height.
    Bounds turned = eng::transformed(box, eng::Mat4::trs({}, {0, 0, 90}, {1, 1, 1}));
    expectNear(turned.size(), {1, 2, 1});
    // An eighth of a turn grows the box to hold its corners.
    const float diagonal = std::sqrt(2.0f);
    Bounds square =
        eng::transformed(Bounds{{}, {1, 1, 0}}, eng::Mat4::trs({}, {0, 0, 45}, {1, 1, 1}));
    // A corner at (1, 1) lies √2 from the centre, and the turn puts it on an axis.
    expectNear(square.extents, {diagonal, diagonal, 0});
}
