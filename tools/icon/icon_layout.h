#pragma once
// What the game's icon shows, in icon units (0..1, y down), so the PNG sizes and the SVG draw
// the same picture: one of the game's pictures on a rounded tile, and a piece lifted out of it,
// casting a shadow over the hole it left.
#include "platform/base/math.h"

#include <vector>

namespace icon {

// The played set's sunset over sails: the lifted piece carries the sun, which reads even at
// 48 pixels.
constexpr int pictureIndex = 29;

constexpr float tileInset = 0.07f; // the tile's margin on every side
constexpr float tileCorner = 0.12f;
constexpr float pieceSide = 0.42f; // the body of the piece; its knobs reach past it
constexpr eng::Vec2 holeCentre{0.50f, 0.62f};
constexpr eng::Vec2 lift{-0.07f, -0.09f}; // from the hole to the lifted piece
constexpr eng::Vec2 shadowOffset{0.02f, 0.035f};
constexpr float shadowSoftness = 0.025f;
constexpr float shadowOpacity = 0.55f;
constexpr float pictureDimming = 0.15f; // of the picture around the piece, so the piece stands out
constexpr float holeDarkening = 0.65f;  // of the picture left in the hole
constexpr float rimWidth = 0.014f;
// The tile's own shadow under its bottom edge lifts the icon off light panels.
constexpr eng::Vec2 tileShadowOffset{0, 0.012f};
constexpr float tileShadowSoftness = 0.015f;
constexpr float tileShadowOpacity = 0.35f;
constexpr float rimOpacity = 0.9f;

constexpr float tileSide = 1.0f - 2 * tileInset;

// The outline of the piece around its hole, once round: knobs on the top and
// right, blanks on the left and bottom, in the round-knob style of the game's pieces.
std::vector<eng::Vec2> holeOutline();

std::vector<eng::Vec2> moved(std::vector<eng::Vec2> points, eng::Vec2 by);

} // namespace icon
