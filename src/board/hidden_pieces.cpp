/*
 * Finds the loose pieces that are hard to see, because too much of their square lies outside the
 * view or under pieces drawn over them. hiddenPieces first records a square and a depth for each
 * active piece, then tests the loose ones against the view and, if they pass, against the union of
 * the squares in front. The result holds indices into the given list, in ascending order.
 */
#include "board/hidden_pieces.h"

#include <algorithm>
#include <cstddef>

#include "platform/scene/scene_object.h"

namespace {

struct Body {
    eng::Rect square;
    float z;
    bool loose;
};

eng::Rect intersection(const eng::Rect& a, const eng::Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), x1 = std::min(a.xMax(), b.xMax());
    const float y0 = std::max(a.yMin(), b.yMin()), y1 = std::min(a.yMax(), b.yMax());
    // Squares that only touch count as apart and give an empty rectangle, which the caller
    // recognises by its zero width.
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

// The area of the union of `covers`, each already inside one body: the edges cut the body into
// cells, and each cell is covered or not.
float unionArea(const std::vector<eng::Rect>& covers) {
    std::vector<float> xs, ys;
    for (const eng::Rect& r : covers) {
        xs.insert(xs.end(), {r.xMin(), r.xMax()});
        ys.insert(ys.end(), {r.yMin(), r.yMax()});
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    float area = 0;
    // Overlaps count once: covers spanning x 0 to 6 and 4 to 10, both 10 high, give 60 + 40 = 100,
    // not 120.
    for (std::size_t i = 0; i + 1 < xs.size(); ++i)
        for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
            // No cover's edge runs through the inside of a cell, so its middle speaks for all of
            // it.
            const eng::Vec2 middle{(xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2};
            const bool covered = std::any_of(covers.begin(), covers.end(), [&](const eng::Rect& r) {
                return middle.x > r.xMin() && middle.x < r.xMax() && middle.y > r.yMin() &&
                       middle.y < r.yMax();
            });
            if (covered) area += (xs[i + 1] - xs[i]) * (ys[j + 1] - ys[j]);
        }
    return area;
}

// Drawn over: nearer the camera, or as near and later in the scene (the pieces' order).
bool drawnOver(const Body& a, std::size_t ia, const Body& b, std::size_t ib) {
    return a.z < b.z || (a.z == b.z && ia > ib);
}

} // namespace

bool looseAndShown(const DraggablePiece& piece) {
    return !piece.inPlace && !piece.snapping() && !piece.flying() &&
           piece.gameObject().activeInHierarchy();
}

std::vector<int> hiddenPieces(const std::vector<eng::Handle<DraggablePiece>>& pieces,
                              float bodySize, const eng::Rect& inView) {
    std::vector<Body> bodies(pieces.size());
    std::vector<bool> shown(pieces.size(), false);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const DraggablePiece* p = pieces[i].get();
        if (!p || !p->gameObject().activeInHierarchy()) continue;
        // Placed and moving pieces are kept too: they are not reported, but they can cover a loose
        // one.
        shown[i] = true;
        const eng::Vec3 at = p->transform().position();
        bodies[i] = {{at.x - bodySize / 2, at.y - bodySize / 2, bodySize, bodySize},
                     at.z,
                     looseAndShown(*p)};
    }
    const float bodyArea = bodySize * bodySize;
    std::vector<int> hidden;
    std::vector<eng::Rect> covers;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (!shown[i] || !bodies[i].loose) continue;
        const eng::Rect& body = bodies[i].square;
        const eng::Rect seen = intersection(body, inView);
        // The two shares are not added up: a piece is hidden when either one alone exceeds
        // hiddenShare.
        bool isHidden = bodyArea - seen.width * seen.height > hiddenShare * bodyArea;
        if (!isHidden) {
            covers.clear();
            for (std::size_t j = 0; j < bodies.size(); ++j) {
                if (j == i || !shown[j] || !drawnOver(bodies[j], j, bodies[i], i)) continue;
                const eng::Rect over = intersection(body, bodies[j].square);
                if (over.width > 0) covers.push_back(over);
            }
            isHidden = !covers.empty() && unionArea(covers) > hiddenShare * bodyArea;
        }
        if (isHidden) hidden.push_back(int(i));
    }
    return hidden;
}
