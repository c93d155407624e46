/*
 * Keeps rasterised meshes as cells of one shared texture, so a mesh whose shape, texture and scale
 * stay the same can be drawn from its cell again. cell() finds or renews an entry, place() packs
 * it and grows the texture, and repackUsed() makes room once the texture is full. The frame
 * counter links them: cells not asked for in the current frame are the ones a repack drops, so
 * endFrame() belongs after each frame's last cell().
 */
#include "platform/mesh_atlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {

namespace {

// A pixel of margin round every cell, so filtering at its border reads the
// cell's own colours.
constexpr int margin = 1;
constexpr int minHeight = 64;
constexpr int heightStep = 64;

} // namespace

// Compares the buffer's address and the counts, not the contents: vertices moved in place do not
// count as a change.
bool MeshAtlas::same(const Entry& e, const Mesh& mesh) const {
    return e.vertexData == mesh.vertices.data() && e.vertexCount == mesh.vertices.size() &&
           e.triangleCount == mesh.triangles.size();
}

MeshAtlas::Entry& MeshAtlas::entryFor(const std::shared_ptr<const Mesh>& mesh) {
    Entry& e = entries[mesh.get()];
    // The map's key is a bare address, which a new mesh may reuse after the old one dies; the weak
    // pointer tells them apart.
    if (e.mesh.lock() != mesh || !same(e, *mesh)) {
        e = Entry{};
        e.mesh = mesh;
        e.vertexData = mesh->vertices.data();
        e.vertexCount = mesh->vertices.size();
        e.triangleCount = mesh->triangles.size();
        e.box = mesh->bounds();
    }
    return e;
}

Bounds MeshAtlas::bounds(const std::shared_ptr<const Mesh>& mesh) {
    return entryFor(mesh).box;
}

const MeshAtlas::Cell* MeshAtlas::cell(const std::shared_ptr<const Mesh>& mesh,
                                       const std::shared_ptr<const Texture>& texture,
                                       float pixelsPerUnit) {
    // The negated test also turns away a NaN scale.
    if (!mesh || mesh->vertices.size() < minVertices || !(pixelsPerUnit > 0)) return nullptr;
    if (texture && (texture->width() < 1 || texture->height() < 1 || texture->pixelsReleased()))
        return nullptr;
    Entry& e = entryFor(mesh);
    // A stale cell gets a new place; its old area stays taken until a repack or reset.
    if (e.cell.placed &&
        (e.texture.lock() != texture || e.textureRevision != (texture ? texture->revision() : 0) ||
         e.pixelsPerUnit != pixelsPerUnit))
        e.cell.placed = false;
    if (!e.cell.placed) {
        // A scale that found no room is not tried again for this entry, which spares a futile
        // repack on every call.
        if (e.refusedAt == pixelsPerUnit) return nullptr;
        Vec3 lo = e.box.min(), hi = e.box.max();
        // For example, 10.2 units at 4 pixels per unit make 40.8, rounded up to 41, plus 2 of
        // margin: 43 pixels.
        float cw = std::ceil((hi.x - lo.x) * pixelsPerUnit) + 2 * margin;
        float ch = std::ceil((hi.y - lo.y) * pixelsPerUnit) + 2 * margin;
        if (!(cw <= width && ch <= maxHeight)) return nullptr;
        e.cell.w = static_cast<int>(cw);
        e.cell.h = static_cast<int>(ch);
        e.cell.localMin = Vec2{lo.x, lo.y} - Vec2{1, 1} * (margin / pixelsPerUnit);
        e.cell.localMax = e.cell.localMin + Vec2{cw, ch} * (1 / pixelsPerUnit);
        e.pixelsPerUnit = pixelsPerUnit;
        e.texture = texture;
        e.textureRevision = texture ? texture->revision() : 0;
        e.usedIn = frame;
        if (!place(e)) {
            // Room comes only from cells no longer drawn.
            if (std::any_of(entries.begin(), entries.end(), [&](const auto& kv) {
                    return kv.second.cell.placed && kv.second.usedIn != frame;
                }))
                repackUsed();
            if (!place(e)) {
                e.refusedAt = pixelsPerUnit;
                return nullptr;
            }
        }
        rasterize(*mesh, texture.get(), e);
        e.cell.placed = true;
        atlas->touch();
    }
    e.usedIn = frame;
    usedThisFrame = true;
    return &e.cell;
}

// Divides by the present height, so growth changes the result: y 32 is 0.5 in a texture 64 high
// but 0.25 at 128. A repack can move the cell as well, so earlier rectangles must not be kept.
Rect MeshAtlas::uv(const Cell& c) const {
    if (!atlas) return {};
    float w = static_cast<float>(atlas->width()), h = static_cast<float>(atlas->height());
    return {static_cast<float>(c.x) / w, static_cast<float>(c.y) / h, static_cast<float>(c.w) / w,
            static_cast<float>(c.h) / h};
}

// Fills shelves from left to right; a cell too wide for the rest of a shelf opens the next one,
// above the tallest cell so far. Relies on cell() having refused anything wider than the atlas.
bool MeshAtlas::place(Entry& e) {
    if (shelfX + e.cell.w > width) {
        shelfY += shelfHeight;
        shelfX = 0;
        shelfHeight = 0;
    }
    int top = shelfY + e.cell.h;
    if (top > maxHeight) return false;
    // Rounds up to whole steps: a top of 130 gives 192. The cap at maxHeight still leaves room, as
    // top was checked against it.
    if (!atlas || atlas->height() < top) {
        // Grown a strip at a time: a board's pieces take what they need.
        const int h = std::max(minHeight, (top + heightStep - 1) / heightStep * heightStep);
        auto grown = std::make_shared<Texture>(width, std::min(h, maxHeight));
        grown->name = "mesh atlas";
        // Rows go bottom first, so the old rows keep their places.
        if (atlas) std::memcpy(grown->data(), atlas->pixels().data(), atlas->pixels().size());
        atlas = std::move(grown);
    }
    e.cell.x = shelfX;
    e.cell.y = shelfY;
    shelfX += e.cell.w;
    shelfHeight = std::max(shelfHeight, e.cell.h);
    return true;
}

// The atlas is full of cells no longer drawn: start again with this frame's.
void MeshAtlas::repackUsed() {
    shelfX = shelfY = shelfHeight = 0;
    if (atlas) std::fill(atlas->data(), atlas->data() + atlas->pixels().size(), uint8_t{0});
    for (auto& [key, e] : entries) {
        if (!e.cell.placed) continue;
        e.cell.placed = false;
        auto mesh = e.mesh.lock();
        auto texture = e.texture.lock();
        // Cells left out stay unplaced and are rasterised anew when cell() next asks for them.
        if (e.usedIn != frame || !mesh || !place(e)) continue;
        rasterize(*mesh, texture.get(), e);
        e.cell.placed = true;
    }
}

// A frame that used no cell frees the texture; the entries survive with their bounds, but their
// cells must be placed again.
void MeshAtlas::endFrame() {
    if (!usedThisFrame && atlas) {
        atlas.reset();
        shelfX = shelfY = shelfHeight = 0;
        for (auto& [key, e] : entries)
            e.cell.placed = false;
    }
    // Advancing the counter makes every cell count as unused until it is asked for again. Entries
    // of dead meshes are swept out only every 256 frames.
    if (++frame % 256 == 0)
        std::erase_if(entries, [](const auto& kv) { return kv.second.mesh.expired(); });
    usedThisFrame = false;
}

} // namespace eng
