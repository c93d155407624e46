#pragma once
// The square board as scene data, on the play screen beside the classic board: the object
// `PuzzleGeneratorQuad` with its preview (the pieces' parent), its piece template and its own
// backdrop, seen through the board camera of `gameMenu`. Starts hidden; building a board shows it.
#include "scenes/game_view.h"

class PuzzleGeneratorQuad;

PuzzleGeneratorQuad& buildSquareBoard(const GameView& view);
