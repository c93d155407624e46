#pragma once
// Undo and redo on a board that holds pieces, for either board: the latest step of the board's
// history taken back, or the latest step taken back made again. Snaps and flights under way end
// first, with their end states, so no piece is left half-way or counted twice; a move the keys
// hold is a step of its own. A step whose pieces all moved since by what the history does not
// keep (a hint flew one home) is passed over for the one before it. Nothing steps while the
// pointer holds a piece, nor once every piece is placed.
#include "board/piece_board.h"

enum class HistoryWay { Back, Forward };

// Whether a step that way is there to take now.
bool canStepHistory(PieceBoard& board, HistoryWay way);
// The step taken; true when a piece moved (the board then saves and, for a step that placed the
// last piece, completes).
bool stepHistory(PieceBoard& board, HistoryWay way);
// Records the pieces of `moved`, laid out again all at once, as one step: where each lay before
// (`before`, in the same order) and where it lies now.
void recordStepOfMany(PieceBoard& board, const std::vector<DraggablePiece*>& moved,
                      const std::vector<PiecePose>& before);
