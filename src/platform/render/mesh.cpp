/*
 * Computes a mesh's bounding box and joins placed meshes into one. Joining takes two passes: the
 * first runs checkPart on each part and adds up the sizes, the second copies without checking
 * again. A bad part therefore throws before any output is built, and an empty span gives an empty
 * mesh.
 */
#include "platform/render/mesh.h"

#include <stdexcept>

namespace eng {

Bounds Mesh::bounds() const {
    if (vertices.empty()) return {};
    // Seeded with the first vertex, so the origin is not drawn into the box of a mesh lying away
    // from it.
    Bounds box{vertices.front(), {}};
    for (Vec3 v : vertices)
        box.encapsulate(v);
    return box;
}

namespace {

void checkPart(const Mesh* mesh, std::size_t index) {
    const std::string which = "mesh part " + std::to_string(index);
    // Has to come first, as the later checks read through the pointer.
    if (!mesh) throw std::invalid_argument(which + " has no mesh");
    const std::size_t count = mesh->vertices.size();
    if (!mesh->uv.empty() && mesh->uv.size() != count)
        throw std::invalid_argument(which + " (\"" + mesh->name + "\") has " +
                                    std::to_string(mesh->uv.size()) + " uv for " +
                                    std::to_string(count) + " vertices");
    if (!mesh->colors.empty() && mesh->colors.size() != count)
        throw std::invalid_argument(which + " (\"" + mesh->name + "\") has " +
                                    std::to_string(mesh->colors.size()) + " colors for " +
                                    std::to_string(count) + " vertices");
    if (mesh->triangles.size() % 3 != 0)
        throw std::invalid_argument(which + " (\"" + mesh->name +
                                    "\") has a triangle list that is not a multiple of 3");
    // With 4 vertices, index 3 passes and 4 throws; let through, it could land on the next part's
    // vertices once base is added.
    for (std::size_t t : mesh->triangles)
        if (t >= count)
            throw std::invalid_argument(which + " (\"" + mesh->name + "\") names vertex " +
                                        std::to_string(t) + " of " + std::to_string(count));
}

} // namespace

Mesh combineMeshes(std::span<const CombineInstance> parts) {
    std::size_t vertexCount = 0, indexCount = 0;
    bool anyUv = false, anyColors = false;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        checkPart(parts[i].mesh, i);
        vertexCount += parts[i].mesh->vertices.size();
        indexCount += parts[i].mesh->triangles.size();
        anyUv = anyUv || !parts[i].mesh->uv.empty();
        anyColors = anyColors || !parts[i].mesh->colors.empty();
    }
    // Exactly 65536 passes: the highest index is then 65535, which still fits the uint16_t cast
    // below.
    if (vertexCount > Mesh::maxVertices)
        throw std::invalid_argument("the parts have " + std::to_string(vertexCount) +
                                    " vertices, more than a mesh can hold");

    Mesh out;
    out.vertices.reserve(vertexCount);
    out.triangles.reserve(indexCount);
    // Only when some part has them, so joining plain meshes stays plain.
    if (anyUv) out.uv.reserve(vertexCount);
    if (anyColors) out.colors.reserve(vertexCount);

    for (const CombineInstance& part : parts) {
        const Mesh& mesh = *part.mesh;
        // Read before this part's vertices go in: after a part of 4 vertices, triangle 0, 1, 2
        // becomes 4, 5, 6.
        const std::size_t base = out.vertices.size();
        for (Vec3 v : mesh.vertices)
            out.vertices.push_back(part.transform.multiplyPoint(v));
        for (std::size_t t : mesh.triangles)
            out.triangles.push_back(static_cast<uint16_t>(base + t));
        // Must follow the vertex loop: out.vertices.size() then counts this part too, so the
        // resize adds one entry for each of its vertices.
        if (anyUv) {
            if (mesh.uv.empty())
                out.uv.resize(out.vertices.size(), Vec2{0, 0});
            else
                out.uv.insert(out.uv.end(), mesh.uv.begin(), mesh.uv.end());
        }
        if (anyColors) {
            if (mesh.colors.empty())
                out.colors.resize(out.vertices.size(), Color32{});
            else
                out.colors.insert(out.colors.end(), mesh.colors.begin(), mesh.colors.end());
        }
    }
    return out;
}

} // namespace eng
