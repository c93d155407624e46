// The square cut as plain functions: the cells, their names, pixels, places and tags, and where
// a new square piece starts.
#include "board/square/square_cut.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

// A 600 x 450 picture shown at 100 pixels a unit, centred on the origin: 2 x 1.5 units a cell.
TEST(SquareCut, CellsAreWholePixelsColumnByColumnWithTheBorderTagged) {
    struct Case {
        eng::Vec2 pixels;
    };
    for (const Case c : {Case{{600, 450}}, Case{{601, 451}}}) {
        SCOPED_TRACE(testing::Message() << c.pixels.x << " x " << c.pixels.y);
        const std::vector<SquareCell> cells = cutSquareBoard(3, c.pixels, {-3, -2.25f});
        ASSERT_EQ(cells.size(), 9u);
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y) {
                const SquareCell& cell = cells[size_t(x * 3 + y)];
                EXPECT_EQ(cell.name, std::to_string(x * 3 + y + 1));
                EXPECT_EQ(cell.x, x);
                EXPECT_EQ(cell.y, y);
                EXPECT_EQ(cell.pixels.x, float(x * 200));
                EXPECT_EQ(cell.pixels.y, float(y * 150));
                EXPECT_EQ(cell.pixels.width, 200) << "the odd pixel is not shown";
                EXPECT_EQ(cell.pixels.height, 150);
                EXPECT_NEAR(cell.centre.x, float(x - 1) * 2, 1e-6f);
                EXPECT_NEAR(cell.centre.y, float(y - 1) * 1.5f, 1e-6f);
                EXPECT_EQ(cell.border, !(x == 1 && y == 1)) << cell.name;
            }
    }
    const std::vector<SquareCell> big = cutSquareBoard(16, {1024, 1024}, {-5.12f, -5.12f});
    int border = 0;
    for (const SquareCell& cell : big)
        border += cell.border ? 1 : 0;
    EXPECT_EQ(border, 60);
    EXPECT_EQ(big.back().name, "256");
}

// The strips lie at 0.75 x 1.17 to 0.75 x 1.3 of the area's half height, a unit in from its sides.
// A piece too big for a strip's far side (on a 4 x 4 board, half 1.28) is kept whole inside the
// area by moving the strip in, so the pieces still spread over its height.
TEST(SquareCut, ANewPieceStartsInAStripWholeInsideTheArea) {
    const SquareScatterArea area{{-5.4f, -9.6f}, {5.4f, 9.6f}};
    for (float half : {0.f, 0.65f, 1.28f, 1.71f}) {
        SCOPED_TRACE(half);
        const float overhang = std::max(0.f, 9.6f * 0.75f * 1.3f - (9.6f - half));
        eng::RandomSource random(3);
        int below = 0, above = 0;
        float lowest = 100, highest = 0;
        for (int i = 0; i < 2000; ++i) {
            const SquareStart start = scatterSquarePiece(area, false, half, random);
            EXPECT_EQ(start.turn, 0);
            EXPECT_GE(start.position.x, -4.4f);
            EXPECT_LE(start.position.x, 4.4f);
            const float y = std::fabs(start.position.y);
            EXPECT_GE(y, 9.6f * 0.75f * 1.17f - overhang - 1e-4f);
            EXPECT_LE(y, 9.6f * 0.75f * 1.3f - overhang + 1e-4f);
            EXPECT_LE(y + half, 9.6f + 1e-4f) << "whole inside the area";
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
            (start.position.y < 0 ? below : above) += 1;
        }
        EXPECT_GT(highest - lowest, 0.9f) << "spread over the strip's height";
        EXPECT_GT(below, 800);
        EXPECT_GT(above, 800);
    }
    eng::RandomSource random(4);
    std::set<int> turns;
    for (int i = 0; i < 200; ++i)
        turns.insert(scatterSquarePiece(area, true, 0.5f, random).turn);
    EXPECT_EQ(turns, (std::set<int>{0, 1, 2, 3}));
}

// The turn is drawn first, then the strip, the x and the height in it.
TEST(SquareCut, ASeededStreamGivesTheSameStartTwice) {
    const SquareScatterArea area{{-5.4f, -9.6f}, {5.4f, 9.6f}};
    eng::RandomSource a(8), b(8), drawn(8);
    for (int i = 0; i < 20; ++i) {
        const SquareStart first = scatterSquarePiece(area, true, 0.5f, a);
        const SquareStart again = scatterSquarePiece(area, true, 0.5f, b);
        EXPECT_EQ(first.turn, again.turn);
        EXPECT_EQ(first.position, again.position);
        EXPECT_EQ(first.turn, drawn.range(0, 4));
        const bool top = drawn.range(0, 2) == 1;
        EXPECT_EQ(first.position.y > 0, top);
        EXPECT_EQ(first.position.x, drawn.range(area.botLeft.x + 1, area.topRight.x - 1));
        drawn.range(1.17f, 1.3f);
    }
}
