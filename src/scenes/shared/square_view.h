#pragma once
// The square board as scene data, on the play screen beside the jigsaw board: the object
// `PuzzleGeneratorQuad` with its preview (the pieces' parent), its piece template and its own
// ground, seen through the board camera of `gameMenu`. Starts hidden; building a board shows it.
#include "scenes/shared/game_view.h"

class SquareBoard;

SquareBoard& buildSquareBoard(const GameView& view);
