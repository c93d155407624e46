#pragma once
// The SDL_Renderer backend: textured triangles through SDL_RenderGeometry
// (runs of items with the same texture go in one call), texts through
// TextRenderer. Textures are uploaded once and again only when their
// revision moves. One not drawn for a while goes from the GPU when its pixels
// can be had again (kept, or painted on demand), so pictures scrolled out of
// sight take no memory there.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <SDL_render.h>

#include "platform/draw_list.h"
#include "platform/sdl/text_renderer.h"

namespace eng::sdl {

class Renderer : public DrawBackend {
  public:
    explicit Renderer(SDL_Renderer* renderer);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void draw(const DrawList& list) override;
    // The pixels drawn so far this frame (before presenting), bottom row first.
    std::shared_ptr<Texture> readPixels() const;

    size_t cachedTextures() const { return cache.size(); }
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
};

} // namespace eng::sdl
