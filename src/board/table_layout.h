#pragma once
// Where loose pieces lie on the table around a board: in slots a piece apart, so no piece lies
// over another, the slots nearest the two start strips above and below the picture first, and
// as much table around the picture as the count needs. Plain functions of the board's shape,
// used by both boards for a new board's scatter and for Spread.
#include <vector>

#include "platform/base/math.h"
#include "platform/base/random.h"

struct TableShape {
    // Half the finished picture's width and height; the picture is centred on the world origin.
    eng::Vec2 boardHalf;
    // A piece's square body, and the side of the slot it takes (the body and room for its tabs).
    float pieceSize = 1;
    float slotSize = 1;
    // Half the height the board camera shows at the board's own size.
    float viewHalfHeight = 1;
    // The screen's width over its height.
    float aspect = 1;
    // Shares of the screen's height the interface bars cover at the top and at the bottom: a
    // piece there could not be grabbed.
    float topBar = 0, bottomBar = 0;
    // How far above and below the middle the start strips lie: slots nearest them come first.
    float stripHeight = 0;
};

struct TablePlan {
    // Half the height of a view that shows the whole table: the board's own view, or as much
    // more as the slots need.
    float halfHeight = 0;
    // Every slot of that view, the most wanted first.
    std::vector<eng::Vec2> slots;
};

// The smallest table, at least the board's own view, with a slot for each of `pieces`.
TablePlan planTable(const TableShape& shape, int pieces);

// A new board's start: for each of `count` pieces a slot of the plan's most wanted, in random
// order, each a little off its slot's centre so the table does not look like a grid.
std::vector<eng::Vec2> scatterOnTable(const TableShape& shape, const TablePlan& plan, int count,
                                      eng::RandomSource& random);
