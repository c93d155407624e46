#include "board/square/square_cut.h"

#include <cmath>

namespace {

// The strips lie at this share of the area's height from the middle, times a random factor.
constexpr float stripShare = 0.75f;
constexpr float stripNear = 1.17f, stripFar = 1.3f;
constexpr float sideMargin = 1;

} // namespace

std::vector<SquareCell> cutSquareBoard(int side, eng::Vec2 pictureSize, eng::Vec2 pictureLow) {
    const int g = int(pictureSize.x) / side, m = int(pictureSize.y) / side;
    const float cellW = 2 * std::abs(pictureLow.x) / float(side);
    const float cellH = 2 * std::abs(pictureLow.y) / float(side);
    std::vector<SquareCell> cells;
    cells.reserve(size_t(side) * size_t(side));
    for (int x = 0; x < side; ++x) {
        for (int y = 0; y < side; ++y) {
            SquareCell cell;
            cell.name = std::to_string(cells.size() + 1);
            cell.x = x;
            cell.y = y;
            cell.border = x == 0 || y == 0 || y == side - 1 || x == side - 1;
            cell.pixels = {float(x * g), float(y * m), float(g), float(m)};
            cell.centre = {pictureLow.x + cellW * float(x) + cellW / 2,
                           pictureLow.y + cellH * float(y) + cellH / 2};
            cells.push_back(std::move(cell));
        }
    }
    return cells;
}

SquareStart scatterSquarePiece(const SquareScatterArea& area, bool rotate, float halfHeight,
                               eng::RandomSource& random) {
    SquareStart start;
    if (rotate) start.turn = random.range(0, 4);
    const float strip =
        random.range(0, 2) == 1 ? stripShare * area.topRight.y : stripShare * area.botLeft.y;
    const float x = random.range(area.botLeft.x + sideMargin, area.topRight.x - sideMargin);
    float y = strip * random.range(stripNear, stripFar);
    // A strip whose far side a piece would overhang moves in by the overhang, whole: the pieces
    // keep the strip's spread of heights instead of all lying on its edge.
    const float edge = strip > 0 ? area.topRight.y - halfHeight : area.botLeft.y + halfHeight;
    const float overhang = std::abs(strip * stripFar) - std::abs(edge);
    if (overhang > 0) y -= std::copysign(overhang, strip);
    start.position = {x, eng::clamp(y, area.botLeft.y + halfHeight, area.topRight.y - halfHeight)};
    return start;
}
