#include "platform/sdl/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>
#include <tuple>

#include "platform/base/log.h"
#include "platform/sdl/quad_copy.h"

namespace eng::sdl {

namespace {

// SDL's software triangles work out texture coordinates in 32 bits: twice a triangle's area in
// its fixed-point pixels (halves) times its largest texel coordinate must stay below 2^31.
// Larger ones are cut in four at their sides' middles, at most this deep.
constexpr double softwareTriangleLimit = 1.5e9;
constexpr int maxTriangleSplits = 8;

// Frames a texture may go undrawn before it leaves the GPU (when it can come back).
constexpr long long keepFrames = 120;
// A run of unchanged items shorter than this, or than half the frame, is drawn again rather
// than kept: drawing it into the kept picture and copying that would cost more.
constexpr size_t minKeptItems = 16;

SDL_Color sdlColor(Color c) {
    return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
}

// A part of a screen `height` pixels high, rows counted from the top as SDL counts them.
SDL_Rect sdlRect(const PixelRect& r, int height) {
    return {r.x, height - r.yMax(), r.width, r.height};
}

// The whole pixels a shape between two corners (origin bottom-left) may touch, with a pixel
// to spare for filtering and rounding.
PixelRect outward(float left, float bottom, float right, float top) {
    const int x = static_cast<int>(std::floor(left)) - 1;
    const int y = static_cast<int>(std::floor(bottom)) - 1;
    return {x, y, static_cast<int>(std::ceil(right)) + 1 - x,
            static_cast<int>(std::ceil(top)) + 1 - y};
}

PixelRect vertexBounds(const DrawItem& item) {
    if (item.vertices.empty() || item.indices.empty()) return {};
    Vec2 lo = item.vertices.front().position, hi = lo;
    for (const DrawVertex& v : item.vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    // Far off the screen (a piece flung away): kept within int range, clipped later anyway.
    constexpr float far = 1e7f;
    return outward(std::clamp(lo.x, -far, far), std::clamp(lo.y, -far, far),
                   std::clamp(hi.x, -far, far), std::clamp(hi.y, -far, far));
}

} // namespace

Renderer::Renderer(SDL_Renderer* renderer, FontChain* fonts)
    : sdl(renderer), text(renderer, fonts) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdl, &info) == 0) {
        maxTextureSide = std::min(info.max_texture_width, info.max_texture_height);
        copyQuads = std::string_view(info.name) == "software";
        // The software renderer blends a texture of the screen's channel order fastest, and
        // copies a texture kept top row first upright without a picture made for the flip.
        if (copyQuads) textureFormat = SDL_PIXELFORMAT_ARGB8888;
    }
}

Renderer::~Renderer() {
    for (auto& [key, u] : cache)
        SDL_DestroyTexture(u.texture);
    dropKeptPicture();
}

SDL_Texture* Renderer::textureFor(const std::shared_ptr<const Texture>& t) {
    if (!t || t->width() < 1 || t->height() < 1) return nullptr;
    Uploaded& u = cache[t.get()];
    u.lastDrawn = frame;
    // The same address may come back as another texture: the revision tells them apart.
    const bool held = u.texture && u.source.lock() == t;
    if (held && u.revision == t->revision()) return u.texture;
    if (held && !t->patches().empty() && t->patchBase() == u.revision && u.width == t->width() &&
        u.height == t->height()) {
        for (const Texture::Patch& p : t->patches()) {
            const SDL_Rect part{p.x, p.y, p.w, p.h}; // our rows as SDL's, as below
            upload(u.texture, &part, p.rgba.data());
        }
        u.revision = t->revision();
        t->takePatches();
        return u.texture;
    }
    if (t->pixelsReleased()) {
        // Given up to another renderer: nothing here to upload.
        cache.erase(t.get());
        return nullptr;
    }
    std::shared_ptr<const Texture> pixels = t;
    if (maxTextureSide > 0 && std::max(t->width(), t->height()) > maxTextureSide) {
        float s = static_cast<float>(maxTextureSide) /
                  static_cast<float>(std::max(t->width(), t->height()));
        pixels = resized(*t, std::max(1, static_cast<int>(static_cast<float>(t->width()) * s)),
                         std::max(1, static_cast<int>(static_cast<float>(t->height()) * s)));
    }
    if (!u.texture || u.width != pixels->width() || u.height != pixels->height()) {
        if (u.texture) SDL_DestroyTexture(u.texture);
        u.texture = SDL_CreateTexture(sdl, textureFormat, SDL_TEXTUREACCESS_STATIC, pixels->width(),
                                      pixels->height());
        if (!u.texture) {
            logWarning("Cannot make a texture of " + std::to_string(pixels->width()) + "x" +
                       std::to_string(pixels->height()) + ": " + SDL_GetError());
            cache.erase(t.get());
            return nullptr;
        }
        u.width = pixels->width();
        u.height = pixels->height();
        SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(u.texture, SDL_ScaleModeLinear);
    }
    // Our rows go bottom row first and SDL's top row first, so the picture
    // lands upside down in SDL and v = 0 stays at our bottom row: no flip needed.
    const SDL_Rect whole{0, 0, pixels->width(), pixels->height()};
    upload(u.texture, &whole, pixels->pixels().data());
    u.revision = t->revision();
    u.source = t;
    t->takePatches();
    t->releasePixels(); // kept only where they may be read again
    return u.texture;
}

void Renderer::upload(SDL_Texture* texture, const SDL_Rect* part, const uint8_t* rgba) {
    const int pitch = part->w * 4;
    if (!copyQuads) {
        SDL_UpdateTexture(texture, part, rgba, pitch);
        return;
    }
    // Top row first, in the screen's channel order.
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, nullptr, &height);
    const size_t row = static_cast<size_t>(pitch);
    converted.resize(row * static_cast<size_t>(part->h));
    for (int y = 0; y < part->h; ++y)
        SDL_ConvertPixels(part->w, 1, SDL_PIXELFORMAT_RGBA32, rgba + row * size_t(y), pitch,
                          textureFormat, converted.data() + row * size_t(part->h - 1 - y), pitch);
    const SDL_Rect upright{part->x, height - part->y - part->h, part->w, part->h};
    SDL_UpdateTexture(texture, &upright, converted.data(), pitch);
    converted.clear();
    converted.shrink_to_fit();
}

bool Renderer::copyQuad(const DrawItem& item, SDL_Texture* texture, int height) {
    int w = 0, h = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return false;
    const std::optional<QuadCopy> copy = quadCopy(item, w, h, height, true);
    if (!copy) return false;
    flushBatch();
    SDL_SetTextureColorMod(texture, copy->color.r, copy->color.g, copy->color.b);
    SDL_SetTextureAlphaMod(texture, copy->color.a);
    SDL_RenderCopy(sdl, texture, &copy->source, &copy->target);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

const std::vector<int>& Renderer::softwareTriangles(const DrawItem& item) {
    // SDL 2.26's software renderer maps the texture wrongly onto some triangles of a quad split
    // along the diagonal from its top-left to its bottom-right corner (a quarter-turned
    // piece's picture comes out mirrored); split along the other diagonal it maps every
    // quarter turn and mirror image right.
    static const std::vector<int> rising{0, 1, 3, 1, 2, 3};
    static constexpr int asMade[6] = {0, 1, 2, 0, 2, 3};
    if (item.vertices.size() != 4 ||
        !std::equal(item.indices.begin(), item.indices.end(), asMade, asMade + 6))
        return item.indices;
    const Vec2 a = item.vertices[0].position, c = item.vertices[2].position;
    // Our y runs up: the diagonal 0-2 rises to the right when both differences share a sign.
    return (c.x - a.x) * (c.y - a.y) >= 0 ? item.indices : rising;
}

void Renderer::addSoftwareTriangle(int a, int b, int c, float side, int depth) {
    const SDL_Vertex &p = batchVertices[size_t(a)], &q = batchVertices[size_t(b)],
                     &r = batchVertices[size_t(c)];
    // Twice the area in SDL's half pixels, times the largest texel coordinate.
    const double cross =
        std::fabs(double(q.position.x - p.position.x) * (r.position.y - p.position.y) -
                  double(q.position.y - p.position.y) * (r.position.x - p.position.x));
    const double texel = side * std::max({p.tex_coord.x, p.tex_coord.y, q.tex_coord.x,
                                          q.tex_coord.y, r.tex_coord.x, r.tex_coord.y, 0.f});
    if (cross * 4 * texel < softwareTriangleLimit || depth >= maxTriangleSplits) {
        batchIndices.insert(batchIndices.end(), {a, b, c});
        return;
    }
    auto middle = [&](int i, int k) {
        const SDL_Vertex &u = batchVertices[size_t(i)], &v = batchVertices[size_t(k)];
        const auto mean = [](Uint8 x, Uint8 y) { return Uint8((int(x) + int(y) + 1) / 2); };
        batchVertices.push_back(
            {{(u.position.x + v.position.x) / 2, (u.position.y + v.position.y) / 2},
             {mean(u.color.r, v.color.r), mean(u.color.g, v.color.g), mean(u.color.b, v.color.b),
              mean(u.color.a, v.color.a)},
             {(u.tex_coord.x + v.tex_coord.x) / 2, (u.tex_coord.y + v.tex_coord.y) / 2}});
        return int(batchVertices.size() - 1);
    };
    const int ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
    for (const auto& [x, y, z] : {std::tuple{a, ab, ca}, std::tuple{ab, b, bc},
                                  std::tuple{ca, bc, c}, std::tuple{ab, bc, ca}})
        addSoftwareTriangle(x, y, z, side, depth + 1);
}

void Renderer::flushBatch() {
    if (!batchIndices.empty())
        SDL_RenderGeometry(sdl, batchTexture, batchVertices.data(),
                           static_cast<int>(batchVertices.size()), batchIndices.data(),
                           static_cast<int>(batchIndices.size()));
    batchVertices.clear();
    batchIndices.clear();
}

void Renderer::drawItem(const DrawList& list, const DrawItem& item, bool upsideDown,
                        const PixelRect* inside) {
    const float h = static_cast<float>(list.height);
    switch (item.kind) {
    case DrawKind::Clear: {
        flushBatch();
        SDL_Color c = sdlColor(item.color);
        SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, 255);
        if (inside) {
            // A clear ignores the clip: fill the part instead.
            const SDL_Rect part = sdlRect(*inside, list.height);
            SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(sdl, &part);
            SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        } else {
            SDL_RenderClear(sdl);
        }
        break;
    }
    case DrawKind::Triangles: {
        SDL_Texture* tex = textureFor(item.texture);
        if (copyQuads && tex && !upsideDown && copyQuad(item, tex, list.height)) break;
        if (tex != batchTexture) flushBatch();
        batchTexture = tex;
        int base = static_cast<int>(batchVertices.size());
        for (const DrawVertex& v : item.vertices)
            batchVertices.push_back({{v.position.x, upsideDown ? v.position.y : h - v.position.y},
                                     sdlColor(v.color),
                                     {v.uv.x, copyQuads ? 1 - v.uv.y : v.uv.y}});
        if (copyQuads && tex) {
            int w = 0, th = 0;
            SDL_QueryTexture(tex, nullptr, nullptr, &w, &th);
            const std::vector<int>& triangles = softwareTriangles(item);
            for (size_t i = 0; i + 2 < triangles.size(); i += 3)
                addSoftwareTriangle(base + triangles[i], base + triangles[i + 1],
                                    base + triangles[i + 2], float(std::max(w, th)), 0);
            break;
        }
        for (int i : item.indices)
            batchIndices.push_back(base + i);
        break;
    }
    case DrawKind::Text:
        flushBatch();
        text.draw(item, list.height, upsideDown);
        break;
    }
}

void Renderer::drawItems(const DrawList& list, size_t from, size_t to, bool upsideDown,
                         const PixelRect* inside) {
    for (size_t k = from; k < to; ++k)
        if (!inside || now[k].bounds.overlaps(*inside))
            drawItem(list, list.items[k], upsideDown, inside);
    flushBatch();
}

void Renderer::drawRegion(const DrawList& list, const PixelRect& r) {
    const SDL_Rect part = sdlRect(r, list.height);
    SDL_RenderSetClipRect(sdl, &part);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderFillRect(sdl, &part);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    drawItems(list, 0, list.items.size(), false, &r);
    SDL_RenderSetClipRect(sdl, nullptr);
}

PixelRect Renderer::textBounds(const DrawItem& item, int height) {
    const std::optional<SDL_FRect> to = text.placement(item, height);
    if (!to) return {};
    return outward(to->x, static_cast<float>(height) - to->y - to->h, to->x + to->w,
                   static_cast<float>(height) - to->y);
}

void Renderer::measure(const DrawList& list) {
    now.resize(list.items.size());
    const Texture* marked = nullptr;
    const bool printed = list.prints.size() == list.items.size();
    for (size_t k = 0; k < list.items.size(); ++k) {
        const DrawItem& item = list.items[k];
        DrawnItem& d = now[k];
        d.print = printed ? list.prints[k] : fingerprint(item);
        // A text of a group is drawn at a size the others' texts decide too.
        if (item.kind == DrawKind::Text && !item.fitGroup.empty())
            d.print = d.print * 1000003u + static_cast<uint64_t>(text.layout(item).pixels);
        switch (item.kind) {
        case DrawKind::Clear:
            d.bounds = {0, 0, list.width, list.height};
            break;
        case DrawKind::Triangles:
            d.bounds = vertexBounds(item);
            // Its texture is on show, whether or not this frame draws the item.
            if (item.texture && item.texture.get() != marked) {
                marked = item.texture.get();
                if (auto it = cache.find(marked); it != cache.end()) it->second.lastDrawn = frame;
            }
            break;
        case DrawKind::Text:
            d.bounds = textBounds(item, list.height);
            break;
        }
    }
}

bool Renderer::keepPictureOfSize(int width, int height) {
    if (kept && keptWidth == width && keptHeight == height) return true;
    dropKeptPicture();
    kept = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!kept) return false;
    keptWidth = width;
    keptHeight = height;
    // Copied over the whole screen pixel for pixel, alpha and all.
    SDL_SetTextureBlendMode(kept, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(kept, SDL_ScaleModeNearest);
    return true;
}

void Renderer::dropKeptPicture() {
    if (kept) SDL_DestroyTexture(kept);
    kept = nullptr;
    keptPrints.clear();
}

size_t Renderer::keptPrefix(const DrawList& list) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sdl, &w, &h) != 0 || w != list.width || h != list.height)
        return 0;
    if (kept && keptWidth == w && keptHeight == h && !keptPrints.empty() &&
        keptPrints.size() <= now.size() &&
        std::equal(keptPrints.begin(), keptPrints.end(), now.begin(),
                   [](uint64_t print, const DrawnItem& d) { return print == d.print; }))
        return keptPrints.size();
    // What stayed as it was since the last frame is likely to stay: keep that.
    size_t same = 0;
    while (same < now.size() && same < last.size() && now[same].print == last[same].print)
        ++same;
    if (same < minKeptItems || same * 2 < now.size() || !keepPictureOfSize(w, h)) {
        keptPrints.clear();
        return 0;
    }
    SDL_SetRenderTarget(sdl, kept);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    drawItems(list, 0, same, true);
    SDL_SetRenderTarget(sdl, nullptr);
    keptPrints.resize(same);
    for (size_t k = 0; k < same; ++k)
        keptPrints[k] = now[k].print;
    return same;
}

void Renderer::drawWhole(const DrawList& list) {
    keptUsed = keepsScreen ? 0 : keptPrefix(list);
    if (keptUsed > 0) {
        SDL_RenderCopyEx(sdl, kept, nullptr, nullptr, 0, nullptr, SDL_FLIP_VERTICAL);
    } else {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
    }
    drawItems(list, keptUsed, list.items.size());
}

void Renderer::keepScreen(bool keeps) {
    keepsScreen = keeps;
    if (keeps) dropKeptPicture();
    invalidate();
}

void Renderer::draw(const DrawList& list) {
    screenHeight = list.height;
    text.beginFrame(list);
    measure(list);
    changedRects.clear();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl, &w, &h);
    const bool sameScreen =
        w == list.width && h == list.height && w == lastWidth && h == lastHeight && drewBefore;
    if (keepsScreen && sameScreen) {
        keptUsed = 0;
        for (const PixelRect& r : changedRegion(last, now, w, h)) {
            drawRegion(list, r);
            changedRects.push_back(sdlRect(r, h));
        }
    } else {
        drawWhole(list);
        changedRects.push_back({0, 0, w, h});
    }
    std::swap(last, now);
    lastWidth = w;
    lastHeight = h;
    drewBefore = true;
    text.endFrame();
    dropIdleTextures();
}

void Renderer::dropIdleTextures() {
    for (auto it = cache.begin(); it != cache.end();) {
        const std::shared_ptr<const Texture> source = it->second.source.lock();
        // A texture undrawn for more than 120 frames goes, unless its source gave up its pixels:
        // textureFor could not upload it again. One whose source is gone is freed without waiting.
        const bool unused = frame - it->second.lastDrawn > keepFrames;
        if (!source || (unused && !source->pixelsReleased())) {
            SDL_DestroyTexture(it->second.texture);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
    // Advances once per draw, so keepFrames counts drawn frames, not time.
    ++frame;
}

std::shared_ptr<Texture> Renderer::readPixels() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sdl, &w, &h) != 0 || w < 1 || h < 1) return nullptr;
    std::vector<uint8_t> top(static_cast<size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, top.data(), w * 4) != 0) {
        logWarning(std::string("Cannot read the picture back: ") + SDL_GetError());
        return nullptr;
    }
    auto out = std::make_shared<Texture>(w, h);
    const size_t row = static_cast<size_t>(w) * 4;
    // Rows swap order: with h = 3, SDL's row 0 lands in row 2 of the result.
    for (int y = 0; y < h; ++y)
        std::memcpy(out->data() + (h - 1 - y) * row, top.data() + y * row, row);
    out->touch();
    return out;
}

} // namespace eng::sdl
