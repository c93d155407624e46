#pragma once
// Where the language choice's twelve labels stand on their board, in world
// units from the board's centre. The pictures of the picture languages are
// drawn with the same layout, so a picture shows its texts where the labels
// of the other languages stand.
#include <array>

#include "platform/geometry.h"

namespace language_board {

inline constexpr eng::Vec2 size{6.8f, 3.7f};
// The pictures have this many pixels a world unit.
inline constexpr int picturePixels = 200;
// The labels' height of type in world units (font size x character size),
// and the heading's.
inline constexpr float type = 0.36f;
inline constexpr float headingType = 0.44f;

struct Place {
    eng::Vec2 at;
    bool heading;
};

// By slot: 0 NO, 1 YES, 2 and 3 the quit question, 4 the language, 5 to 7
// easy, medium, hard, 8 and 9 music on and off, 10 very easy, 11 very hard.
inline constexpr std::array<Place, 12> places{{
    {{1.5f, 0.75f}, false},   // NO
    {{-1.5f, 0.75f}, false},  // YES
    {{0, 1.2f}, false},       // quit question
    {{0, -1.55f}, false},     // quit question, again
    {{0, 1.62f}, true},       // language
    {{1.6f, 0.25f}, false},   // easy
    {{-1.6f, -0.2f}, false},  // medium
    {{1.6f, -0.2f}, false},   // hard
    {{-1.6f, -1.05f}, false}, // music on
    {{1.6f, -1.05f}, false},  // music off
    {{-1.6f, 0.25f}, false},  // very easy
    {{-1.6f, -0.65f}, false}, // very hard
}};

} // namespace language_board
