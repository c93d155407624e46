// The jigsaw cut as plain functions: the seams and codes of a new board from a seeded stream, the
// order of the pieces, the scatter, a saved board's codes, and the pieces' meshes.
#include "board/jigsaw/jigsaw_cut.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

// Code letters: left, right, top, bottom.
constexpr size_t L = 0, R = 1, T = 2, B = 3;
// Tests that loop over this array run once per style, because the connector letters differ between
// the two.
constexpr PieceStyle bothStyles[] = {PieceStyle::Dovetail, PieceStyle::Round};

// The edge meshes are built on the first call and then shared by all tests in this file. The
// reference is const, so one test cannot change what the next one cuts from.
const EdgeMeshes& edges() {
    static const EdgeMeshes made;
    return made;
}

BoardSetup specOf(int side, PieceStyle style = PieceStyle::Dovetail, bool rotate = false) {
    BoardSetup setup;
    setup.side = side;
    setup.style = style;
    setup.rotate = rotate;
    return setup;
}

// Each call starts a fresh stream from the seed, so two calls with equal arguments draw the same
// numbers whatever ran before. With scatter left null, pieces stay on their cells.
std::vector<CutPiece> cutOf(const BoardSetup& setup, uint64_t seed,
                            const ScatterArea* scatter = nullptr) {
    eng::RandomSource random(seed);
    return cutNewBoard(setup, edges(), random, scatter);
}

// The record keeps nothing but the codes; position and turn are zero. A piece's cell follows from
// its place in the list, so the order of the cut must be kept.
std::vector<SavedPiece> savedOf(const std::vector<CutPiece>& cut) {
    std::vector<SavedPiece> saved;
    for (const CutPiece& p : cut)
        saved.push_back({p.code, {0, 0, 0}, 0});
    return saved;
}

// These are letters inside a code, not the index constants R and B above: a flat side is spelled
// 'B' in the round style and 'R' in the dovetail style.
char flatOf(PieceStyle style) {
    return style == PieceStyle::Round ? 'B' : 'R';
}

// True for one tab against one blank, in either order. Two tabs, two blanks or a flat side give
// false, so this also catches a flat letter on an inner seam.
bool interlocks(PieceStyle style, char a, char b) {
    const auto [tab, blank] =
        style == PieceStyle::Round ? std::pair{'A', 'C'} : std::pair{'I', 'U'};
    return (a == tab && b == blank) || (a == blank && b == tab);
}

// Compares exactly, without tolerance, since both meshes should come from the same arithmetic. A
// failed ASSERT leaves just this helper; the calling test goes on.
void expectSameMesh(const eng::Mesh& a, const eng::Mesh& b) {
    ASSERT_EQ(a.vertices.size(), b.vertices.size());
    EXPECT_EQ(a.vertices, b.vertices);
    EXPECT_EQ(a.uv, b.uv);
    EXPECT_EQ(a.colors, b.colors);
    EXPECT_EQ(a.triangles, b.triangles);
}

// The z part of the cross product: positive when b lies counterclockwise of a. For two edges of a
// triangle from one corner it is twice the signed area.
float cross(eng::Vec2 a, eng::Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Compares x and y only, ignoring depth, and keeps the lowest index on a tie. It returns a vertex
// however far away it is, and 0 for an empty mesh, so callers check the position found.
size_t nearestVertex(const eng::Mesh& mesh, eng::Vec2 p) {
    size_t best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const float d = (mesh.vertices[i].xy() - p).sqrMagnitude();
        if (d < bestDistance) bestDistance = d, best = i;
    }
    return best;
}

// The screen of a 540 x 960 window seen by a board camera of size 16.
constexpr ScatterArea tallScreen{{-9, -16}, {9, 16}};

} // namespace

TEST(JigsawCut, ASeededStreamGivesTheSameCutTwiceAndAnotherSeedAnotherCut) {
    for (PieceStyle style : bothStyles) {
        // Rotation and scatter are both on, so that turns and starting points are compared too,
        // not just the seams.
        const BoardSetup setup = specOf(5, style, true);
        const std::vector<CutPiece> first = cutOf(setup, 42, &tallScreen);
        const std::vector<CutPiece> again = cutOf(setup, 42, &tallScreen);
        ASSERT_EQ(first.size(), 25u);
        ASSERT_EQ(again.size(), 25u);
        std::string codes, otherCodes;
        for (size_t i = 0; i < first.size(); ++i) {
            EXPECT_EQ(again[i].code, first[i].code);
            EXPECT_EQ(again[i].turn, first[i].turn);
            EXPECT_EQ(again[i].start, first[i].start);
            expectSameMesh(again[i].mesh, first[i].mesh);
            codes += first[i].code;
        }
        for (const CutPiece& p : cutOf(setup, 43, &tallScreen))
            otherCodes += p.code;
        EXPECT_NE(codes, otherCodes);
    }
}

// The codes of one small board, so that a change of what the cut draws, or in which order, is
// seen: a seeded board is the same board on every machine and in every version.
TEST(JigsawCut, ASmallBoardOfASeedHasTheseCodesAndDrawsOnlyItsSeams) {
    std::vector<std::string> codes;
    for (const CutPiece& p : cutOf(specOf(3), 7))
        codes.push_back(p.code);
    // Pieces run from the bottom row up, letters left, right, top, bottom. The first piece, RUIR,
    // has a blank on its right that meets the left tab of IUUR beside it, and a tab on top that
    // meets the bottom blank of RUIU, the fourth piece, above it.
    EXPECT_EQ(codes, (std::vector<std::string>{"RUIR", "IUUR", "IRUR", "RUIU", "IIII", "URII",
                                               "RURU", "IURU", "IRRU"}));
    // Two seams a cell, less the border's: twelve draws, and nothing more.
    eng::RandomSource cut(7), seams(7);
    cutNewBoard(specOf(3), edges(), cut, nullptr);
    for (int i = 0; i < 12; ++i)
        seams.range(0, 2);
    // Three rows with two inner seams each, in two directions, make the twelve. The next number
    // from both streams agrees if the cut has used just as many draws; the wide range makes an
    // agreement by chance very unlikely.
    EXPECT_EQ(cut.range(0, 1 << 30), seams.range(0, 1 << 30));
}

TEST(JigsawCut, EveryInnerSeamJoinsATabWithABlankAndTheBorderIsFlat) {
    for (PieceStyle style : bothStyles) {
        for (int n : {1, 2, 3, 7, 16}) {
            SCOPED_TRACE(testing::Message() << int(style) << ": " << n << " x " << n);
            const std::vector<CutPiece> cut = cutOf(specOf(n, style), uint64_t(n));
            ASSERT_EQ(cut.size(), size_t(n * n));
            const char flat = flatOf(style);
            std::set<char> innerLetters;
            // y counts upwards from the bottom row, so the piece above (x, y) is n places further
            // on in the list.
            auto code = [&](int x, int y) { return cut[size_t(y * n + x)].code; };
            for (int y = 0; y < n; ++y) {
                for (int x = 0; x < n; ++x) {
                    const std::string c = code(x, y);
                    ASSERT_EQ(c.size(), 4u);
                    // Comparing two truth values checks both directions: a border side must be
                    // flat and an inner side must not be. At n = 1 all four conditions hold, so
                    // the single piece is flat all round.
                    EXPECT_EQ(c[L] == flat, x == 0) << c;
                    EXPECT_EQ(c[R] == flat, x == n - 1) << c;
                    EXPECT_EQ(c[B] == flat, y == 0) << c;
                    EXPECT_EQ(c[T] == flat, y == n - 1) << c;
                    const bool border = x == 0 || y == 0 || x == n - 1 || y == n - 1;
                    EXPECT_EQ(cut[size_t(y * n + x)].border, border) << c;
                    // Each seam is checked once, from the piece to its left or below it. The last
                    // column and the top row have no such neighbour.
                    if (x < n - 1) {
                        EXPECT_TRUE(interlocks(style, c[R], code(x + 1, y)[L]))
                            << c << " | " << code(x + 1, y);
                        innerLetters.insert(c[R]);
                    }
                    if (y < n - 1) {
                        EXPECT_TRUE(interlocks(style, c[T], code(x, y + 1)[B]))
                            << c << " under " << code(x, y + 1);
                    }
                }
            }
            // A small board has too few seams to be sure of both letters: 2 x 2 gives two letters
            // here and 1 x 1 none, while 7 x 7 gives 42.
            if (n >= 7) {
                EXPECT_EQ(innerLetters.size(), 2u) << "both letters are drawn";
            }
        }
    }
}

TEST(JigsawCut, PiecesComeBottomRowFirstLeftToRightAtTheirCells) {
    // An even and an odd size, because the middle of the board falls on a seam at 4 and on a cell
    // at 5.
    for (int n : {4, 5}) {
        const std::vector<CutPiece> cut = cutOf(specOf(n), 3);
        // The distance from the middle to the outermost cell centres: 1.5 for n = 4 and 2 for n =
        // 5. Both are exact in a float, so the corners can be compared with equality.
        const float far = float(n - 1) / 2;
        for (int i = 0; i < n * n; ++i) {
            const CutPiece& p = cut[size_t(i)];
            EXPECT_EQ(p.x, i % n);
            EXPECT_EQ(p.y, i / n);
            EXPECT_EQ(p.start, cellPosition(n, p.x, p.y))
                << "unscattered, a piece starts at its cell";
            EXPECT_EQ(p.turn, 0);
        }
        EXPECT_EQ(cellPosition(n, 0, 0), (eng::Vec2{-far, -far}));
        EXPECT_EQ(cellPosition(n, n - 1, 0), (eng::Vec2{far, -far}));
        EXPECT_EQ(cellPosition(n, 0, n - 1), (eng::Vec2{-far, far}));
        EXPECT_EQ(cellPosition(n, n - 1, n - 1), (eng::Vec2{far, far}));
    }
}

// Two strips at 0.6 to 0.675 of the screen's height from the middle, a unit in from the sides.
TEST(JigsawCut, TheScatterLiesInTwoStripsAwayFromTheSides) {
    eng::RandomSource random(5);
    int below = 0, above = 0;
    for (int i = 0; i < 2000; ++i) {
        const eng::Vec2 at = scatterPoint(tallScreen, random);
        EXPECT_GE(at.x, -8.f);
        EXPECT_LE(at.x, 8.f);
        // With a half height of 16 the strips run from 9.6 to 10.8 above and below the middle. The
        // small allowance covers float rounding.
        EXPECT_GE(std::fabs(at.y), 16 * 0.6f - 1e-4f);
        EXPECT_LE(std::fabs(at.y), 16 * 0.675f + 1e-4f);
        (at.y < 0 ? below : above) += 1;
    }
    // An even split would put about 1000 of the 2000 points on each side. The fixed seed makes the
    // counts the same on each run.
    EXPECT_GT(below, 800);
    EXPECT_GT(above, 800);

    for (bool rotate : {false, true}) {
        std::set<int> turns;
        // A board of 16 x 16 gives 256 pieces, enough for all four quarter turns to turn up when
        // rotation is on.
        for (const CutPiece& p : cutOf(specOf(16, PieceStyle::Dovetail, rotate), 9, &tallScreen)) {
            turns.insert(p.turn);
            EXPECT_GE(std::fabs(p.start.y), 16 * 0.6f - 1e-4f);
        }
        EXPECT_EQ(turns, rotate ? (std::set<int>{0, 1, 2, 3}) : (std::set<int>{0}));
    }
}

// A saved board's pieces are what its codes say, in the record's order.
TEST(JigsawCut, ASavedBoardIsCutAsItsCodesSay) {
    for (PieceStyle style : bothStyles) {
        const std::vector<CutPiece> cut = cutOf(specOf(4, style), 21);
        // The saved positions are all zero, so the cells checked below can only come from the
        // order of the record.
        const std::vector<CutPiece> saved = cutSavedBoard(specOf(4, style), edges(), savedOf(cut));
        ASSERT_EQ(saved.size(), cut.size());
        for (size_t i = 0; i < cut.size(); ++i) {
            EXPECT_EQ(saved[i].code, cut[i].code);
            EXPECT_EQ(saved[i].x, cut[i].x);
            EXPECT_EQ(saved[i].y, cut[i].y);
            EXPECT_EQ(saved[i].border, cut[i].border);
            expectSameMesh(saved[i].mesh, cut[i].mesh);
        }
    }
}

// Any character that is not one of the style's connector letters is a flat side, and the piece
// is then a border piece; the saved name stays as it was written.
TEST(JigsawCut, UnknownLettersOfASavedCodeAreFlat) {
    const BoardSetup round = specOf(2, PieceStyle::Round);
    const std::vector<CutPiece> odd = cutSavedBoard(
        round, edges(), {{"BABA", {}, 0}, {"CBAB", {}, 0}, {"BACC", {}, 0}, {"CXxB", {}, 0}});
    // The same board with the unknown letters X and x of the last code written as the flat letter
    // B, to serve as the expected mesh.
    const std::vector<CutPiece> plain = cutSavedBoard(
        round, edges(), {{"BABA", {}, 0}, {"CBAB", {}, 0}, {"BACC", {}, 0}, {"CBBB", {}, 0}});
    ASSERT_EQ(odd.size(), 4u);
    EXPECT_EQ(odd[3].code, "CXxB");
    EXPECT_TRUE(odd[3].border);
    // The fourth entry of a 2 x 2 record is the top right cell, whatever its code says.
    EXPECT_EQ(odd[3].x, 1);
    EXPECT_EQ(odd[3].y, 1);
    expectSameMesh(odd[3].mesh, plain[3].mesh);

    // A short code is flat where it has no letter; an inner code of connectors only is no border.
    const std::vector<CutPiece> short_ = cutSavedBoard(specOf(1), edges(), {{"IU", {}, 0}});
    // The missing top and bottom letters of IU are spelled out here as the flat letter R.
    const std::vector<CutPiece> spelled = cutSavedBoard(specOf(1), edges(), {{"IURR", {}, 0}});
    EXPECT_TRUE(short_[0].border);
    expectSameMesh(short_[0].mesh, spelled[0].mesh);
    // The border flag follows the code, not the cell: the only cell of a 1 x 1 board touches all
    // four edges, yet with IUIU it is no border piece.
    EXPECT_FALSE(cutSavedBoard(specOf(1), edges(), {{"IUIU", {}, 0}})[0].border);
}

TEST(JigsawCut, BodyCornersOfTheCornerCellsMapOntoThePictureCorners) {
    for (PieceStyle style : bothStyles) {
        const std::vector<CutPiece> cut = cutOf(specOf(4, style), 2);
        const eng::Mesh& first = cut.front().mesh;
        const size_t bl = nearestVertex(first, {-0.5f, -0.5f});
        // A piece's body is a unit square around its own origin. The exact comparison proves that
        // the nearest vertex really is the corner before its uv is checked.
        ASSERT_EQ(first.vertices[bl].xy(), (eng::Vec2{-0.5f, -0.5f}));
        EXPECT_NEAR(first.uv[bl].x, 0, 1e-6f);
        EXPECT_NEAR(first.uv[bl].y, 0, 1e-6f);
        const eng::Mesh& last = cut.back().mesh;
        const size_t tr = nearestVertex(last, {0.5f, 0.5f});
        ASSERT_EQ(last.vertices[tr].xy(), (eng::Vec2{0.5f, 0.5f}));
        // For the last cell of a 4 x 4 board the corner maps to (3 + 0.5 + 0.5) / 4 = 1.
        EXPECT_NEAR(last.uv[tr].x, 1, 1e-6f);
        EXPECT_NEAR(last.uv[tr].y, 1, 1e-6f);
        EXPECT_EQ(first.uv.size(), first.vertices.size());
        EXPECT_EQ(first.colors.size(), first.vertices.size());
    }
}

TEST(JigsawCut, ATabSamplesThePictureOfTheNeighbouringCell) {
    const std::vector<CutPiece> cut = cutOf(specOf(4), 4);
    // The first piece of the bottom row with a tab on its right side.
    for (int x = 0; x < 3; ++x) {
        const CutPiece& p = cut[size_t(x)];
        if (p.code[R] != 'I') continue;
        const eng::Mesh& mesh = p.mesh;
        // The vertex furthest to the right. The body ends at 0.5, so anything well beyond that
        // belongs to the tab.
        size_t tip = 0;
        for (size_t i = 1; i < mesh.vertices.size(); ++i)
            if (mesh.vertices[i].x > mesh.vertices[tip].x) tip = i;
        const eng::Vec3 v = mesh.vertices[tip];
        ASSERT_GT(v.x, 0.7f) << "the tab reaches beyond the body";
        // The uv continues evenly past the cell's edge. In the first cell, a vertex at 0.7 samples
        // (0 + 0.5 + 0.7) / 4 = 0.3, beyond the cell's own share of the picture, which ends at
        // 0.25.
        EXPECT_NEAR(mesh.uv[tip].x, (float(x) + 0.5f + v.x) / 4, 1e-6f);
        EXPECT_NEAR(mesh.uv[tip].y, (0.5f + v.y) / 4, 1e-6f);
        EXPECT_GT(mesh.uv[tip].x, float(x + 1) / 4);
        return;
    }
    // Without this the test would pass without checking anything if the seed gave no right-hand
    // tab in the row.
    FAIL() << "no tab on the right in the bottom row";
}

// Every piece on its cell: the pieces' triangles together cover the board once, with no gap,
// crack or overlap, and nothing outside it.
TEST(JigsawCut, AFinishedBoardCoversThePictureExactlyOnce) {
    for (PieceStyle style : bothStyles) {
        for (int n : {3, 5}) {
            SCOPED_TRACE(testing::Message() << int(style) << ": " << n << " x " << n);
            const std::vector<CutPiece> cut = cutOf(specOf(n, style), uint64_t(n));
            const float half = float(n) / 2;
            // The sampled square is wider than the board by this much on each side, so that a tab
            // sticking out past the border would be hit as well.
            const float margin = 0.3f, lo = -half - margin;
            constexpr int samples = 260;
            // Different in x and y, so no sample lies on a diagonal seam inside a piece.
            constexpr float shiftX = 0.381966f, shiftY = 0.276393f;
            const float h = (2 * (half + margin)) / samples;
            std::vector<int> hits(samples * samples, 0);
            double area = 0;
            int clockwise = 0;
            for (const CutPiece& p : cut) {
                // Pieces are laid on their cells by hand; the mesh vertices are relative to the
                // piece's own middle.
                const eng::Vec2 at = cellPosition(n, p.x, p.y);
                const eng::Mesh& mesh = p.mesh;
                for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
                    const eng::Vec2 a = mesh.vertices[mesh.triangles[t]].xy() + at;
                    const eng::Vec2 b = mesh.vertices[mesh.triangles[t + 1]].xy() + at;
                    const eng::Vec2 c = mesh.vertices[mesh.triangles[t + 2]].xy() + at;
                    const float twice = cross(b - a, c - a);
                    area += twice / 2;
                    // The small threshold keeps thin slivers that rounding has tipped over from
                    // counting as wrongly wound triangles.
                    if (twice < -1e-7f) ++clockwise;
                    if (twice <= 0) continue;
                    // Sample i lies at lo + (i + shift) * h, so solving for i and rounding up
                    // gives the first sample at or after v. For n = 3, lo is -1.8 and h about
                    // 0.01385; v = -1.5 gives 21.28, so index 22. The clamp keeps it within the
                    // grid.
                    auto first = [&](float v, float shift) {
                        return std::max(0, int(std::ceil((v - lo) / h - shift)));
                    };
                    auto last = [&](float v, float shift) {
                        return std::min(samples - 1, int(std::floor((v - lo) / h - shift)));
                    };
                    // Only samples within the triangle's bounding box are tried, rather than the
                    // whole grid for each triangle.
                    const int j0 = first(std::min({a.y, b.y, c.y}), shiftY);
                    const int j1 = last(std::max({a.y, b.y, c.y}), shiftY);
                    const int i0 = first(std::min({a.x, b.x, c.x}), shiftX);
                    const int i1 = last(std::max({a.x, b.x, c.x}), shiftX);
                    for (int j = j0; j <= j1; ++j)
                        for (int i = i0; i <= i1; ++i) {
                            const eng::Vec2 q{lo + (float(i) + shiftX) * h,
                                              lo + (float(j) + shiftY) * h};
                            // A sample is inside when it lies strictly to the left of all three
                            // edges, which relies on counterclockwise corners. One lying exactly
                            // on a shared edge would count for neither triangle and look like a
                            // gap, hence the uneven shifts.
                            if (cross(b - a, q - a) > 0 && cross(c - b, q - b) > 0 &&
                                cross(a - c, q - c) > 0)
                                ++hits[size_t(j * samples + i)];
                        }
                }
            }
            EXPECT_EQ(clockwise, 0);
            // The sum alone could hide a gap balanced by an equal overlap; the hit counts below
            // tell those apart.
            EXPECT_NEAR(area, double(n * n), 1e-3 * double(n * n));
            int wrong = 0;
            for (int j = 0; j < samples; ++j)
                for (int i = 0; i < samples; ++i) {
                    const eng::Vec2 q{lo + (float(i) + shiftX) * h, lo + (float(j) + shiftY) * h};
                    const bool inside = std::fabs(q.x) < half && std::fabs(q.y) < half;
                    const int got = hits[size_t(j * samples + i)];
                    // The right-hand side runs only on a mismatch, so wrong counts them all while
                    // just the first five are reported.
                    if (got != (inside ? 1 : 0) && ++wrong <= 5)
                        ADD_FAILURE()
                            << "(" << q.x << ", " << q.y << ") covered " << got << " times";
                }
            EXPECT_EQ(wrong, 0);
        }
    }
}

TEST(JigsawCut, PiecesShowADarkerRimAlongTheirOutline) {
    const std::vector<CutPiece> cut = cutOf(specOf(3), 1);
    // Index 4 is the middle cell of the 3 x 3 board, a piece with a connector on each side.
    const eng::Mesh& mesh = cut[4].mesh;
    int rim = 0;
    for (const eng::Color32& c : mesh.colors)
        rim += c.r < 255;
    // Darkened vertices are those with red below 255. There must be a fair number of them, but not
    // the whole mesh, or it would be a tint and not a rim.
    EXPECT_GT(rim, 40);
    EXPECT_LT(rim, int(mesh.colors.size()));
}
