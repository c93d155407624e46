#pragma once
// What both boards do alike with their list of live pieces.
#include <string>
#include <vector>

#include "board/draggable_piece.h"
#include "platform/scene/object.h"

// The saved record of the pieces in the list's order, each by its name, place and turn
// ("RRUA*(-10.5, -12.5, -1.0)*270/"); a piece already destroyed has nothing left to restore.
std::string recordOf(const std::vector<eng::Handle<DraggablePiece>>& pieces);
