#pragma once
// How a picture is cut into plain square pieces, as plain functions: the cells of a board, the
// part of the picture each shows, and where a new piece starts.
//
// Pieces come column by column from the bottom left and are named "1" to "n²" in that order.
#include <string>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/math.h"
#include "platform/base/random.h"

struct SquareCell {
    std::string name;
    int x = 0, y = 0;
    // A side lies on the board's border (the piece is tagged "Edge").
    bool border = false;
    // The part of the picture the piece shows, in pixels of the picture.
    eng::Rect pixels;
    // The centre of the cell in the world: the piece's home.
    eng::Vec2 centre;
};

// The cells of a side x side board of a picture of `pictureSize` pixels shown from `pictureLow`
// (its lower left corner in the world) to the mirror corner.
std::vector<SquareCell> cutSquareBoard(int side, eng::Vec2 pictureSize, eng::Vec2 pictureLow);

// Where a loose square piece may start: the screen's corners in the world, each times 0.8.
struct SquareScatterArea {
    eng::Vec2 botLeft, topRight;
};

struct SquareStart {
    // Index into the four quarter turns.
    int turn = 0;
    eng::Vec2 position;
};

// A new piece's start: with `rotate` a random quarter turn first, then one of the two strips
// above and below the board, at least a unit in from the sides; for a piece of `halfHeight` that
// would overhang the area the strip moves in, so the piece stays whole inside it.
SquareStart scatterSquarePiece(const SquareScatterArea& area, bool rotate, float halfHeight,
                               eng::RandomSource& random);
