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

struct Rgba {
    float r, g, b, a;
};

// Bilinear with the edge pixels repeated, as the renderer samples textures.
Rgba sample(const Texture& t, Vec2 uv) {
    const int w = t.width(), h = t.height();
    float fx = uv.x * static_cast<float>(w) - 0.5f, fy = uv.y * static_cast<float>(h) - 0.5f;
    float x0f = std::floor(fx), y0f = std::floor(fy);
    float ax = fx - x0f, ay = fy - y0f;
    auto clampTo = [](float v, int n) { return std::clamp(static_cast<int>(v), 0, n - 1); };
    int x0 = clampTo(x0f, w), x1 = clampTo(x0f + 1, w);
    int y0 = clampTo(y0f, h), y1 = clampTo(y0f + 1, h);
    const uint8_t* p = t.pixels().data();
    auto at = [&](int x, int y) { return p + (static_cast<size_t>(y) * w + x) * 4; };
    const uint8_t *a = at(x0, y0), *b = at(x1, y0), *c = at(x0, y1), *d = at(x1, y1);
    float out[4];
    for (int k = 0; k < 4; ++k) {
        float bottom = a[k] + (b[k] - a[k]) * ax;
        float top = c[k] + (d[k] - c[k]) * ax;
        out[k] = (bottom + (top - bottom) * ay) / 255.f;
    }
    return {out[0], out[1], out[2], out[3]};
}

uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

float edge(Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

} // namespace

bool MeshAtlas::same(const Entry& e, const Mesh& mesh) const {
    return e.vertexData == mesh.vertices.data() && e.vertexCount == mesh.vertices.size() &&
           e.triangleCount == mesh.triangles.size();
}

MeshAtlas::Entry& MeshAtlas::entryFor(const std::shared_ptr<const Mesh>& mesh) {
    Entry& e = entries[mesh.get()];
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
    if (e.cell.placed &&
        (e.texture.lock() != texture || e.textureRevision != (texture ? texture->revision() : 0) ||
         e.pixelsPerUnit != pixelsPerUnit))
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

Rect MeshAtlas::uv(const Cell& c) const {
    if (!atlas) return {};
    float w = static_cast<float>(atlas->width()), h = static_cast<float>(atlas->height());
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
        if (e.usedIn != frame || !mesh || !place(e)) continue;
        rasterize(*mesh, texture.get(), e);
        e.cell.placed = true;
    }
}

void MeshAtlas::rasterize(const Mesh& mesh, const Texture* texture, Entry& e) {
    const Cell& c = e.cell;
    const int stride = width * 4;
    uint8_t* base = atlas->data() + static_cast<size_t>(c.y) * stride + c.x * 4;
    for (int y = 0; y < c.h; ++y)
        std::memset(base + static_cast<size_t>(y) * stride, 0, static_cast<size_t>(c.w) * 4);

    const size_t n = mesh.vertices.size();
    const bool hasUv = mesh.uv.size() == n, hasColors = mesh.colors.size() == n;
    const float ppu = e.pixelsPerUnit;
    auto pixel = [&](size_t i) {
        Vec3 v = mesh.vertices[i];
        return Vec2{(v.x - c.localMin.x) * ppu, (v.y - c.localMin.y) * ppu};
    };
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        int ia = mesh.triangles[t], ib = mesh.triangles[t + 1], ic = mesh.triangles[t + 2];
        if (ia < 0 || ib < 0 || ic < 0 || static_cast<size_t>(std::max({ia, ib, ic})) >= n)
            continue;
        const size_t a = static_cast<size_t>(ia), b = static_cast<size_t>(ib),
                     cc = static_cast<size_t>(ic);
        Vec2 pa = pixel(a), pb = pixel(b), pc = pixel(cc);
        float area = edge(pa, pb, pc);
        if (std::fabs(area) < 1e-9f) continue;
        int x0 = std::max(0, static_cast<int>(std::floor(std::min({pa.x, pb.x, pc.x}))));
        int x1 = std::min(c.w - 1, static_cast<int>(std::ceil(std::max({pa.x, pb.x, pc.x}))));
        int y0 = std::max(0, static_cast<int>(std::floor(std::min({pa.y, pb.y, pc.y}))));
        int y1 = std::min(c.h - 1, static_cast<int>(std::ceil(std::max({pa.y, pb.y, pc.y}))));
        const float eps = -1e-4f;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                float wa = edge(pb, pc, p) / area, wb = edge(pc, pa, p) / area;
                float wc = 1 - wa - wb;
                if (wa < eps || wb < eps || wc < eps) continue;
                Rgba col{1, 1, 1, 1};
                if (hasColors) {
                    const Color &ca = mesh.colors[a], &cb = mesh.colors[b], &ccol = mesh.colors[cc];
                    col = {ca.r * wa + cb.r * wb + ccol.r * wc, ca.g * wa + cb.g * wb + ccol.g * wc,
                           ca.b * wa + cb.b * wb + ccol.b * wc,
                           ca.a * wa + cb.a * wb + ccol.a * wc};
                }
                if (texture) {
                    Vec2 uv = hasUv ? mesh.uv[a] * wa + mesh.uv[b] * wb + mesh.uv[cc] * wc : Vec2{};
                    Rgba s = sample(*texture, uv);
                    col = {col.r * s.r, col.g * s.g, col.b * s.b, col.a * s.a};
                }
                uint8_t* out = base + static_cast<size_t>(y) * stride + x * 4;
                out[0] = toByte(col.r);
                out[1] = toByte(col.g);
                out[2] = toByte(col.b);
                out[3] = toByte(col.a);
            }
    }
    // Clear pixels next to the shape take its colours, so filtering at the
    // outline blends towards the piece's own colour and not towards black.
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            uint8_t* out = base + static_cast<size_t>(y) * stride + x * 4;
            if (out[3] != 0) continue;
            const int dx[4] = {-1, 1, 0, 0}, dy[4] = {0, 0, -1, 1};
            for (int k = 0; k < 4; ++k) {
                int nx = x + dx[k], ny = y + dy[k];
                if (nx < 0 || ny < 0 || nx >= c.w || ny >= c.h) continue;
                const uint8_t* from = base + static_cast<size_t>(ny) * stride + nx * 4;
                if (from[3] == 0) continue;
                std::memcpy(out, from, 3);
                break;
            }
        }
}

void MeshAtlas::endFrame() {
    if (!usedThisFrame && atlas) {
        atlas.reset();
        shelfX = shelfY = shelfHeight = 0;
        for (auto& [key, e] : entries)
            e.cell.placed = false;
    }
    if (++frame % 256 == 0)
        std::erase_if(entries, [](const auto& kv) { return kv.second.mesh.expired(); });
    usedThisFrame = false;
}

} // namespace eng
