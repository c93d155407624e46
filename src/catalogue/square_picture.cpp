/*
 * Copies the centred square out of the photo row by row, scales it to fullPictureSize and passes
 * the photo's name on.
 */
#include "catalogue/square_picture.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "catalogue/set_files.h"

std::shared_ptr<eng::Texture> squarePicture(const eng::Texture& photo) {
    const int side = std::min(photo.width(), photo.height());
    if (side < 1 || photo.pixels().empty())
        throw std::invalid_argument("squarePicture: the photo has no pixels");
    // A 1600 x 1200 photo gives side 1200, x0 200 and y0 0. Halves round down, so an odd spare
    // column or row is cut from the far end.
    const int x0 = (photo.width() - side) / 2, y0 = (photo.height() - side) / 2;
    const std::vector<uint8_t>& from = photo.pixels();
    std::vector<uint8_t> rows;
    rows.reserve(size_t(side) * size_t(side) * 4);
    for (int y = y0; y < y0 + side; ++y) {
        // Each pixel takes 4 bytes, and ptrdiff_t widens the product so that a large photo does
        // not overflow int.
        const auto row = from.begin() + (ptrdiff_t(y) * photo.width() + x0) * 4;
        rows.insert(rows.end(), row, row + ptrdiff_t(side) * 4);
    }
    eng::Texture square(side, side);
    square.setPixels(std::move(rows));
    auto out = eng::resized(square, fullPictureSize, fullPictureSize);
    out->name = photo.name;
    return out;
}
