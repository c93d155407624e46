#pragma once
// A photo of any shape as a puzzle picture: its largest centred square, scaled to the set's
// pictures' size (1024 x 1024), so it is cut, never stretched. A big board asks for more: up to
// `side` pixels a side where the photo has them.
#include <cstddef>
#include <memory>

#include "platform/render/texture.h"

// The largest picture a board cuts: a piece of a 1024-piece board keeps 128 pixels of it.
inline constexpr int largestPictureSize = 4096;

// The side a board of `pieces` wants its picture at: the set's size up to 256 pieces, then 128
// pixels a piece, at most largestPictureSize.
int pictureSideFor(std::size_t pieces);

// Throws std::invalid_argument for an empty photo.
std::shared_ptr<eng::Texture> squarePicture(const eng::Texture& photo, int side = 1024);
