// Joining four edge templates into a piece and texturing it with its part of the picture.
#include "board_fixture.h"

#include <cmath>
#include <limits>

namespace {

// Checks the meshes of generated pieces: which part of the picture they show, whether equal seeds
// repeat them, whether they fill the board without gaps or overlaps, and whether their rim is
// darker. The meshes are read through mFilter in local units, where a piece's body reaches from
// -0.5 to 0.5 and its tabs go beyond. The covering test takes them into world space, where a cell
// is PieceGenerator::pomozi wide. Most tests try both kinds of edge templates through the quad
// argument of generate.
size_t nearestVertex(const eng::Mesh& mesh, eng::Vec2 p) {
    size_t best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const float d = (mesh.vertices[i].xy() - p).sqrMagnitude();
        // The strict comparison keeps the first of equally near vertices. An empty mesh gives 0,
        // which is no valid index there.
        if (d < bestDistance) bestDistance = d, best = i;
    }
    return best;
}

// Twice the signed area of the triangle spanned by a and b, positive when the turn from a to b is
// counterclockwise: (1, 0) and (0, 1) give 1.
float cross(eng::Vec2 a, eng::Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

void expectNear(eng::Vec2 actual, eng::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6f);
    EXPECT_NEAR(actual.y, expected.y, 1e-6f);
}

} // namespace

TEST_F(BoardTest, BodyCornersOfTheCornerCellsMapOntoThePictureCorners) {
    for (bool quad : {false, true}) {
        generate(4, quad);
        const eng::Mesh& first = *piece(0).mFilter->mesh;
        const size_t bl = nearestVertex(first, {-0.5f, -0.5f});
        // The nearest vertex is always found, so it must be shown to be the exact body corner
        // before its uv means anything.
        ASSERT_EQ(first.vertices[bl].xy(), (eng::Vec2{-0.5f, -0.5f}));
        expectNear(first.uv[bl], {0, 0});
        // Cells run from the bottom left to the top right, so on a 4 x 4 board piece 15 holds the
        // picture's corner (1, 1).
        const eng::Mesh& last = *piece(15).mFilter->mesh;
        const size_t tr = nearestVertex(last, {0.5f, 0.5f});
        ASSERT_EQ(last.vertices[tr].xy(), (eng::Vec2{0.5f, 0.5f}));
        expectNear(last.uv[tr], {1, 1});
        EXPECT_EQ(first.uv.size(), first.vertices.size());
        EXPECT_EQ(first.colors.size(), first.vertices.size());
        step();
    }
}

TEST_F(BoardTest, ATabSamplesThePictureOfTheNeighbouringCell) {
    generate(4);
    // The first piece of the bottom row with a tab on its right side.
    for (int x = 0; x < 3; ++x) {
        const PeiceScript& p = piece(size_t(x));
        if (p.gameObject().name[1] != 'I') continue;
        const eng::Mesh& mesh = *p.mFilter->mesh;
        size_t tip = 0;
        for (size_t i = 1; i < mesh.vertices.size(); ++i)
            if (mesh.vertices[i].x > mesh.vertices[tip].x) tip = i;
        const eng::Vec3 v = mesh.vertices[tip];
        ASSERT_GT(v.x, 0.7f) << "the tab reaches beyond the body";
        // The uv carries on past the cell by the same scale. In column 0 a tip at x 0.8 would give
        // (0 + 0.5 + 0.8) / 4 = 0.325, beyond the cell's own limit of 0.25.
        expectNear(mesh.uv[tip], {(float(x) + 0.5f + v.x) / 4, (0.5f + v.y) / 4});
        EXPECT_GT(mesh.uv[tip].x, float(x + 1) / 4);
        return;
    }
    FAIL() << "no tab on the right in the bottom row";
}

TEST_F(BoardTest, TheSameCellAndTemplatesGiveTheSameMesh) {
    eng::Random::seed(5);
    generate(5, true);
    // Copies are kept, because generating the second board replaces the pieces and their meshes.
    std::vector<eng::Mesh> first;
    for (const auto& p : PieceGenerator::pieces)
        first.push_back(*p->mFilter->mesh);
    eng::Random::seed(5);
    generate(5, true);
    for (size_t i = 0; i < first.size(); ++i) {
        const eng::Mesh& again = *piece(i).mFilter->mesh;
        EXPECT_NE(&again, &first[i]);
        ASSERT_EQ(again.vertices.size(), first[i].vertices.size()) << i;
        for (size_t k = 0; k < again.vertices.size(); ++k) {
            // Compared without tolerance: the same seed has to repeat the very same numbers.
            ASSERT_EQ(again.vertices[k], first[i].vertices[k]) << i << " vertex " << k;
            ASSERT_EQ(again.uv[k], first[i].uv[k]) << i << " uv " << k;
        }
        EXPECT_EQ(again.triangles, first[i].triangles) << i;
    }
}

// Every piece put on its place: the pieces' triangles together cover the board once, with no
// gap, crack or overlap, and nothing outside it.
TEST_F(BoardTest, AFinishedBoardCoversThePictureExactlyOnce) {
    for (bool quad : {false, true}) {
        for (int n : {3, 5}) {
            SCOPED_TRACE(testing::Message() << (quad ? "A/B/C " : "I/R/U ") << n << " x " << n);
            generate(n, quad);
            const float half = float(n) * PieceGenerator::pomozi / 2;
            // The grid extends 0.3 beyond the board on every side, so triangles that stick out are
            // caught too.
            const float margin = 0.3f, lo = -half - margin;
            constexpr int samples = 260;
            // Different in x and y, so no sample lies on a diagonal seam inside a piece.
            constexpr float shiftX = 0.381966f, shiftY = 0.276393f;
            const float h = (2 * (half + margin)) / samples;
            std::vector<int> hits(samples * samples, 0);
            double area = 0;
            int clockwise = 0;
            for (const auto& p : PieceGenerator::pieces) {
                p->transform().setPosition(placeOf(*p));
                const eng::Mat4 m = p->transform().localToWorldMatrix();
                const eng::Mesh& mesh = *p->mFilter->mesh;
                for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
                    eng::Vec2 a = m.multiplyPoint(mesh.vertices[size_t(mesh.triangles[t])]).xy();
                    eng::Vec2 b =
                        m.multiplyPoint(mesh.vertices[size_t(mesh.triangles[t + 1])]).xy();
                    eng::Vec2 c =
                        m.multiplyPoint(mesh.vertices[size_t(mesh.triangles[t + 2])]).xy();
                    // Twice the signed area, so a negative value means a clockwise triangle. Those
                    // below the rounding margin are counted as errors, and flat ones cover no
                    // sample and are skipped.
                    const float twice = cross(b - a, c - a);
                    area += twice / 2;
                    if (twice < -1e-7f) ++clockwise;
                    if (twice <= 0) continue;
                    // The first sample index at or after v, kept within the grid. With (v - lo) /
                    // h = 10.2 and a shift of 0.38 it is ceil(9.82) = 10; last() rounds down
                    // instead and gives 9.
                    auto first = [&](float v, float shift) {
                        return std::max(0, int(std::ceil((v - lo) / h - shift)));
                    };
                    auto last = [&](float v, float shift) {
                        return std::min(samples - 1, int(std::floor((v - lo) / h - shift)));
                    };
                    const int j0 = first(std::min({a.y, b.y, c.y}), shiftY);
                    const int j1 = last(std::max({a.y, b.y, c.y}), shiftY);
                    const int i0 = first(std::min({a.x, b.x, c.x}), shiftX);
                    const int i1 = last(std::max({a.x, b.x, c.x}), shiftX);
                    for (int j = j0; j <= j1; ++j)
                        for (int i = i0; i <= i1; ++i) {
                            const eng::Vec2 q{lo + (float(i) + shiftX) * h,
                                              lo + (float(j) + shiftY) * h};
                            // A sample counts when it is strictly to the left of all three sides.
                            // One lying exactly on a shared side would be missed by both
                            // triangles, which is why the shifts matter.
                            if (cross(b - a, q - a) > 0 && cross(c - b, q - b) > 0 &&
                                cross(a - c, q - c) > 0)
                                ++hits[size_t(j * samples + i)];
                        }
                }
            }
            EXPECT_EQ(clockwise, 0);
            // The signed areas must add up to the square of the board's side, 2 * half. This also
            // notices slivers too thin for the samples to hit; the tolerance grows with the number
            // of pieces.
            EXPECT_NEAR(area, double(2 * half) * double(2 * half), 1e-3 * double(n * n));
            int wrong = 0;
            for (int j = 0; j < samples; ++j)
                for (int i = 0; i < samples; ++i) {
                    const eng::Vec2 q{lo + (float(i) + shiftX) * h, lo + (float(j) + shiftY) * h};
                    const bool inside = std::fabs(q.x) < half && std::fabs(q.y) < half;
                    const int got = hits[size_t(j * samples + i)];
                    // The counter is raised only for a wrong sample, and only the first five are
                    // reported, so a broken mesh does not flood the output.
                    if (got != (inside ? 1 : 0) && ++wrong <= 5)
                        ADD_FAILURE()
                            << "(" << q.x << ", " << q.y << ") covered " << got << " times";
                }
            EXPECT_EQ(wrong, 0);
            step();
        }
    }
}

TEST_F(BoardTest, PiecesShowADarkerRimAlongTheirOutline) {
    generate(3);
    const eng::Mesh& mesh = *piece(4).mFilter->mesh;
    int rim = 0;
    for (const eng::Color32& c : mesh.colors)
        rim += c.r < 255;
    EXPECT_GT(rim, 40);
    // Some vertices must keep full brightness, or the whole piece would be darkened and not just
    // its rim.
    EXPECT_LT(rim, int(mesh.colors.size()));
}
