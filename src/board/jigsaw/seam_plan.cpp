/*
 * Picks the four side letters of a jigsaw cell and lays the picture over a piece's mesh. A seam is
 * drawn at random by the cell to its left or below it and stored in a plan, from which the
 * neighbour reads the matching side, so cells must be planned in growing x and y.
 */
#include "board/jigsaw/seam_plan.h"

Letters lettersOf(PieceStyle style) {
    return style == PieceStyle::Round ? Letters{'B', 'A', 'C'} : Letters{'R', 'I', 'U'};
}

CellLetters planCell(const Letters& style, ConnectorPlan& rightConnector,
                     ConnectorPlan& topConnector, int x, int y, int rows, int cols,
                     eng::RandomSource& random) {
    CellLetters c{};
    if (x == 0) {
        c.left = style.flat;
        c.border = true;
    } else {
        c.left = rightConnector.at(x - 1, y) ? style.blank : style.tab;
    }
    if (x < rows - 1) {
        const bool blankHere = random.range(0, 2) == 1;
        c.right = blankHere ? style.blank : style.tab;
        // Stored true when this cell has the tab: a draw of 1 makes this side blank and stores
        // false, so cell x + 1 gets a tab on its left.
        rightConnector.set(x, y, !blankHere);
    } else {
        c.right = style.flat;
        c.border = true;
    }
    if (y < cols - 1) {
        const bool blankHere = random.range(0, 2) == 1;
        c.top = blankHere ? style.blank : style.tab;
        topConnector.set(x, y, !blankHere);
    } else {
        c.top = style.flat;
        c.border = true;
    }
    if (y == 0) {
        c.bot = style.flat;
        c.border = true;
    } else {
        c.bot = topConnector.at(x, y - 1) ? style.blank : style.tab;
    }
    return c;
}

void mapPieceUv(eng::Mesh& mesh, int cols, int rows, float uvOffset, int x, int y) {
    const float n = float(cols), m = float(rows);
    const float u0 = uvOffset + float(x) / n;
    const float v0 = float(y + 1) / m - uvOffset;
    const size_t count = mesh.vertices.size();
    mesh.uv.resize(count);
    const eng::Vec3* p = mesh.vertices.data();
    eng::Vec2* uv = mesh.uv.data();
    for (size_t k = 0; k < count; ++k)
        uv[k] = {u0 + p[k].x / n, v0 + p[k].y / m};
}
