#pragma once
// Triangle meshes as plain data, and joining placed meshes into one.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/base/math.h"

namespace eng {

// uv and colors are either empty or hold one entry per vertex: no uv is (0, 0)
// everywhere, no colors is white everywhere, and every reader draws it so.
// triangles holds three vertex indices per triangle, counter-clockwise as seen;
// indices of 16 bits, as a board's pieces have hundreds of thousands, keep a
// mesh to maxVertices.
class Mesh {
  public:
    static constexpr std::size_t maxVertices = 65536;
    std::vector<Vec3> vertices;
    std::vector<uint16_t> triangles;
    std::vector<Vec2> uv;
    std::vector<Color32> colors;
    std::string name;

    // The box around the vertices, worked out on each call; empty at the origin.
    Bounds bounds() const;
};

struct CombineInstance {
    const Mesh* mesh = nullptr;
    Mat4 transform;
};

// One mesh holding every part, each part's vertices moved by its matrix and
// its triangles renumbered after the parts before it. uv and colors are kept
// only when some part has them, so plain parts join into a plain mesh; then a
// part without uv gets (0, 0), one without colors white. Throws
// std::invalid_argument for a missing mesh, uv or colors of the wrong length,
// a triangle index outside its part, or more than Mesh::maxVertices in all.
Mesh combineMeshes(std::span<const CombineInstance> parts);

} // namespace eng
