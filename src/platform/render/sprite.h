#pragma once
// A picture cut out of a texture, with the point it is placed by.
#include <memory>
#include <string>

#include "platform/base/geometry.h"
#include "platform/base/math.h"
#include "platform/render/texture.h"

namespace eng {

struct Sprite {
    std::shared_ptr<Texture> texture;
    // In texture pixels, origin at the bottom left.
    Rect rect;
    // Fraction of the rectangle that sits at the object's position.
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    std::string name;

    // In world units.
    Vec2 size() const { return rect.size() / pixelsPerUnit; }
    // Around the pivot, flat at depth 0.
    Bounds localBounds() const;

    // Throws std::invalid_argument for no texture, a rectangle that leaves the
    // texture, or a scale that is not positive. Named after the texture.
    static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture, Rect rect,
                                          Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
    static std::shared_ptr<Sprite> whole(std::shared_ptr<Texture> texture,
                                         Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
};

} // namespace eng
