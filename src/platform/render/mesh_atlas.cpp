#include "platform/render/mesh_atlas.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <system_error>
#include <thread>
#include <vector>

namespace eng {

namespace {

// A pixel of margin round every cell, so filtering at its border reads the
// cell's own colours.
constexpr int margin = 1;
constexpr int minHeight = 64;
// Rows the atlas grows by: a board's first frame takes what it needs, to a few rows.
constexpr int heightStep = 16;
// Fewer cells than this to a thread would cost more in starting it than it saves.
constexpr size_t cellsPerHelper = 4;

} // namespace

bool MeshAtlas::same(const Entry& e, const Mesh& mesh) const {
    return e.vertexData == mesh.vertices.data() && e.vertexCount == mesh.vertices.size() &&
           e.triangleCount == mesh.triangles.size();
}

MeshAtlas::Entry& MeshAtlas::entryFor(const std::shared_ptr<const Mesh>& mesh) {
    Entry& e = (*entries)[mesh.get()];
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
    if (!mesh || mesh->vertices.size() < minVertices || !(pixelsPerUnit > 0)) return nullptr;
    if (texture && (texture->width() < 1 || texture->height() < 1 || texture->pixelsReleased()))
        return nullptr;
    Entry& e = entryFor(mesh);
    const bool scaleMoving =
        e.askedScale > 0 && e.askedIn == frame - 1 && e.askedScale != pixelsPerUnit;
    e.askedIn = frame;
    e.askedScale = pixelsPerUnit;
    if (e.cell.placed &&
        (e.texture.lock() != texture || e.textureRevision != (texture ? texture->revision() : 0) ||
         (e.pixelsPerUnit != pixelsPerUnit && !scaleMoving)))
        e.cell.placed = false;
    if (!e.cell.placed) {
        if (e.refusedAt == pixelsPerUnit) return nullptr;
        Vec3 lo = e.box.min(), hi = e.box.max();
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
        e.cell.placed = true; // until placeQueued finds no room for it
        queue(e, mesh, texture);
    }
    e.usedIn = frame;
    usedThisFrame = true;
    return &e.cell;
}

int MeshAtlas::heightForShelves() const {
    const int top = shelfY + shelfHeight;
    const int h = std::max(minHeight, (top + heightStep - 1) / heightStep * heightStep);
    return std::max(std::min(h, maxHeight), atlas ? atlas->height() : 0);
}

Rect MeshAtlas::uv(const Cell& c) const {
    float w = static_cast<float>(width), h = static_cast<float>(heightForShelves());
    return {static_cast<float>(c.x) / w, static_cast<float>(c.y) / h, static_cast<float>(c.w) / w,
            static_cast<float>(c.h) / h};
}

bool MeshAtlas::place(Entry& e) {
    if (shelfX + e.cell.w > width) {
        shelfY += shelfHeight;
        shelfX = 0;
        shelfHeight = 0;
    }
    int top = shelfY + e.cell.h;
    if (top > maxHeight) return false;
    e.cell.x = shelfX;
    e.cell.y = shelfY;
    shelfX += e.cell.w;
    shelfHeight = std::max(shelfHeight, e.cell.h);
    return true;
}

// Tallest first, so each shelf holds cells of about one height.
void MeshAtlas::tallestFirst(std::vector<Entry*>& cells) {
    std::stable_sort(cells.begin(), cells.end(),
                     [](const Entry* a, const Entry* b) { return a->cell.h > b->cell.h; });
}

void MeshAtlas::placeQueued() {
    std::vector<Entry*> waiting;
    for (const Queued& q : queued)
        waiting.push_back(q.entry);
    tallestFirst(waiting);
    for (size_t k = 0; k < waiting.size(); ++k) {
        if (place(*waiting[k])) continue;
        // Room comes only from cells no longer drawn.
        const bool stale = std::any_of(entries->begin(), entries->end(), [&](const auto& kv) {
            return kv.second.cell.placed && kv.second.usedIn != frame;
        });
        if (stale) {
            repackUsed();
            return;
        }
        for (; k < waiting.size(); ++k)
            refuse(*waiting[k]);
    }
    // A taller atlas is painted whole anyway; cells drawn again at a new size (pieces growing
    // as they fly) left their old places empty, and packed afresh the live cells take less.
    if (atlas && heightForShelves() > atlas->height()) repackLive();
}

void MeshAtlas::repackLive() {
    shelfX = shelfY = shelfHeight = 0;
    atlas.reset();
    std::vector<Entry*> live;
    for (auto& [key, e] : *entries) {
        if (e.cell.placed && !e.mesh.expired())
            live.push_back(&e);
        else
            e.cell.placed = false;
    }
    tallestFirst(live);
    for (Entry* e : live)
        if (!place(*e)) refuse(*e);
}

// The atlas is full of cells no longer drawn: start again with this frame's, tallest first, in
// an atlas painted anew.
void MeshAtlas::repackUsed() {
    shelfX = shelfY = shelfHeight = 0;
    atlas.reset();
    std::vector<Entry*> used;
    for (auto& [key, e] : *entries) {
        if (!e.cell.placed) continue;
        e.cell.placed = false;
        if (e.usedIn == frame && !e.mesh.expired()) used.push_back(&e);
    }
    tallestFirst(used);
    for (Entry* e : used) {
        if (place(*e))
            e->cell.placed = true;
        else
            refuse(*e);
    }
}

void MeshAtlas::refuse(Entry& e) {
    e.cell.placed = false;
    e.refusedAt = e.pixelsPerUnit;
}

void MeshAtlas::queue(Entry& e, std::shared_ptr<const Mesh> mesh,
                      std::shared_ptr<const Texture> texture) {
    if (e.queued) return; // it is drawn wherever it is placed by then
    e.queued = true;
    queued.push_back({&e, std::move(mesh), std::move(texture)});
}

const std::shared_ptr<Texture>& MeshAtlas::texture() {
    drawQueued();
    return atlas;
}

// A new height (a strip at a time, once a frame however many cells came: a board's pieces take
// what they need) makes a new atlas, painted whole; otherwise this frame's cells go as patches.
void MeshAtlas::drawQueued() {
    if (queued.empty()) return;
    placeQueued();
    for (const Queued& q : queued)
        q.entry->queued = false; // placed: the painter may draw them from now on
    const int h = heightForShelves();
    if (!atlas || atlas->height() != h) {
        atlas = paintedAtlas(entries, h);
        atlas->pixels(); // painted now, while the queue keeps this frame's meshes alive
    } else {
        std::vector<Target> targets;
        std::vector<std::vector<uint8_t>> parts;
        parts.reserve(queued.size());
        for (const Queued& q : queued) {
            const Cell& c = q.entry->cell;
            parts.emplace_back(q.entry->cell.placed ? size_t(c.w) * size_t(c.h) * 4 : 0);
            targets.push_back({parts.back().data(), size_t(c.w) * 4});
        }
        drawCells(queued, targets);
        for (size_t k = 0; k < queued.size(); ++k) {
            const Cell& c = queued[k].entry->cell;
            if (c.placed) atlas->patch({c.x, c.y, c.w, c.h, std::move(parts[k])});
        }
    }
    queued.clear();
}

std::shared_ptr<Texture> MeshAtlas::paintedAtlas(std::shared_ptr<Entries> cells, int height) {
    auto painted = Texture::painted(width, height, [cells, height](uint8_t* rgba) {
        std::vector<Queued> drawn;
        std::vector<Target> targets;
        for (auto& [key, e] : *cells) {
            if (!e.cell.placed || e.queued || e.cell.y + e.cell.h > height) continue;
            auto mesh = e.mesh.lock();
            auto texture = e.texture.lock();
            const bool textured = e.textureRevision != 0;
            if (!mesh || (textured && (!texture || texture->pixelsReleased()))) continue;
            drawn.push_back({&e, std::move(mesh), std::move(texture)});
            targets.push_back(
                {rgba + (size_t(e.cell.y) * width + size_t(e.cell.x)) * 4, size_t(width) * 4});
        }
        drawCells(drawn, targets);
    });
    painted->name = "mesh atlas";
    return painted;
}

// A board's first frame asks for a cell for each of its pieces: they are drawn side by side.
void MeshAtlas::drawCells(const std::vector<Queued>& cells, const std::vector<Target>& targets) {
    // Pictures painted on demand are painted here, before any worker reads them.
    for (const Queued& q : cells)
        if (q.texture) q.texture->pixels();
    std::atomic<size_t> next{0};
    auto drawSome = [&] {
        for (size_t i = next++; i < cells.size(); i = next++) {
            const Queued& q = cells[i];
            if (q.entry->cell.placed) rasterize(*q.mesh, q.texture.get(), *q.entry, targets[i]);
        }
    };
    const size_t helpers = std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()) - 1,
                                            cells.size() / cellsPerHelper);
    // The cells are taken one by one from a shared count, so a helper that cannot be started
    // (none can in a browser) leaves its share to this thread.
    std::vector<std::thread> workers;
    for (size_t k = 0; k < helpers; ++k) {
        try {
            workers.emplace_back(drawSome);
        } catch (const std::system_error&) {
            break;
        }
    }
    drawSome();
    for (std::thread& worker : workers)
        worker.join();
    for (const Queued& q : cells)
        if (q.texture) q.texture->releasePaintedPixels();
}

void MeshAtlas::endFrame() {
    drawQueued();
    if (!usedThisFrame && atlas) {
        atlas.reset();
        shelfX = shelfY = shelfHeight = 0;
        for (auto& [key, e] : *entries)
            e.cell.placed = false;
    }
    if (++frame % 256 == 0)
        std::erase_if(*entries, [](const auto& kv) { return kv.second.mesh.expired(); });
    usedThisFrame = false;
}

} // namespace eng
