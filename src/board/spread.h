#pragma once
// Spread: the loose pieces laid out again on the table's slots, each in one of its own, the
// pieces with a straight side in the most wanted slots (nearest the picture's strips), the
// others after them, each keeping its turn.
#include <vector>

#include "board/draggable_piece.h"
#include "board/table_layout.h"

// The tag of a piece with a straight side.
inline constexpr const char* edgePieceTag = "Edge";

// Moves `loose` onto the plan's slots at `depth`, edge pieces first, each group in the given
// order. Pieces beyond the plan's slots stay where they are.
void spreadOnTable(const std::vector<DraggablePiece*>& loose, const TablePlan& plan, float depth);
