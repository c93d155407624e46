#pragma once
// How the loose pieces of a restored board lie on one another: as they lay when the board was
// saved.
#include <vector>

#include "board/draggable_piece.h"

struct SavedDepth {
    DraggablePiece* piece = nullptr;
    // The depth the record gives the piece; a piece the record could not place has the depth of
    // a scattered one.
    float depth = 0;
};

// Lays the loose pieces one press step apart, from `bottom` nearer, in the order they lay: the
// farthest saved depth at the bottom, and among equal depths the one earlier in the board's list
// (drawn first) below. So the last piece moved is on top, and no depth goes past the camera
// however many presses the saved one counted. Returns the depth of the top-most piece, from
// which the next press goes nearer (`bottom` when there are none).
float restackLoose(std::vector<SavedDepth> loose, float bottom);
