#pragma once
// Where the language choice's twelve labels stand on their board, in world
// units from the board's centre. The pictures of the picture languages are
// drawn with the same layout, so a picture shows its texts where the labels
// of the other languages stand.
#include <array>

#include "platform/base/geometry.h"

namespace language_board {

inline constexpr eng::Vec2 size{6.8f, 3.7f};
// The pictures have this many pixels a world unit.
inline constexpr int picturePixels = 200;
// The labels' height of type in world units (font size x character size),
// and the heading's.
inline constexpr float type = 0.27f;
inline constexpr float headingType = 0.38f;

struct Place {
    eng::Vec2 at;
    bool heading;
};

// By slot: 0 NO, 1 YES, 2 and 3 the quit question, 4 the language, 5 to 7
// easy, medium, hard, 8 and 9 music on and off, 10 very easy, 11 very hard.
// The levels, the longest texts, have a line each.
inline constexpr std::array<Place, 12> places{{
    {{1.6f, 0.8f}, false},   // NO
    {{-1.6f, 0.8f}, false},  // YES
    {{0, 1.16f}, false},     // quit question
    {{0, -1.56f}, false},    // quit question, again
    {{0, 1.56f}, true},      // language
    {{0, 0.12f}, false},     // easy
    {{0, -0.21f}, false},    // medium
    {{0, -0.54f}, false},    // hard
    {{-1.6f, -1.2f}, false}, // music on
    {{1.6f, -1.2f}, false},  // music off
    {{0, 0.45f}, false},     // very easy
    {{0, -0.87f}, false},    // very hard
}};

} // namespace language_board
