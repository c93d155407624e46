#pragma once
// Which loose pieces a player cannot find by looking: those more than a quarter covered by
// pieces drawn over them, and those more than a quarter outside the part of the table in view.
// A piece counts by its square body (its tabs overlap the neighbours anyway). Only pieces shown
// count, as loose pieces and as cover, so a filter in force is respected; placed pieces cover
// the loose ones that lie under them.
#include <vector>

#include "board/draggable_piece.h"
#include "platform/base/geometry.h"
#include "platform/scene/object.h"

// The share of a body above which a piece is hidden.
inline constexpr float hiddenShare = 0.25f;

// The indexes into `pieces` of the hidden loose pieces, in the pieces' order. `bodySize` is the
// side of a piece's body, `inView` the world rectangle the player sees.
std::vector<int> hiddenPieces(const std::vector<eng::Handle<DraggablePiece>>& pieces,
                              float bodySize, const eng::Rect& inView);

// A loose piece shown on the table: not placed, not on its way home, not filtered out.
bool looseAndShown(const DraggablePiece& piece);
