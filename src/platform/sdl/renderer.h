#pragma once
// The SDL_Renderer backend: textured triangles through SDL_RenderGeometry
// (runs of items with the same texture go in one call), texts through
// TextRenderer. Textures are uploaded once and again only when their
// revision moves; a texture changed in patches gets only the patches. The longest run of items
// unchanged since the frame before is kept as a picture (a render target the size of the screen),
// so a frame where only the clock or one dragged piece moved draws that picture and the items after
// it. One not drawn for a while goes from the GPU when its pixels can be had again (kept, or
// painted on demand), so pictures scrolled out of sight take no memory there.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <SDL_render.h>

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
    // screen's do (edges on a pixel's centre fall on the same side).
    void drawItems(const DrawList& list, size_t from, size_t to, bool upsideDown = false);
    // How many of the list's first items the kept picture holds, made anew when
    // worth it; 0 when the frame is drawn whole.
    size_t keptPrefix(const DrawList& list, const std::vector<uint64_t>& prints);
    bool keepPictureOfSize(int width, int height);
    void flushBatch();
    void dropIdleTextures();

    SDL_Renderer* sdl;
    TextRenderer text;
    int maxTextureSide = 0;
    std::unordered_map<const Texture*, Uploaded> cache;
    long long frame = 0;
    // The run of triangles waiting to go out in one call.
    SDL_Texture* batchTexture = nullptr;
    std::vector<SDL_Vertex> batchVertices;
    std::vector<int> batchIndices;
    int screenHeight = 0;
    // The kept picture and the fingerprints of the items in it; the items of the last frame.
    SDL_Texture* kept = nullptr;
    int keptWidth = 0, keptHeight = 0;
    std::vector<uint64_t> keptPrints, lastPrints;
    size_t keptUsed = 0;
};

} // namespace eng::sdl
