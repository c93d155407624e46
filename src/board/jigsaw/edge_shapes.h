#pragma once
// The edge templates a classic piece is assembled from. Every template is the quarter of a piece
// between its centre, two body corners and one side's outline; the scene places rotated copies
// of the top template for the other three sides, so one shape per kind and family is enough.
#include "board/board_setup.h"
#include "platform/base/color.h"
#include "platform/base/math.h"

#include <vector>

enum class EdgeKind { Flat, Tab, Blank };
enum class Side { Top, Right, Bottom, Left };

// A plain triangle mesh in piece-local units (the body spans -0.5..0.5). Triangles are
// counter-clockwise in the x-y plane (x right, y up), i.e. as seen by a camera on the -z side.
struct EdgeShape {
    std::vector<eng::Vec3> vertices;
    std::vector<int> triangles;
    std::vector<eng::Color32> colors;
};

// The rim: a darker band along the outline so neighbouring pieces can be told apart.
constexpr float edgeRimWidth = 0.03f;
constexpr eng::Color32 edgeRimColor{140, 140, 140, 255}; // 55 % grey

// Outline of the top side from the corner (0.5, 0.5) to the corner (-0.5, 0.5) in the shapes of
// `style`. A blank is the tab of the facing piece, so tab and blank of one family interlock
// point for point.
std::vector<eng::Vec2> topOutline(PieceStyle style, EdgeKind kind);

// The top template: the outline, an inner copy inset by edgeRimWidth, and the region down to the
// centre. Outline vertices carry edgeRimColor, all others are white.
EdgeShape makeTopEdge(PieceStyle style, EdgeKind kind);

// Rotation about z, in degrees, that turns the top template into the given side.
float sideAngle(Side side);

// 'A'/'I' carry a tab, 'C'/'U' a blank; 'B', 'R' and anything else is the flat border side.
EdgeKind kindOfLetter(char letter);
