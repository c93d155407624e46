#include "icon_layout.h"

#include "board/jigsaw/edge_shapes.h"

#include <cmath>
#include <numbers>

using eng::Vec2;

namespace icon {

std::vector<Vec2> holeOutline() {
    struct SideCut {
        Side side;
        EdgeKind kind;
    };
    // The order the sides follow one another around the piece, each from its own first corner.
    constexpr SideCut sides[] = {{Side::Right, EdgeKind::Tab},
                                 {Side::Top, EdgeKind::Tab},
                                 {Side::Left, EdgeKind::Blank},
                                 {Side::Bottom, EdgeKind::Blank}};
    std::vector<Vec2> outline;
    for (const SideCut& cut : sides) {
        const float a = sideAngle(cut.side) * std::numbers::pi_v<float> / 180;
        const float c = std::cos(a), s = std::sin(a);
        std::vector<Vec2> points = topOutline(PieceStyle::Round, cut.kind);
        // Each side ends on the corner where the next one starts.
        points.pop_back();
        for (Vec2 p : points) {
            const Vec2 turned{p.x * c - p.y * s, p.x * s + p.y * c};
            outline.push_back(
                {holeCentre.x + turned.x * pieceSide, holeCentre.y - turned.y * pieceSide});
        }
    }
    return outline;
}

std::vector<Vec2> moved(std::vector<Vec2> points, Vec2 by) {
    for (Vec2& p : points)
        p += by;
    return points;
}

} // namespace icon
