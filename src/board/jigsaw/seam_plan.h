#pragma once
// How a new board is cut: which side of every inner seam gets the tab, and
// the four side letters of each cell. The play board and the title puzzle
// cut the same way.
#include <cstdint>
#include <vector>

#include "board/board_setup.h"
#include "platform/base/random.h"
#include "platform/render/mesh.h"

// One seam choice per cell, indexed [x, y] over rows x cols.
class ConnectorPlan {
  public:
    ConnectorPlan() = default;
    ConnectorPlan(int rows, int cols) : cols(cols), cells(size_t(rows) * size_t(cols), 0) {}
    bool at(int x, int y) const { return cells[index(x, y)] != 0; }
    void set(int x, int y, bool value) { cells[index(x, y)] = value ? 1 : 0; }

  private:
    size_t index(int x, int y) const { return size_t(x) * size_t(cols) + size_t(y); }
    int cols = 0;
    std::vector<uint8_t> cells;
};

// The letters of one piece style.
struct Letters {
    char flat, tab, blank;
};
Letters lettersOf(PieceStyle style);

struct CellLetters {
    char left, right, top, bot;
    // A side lies on the board's border.
    bool border;
};

// The letters of cell (x, y), visited bottom row first and left to right: a
// random draw from {0, 1} for the right seam, then one for the top seam,
// recorded in the plans for the neighbours that come later.
CellLetters planCell(const Letters& style, ConnectorPlan& rightConnector,
                     ConnectorPlan& topConnector, int x, int y, int rows, int cols,
                     eng::RandomSource& random);

// Texture coordinates of the piece of cell (x, y) on a cols x rows board.
void mapPieceUv(eng::Mesh& mesh, int cols, int rows, float uvOffset, int x, int y);
