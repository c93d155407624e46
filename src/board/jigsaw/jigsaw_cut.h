#pragma once
// How a picture is cut into jigsaw pieces, as plain functions of a board's setup and a random
// stream: which side of every inner seam carries the tab, the four side letters of each cell,
// each piece's mesh (its four edges joined and textured for its cell), and where a new piece
// starts. The board only makes scene objects of what the cut returns.
//
// Cells are numbered from (0, 0) at the bottom left; pieces come bottom row first, left to right.
// A piece's code is its four side letters, left, right, top, bottom: its object's name and its
// name in the saved record.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "board/board_setup.h"
#include "platform/base/math.h"
#include "platform/base/random.h"
#include "platform/render/mesh.h"
#include "progress/saved_record.h"

// The edge meshes of both styles, placed on all four sides: made once per board object and
// shared by every cut.
class EdgeMeshes {
  public:
    EdgeMeshes();
    // The top template of `letter` of `style`, turned onto `side` (0 top, 1 right, 2 bottom,
    // 3 left).
    eng::CombineInstance part(PieceStyle style, char letter, int side) const;

  private:
    // [style][kind]: the top shape of each kind (flat, tab, blank) of both styles.
    std::array<std::array<eng::Mesh, 3>, 2> tops;
    std::array<eng::Mat4, 4> sidePlacements;
};

struct CutPiece {
    std::string code;
    int x = 0, y = 0;
    // A side lies on the board's border (the piece is tagged "Edge").
    bool border = false;
    // In piece units (the body spans -0.5 .. 0.5), textured for the piece's cell.
    eng::Mesh mesh;
    // A new piece's start: its index into the four quarter turns, and where it is scattered (at
    // its cell when the cut does not scatter).
    int turn = 0;
    eng::Vec2 start;
};

// The world's view of the board: the screen's corners as the board camera sees them.
struct ScatterArea {
    eng::Vec2 botLeft, topRight;
};

// The cell (x, y) of a board of `side` pieces, one unit a cell, centred on the origin.
eng::Vec2 cellPosition(int side, int x, int y);

// A loose piece's start: one of the two strips above and below the board (at 0.6 to 0.675 of
// the screen's height from the middle), at least a unit in from the screen's sides.
eng::Vec2 scatterPoint(const ScatterArea& area, eng::RandomSource& random);

// A new board of `setup`. For each cell in turn the random stream gives the right seam, the top
// seam, then, with `scatter`, the start turn (if the setup rotates) and the scatterPoint. Without
// `scatter` pieces start at their cells, unturned.
std::vector<CutPiece> cutNewBoard(const BoardSetup& setup, const EdgeMeshes& edges,
                                  eng::RandomSource& random, const ScatterArea* scatter);

// The pieces of a saved board of `setup` in the record's order: entry i is cell (i mod side,
// i div side). A code's characters name its sides; any character that is not one of the style's
// two connector letters is the flat border side.
std::vector<CutPiece> cutSavedBoard(const BoardSetup& setup, const EdgeMeshes& edges,
                                    const std::vector<SavedPiece>& saved);
