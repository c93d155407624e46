#pragma once
// What one frame shows, worked out from the live scenes, and the backend that
// turns it into pixels. The list is built in drawing order, back to front:
//   for each active camera, in increasing depth:
//     its clear (when the camera clears), then the world items (meshes,
//     sprites, 3D text labels) by decreasing z, ties by sorting order, then
//     hierarchy order;
//   then the interface: canvases by sorting order, each one's images and
//     texts in hierarchy order.
// Positions are screen pixels, origin bottom-left, so a backend only has to
// flip y for a top-left raster. A mesh of many vertices placed without a
// mirror or a stretch comes as one quad of its picture in the mesh atlas
// (mesh_atlas.h), in its place in the order; others come as their triangles.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/base/math.h"
#include "platform/render/texture.h"
#include "platform/ui/ui.h"

namespace eng {

class SceneObject;

struct DrawVertex {
    Vec2 position; // screen pixels
    Vec2 uv;       // texture coordinates, v = 0 at the texture's bottom row
    Color color;   // multiplies the texture
};

enum class DrawKind { Clear, Triangles, Text };

struct DrawItem {
    DrawKind kind = DrawKind::Triangles;
    // The object the item comes from (none for a clear); valid while the
    // scenes are unchanged.
    const SceneObject* source = nullptr;

    // Triangles: no texture draws the vertex colours alone.
    std::shared_ptr<const Texture> texture;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;

    // Clear: the colour the screen is filled with. Text: the text colour.
    Color color;

    // Text, aligned inside `box` (screen pixels); a label of the world has a
    // box of no size at its anchor point.
    std::string text;
    float fontPixels = 0;
    // Above 0: a text too large for its box is fitted down to this size, as Text::minFontSize
    // says.
    float minFontPixels = 0;
    // The texts of one group shrink by one share, as Text::fitGroup says.
    std::string fitGroup;
    // The interface language's tag: the glyph forms and line breaks it calls for.
    std::string language;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    Rect box;
    // Lines longer than this break at spaces; 0: only at line breaks.
    float wrapWidth = 0;
    bool bold = false;
    // 3D text labels: drawn left to right as the text stands, never turned
    // round for a right-to-left script (interface texts are laid out as read).
    bool asWritten = false;
};

struct DrawList {
    int width = 0, height = 0; // the screen the list was built for
    std::vector<DrawItem> items;
    // Each item's fingerprint, worked out once by buildDrawList for the frame pacer and the
    // backend; a list made item by item may leave it empty.
    std::vector<uint64_t> prints;
};

// From the live scenes of the current engine, at the current screen size. The first form
// reuses the items `list` holds, their vertices and texts, so a frame allocates nothing for
// them once the list has held a frame as large (the frame loop keeps one list for that).
void buildDrawList(DrawList& list);
DrawList buildDrawList();

// Equal for lists that draw the same pixels: every field of every item,
// the screen size, and the revision of each texture.
uint64_t fingerprint(const DrawList& list);
// The same for one item: equal for items that draw the same pixels over the same picture.
uint64_t fingerprint(const DrawItem& item);

class DrawBackend {
  public:
    virtual ~DrawBackend() = default;
    // Fills the screen with black, then draws the items in order.
    virtual void draw(const DrawList& list) = 0;
};

} // namespace eng
