#pragma once
// Straight onto a board: `jigsaw --board PICTURE [--pieces N] [--rotate] [--quad | --square]`.
#include <optional>
#include <string>

#include "platform/scene/engine.h"

struct QuickStart {
    std::string picture;
    // Not given: a saved puzzle of the file's place is continued, else 49 pieces.
    std::optional<int> pieces;
    bool rotate = false;
    bool quad = false;
    // The square board of plain pieces instead of the jigsaw board.
    bool square = false;
};

// The piece counts a quick start offers, the slider's and the big boards', and their list as
// "9, 16, ... or 1024".
bool offeredPieceCount(int pieces);
std::string offeredPieceCountsText();

// Opens the main scene with the picture file in a place of its own (quickStartPlace, 42: never
// the own photo's), cropped to its centre square, and plays it at once, as the gallery plays a
// picture: its snaps are saved, and a later quick start without a piece count continues it.
// False, with a log line and the current scene kept, when the picture cannot be read or the
// piece count is not one the game offers. The square board saves apart from the jigsaw
// board: a quick start of either never touches the other's saved puzzle.
bool quickStartBoard(eng::Engine& engine, const QuickStart& start);
