#include "board/jigsaw/edge_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

using eng::Vec2;

namespace {

// Curves get a point every curveStep units and at least every maxArcTurn radians (about 50
// points on a tab), so a tab stays round when a 16 x 16 board fills the window.
constexpr float curveStep = 0.02f;
constexpr float maxArcTurn = 0.17f;
// Straight runs need only enough points to keep the triangles between outline and rim short.
constexpr float sideStep = 0.1f;
constexpr float slantStep = 0.05f;

// The knobs are built in the side's own frame: t along the side, s outward from it.
// Round knob (A/B/C): a round head on a neck; the neck is a fillet circle that touches the
// head, so the outline is smooth and its tightest bend stays wider than the rim.
constexpr float knobRadius = 0.125f;
constexpr float knobCentre = 0.18f; // the head reaches y = 0.805
constexpr float neckFillet = 0.06f;

// Dovetail knob (I/R/U): narrow where it leaves the side, wide and flat on top, corners rounded.
constexpr float dovetailBase = 0.08f;
constexpr float dovetailTopHalf = 0.17f;
constexpr float dovetailHeight = 0.27f;
constexpr float dovetailFillet = 0.05f; // larger than the rim, so the rim never folds

constexpr eng::Color32 white{};

struct OutlinePoint {
    Vec2 p;
    Vec2 tangent; // unit, in the direction of travel
};

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
Vec2 normalized(Vec2 v) {
    return v / v.magnitude();
}
Vec2 leftNormal(Vec2 v) {
    return {-v.y, v.x};
}

// A curve sampled while it is built; every piece appends its points after the current one, so
// joins carry no duplicate points.
class Path {
  public:
    Path(Vec2 start, Vec2 tangent) { points.push_back({start, tangent}); }

    void lineTo(Vec2 end, float step) {
        Vec2 start = points.back().p;
        Vec2 dir = normalized(end - start);
        int count = std::max(1, int(std::ceil((end - start).magnitude() / step)));
        for (int i = 1; i <= count; ++i) {
            Vec2 p = i == count ? end : start + (end - start) * (float(i) / float(count));
            points.push_back({p, dir});
        }
    }

    // Circle arc about centre from the current point; sweep in radians, positive = anticlockwise.
    void arc(Vec2 centre, float sweep) {
        Vec2 r0 = points.back().p - centre;
        float radius = r0.magnitude();
        float from = std::atan2(r0.y, r0.x);
        float turn = std::fabs(sweep);
        int count = std::max(
            {2, int(std::ceil(turn * radius / curveStep)), int(std::ceil(turn / maxArcTurn))});
        float side = sweep > 0 ? 1.f : -1.f;
        for (int i = 1; i <= count; ++i) {
            float a = from + sweep * (float(i) / float(count));
            Vec2 radial{std::cos(a), std::sin(a)};
            points.push_back({centre + radial * radius, leftNormal(radial) * side});
        }
    }

    // Straight on towards corner, then round it with the given radius towards next.
    void roundCorner(Vec2 corner, Vec2 next, float radius, float step) {
        Vec2 in = normalized(corner - points.back().p);
        Vec2 out = normalized(next - corner);
        float turn = std::atan2(cross(in, out), dot(in, out));
        float cut = radius * std::tan(std::fabs(turn) / 2);
        lineTo(corner - in * cut, step);
        arc(points.back().p + leftNormal(in) * (turn > 0 ? radius : -radius), turn);
    }

    std::vector<OutlinePoint> points;
};

// Right half of the round knob, from the corner to the top of the head.
std::vector<OutlinePoint> roundKnobHalf() {
    Vec2 head{0, knobCentre};
    float reach = knobRadius + neckFillet;
    float rise = knobCentre - neckFillet;
    Vec2 fillet{std::sqrt(reach * reach - rise * rise), neckFillet};
    float touch = std::atan2(rise, -fillet.x); // direction from the fillet's centre to the head's
    constexpr float pi = std::numbers::pi_v<float>;

    Path path({0.5f, 0}, {-1, 0});
    path.lineTo({fillet.x, 0}, sideStep);
    path.arc(fillet, touch - 1.5f * pi); // clockwise from its bottom round to the head
    path.arc(head, 1.5f * pi - touch);   // anticlockwise over the head to its top
    return path.points;
}

// Right half of the dovetail knob, from the corner to the middle of its flat top.
std::vector<OutlinePoint> dovetailHalf() {
    Path path({0.5f, 0}, {-1, 0});
    Vec2 base{dovetailBase, 0}, topCorner{dovetailTopHalf, dovetailHeight};
    Vec2 topMiddle{0, dovetailHeight};
    path.roundCorner(base, topCorner, dovetailFillet, sideStep);
    path.roundCorner(topCorner, topMiddle, dovetailFillet, slantStep);
    path.lineTo(topMiddle, slantStep);
    return path.points;
}

// The whole knob from its right half, mirrored about t = 0, placed on the top side.
std::vector<OutlinePoint> wholeOnTop(std::vector<OutlinePoint> half) {
    half.back().p.x = 0; // the top of the knob lies on the axis exactly
    std::vector<OutlinePoint> whole;
    whole.reserve(half.size() * 2 - 1);
    for (const OutlinePoint& q : half)
        whole.push_back({{q.p.x, 0.5f + q.p.y}, q.tangent});
    for (size_t i = half.size() - 1; i-- > 0;) {
        const OutlinePoint& q = half[i];
        whole.push_back({{-q.p.x, 0.5f + q.p.y}, {q.tangent.x, -q.tangent.y}});
    }
    return whole;
}

std::vector<OutlinePoint> outlineOf(PieceStyle style, EdgeKind kind) {
    if (kind == EdgeKind::Flat) {
        Path path({0.5f, 0.5f}, {-1, 0});
        path.lineTo({-0.5f, 0.5f}, sideStep);
        return path.points;
    }
    std::vector<OutlinePoint> tab =
        wholeOnTop(style == PieceStyle::Round ? roundKnobHalf() : dovetailHalf());
    if (kind == EdgeKind::Tab) return tab;
    // The blank is the facing piece's tab seen from this side: reflected in the side line and
    // mirrored in x, it coincides with that tab once the facing template is turned half round.
    // Walked in reverse, each point keeps the tangent of its tab point.
    std::vector<OutlinePoint> blank(tab.size());
    for (size_t i = 0; i < tab.size(); ++i)
        blank[tab.size() - 1 - i] = {{-tab[i].p.x, 1 - tab[i].p.y}, tab[i].tangent};
    return blank;
}

bool insideOrOn(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    constexpr float eps = 1e-9f;
    return cross(b - a, p - a) >= -eps && cross(c - b, p - b) >= -eps &&
           cross(a - c, p - c) >= -eps;
}

// Ear clipping of a simple anticlockwise polygon. The inset outline of a knob is wider at the head
// than at the neck, so a fan from the centre would cross it there.
std::vector<int> earClip(const std::vector<Vec2>& poly) {
    std::vector<int> open(poly.size());
    std::iota(open.begin(), open.end(), 0);
    std::vector<int> triangles;
    triangles.reserve((poly.size() - 2) * 3);
    auto corner = [&](size_t k) {
        size_t m = open.size();
        return std::array<int, 3>{open[(k + m - 1) % m], open[k], open[(k + 1) % m]};
    };
    auto turn = [&](const std::array<int, 3>& t) {
        return cross(poly[t[1]] - poly[t[0]], poly[t[2]] - poly[t[1]]);
    };
    auto isEar = [&](size_t k) {
        std::array<int, 3> t = corner(k);
        if (turn(t) <= 0) return false;
        for (int j : open) {
            if (j == t[0] || j == t[1] || j == t[2]) continue;
            if (insideOrOn(poly[j], poly[t[0]], poly[t[1]], poly[t[2]])) return false;
        }
        return true;
    };
    auto clip = [&](size_t k) {
        std::array<int, 3> t = corner(k);
        if (turn(t) > 0) triangles.insert(triangles.end(), t.begin(), t.end());
        open.erase(open.begin() + std::ptrdiff_t(k));
    };

    size_t k = 0, misses = 0;
    while (open.size() > 3) {
        if (isEar(k)) {
            clip(k);
            k = k == 0 ? 0 : k - 1;
            misses = 0;
        } else if (++misses > open.size()) {
            // Only rounding can leave no clean ear; take the most convex corner and go on.
            size_t best = 0;
            for (size_t j = 1; j < open.size(); ++j)
                if (turn(corner(j)) > turn(corner(best))) best = j;
            clip(best);
            k = 0;
            misses = 0;
        } else {
            k = (k + 1) % open.size();
        }
    }
    clip(0);
    return triangles;
}

} // namespace

std::vector<Vec2> topOutline(PieceStyle style, EdgeKind kind) {
    std::vector<OutlinePoint> outline = outlineOf(style, kind);
    std::vector<Vec2> points;
    points.reserve(outline.size());
    for (const OutlinePoint& q : outline)
        points.push_back(q.p);
    return points;
}

EdgeShape makeTopEdge(PieceStyle style, EdgeKind kind) {
    std::vector<OutlinePoint> outline = outlineOf(style, kind);
    const int n = int(outline.size());

    std::vector<Vec2> inner; // the centre, then the inset outline
    inner.reserve(size_t(n) + 1);
    inner.push_back({0, 0});
    for (const OutlinePoint& q : outline)
        inner.push_back(q.p + leftNormal(q.tangent) * edgeRimWidth);
    // Every outline starts and ends with a straight run along the side, so there the inset is the
    // line y = 0.5 - w; it stops on the diagonals, where the neighbouring templates' insets start,
    // so no rim runs along the seams inside a piece.
    constexpr float insetEdge = 0.5f - edgeRimWidth;
    inner[1] = {insetEdge, insetEdge};
    inner[size_t(n)] = {-insetEdge, insetEdge};

    EdgeShape shape;
    shape.vertices.reserve(size_t(2 * n + 1));
    shape.colors.reserve(size_t(2 * n + 1));
    shape.vertices.push_back({0, 0, 0});
    shape.colors.push_back(white);
    for (const OutlinePoint& q : outline) {
        shape.vertices.push_back({q.p, 0});
        shape.colors.push_back(edgeRimColor);
    }
    for (int i = 1; i <= n; ++i) {
        shape.vertices.push_back({inner[size_t(i)], 0});
        shape.colors.push_back(white);
    }

    // The rim: one quad per outline step between the outline (1..n) and its inset (n+1..2n).
    shape.triangles.reserve(size_t(9 * n));
    for (int i = 1; i < n; ++i) {
        int o0 = i, o1 = i + 1, i0 = n + i, i1 = n + i + 1;
        shape.triangles.insert(shape.triangles.end(), {o0, o1, i1, o0, i1, i0});
    }
    // The white body: the centre and the inset, whose vertex k sits at index n + k in the mesh.
    for (int k : earClip(inner))
        shape.triangles.push_back(k == 0 ? 0 : n + k);
    return shape;
}

float sideAngle(Side side) {
    switch (side) {
    case Side::Top:
        return 0;
    case Side::Right:
        return 270;
    case Side::Bottom:
        return 180;
    case Side::Left:
        return 90;
    }
    return 0;
}

EdgeKind kindOfLetter(char letter) {
    switch (letter) {
    case 'A':
    case 'I':
        return EdgeKind::Tab;
    case 'C':
    case 'U':
        return EdgeKind::Blank;
    default:
        return EdgeKind::Flat;
    }
}
