/*
 * Builds sprites from a texture and a pixel rectangle, and works out their local box. Both
 * factories end in create(), which checks everything before it allocates the sprite.
 */
#include "platform/render/sprite.h"

#include <stdexcept>

namespace eng {

Bounds Sprite::localBounds() const {
    Vec2 s = size();
    // The box's middle as seen from the pivot. A 200 x 100 rectangle at 100 pixels per unit is 2 x
    // 1; with pivot (0, 0) the centre is (1, 0.5), and with pivot (0.5, 0.5) it is (0, 0).
    Vec2 centre{(0.5f - pivot.x) * s.x, (0.5f - pivot.y) * s.y};
    return {Vec3(centre), Vec3(s / 2)};
}

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot,
                                       float pixelsPerUnit) {
    if (!texture) throw std::invalid_argument("a sprite needs a texture");
    // Written so that NaN fails too.
    if (!(pixelsPerUnit > 0))
        throw std::invalid_argument("sprite pixels per unit must be positive");
    const float w = float(texture->width()), h = float(texture->height());
    if (!(rect.x >= 0 && rect.y >= 0 && rect.width >= 0 && rect.height >= 0 && rect.xMax() <= w &&
          rect.yMax() <= h))
        throw std::invalid_argument("sprite rectangle (" + std::to_string(rect.x) + ", " +
                                    std::to_string(rect.y) + ", " + std::to_string(rect.width) +
                                    ", " + std::to_string(rect.height) + ") leaves the texture \"" +
                                    texture->name + "\" of " + std::to_string(texture->width()) +
                                    " x " + std::to_string(texture->height()));
    auto sprite = std::make_shared<Sprite>();
    // Copied before the move below, which leaves `texture` null.
    sprite->name = texture->name;
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::whole(std::shared_ptr<Texture> texture, Vec2 pivot,
                                      float pixelsPerUnit) {
    // Checked here as well, because the size is read from the texture before create() could refuse
    // a null one.
    if (!texture) throw std::invalid_argument("a sprite needs a texture");
    Rect all{0, 0, float(texture->width()), float(texture->height())};
    return create(std::move(texture), all, pivot, pixelsPerUnit);
}

} // namespace eng
