/*
 * Checks how a sprite derives its size and bounds in world units from a pixel rectangle, a pivot
 * and a scale, and which input it refuses.
 */
#include "platform/render/sprite.h"

#include <stdexcept>

#include <gtest/gtest.h>

using eng::Rect;
using eng::Sprite;
using eng::Texture;
using eng::Vec2;
using eng::Vec3;

TEST(Sprite, SizeAndBoundsFollowRectPivotAndScale) {
    auto texture = std::make_shared<Texture>(256, 128);
    texture->name = "sheet";
    auto sprite = Sprite::create(texture, {56, 0, 200, 100}, {0, 0}, 100);
    EXPECT_EQ(sprite->name, "sheet");
    // 200 x 100 pixels at 100 a unit.
    EXPECT_EQ(sprite->size(), Vec2(2, 1));
    // Pivot at the bottom-left corner: the sprite lies up and to the right.
    EXPECT_EQ(sprite->localBounds().min(), Vec3(0, 0, 0));
    EXPECT_EQ(sprite->localBounds().max(), Vec3(2, 1, 0));

    auto centred = Sprite::whole(texture, {0.5f, 0.5f}, 64);
    EXPECT_EQ(centred->rect, (Rect{0, 0, 256, 128}));
    EXPECT_EQ(centred->localBounds().center, Vec3(0, 0, 0));
    // Extents are half sizes: 256 x 128 at 64 a unit is 4 x 2.
    EXPECT_EQ(centred->localBounds().extents, Vec3(2, 1, 0));
    EXPECT_EQ(centred->texture, texture);
}

TEST(Sprite, RefusesWhatItCannotShow) {
    auto texture = std::make_shared<Texture>(32, 32);
    EXPECT_THROW(Sprite::create(nullptr, {0, 0, 1, 1}), std::invalid_argument);
    EXPECT_THROW(Sprite::whole(nullptr), std::invalid_argument);
    // 16 + 17 = 33 passes the width of 32 by one pixel; 16 + 16 in the last case just fits.
    EXPECT_THROW(Sprite::create(texture, {16, 0, 17, 32}), std::invalid_argument);
    EXPECT_THROW(Sprite::create(texture, {-1, 0, 8, 8}), std::invalid_argument);
    EXPECT_THROW(Sprite::create(texture, {0, 0, 8, 8}, {0.5f, 0.5f}, 0), std::invalid_argument);
    EXPECT_NO_THROW(Sprite::create(texture, {16, 16, 16, 16}));
}
