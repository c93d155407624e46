#pragma once
// Meshes drawn as pictures. A mesh with many vertices (a jigsaw piece has
// hundreds) is rasterized once, at the size it shows on screen, into a shared
// atlas texture; a frame then draws it as one quad of four vertices. A cell
// is drawn again when its mesh, its texture's pixels or its on-screen scale
// change; the atlas is released once a frame draws no cell from it. A picture
// painted on demand gives its pixels back once its cells are drawn.
//
// The atlas keeps no pixels of its own once a renderer holds it: it is a
// picture painted on demand (every placed cell drawn again from its mesh), and
// the cells a later frame adds reach the renderer as patches. A mesh whose
// scale changes from one frame to the next (a piece growing as it flies) keeps
// the cell it has, drawn at the new size, until its scale holds: the atlas does
// not fill with sizes shown once.
//
// Meshes are plain data: the atlas notices a mesh replaced or resized, not
// one whose values are overwritten in place, so replace such a mesh.
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/math.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace eng {

class MeshAtlas {
  public:
    // Fewer vertices than this go as triangles: a quad of them would save nothing.
    static constexpr size_t minVertices = 16;
    static constexpr int width = 2048;
    static constexpr int maxHeight = 4096;

    struct Cell {
        // The box the picture covers, in the mesh's own units.
        Vec2 localMin, localMax;
        // Pixels of the atlas, bottom-left origin.
        int x = 0, y = 0, w = 0, h = 0;
        // False once a repack of a full atlas found no room for it again:
        // the mesh then goes as triangles.
        bool placed = false;
    };

    // The mesh's cell at `pixelsPerUnit` (or, while that moves, at the scale it
    // had), rasterized with `texture` (none: vertex colours alone); nullptr
    // when it cannot be had (too big, or found no room at this scale before).
    // Its box in the mesh's units is known at once; the frame's new cells are
    // placed, tallest first, and drawn together, in parallel, when texture()
    // is next asked for, so read a cell's place after that. It may then be
    // lost (Cell::placed false) when the atlas had no room for it. Cells asked
    // for in the same frame stay valid to its end. The texture and mesh must
    // not change before the cell is drawn.
    const Cell* cell(const std::shared_ptr<const Mesh>& mesh,
                     const std::shared_ptr<const Texture>& texture, float pixelsPerUnit);
    // The cell's rectangle in texture coordinates.
    Rect uv(const Cell& cell) const;
    // The atlas, every cell asked for so far drawn into it.
    const std::shared_ptr<Texture>& texture();
    // Ends a frame: with no cell drawn in it, the atlas is released.
    void endFrame();

    // Cached box of a mesh's vertices, worked out once per mesh.
    Bounds bounds(const std::shared_ptr<const Mesh>& mesh);

  private:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        const void* vertexData = nullptr;
        size_t vertexCount = 0, triangleCount = 0;
        std::weak_ptr<const Texture> texture;
        uint64_t textureRevision = 0; // 0: drawn without a texture
        float pixelsPerUnit = 0;
        long long usedIn = -1;
        // The scale asked for last (0: never), and in which frame.
        float askedScale = 0;
        long long askedIn = -1;
        // The scale at which the atlas, all repacked, had no room for it.
        float refusedAt = 0;
        Cell cell;
        Bounds box;
        // New this frame: placed with the frame's others in drawQueued.
        bool queued = false;
    };
    using Entries = std::unordered_map<const Mesh*, Entry>;
    // A cell to draw; the pointers keep its mesh and picture alive until then.
    struct Queued {
        Entry* entry;
        std::shared_ptr<const Mesh> mesh;
        std::shared_ptr<const Texture> texture;
    };
    // Where a cell's bottom-left pixel goes, and the bytes from one row to the next.
    struct Target {
        uint8_t* pixels;
        size_t stride;
    };
    bool same(const Entry& e, const Mesh& mesh) const;
    Entry& entryFor(const std::shared_ptr<const Mesh>& mesh);
    bool place(Entry& e);
    // Places the queued cells, repacking a full atlas when cells no longer drawn take room.
    void placeQueued();
    static void tallestFirst(std::vector<Entry*>& cells);
    // No room for it at its scale: it goes as triangles, and is not tried again at that scale.
    void refuse(Entry& e);
    // The atlas's height once this frame's cells are drawn.
    int heightForShelves() const;
    void repackUsed();
    // Every live cell placed afresh, tallest first, in an atlas painted anew.
    void repackLive();
    void queue(Entry& e, std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Texture> texture);
    void drawQueued();
    // The atlas of this height, every placed cell painted into it when its pixels are wanted.
    static std::shared_ptr<Texture> paintedAtlas(std::shared_ptr<Entries> cells, int height);
    // Draws the cells side by side on the processor's cores, the pictures painted on demand
    // painted first and given back after.
    static void drawCells(const std::vector<Queued>& cells, const std::vector<Target>& targets);
    // Draws one cell; cells drawn at once never share a pixel.
    static void rasterize(const Mesh& mesh, const Texture* texture, const Entry& e, Target to);

    // Shared with the atlas's painter, which may outlive this.
    std::shared_ptr<Entries> entries = std::make_shared<Entries>();
    std::vector<Queued> queued;
    std::shared_ptr<Texture> atlas;
    // Shelf packing: the shelf being filled and the rows under it.
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    long long frame = 0;
    bool usedThisFrame = false;
};

} // namespace eng
