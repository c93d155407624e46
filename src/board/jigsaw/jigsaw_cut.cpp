/*
 * Turns a board setup into a list of cut pieces, along two paths that meet in one mesh builder. A
 * new board draws its seams cell by cell from the random stream, while a saved one reads its
 * letters back from the piece names. Either way the four letters pick edge templates out of
 * EdgeMeshes, Joins combines them once per combination, and the piece gets its own copy textured
 * for its cell.
 */
#include "board/jigsaw/jigsaw_cut.h"

#include "board/jigsaw/edge_shapes.h"
#include "board/jigsaw/seam_plan.h"

namespace {

// The start strips lie at these shares of the distance from the middle to the screen's edge.
constexpr float stripShare = 0.75f;
constexpr float stripNear = 0.8f, stripFar = 0.9f;
// A scattered piece stays this far in from the screen's sides.
constexpr float sideMargin = 1;

// Indices narrow to 16 bits here, so an edge shape must stay within 65,536 vertices.
eng::Mesh meshOf(const EdgeShape& shape) {
    eng::Mesh mesh;
    mesh.vertices = shape.vertices;
    mesh.triangles.reserve(shape.triangles.size());
    for (int t : shape.triangles)
        mesh.triangles.push_back(static_cast<uint16_t>(t));
    mesh.colors = shape.colors;
    return mesh;
}

int kindIndex(EdgeKind kind) {
    return kind == EdgeKind::Flat ? 0 : kind == EdgeKind::Tab ? 1 : 2;
}

// The joins of four edges made for one cut. A board has few combinations of edges, and copying
// a join costs a fraction of making it.
class Joins {
  public:
    Joins(const EdgeMeshes& edges, PieceStyle style) : edges(edges), style(style) {}

    // The mesh of a piece with these letters, textured for cell (x, y) of a side x side board.
    eng::Mesh piece(const CellLetters& c, int side, int x, int y) {
        // This has to be a copy: the texture mapping below differs per cell, while the stored join
        // is shared by each piece with the same letters. The order top, right, bottom, left
        // matches the side numbers 0 to 3 that join passes on.
        eng::Mesh mesh = join({c.top, c.right, c.bot, c.left});
        mapPieceUv(mesh, side, side, 0.5f / float(side), x, y);
        return mesh;
    }

  private:
    // The returned reference holds only until the next new combination, since growing the list can
    // move its meshes.
    const eng::Mesh& join(const std::array<char, 4>& letters) {
        for (const auto& [key, mesh] : made)
            if (key == letters) return mesh;
        std::array<eng::CombineInstance, 4> parts;
        for (size_t k = 0; k < 4; ++k)
            parts[k] = edges.part(style, letters[k], int(k));
        made.emplace_back(letters, eng::combineMeshes(parts));
        return made.back().second;
    }

    const EdgeMeshes& edges;
    PieceStyle style;
    std::vector<std::pair<std::array<char, 4>, eng::Mesh>> made;
};

CutPiece pieceOf(const CellLetters& c, int x, int y) {
    CutPiece piece;
    piece.code = std::string{c.left, c.right, c.top, c.bot};
    piece.x = x;
    piece.y = y;
    piece.border = c.border;
    return piece;
}

} // namespace

EdgeMeshes::EdgeMeshes() {
    for (PieceStyle style : {PieceStyle::Dovetail, PieceStyle::Round})
        for (EdgeKind kind : {EdgeKind::Flat, EdgeKind::Tab, EdgeKind::Blank})
            tops[size_t(style)][size_t(kindIndex(kind))] = meshOf(makeTopEdge(style, kind));
    for (Side side : {Side::Top, Side::Right, Side::Bottom, Side::Left})
        sidePlacements[size_t(side)] =
            eng::Mat4::trs({0, 0, 0}, {0, 0, sideAngle(side)}, eng::Vec3::one());
}

eng::CombineInstance EdgeMeshes::part(PieceStyle style, char letter, int side) const {
    return {&tops[size_t(style)][size_t(kindIndex(kindOfLetter(letter)))],
            sidePlacements[size_t(side)]};
}

// The half cell keeps the grid centred for odd and even sides: side 4 runs from -1.5 to 1.5, side
// 3 from -1 to 1.
eng::Vec2 cellPosition(int side, int x, int y) {
    const float start = 0.5f - float(side) * 0.5f;
    return {start + float(x), start + float(y)};
}

// The strip is a share of the edge's own y, so it relies on a view centred on height 0. With the
// top edge at 5, strip is 3.75 and the piece lands between 3 and 3.375.
eng::Vec2 scatterPoint(const ScatterArea& area, eng::RandomSource& random) {
    const float strip =
        random.range(0, 2) == 0 ? area.botLeft.y * stripShare : area.topRight.y * stripShare;
    const float x = random.range(area.botLeft.x + sideMargin, area.topRight.x - sideMargin);
    return {x, strip * random.range(stripNear, stripFar)};
}

std::vector<CutPiece> cutNewBoard(const BoardSetup& setup, const EdgeMeshes& edges,
                                  eng::RandomSource& random, const ScatterArea* scatter) {
    const int side = setup.side;
    const Letters letters = lettersOf(setup.style);
    // Both plans span the whole cut, because a cell draws only its right and top seams; its left
    // and bottom ones were settled by earlier cells. The loops must therefore run bottom row
    // first, left to right.
    ConnectorPlan top(side, side), right(side, side);
    Joins joins(edges, setup.style);
    std::vector<CutPiece> pieces;
    pieces.reserve(size_t(side) * size_t(side));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const CellLetters c = planCell(letters, right, top, x, y, side, side, random);
            CutPiece piece = pieceOf(c, x, y);
            piece.mesh = joins.piece(c, side, x, y);
            piece.start = cellPosition(side, x, y);
            if (scatter) {
                // Without rotation no number is drawn, so the same seed gives a different board
                // from the second cell on.
                if (setup.rotate) piece.turn = random.range(0, 4);
                piece.start = scatterPoint(*scatter, random);
            }
            pieces.push_back(std::move(piece));
        }
    }
    return pieces;
}

std::vector<CutPiece> cutSavedBoard(const BoardSetup& setup, const EdgeMeshes& edges,
                                    const std::vector<SavedPiece>& saved) {
    const int side = setup.side;
    const Letters style = lettersOf(setup.style);
    // A name that is too short reads as flat for its missing sides: two characters leave top and
    // bottom flat.
    auto letterAt = [&style](const std::string& code, size_t at) {
        const char c = at < code.size() ? code[at] : style.flat;
        return c == style.tab || c == style.blank ? c : style.flat;
    };
    Joins joins(edges, setup.style);
    std::vector<CutPiece> pieces;
    pieces.reserve(saved.size());
    int x = 0, y = 0;
    for (const SavedPiece& entry : saved) {
        CellLetters c{letterAt(entry.name, 0), letterAt(entry.name, 1), letterAt(entry.name, 2),
                      letterAt(entry.name, 3), false};
        // Border follows from the letters, not from the cell's position in the grid.
        c.border = c.left == style.flat || c.right == style.flat || c.top == style.flat ||
                   c.bot == style.flat;
        CutPiece piece = pieceOf(c, x, y);
        // The saved name is kept as it was written, even where its letters were read as flat.
        piece.code = entry.name;
        piece.mesh = joins.piece(c, side, x, y);
        piece.start = cellPosition(side, x, y);
        pieces.push_back(std::move(piece));
        if (++x == side) {
            x = 0;
            ++y;
        }
    }
    return pieces;
}
