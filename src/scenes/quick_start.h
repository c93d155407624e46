#pragma once
// Straight onto a board: `jigsaw --board PICTURE --pieces N [--rotate] [--quad]`.
#include <string>

#include "platform/engine.h"

// Opens a scene holding the game view and lays out a new board of the picture in it, as the
// gallery does for a new puzzle. Nothing of it is saved: the board belongs to no gallery
// picture. False, with a log line and the current scene kept, when the picture cannot be read
// or `pieces` is not one of the game's nine counts.
bool quickStartBoard(eng::Engine& engine, const std::string& picturePath, int pieces, bool rotate,
                     bool quad);
