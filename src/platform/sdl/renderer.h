#pragma once
// The SDL_Renderer backend: textured triangles through SDL_RenderGeometry
// (runs of items with the same texture go in one call), texts through
// TextRenderer. On SDL's software renderer a textured rectangle goes as a copy (quad_copy.h).
// Textures are uploaded once and again only when their revision moves; a texture changed in patches
// gets only the patches. One not drawn for a while goes from the GPU when its pixels can be had
// again (kept, or painted on demand), so pictures scrolled out of sight take no memory there.
//
// What a frame draws depends on the screen. One that keeps its pixels from one present to the
// next (keepScreen: a partial present) gets only the part that changed since the frame before
// (changed_region.h), clipped to it and drawn from the items that fall in it, so a frame where
// the clock ticked or one piece was dragged costs that piece's pixels; changed() tells the
// present where. Any other screen is drawn whole each frame, but the longest run of items
// unchanged since the frame before is kept as a picture (a render target the size of the
// screen), and a frame that changed only later items draws that picture and the items after it.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <SDL_render.h>

#include "platform/frame/changed_region.h"
#include "platform/frame/draw_list.h"
#include "platform/sdl/text_renderer.h"

namespace eng::sdl {

class Renderer : public DrawBackend {
  public:
    // Texts with fonts of their own, or with `fonts`, which must outlive the renderer.
    explicit Renderer(SDL_Renderer* renderer, FontChain* fonts = nullptr);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void draw(const DrawList& list) override;
    // The screen keeps its pixels between presents, so a frame draws only what changed.
    void keepScreen(bool keeps);
    // The screen's pixels are gone: the next frame is drawn whole.
    void invalidate() { drewBefore = false; }
    // Where the last draw changed the screen, in SDL's pixels (origin top-left): the whole
    // screen when it drew the frame whole, nothing when nothing changed.
    const std::vector<SDL_Rect>& changed() const { return changedRects; }
    // The pixels drawn so far this frame (before presenting), bottom row first.
    std::shared_ptr<Texture> readPixels() const;

    size_t cachedTextures() const { return cache.size(); }
    // Items the last frame took from the kept picture instead of drawing them.
    size_t keptItemsDrawn() const { return keptUsed; }
    TextRenderer& texts() { return text; }

  private:
    struct Uploaded {
        std::weak_ptr<const Texture> source;
        uint64_t revision = 0;
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        long long lastDrawn = 0;
    };
    SDL_Texture* textureFor(const std::shared_ptr<const Texture>& t);
    // `upsideDown` for the kept picture: a render target's rows run the other way
    // from the screen's, and drawn turned over its pixels come out exactly as the
    // screen's do (edges on a pixel's centre fall on the same side). With `inside`, only the
    // items that fall in it, and clears only fill it.
    void drawItems(const DrawList& list, size_t from, size_t to, bool upsideDown = false,
                   const PixelRect* inside = nullptr);
    void drawItem(const DrawList& list, const DrawItem& item, bool upsideDown,
                  const PixelRect* inside);
    // The screen's part `r` drawn again from the items that fall in it.
    void drawRegion(const DrawList& list, const PixelRect& r);
    // Each item's fingerprint and the pixels it covers, into `now`.
    void measure(const DrawList& list);
    PixelRect textBounds(const DrawItem& item, int screenHeight);
    void drawWhole(const DrawList& list);
    // How many of the list's first items the kept picture holds, made anew when
    // worth it; 0 when the frame is drawn whole.
    size_t keptPrefix(const DrawList& list);
    void dropKeptPicture();
    bool keepPictureOfSize(int width, int height);
    void flushBatch();
    // Our RGBA rows (bottom row first) into `part` of the texture, counted as we count rows.
    void upload(SDL_Texture* texture, const SDL_Rect* part, const uint8_t* rgba);
    // Draws a rectangle of the item's texture as a copy (quad_copy.h); false when it is not one.
    bool copyQuad(const DrawItem& item, SDL_Texture* texture, int height);
    // The item's triangles as SDL's software renderer draws them right.
    static const std::vector<int>& softwareTriangles(const DrawItem& item);
    // The batch's triangle a b c for SDL's software renderer, cut smaller where it is too large
    // for it; `side` is the texture's longer side.
    void addSoftwareTriangle(int a, int b, int c, float side, int depth);
    void dropIdleTextures();

    SDL_Renderer* sdl;
    TextRenderer text;
    int maxTextureSide = 0;
    // SDL's software renderer: rectangles go as copies, and textures are kept top row first.
    bool copyQuads = false;
    Uint32 textureFormat = SDL_PIXELFORMAT_RGBA32;
    // Pixels of our RGBA bytes in textureFormat, while they are uploaded.
    std::vector<uint8_t> converted;
    std::unordered_map<const Texture*, Uploaded> cache;
    long long frame = 0;
    // The run of triangles waiting to go out in one call.
    SDL_Texture* batchTexture = nullptr;
    std::vector<SDL_Vertex> batchVertices;
    std::vector<int> batchIndices;
    int screenHeight = 0;
    bool keepsScreen = false;
    // This frame's items and the last frame's, as drawn; the last frame's screen size.
    std::vector<DrawnItem> now, last;
    int lastWidth = 0, lastHeight = 0;
    bool drewBefore = false;
    std::vector<SDL_Rect> changedRects;
    // The kept picture and the fingerprints of the items in it.
    SDL_Texture* kept = nullptr;
    int keptWidth = 0, keptHeight = 0;
    std::vector<uint64_t> keptPrints;
    size_t keptUsed = 0;
};

} // namespace eng::sdl
