/*
 * Checks mesh bounds and the joining of placed meshes into one. Most tests take a unit quad, strip
 * or damage one of its arrays, and pass it with a matrix in an array of CombineInstance. The
 * joined arrays are then compared by index: each quad has four vertices, so the first part owns 0
 * to 3 and the second 4 to 7. The instances hold plain pointers, so the source meshes must outlive
 * the call.
 */
#include "platform/render/mesh.h"

#include <stdexcept>

#include <gtest/gtest.h>

using eng::Color;
using eng::Color32;
using eng::CombineInstance;
using eng::Mat4;
using eng::Mesh;
using eng::Vec2;
using eng::Vec3;

namespace {

// The corner order matters, as tests pick corners by index: 2 is (1, 1, 0). Each uv equals the x
// and y of its corner.
Mesh unitQuad() {
    Mesh quad;
    quad.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    quad.triangles = {0, 2, 1, 0, 3, 2};
    quad.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    return quad;
}

} // namespace

TEST(Mesh, BoundsCoverEveryVertex) {
    Mesh mesh;
    EXPECT_EQ(mesh.bounds().extents, Vec3(0, 0, 0));
    // No vertex is a corner of the box by itself: the minimum takes x from the second, y from the
    // first and z from the third.
    mesh.vertices = {{2, 3, 0}, {-1, 5, 1}, {0, 4, -1}};
    EXPECT_EQ(mesh.bounds().min(), Vec3(-1, 3, -1));
    EXPECT_EQ(mesh.bounds().max(), Vec3(2, 5, 1));
}

TEST(CombineMeshes, TwoPlacedQuadsJoinWithRenumberedTriangles) {
    Mesh a = unitQuad(), b = unitQuad();
    b.colors.assign(4, Color32{255, 0, 0, 255});
    const CombineInstance parts[] = {{&a, Mat4::translation({-2, 0, 0})},
                                     {&b, Mat4::translation({3, 1, 0})}};
    Mesh joined = eng::combineMeshes(parts);

    ASSERT_EQ(joined.vertices.size(), 8u);
    ASSERT_EQ(joined.triangles.size(), 12u);
    // Corner (1, 1, 0) of the first quad, moved by -2 along x.
    EXPECT_EQ(joined.vertices[2], Vec3(-1, 1, 0));
    EXPECT_EQ(joined.vertices[4], Vec3(3, 1, 0));
    // The second quad's indices rise by 4, the vertices before it: 0, 2, 1 becomes 4, 6, 5.
    EXPECT_EQ(joined.triangles, (std::vector<uint16_t>{0, 2, 1, 0, 3, 2, 4, 6, 5, 4, 7, 6}));
    EXPECT_EQ(joined.uv[6], Vec2(1, 1));
    // The first quad had no colours: it shows white next to the red one.
    ASSERT_EQ(joined.colors.size(), 8u);
    EXPECT_EQ(joined.colors[0], Color32{});
    EXPECT_EQ(joined.colors[7], (Color32{255, 0, 0, 255}));
}

TEST(CombineMeshes, AppliesRotationAndScaleAndFillsMissingUv) {
    Mesh a = unitQuad(), plain = unitQuad();
    plain.uv.clear();
    const CombineInstance parts[] = {
        {&a, Mat4::trs({1, 0, 0}, {0, 0, 90}, {2, 2, 1})},
        {&plain, Mat4::identity()},
    };
    Mesh joined = eng::combineMeshes(parts);
    // (1, 0) scaled to (2, 0), turned a quarter to (0, 2), moved to (1, 2).
    EXPECT_EQ(joined.vertices[1], Vec3(1, 2, 0));
    // (1, 1) scaled to (2, 2), turned to (-2, 2), moved to (-1, 2).
    EXPECT_EQ(joined.vertices[2], Vec3(-1, 2, 0));
    ASSERT_EQ(joined.uv.size(), 8u);
    // Corner 1 of the part without uv. The quad's own value was (1, 0), so the zero comes from the
    // filling.
    EXPECT_EQ(joined.uv[5], Vec2(0, 0));
    EXPECT_TRUE(joined.colors.empty());
}

TEST(CombineMeshes, PlainPartsJoinIntoAPlainMesh) {
    Mesh a = unitQuad(), b = unitQuad();
    a.uv.clear();
    b.uv.clear();
    const CombineInstance parts[] = {{&a, Mat4::identity()}, {&b, Mat4::translation({1, 0, 0})}};
    Mesh joined = eng::combineMeshes(parts);
    EXPECT_EQ(joined.vertices.size(), 8u);
    // An array that no part has stays empty instead of being filled.
    EXPECT_TRUE(joined.uv.empty());
    EXPECT_TRUE(joined.colors.empty());
}

TEST(CombineMeshes, RefusesPartsThatDoNotHoldTogether) {
    Mesh badIndex = unitQuad();
    // Four vertices allow indices 0 to 3, so 4 is the first one out of range.
    badIndex.triangles.back() = 4;
    Mesh shortUv = unitQuad();
    shortUv.uv.pop_back();
    Mesh ragged = unitQuad();
    ragged.triangles.pop_back();
    const Mesh* broken[] = {&badIndex, &shortUv, &ragged, nullptr};
    for (const Mesh* mesh : broken) {
        const CombineInstance parts[] = {{mesh, Mat4::identity()}};
        EXPECT_THROW(eng::combineMeshes(parts), std::invalid_argument);
    }

    // Indices have 16 bits: parts that would need more are refused, not wrapped round.
    Mesh half;
    // Twice this count is past the limit for even and odd limits alike, while one part alone still
    // fits.
    half.vertices.resize(Mesh::maxVertices / 2 + 1);
    const CombineInstance tooMany[] = {{&half, Mat4::identity()}, {&half, Mat4::identity()}};
    EXPECT_THROW(eng::combineMeshes(tooMany), std::invalid_argument);
}
