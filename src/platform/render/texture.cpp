/*
 * Keeps a texture's bytes, its revision and the patches not yet taken in step. Pixels may be
 * absent, either given back or not yet painted, so reads go through paintIfWanted(), which fills
 * them from the painter when there is one. A direct write drops the painter, since painting again
 * would lose what was written; patch() keeps it. Changes take a new revision, except raw writes
 * through data(), which need touch().
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <new>
#include <stdexcept>

#include <stb_image_resize.h>

#include "platform/base/math.h"

namespace eng {

namespace {

std::atomic<uint64_t> revisionCounter{0};

// Counts before returning, so the first revision is 1 and no two calls share a value, even across
// threads.
uint64_t nextRevision() {
    return ++revisionCounter;
}

} // namespace

Texture::Texture(int width, int height, Color fill) : w(width), h(height), rev(nextRevision()) {
    if (width < 0 || height < 0)
        throw std::invalid_argument("texture size " + std::to_string(width) + " x " +
                                    std::to_string(height) + " is negative");
    // Widened before multiplying: 30000 x 30000 x 4 is 3.6 billion, too large for a 32-bit int.
    rgba.resize(std::size_t(w) * std::size_t(h) * 4);
    const uint8_t texel[4] = {toByte(fill.r), toByte(fill.g), toByte(fill.b), toByte(fill.a)};
    // resize() has already zeroed the bytes, so a fill that is zero in all four channels needs no
    // loop.
    if ((texel[0] | texel[1] | texel[2] | texel[3]) == 0) return;
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        std::copy(texel, texel + 4, rgba.begin() + std::ptrdiff_t(i));
}

// The patches go because they describe only part of what changed; a renderer must now take the
// pixels whole.
void Texture::touch() {
    rev = nextRevision();
    pending.clear();
}

void Texture::patch(Patch part) {
    if (part.x < 0 || part.y < 0 || part.w < 0 || part.h < 0 || part.x + part.w > w ||
        part.y + part.h > h)
        throw std::invalid_argument("a patch of " + std::to_string(part.w) + " x " +
                                    std::to_string(part.h) + " at (" + std::to_string(part.x) +
                                    ", " + std::to_string(part.y) + ") is outside the " +
                                    std::to_string(w) + " x " + std::to_string(h) + " texture");
    const std::size_t row = std::size_t(part.w) * 4;
    if (part.rgba.size() != row * std::size_t(part.h))
        throw std::invalid_argument("a patch of " + std::to_string(part.w) + " x " +
                                    std::to_string(part.h) + " cannot hold " +
                                    std::to_string(part.rgba.size()) + " bytes");
    // Without held pixels the copy is skipped, as offset() would otherwise paint the whole picture
    // or throw. Rows are copied one at a time because the texture's rows are longer than a narrow
    // patch's.
    if (!rgba.empty())
        for (int y = 0; y < part.h; ++y)
            std::copy_n(part.rgba.begin() + std::ptrdiff_t(row * std::size_t(y)), row,
                        rgba.begin() + std::ptrdiff_t(offset(part.x, part.y + y)));
    // The first patch waiting fixes the revision the list starts from; later ones leave it. With
    // the texture at 7, two patches that draw 8 and 9 leave base 7 and rev 9.
    if (pending.empty()) base = rev;
    rev = nextRevision();
    std::size_t bytes = 0;
    for (const Patch& p : pending)
        bytes += p.rgba.size();
    // For a 100 x 100 texture the limit is 40000 bytes. Patches of 60 x 60 take 14400 each, so two
    // are kept, and a third, making 43200, empties the list and is not stored itself.
    if (bytes + part.rgba.size() > std::size_t(w) * std::size_t(h) * 4)
        pending.clear(); // cheaper taken whole
    else
        pending.push_back(std::move(part));
}

void Texture::takePatches() const {
    pending.clear();
}

std::shared_ptr<Texture> Texture::painted(int width, int height, Painter paint) {
    // Made at 0 x 0 so that no pixels are allocated; the real size is set afterwards and the bytes
    // wait for paintIfWanted().
    auto t = std::make_shared<Texture>(0, 0);
    t->w = width;
    t->h = height;
    if (width < 0 || height < 0)
        throw std::invalid_argument("texture size " + std::to_string(width) + " x " +
                                    std::to_string(height) + " is negative");
    t->painter = std::move(paint);
    t->drawOnlyPixels = true;
    return t;
}

std::shared_ptr<Texture> Texture::repaintable(int width, int height, std::vector<uint8_t> pixels,
                                              Painter paint) {
    auto t = painted(width, height, std::move(paint));
    if (pixels.size() != std::size_t(width) * std::size_t(height) * 4)
        throw std::invalid_argument("a repaintable " + std::to_string(width) + " x " +
                                    std::to_string(height) + " texture cannot start with " +
                                    std::to_string(pixels.size()) + " bytes");
    t->rgba = std::move(pixels);
    return t;
}

void Texture::releasePaintedPixels() const {
    // Swapping with an empty vector frees the memory, where clear() would keep the capacity.
    // Without a painter the pixels could not be made again, so they stay.
    if (painter) std::vector<uint8_t>().swap(rgba);
}

void Texture::paintIfWanted() const {
    // Held pixels are never painted over, so this is cheap to call before every read.
    if (!rgba.empty() || !painter || w < 1 || h < 1) return;
    rgba.resize(std::size_t(w) * std::size_t(h) * 4);
    painter(rgba.data());
}

const std::vector<uint8_t>& Texture::pixels() const {
    paintIfWanted();
    return rgba;
}

uint8_t* Texture::data() {
    paintIfWanted();
    // Cleared after painting, so the caller starts from the painted picture and a later
    // releasePaintedPixels() leaves the writes alone.
    painter = nullptr; // written from here on: the pixels are the picture
    return rgba.data();
}

void Texture::releasePixels() const {
    if (drawOnlyPixels) std::vector<uint8_t>().swap(rgba);
}

std::size_t Texture::offset(int x, int y) const {
    paintIfWanted();
    // Reached only when there is no painter to bring the pixels back; a painted texture has just
    // been filled again.
    if (pixelsReleased())
        throw std::logic_error("the pixels of texture " + name + " went to the renderer");
    if (x < 0 || y < 0 || x >= w || y >= h)
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside the " + std::to_string(w) + " x " +
                                std::to_string(h) + " texture");
    // Four bytes a pixel, row by row from the bottom: in a texture 10 wide, (3, 2) starts at (2 *
    // 10 + 3) * 4 = 92.
    return (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4;
}

Color Texture::pixel(int x, int y) const {
    const std::size_t at = offset(x, y); // first: it may paint the pixels
    const uint8_t* p = rgba.data() + at;
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Texture::setPixel(int x, int y, Color c) {
    const std::size_t at = offset(x, y); // first: it may paint the pixels
    uint8_t* p = rgba.data() + at;
    // Only after offset(), which may need the painter to fill the pixels around this one.
    painter = nullptr;
    p[0] = toByte(c.r);
    p[1] = toByte(c.g);
    p[2] = toByte(c.b);
    p[3] = toByte(c.a);
    touch();
}

void Texture::setPixels(std::vector<uint8_t> bytes) {
    const std::size_t size = std::size_t(w) * std::size_t(h) * 4;
    if (bytes.size() != size)
        throw std::invalid_argument("texture " + std::to_string(w) + " x " + std::to_string(h) +
                                    " needs " + std::to_string(size) + " bytes, got " +
                                    std::to_string(bytes.size()));
    // Takes the place of whatever was held, so this also revives a texture whose pixels were
    // released.
    rgba = std::move(bytes);
    painter = nullptr; // these pixels are the picture now
    touch();
}

std::shared_ptr<Texture> resized(const Texture& source, int width, int height) {
    if (width < 1 || height < 1)
        throw std::invalid_argument("cannot resize to " + std::to_string(width) + " x " +
                                    std::to_string(height));
    if (source.width() < 1 || source.height() < 1)
        throw std::invalid_argument("cannot resize an empty texture");

    auto out = std::make_shared<Texture>(width, height);
    out->name = source.name;
    // May paint the source here, if it is painted on demand.
    const std::vector<uint8_t>& from = source.pixels();
    if (width == source.width() && height == source.height()) {
        out->setPixels(from);
        return out;
    }
    // Mitchell when shrinking, Catmull-Rom when growing; the colours are blended as the bytes
    // stand, as the GPU blends them, weighted by their alpha so clear pixels lend no colour.
    if (!stbir_resize_uint8_generic(from.data(), source.width(), source.height(),
                                    source.width() * 4, out->data(), width, height, width * 4, 4, 3,
                                    0, STBIR_EDGE_CLAMP, STBIR_FILTER_DEFAULT,
                                    STBIR_COLORSPACE_LINEAR, nullptr))
        throw std::bad_alloc();
    // The resampler wrote through data(), which leaves the revision as it was.
    out->touch();
    return out;
}

} // namespace eng
