#pragma once
// Which way up a camera meant its picture: the EXIF orientation of a JPEG, read with libexif,
// and the pixels turned to match. A phone held upright stores its photo on its side and says
// so here (orientation 6); viewers turn it, and so does the game.
#include <cstdint>
#include <span>

#include "platform/render/texture.h"

namespace eng {

// 1 (as stored) to 8, from the bytes of a JPEG's APP1 segment ("Exif\0\0" and the TIFF block
// after it); 1 for anything else or a value outside 1..8.
int exifOrientation(std::span<const uint8_t> app1);

// Orientations 5 to 8 turn the picture a quarter: its width and height change places.
inline bool turnsAQuarter(int orientation) {
    return orientation >= 5 && orientation <= 8;
}

// The `region` of the picture shown upright, into `out` (region.width x region.height x 4,
// bottom row first), from `stored`: the picture as the file holds it, storedWidth x
// storedHeight x 4 bytes, bottom row first. The region counts in the upright picture.
void orientInto(const uint8_t* stored, int storedWidth, int storedHeight, int orientation,
                const ImageRegion& region, uint8_t* out);

} // namespace eng
