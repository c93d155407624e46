#pragma once
// What the player chose for the next board, and what the slider and the play screen share of it.
#include "board/board_setup.h"

struct PuzzleChoices {
    // The chosen piece count (`noOfPieces`); the slider sets it, 0 until it first
    // does.
    int pieces = 0;
    // The piece style of the next board (`puzzleQuad`).
    PieceStyle style = PieceStyle::Dovetail;
    // Pieces of the next board start turned (`useRot`).
    bool rotate = false;
    // The picked picture's saved record came from the jigsaw board (`_puzzleOpt`).
    bool puzzleOpt = true;
    // A saved puzzle is being kept for the current picture (`save`): set by the jigsaw board's
    // record writes, cleared when its pieces go or saving is declined.
    bool recordKept = false;
};
