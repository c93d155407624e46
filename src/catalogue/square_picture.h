#pragma once
// A photo of any shape as a puzzle picture: its largest centred square, scaled to the set's
// pictures' size (1024 x 1024), so it is cut, never stretched.
#include <memory>

#include "platform/render/texture.h"

// Throws std::invalid_argument for an empty photo.
std::shared_ptr<eng::Texture> squarePicture(const eng::Texture& photo);
