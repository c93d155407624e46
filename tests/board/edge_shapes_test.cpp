/*
 * Checks the geometry of the jigsaw edge templates: a top outline is built per style and kind,
 * meshed into one quarter of a piece, and turned onto the four sides. The helpers measure areas,
 * distances and overlaps, and Soup gathers placed templates into one triangle list, as a whole
 * piece or as two neighbours at a seam. Single templates are tested first, then what they make
 * together: matching seams, exact area, and a sheet without gaps or overlaps. The checks rely on
 * the mesh's vertex order, in which the outline points follow vertex 0.
 */
#include "board/jigsaw/edge_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

using eng::Vec2;

namespace {

// This order also gives the meaning of the four-kind arrays below: top, right, bottom, left.
constexpr std::array<Side, 4> allSides{Side::Top, Side::Right, Side::Bottom, Side::Left};
constexpr std::array<EdgeKind, 3> allKinds{EdgeKind::Flat, EdgeKind::Tab, EdgeKind::Blank};
constexpr std::array<PieceStyle, 2> allStyles{PieceStyle::Dovetail, PieceStyle::Round};

// Positive when b points anticlockwise of a, which is what the area and turn checks rely on.
float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The tolerance applies to each axis separately, not to the straight distance.
bool near(Vec2 a, Vec2 b, float tolerance) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

// Twice the signed area of a closed polygon.
double shoelace(const std::vector<Vec2>& poly) {
    double sum = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        // The modulus joins the last point back to the first, so callers pass the polygon without
        // repeating its start.
        Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
        // Widened to double before multiplying, so that small areas are not lost in float
        // rounding. Anticlockwise polygons give a positive sum.
        sum += double(a.x) * b.y - double(b.x) * a.y;
    }
    return sum;
}

// Area of the knob beyond the side line (the outline closed along y = 0.5).
double knobArea(PieceStyle style) {
    // The tab outline runs from right to left over the knob, and the closing line returns along y
    // = 0.5. That is anticlockwise, so the area is positive.
    return shoelace(topOutline(style, EdgeKind::Tab)) / 2;
}

// Distance to the nearest point of an open line. Fewer than two points give infinity, and repeated
// neighbouring points would divide by zero.
float distanceToPolyline(Vec2 p, const std::vector<Vec2>& line) {
    float best = INFINITY;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        Vec2 a = line[i], d = line[i + 1] - a;
        // u is the foot of the perpendicular as a fraction of the segment; clamping it to 0..1
        // makes the end points count beyond the ends.
        float u = std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / d.sqrMagnitude(), 0.f, 1.f);
        best = std::min(best, (a + d * u - p).magnitude());
    }
    return best;
}

// Templates placed as the scene places them: rotated about z, then moved to the piece's cell.
struct Soup {
    std::vector<Vec2> points;
    std::vector<eng::Color32> colors;
    std::vector<int> triangles;

    void add(const EdgeShape& shape, Side side, Vec2 offset = {}) {
        eng::Mat4 placement =
            eng::Mat4::trs({offset, 0}, {0, 0, sideAngle(side)}, eng::Vec3::one());
        // Shape indices start at 0 for each template, so they are shifted by the points already
        // held. After a first template of 23 vertices, index 0 of the second becomes 23.
        int base = int(points.size());
        for (const eng::Vec3& v : shape.vertices)
            points.push_back(placement.multiplyPoint(v).xy());
        // One colour per point, in the same order, so that both can be read with one index.
        colors.insert(colors.end(), shape.colors.begin(), shape.colors.end());
        for (int t : shape.triangles)
            triangles.push_back(base + t);
    }
    size_t triangleCount() const { return triangles.size() / 3; }
    std::array<Vec2, 3> triangle(size_t t) const {
        return {points[size_t(triangles[3 * t])], points[size_t(triangles[3 * t + 1])],
                points[size_t(triangles[3 * t + 2])]};
    }
    // Signed: positive for anticlockwise corners, negative for an inverted triangle, zero for one
    // without area.
    double area(size_t t) const {
        auto [a, b, c] = triangle(t);
        return double(cross(b - a, c - a)) / 2;
    }
};

// Builds a whole piece of side 1 around the origin from four quarter templates, with kinds given
// in the order of allSides.
Soup pieceOf(PieceStyle style, const std::array<EdgeKind, 4>& kinds) {
    Soup soup;
    for (size_t s = 0; s < 4; ++s)
        soup.add(makeTopEdge(style, kinds[s]), allSides[s]);
    return soup;
}

// Separating-axis test; triangles that only share an edge or a corner do not overlap.
bool overlap(const std::array<Vec2, 3>& a, const std::array<Vec2, 3>& b) {
    for (const auto* tri : {&a, &b}) {
        for (int e = 0; e < 3; ++e) {
            Vec2 d = (*tri)[size_t((e + 1) % 3)] - (*tri)[size_t(e)];
            // The normal is scaled to length 1 so that eps below is a real distance. An edge of
            // length zero would divide by zero here.
            Vec2 axis = Vec2{-d.y, d.x} / d.magnitude();
            auto project = [&](const std::array<Vec2, 3>& t) {
                float lo = INFINITY, hi = -INFINITY;
                for (Vec2 p : t) {
                    float v = p.x * axis.x + p.y * axis.y;
                    lo = std::min(lo, v);
                    hi = std::max(hi, v);
                }
                return std::pair{lo, hi};
            };
            auto [alo, ahi] = project(a);
            auto [blo, bhi] = project(b);
            constexpr float eps = 1e-6f;
            // One axis with the projections apart, or touching within eps, proves that the
            // triangles do not overlap.
            if (ahi <= blo + eps || bhi <= alo + eps) return false;
        }
    }
    // For two triangles the six edge normals are all the axes there are to try, so finding none
    // that separates them means overlap.
    return true;
}

std::string kindName(EdgeKind kind) {
    switch (kind) {
    case EdgeKind::Flat:
        return "Flat";
    case EdgeKind::Tab:
        return "Tab";
    case EdgeKind::Blank:
        return "Blank";
    }
    // Reached only by a value outside the three kinds.
    return "";
}

} // namespace

TEST(EdgeLetters, LettersPickTheKindOfTheirSide) {
    // Two letter sets map to the same kinds, A/B/C and I/R/U. An unknown letter and the zero
    // character count as flat.
    const std::vector<std::pair<char, EdgeKind>> cases = {
        {'A', EdgeKind::Tab},   {'I', EdgeKind::Tab},  {'C', EdgeKind::Blank},
        {'U', EdgeKind::Blank}, {'B', EdgeKind::Flat}, {'R', EdgeKind::Flat},
        {'x', EdgeKind::Flat},  {'\0', EdgeKind::Flat}};
    for (auto [letter, kind] : cases)
        EXPECT_EQ(kindOfLetter(letter), kind) << letter;
}

TEST(EdgeSides, AnglesTurnTheTopMiddleOntoEachSide) {
    const std::vector<std::pair<Side, Vec2>> cases = {{Side::Top, {0, 0.5f}},
                                                      {Side::Right, {0.5f, 0}},
                                                      {Side::Bottom, {0, -0.5f}},
                                                      {Side::Left, {-0.5f, 0}}};
    for (auto [side, middle] : cases) {
        // The middle of the top side is (0, 0.5). For the right side it must land on (0.5, 0),
        // which takes a clockwise quarter turn.
        Vec2 p = eng::Mat4::rotationEuler({0, 0, sideAngle(side)}).multiplyPoint({0, 0.5f, 0}).xy();
        EXPECT_TRUE(p == middle) << int(side) << ": (" << p.x << ", " << p.y << ")";
    }
}

// Runs each test for one style and one kind, so a failure names the template at fault.
class EdgeTemplate : public testing::TestWithParam<std::tuple<PieceStyle, EdgeKind>> {
  protected:
    PieceStyle style() const { return std::get<0>(GetParam()); }
    EdgeKind kind() const { return std::get<1>(GetParam()); }
};

TEST_P(EdgeTemplate, OutlineRunsSmoothlyFromCornerToCorner) {
    std::vector<Vec2> outline = topOutline(style(), kind());
    ASSERT_GE(outline.size(), 2u);
    // The ends are compared exactly, not within a tolerance, because the templates of a piece meet
    // at these corners.
    EXPECT_EQ(outline.front().x, 0.5f);
    EXPECT_EQ(outline.front().y, 0.5f);
    EXPECT_EQ(outline.back().x, -0.5f);
    EXPECT_EQ(outline.back().y, 0.5f);

    // Yields iterators to the lowest and highest points; the size check above ensures there is
    // something to point at.
    auto [low, high] = std::minmax_element(outline.begin(), outline.end(),
                                           [](Vec2 a, Vec2 b) { return a.y < b.y; });
    size_t offSide = size_t(std::count_if(outline.begin(), outline.end(),
                                          [](Vec2 p) { return std::fabs(p.y - 0.5f) > 1e-6f; }));
    switch (kind()) {
    case EdgeKind::Flat:
        EXPECT_EQ(low->y, 0.5f);
        EXPECT_EQ(high->y, 0.5f);
        break;
    case EdgeKind::Tab:
        EXPECT_EQ(low->y, 0.5f);
        // A tab rises about 0.3 beyond the side line at 0.5, and a blank dips by the same amount
        // to about 0.2.
        EXPECT_NEAR(high->y, 0.8f, 0.05f);
        break;
    case EdgeKind::Blank:
        EXPECT_NEAR(low->y, 0.2f, 0.05f);
        EXPECT_EQ(high->y, 0.5f);
        break;
    }
    if (kind() != EdgeKind::Flat) {
        // Enough points for a round look on a 16 x 16 board.
        EXPECT_GE(offSide, 40u);
        EXPECT_LE(offSide, 90u);
    }
    for (size_t i = 0; i + 1 < outline.size(); ++i) {
        Vec2 d = outline[i + 1] - outline[i];
        // This holds for flat sides too: a side of length 1 needs at least ten steps, so eleven
        // points.
        EXPECT_LE(d.magnitude(), 0.1f + 1e-6f) << i;
        EXPECT_GT(d.magnitude(), 1e-3f) << "a doubled point at " << i;
        if (i + 2 < outline.size()) {
            Vec2 next = outline[i + 2] - outline[i + 1];
            // The signed angle between two successive steps. The limit of 0.27 radians is about 15
            // degrees.
            float turn = std::atan2(cross(d, next), d.x * next.x + d.y * next.y);
            EXPECT_LE(std::fabs(turn), 0.27f) << "a corner in the outline at " << i + 1;
        }
    }
}

TEST_P(EdgeTemplate, MeshIsTheOutlineItsRimAndAWhiteBody) {
    EdgeShape shape = makeTopEdge(style(), kind());
    std::vector<Vec2> outline = topOutline(style(), kind());
    const size_t n = outline.size();
    // Vertex 0 is followed by the n outline points at 1 to n and their n inset partners at n + 1
    // to 2n. With 11 outline points that makes 23 vertices. Asserted, since the loops below index
    // by this layout.
    ASSERT_EQ(shape.vertices.size(), 2 * n + 1);
    ASSERT_EQ(shape.colors.size(), shape.vertices.size());
    ASSERT_EQ(shape.triangles.size() % 3, 0u);
    for (int t : shape.triangles)
        ASSERT_TRUE(t >= 0 && size_t(t) < shape.vertices.size());

    // The height at which the inner ends of the rim meet the diagonals.
    const float insetEdge = 0.5f - edgeRimWidth;
    for (size_t i = 0; i < shape.vertices.size(); ++i) {
        eng::Vec3 v = shape.vertices[i];
        EXPECT_EQ(v.z, 0.f);
        bool onOutline = i >= 1 && i <= n;
        if (onOutline) {
            EXPECT_TRUE(v.xy() == outline[i - 1]) << i;
            EXPECT_EQ(shape.colors[i], edgeRimColor) << i;
        } else {
            EXPECT_EQ(shape.colors[i], eng::Color32{}) << i;
        }
        // The template keeps to its quarter; on the diagonals it has only the centre, the
        // corners and the ends of the rim, so no rim runs along the seams inside a piece.
        EXPECT_GE(v.y, std::fabs(v.x) - 1e-6f) << i;
        if (std::fabs(v.y - std::fabs(v.x)) < 1e-6f) {
            bool allowed = v.y == 0 || v.y == 0.5f || v.y == insetEdge;
            EXPECT_TRUE(allowed) << "vertex " << i << " on a diagonal at y = " << v.y;
        }
        // The rim keeps its width all the way along: it neither folds nor pinches.
        if (i > n) {
            EXPECT_NEAR(distanceToPolyline(v.xy(), outline), edgeRimWidth, 0.1f * edgeRimWidth)
                << i;
        }
    }
}

TEST_P(EdgeTemplate, TrianglesAreAnticlockwiseAndFillTheQuarterExactly) {
    EdgeShape shape = makeTopEdge(style(), kind());
    Soup soup;
    soup.add(shape, Side::Top);
    double total = 0;
    for (size_t t = 0; t < soup.triangleCount(); ++t) {
        // Checked for each triangle on its own, since an inverted one could otherwise cancel
        // against others in the total.
        EXPECT_GT(soup.area(t), 0) << "triangle " << t << " is inverted or empty";
        total += soup.area(t);
    }
    // Starting at the centre, the outline then leads from corner to corner, and the polygon closes
    // back to the centre along the other diagonal.
    std::vector<Vec2> boundary{{0, 0}};
    for (Vec2 p : topOutline(style(), kind()))
        boundary.push_back(p);
    EXPECT_NEAR(total, shoelace(boundary) / 2, 1e-5);
    // A flat quarter is a triangle with base 1 and height 0.5, so 0.25. A tab adds the knob's area
    // and a blank removes the same area.
    double expected = 0.25 + (kind() == EdgeKind::Tab     ? knobArea(style())
                              : kind() == EdgeKind::Blank ? -knobArea(style())
                                                          : 0);
    EXPECT_NEAR(total, expected, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    AllTemplates, EdgeTemplate,
    testing::Combine(testing::ValuesIn(allStyles), testing::ValuesIn(allKinds)),
    [](const auto& info) {
        // Gives readable case names such as RoundTab; googletest needs them unique and free of
        // spaces.
        return std::string(std::get<0>(info.param) == PieceStyle::Round ? "Round" : "Dovetail") +
               kindName(std::get<1>(info.param));
    });

// Only the style varies here, because these tests set the kinds of one style against each other.
class EdgeFamily : public testing::TestWithParam<PieceStyle> {};

TEST_P(EdgeFamily, TabAndFacingBlankShareEveryOutlinePoint) {
    const PieceStyle style = GetParam();
    const size_t n = topOutline(style, EdgeKind::Tab).size();
    // Without equal counts the pairing by index below would be meaningless.
    ASSERT_EQ(topOutline(style, EdgeKind::Blank).size(), n);
    // Piece (x, y) against (x, y + 1), and piece (x, y) against (x + 1, y).
    const std::vector<std::tuple<Side, Side, Vec2>> seams = {{Side::Top, Side::Bottom, {0, 1}},
                                                             {Side::Right, Side::Left, {1, 0}}};
    for (auto [tabSide, blankSide, neighbour] : seams) {
        // Both ways round, so that each of the two sides is tried as the tab and as the blank.
        for (bool tabFirst : {true, false}) {
            Soup seam;
            seam.add(makeTopEdge(style, tabFirst ? EdgeKind::Tab : EdgeKind::Blank), tabSide);
            seam.add(makeTopEdge(style, tabFirst ? EdgeKind::Blank : EdgeKind::Tab), blankSide,
                     neighbour);
            const size_t second = 2 * n + 1; // first vertex of the neighbour's template
            for (size_t i = 0; i < n; ++i) {
                // The two outlines run in opposite directions along the seam, so point i faces
                // point n - 1 - i of the neighbour. Its outline starts one after its first vertex,
                // hence second + n - i: for i = 0 that is its last outline point.
                Vec2 mine = seam.points[1 + i], theirs = seam.points[second + n - i];
                EXPECT_TRUE(near(mine, theirs, 1e-5f))
                    << int(tabSide) << " point " << i << ": (" << mine.x << ", " << mine.y
                    << ") against (" << theirs.x << ", " << theirs.y << ")";
            }
        }
    }
}

TEST_P(EdgeFamily, EveryPieceCoversItsSquarePlusTabsMinusBlanks) {
    const PieceStyle style = GetParam();
    const double knob = knobArea(style);
    // Bounds the knob against a piece of area 1: neither so small that it vanishes nor so large
    // that it eats up the neighbour.
    EXPECT_GT(knob, 0.03);
    EXPECT_LT(knob, 0.09);
    for (EdgeKind top : allKinds)
        for (EdgeKind right : allKinds)
            for (EdgeKind bottom : allKinds)
                for (EdgeKind left : allKinds) {
                    // The four loops try all 81 combinations of kinds.
                    std::array<EdgeKind, 4> kinds{top, right, bottom, left};
                    Soup piece = pieceOf(style, kinds);
                    double total = 0;
                    for (size_t t = 0; t < piece.triangleCount(); ++t)
                        total += piece.area(t);
                    int tabs = int(std::count(kinds.begin(), kinds.end(), EdgeKind::Tab));
                    int blanks = int(std::count(kinds.begin(), kinds.end(), EdgeKind::Blank));
                    // Three tabs and one blank, for example, must give 1 plus two knobs, while two
                    // of each give exactly 1.
                    EXPECT_NEAR(total, 1 + (tabs - blanks) * knob, 1e-5)
                        << kindName(top) << kindName(right) << kindName(bottom) << kindName(left);
                }
}

TEST_P(EdgeFamily, PieceIsOneSheetWithoutGapsOrOverlaps) {
    const PieceStyle style = GetParam();
    using K = EdgeKind;
    const std::vector<std::array<K, 4>> pieces = {{K::Tab, K::Tab, K::Tab, K::Tab},
                                                  {K::Blank, K::Blank, K::Blank, K::Blank},
                                                  {K::Flat, K::Flat, K::Flat, K::Flat},
                                                  {K::Tab, K::Blank, K::Flat, K::Tab},
                                                  {K::Blank, K::Tab, K::Tab, K::Flat}};
    for (const auto& kinds : pieces) {
        SCOPED_TRACE(kindName(kinds[0]) + kindName(kinds[1]) + kindName(kinds[2]) +
                     kindName(kinds[3]));
        Soup piece = pieceOf(style, kinds);

        // Weld the templates' vertices by position, then count how often each edge is used:
        // inside the piece twice, on its outline once. A gap or a T-junction between templates
        // shows as an edge used once away from the outline.
        std::map<std::pair<long, long>, int> welded;
        std::vector<int> id(piece.points.size());
        std::vector<bool> rim;
        for (size_t i = 0; i < piece.points.size(); ++i) {
            // Positions are rounded to a grid of 0.00001, so 0.5 becomes 50000 and points
            // differing only by float noise from the rotation normally share a key.
            std::pair<long, long> key{std::lround(piece.points[i].x * 1e5),
                                      std::lround(piece.points[i].y * 1e5)};
            // A known position keeps its first number. A new one gets the map's size before
            // insertion, so the numbers run from 0 without gaps and can index rim.
            auto [it, added] = welded.emplace(key, int(welded.size()));
            id[i] = it->second;
            if (added) rim.push_back(false);
            // One rim-coloured vertex at a position is enough to mark the welded point as lying on
            // the outline.
            if (piece.colors[i] == edgeRimColor) rim[size_t(id[i])] = true;
        }
        std::map<std::pair<int, int>, int> uses;
        for (size_t t = 0; t < piece.triangleCount(); ++t)
            for (int e = 0; e < 3; ++e) {
                int a = id[size_t(piece.triangles[3 * t + size_t(e)])];
                int b = id[size_t(piece.triangles[3 * t + size_t((e + 1) % 3)])];
                // Ordering the two ends makes the edge count the same in both directions, since
                // neighbouring triangles run along it in opposite ways.
                ++uses[{std::min(a, b), std::max(a, b)}];
            }
        for (auto [edge, count] : uses) {
            // An edge between two rim points is taken as part of the outline. A template must
            // therefore not have a triangle edge that cuts across the piece from one outline point
            // to another, or this count would fail.
            bool outer = rim[size_t(edge.first)] && rim[size_t(edge.second)];
            EXPECT_EQ(count, outer ? 1 : 2) << "edge " << edge.first << "-" << edge.second;
        }

        // The edge counts cannot show sheets lying over each other, so each pair of triangles is
        // compared as well.
        for (size_t a = 0; a < piece.triangleCount(); ++a)
            for (size_t b = a + 1; b < piece.triangleCount(); ++b)
                EXPECT_FALSE(overlap(piece.triangle(a), piece.triangle(b)))
                    << "triangles " << a << " and " << b;
    }
}

TEST_P(EdgeFamily, KnobHeadIsWiderThanItsNeck) {
    const PieceStyle style = GetParam();
    std::vector<Vec2> right;
    // Keeps the right half of the knob, leaving out points on the side line, which would reach out
    // to the corner at x = 0.5.
    for (Vec2 p : topOutline(style, EdgeKind::Tab))
        if (p.x > 0 && p.y > 0.5f + 1e-3f) right.push_back(p);
    ASSERT_FALSE(right.empty());
    Vec2 widest =
        *std::max_element(right.begin(), right.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
    float neck = INFINITY;
    // The neck is the narrowest point below the widest one. If nothing lies below it, neck stays
    // infinite and the next check fails.
    for (Vec2 p : right)
        if (p.y < widest.y) neck = std::min(neck, p.x);
    // With a neck of 0.1 from the middle, the head must reach beyond 0.13.
    EXPECT_GT(widest.x, 1.3f * neck) << "a knob that does not lock";

    // The round knob peaks in one point, the dovetail has a flat top.
    std::vector<Vec2> whole = topOutline(style, EdgeKind::Tab);
    float top =
        std::max_element(whole.begin(), whole.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; })->y;
    // Counts the points at the highest level within a small tolerance, so rounding does not split
    // a flat top.
    long onTop = std::count_if(whole.begin(), whole.end(),
                               [&](Vec2 p) { return std::fabs(p.y - top) < 1e-5f; });
    if (style == PieceStyle::Round)
        EXPECT_EQ(onTop, 1);
    else
        EXPECT_GE(onTop, 3);
}

INSTANTIATE_TEST_SUITE_P(BothStyles, EdgeFamily, testing::ValuesIn(allStyles),
                         [](const auto& info) {
                             return info.param == PieceStyle::Round ? "Round" : "Dovetail";
                         });
