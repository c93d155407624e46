/*
 * Chooses how large a board's picture should be and cuts a photo to a square of a suitable size.
 * The square is copied out row by row at the photo's own resolution and scaled afterwards, so the
 * scaling works on the cut part alone.
 */
#include "catalogue/square_picture.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "catalogue/set_files.h"

int pictureSideFor(std::size_t pieces) {
    constexpr std::size_t largestSmallBoard = 256;
    constexpr int pixelsAPiece = 128;
    if (pieces <= largestSmallBoard) return fullPictureSize;
    int side = 1;
    // Finds the whole square root: 1000 pieces stop at 31, as 32 x 32 is 1024, and ask for 31 x
    // 128 = 3968 pixels.
    while (std::size_t(side + 1) * std::size_t(side + 1) <= pieces)
        ++side;
    return std::clamp(side * pixelsAPiece, fullPictureSize, largestPictureSize);
}

std::shared_ptr<eng::Texture> squarePicture(const eng::Texture& photo, int wanted) {
    const int side = std::min(photo.width(), photo.height());
    if (side < 1 || photo.pixels().empty())
        throw std::invalid_argument("squarePicture: the photo has no pixels");
    // Centres the cut; with an odd remainder the spare pixel falls on the far side.
    const int x0 = (photo.width() - side) / 2, y0 = (photo.height() - side) / 2;
    const std::vector<uint8_t>& from = photo.pixels();
    std::vector<uint8_t> rows;
    rows.reserve(size_t(side) * size_t(side) * 4);
    for (int y = y0; y < y0 + side; ++y) {
        const auto row = from.begin() + (ptrdiff_t(y) * photo.width() + x0) * 4;
        rows.insert(rows.end(), row, row + ptrdiff_t(side) * 4);
    }
    eng::Texture square(side, side);
    square.setPixels(std::move(rows));
    // Never larger than the photo has it, never smaller than the set's pictures.
    const int to = std::clamp(std::min(wanted, side), fullPictureSize,
                              std::max(fullPictureSize, std::min(wanted, largestPictureSize)));
    // A 3000 pixel square wanted at 4096 stays 3000 and is moved without resampling; one of 800 is
    // enlarged to 1024.
    auto out = to == side ? std::make_shared<eng::Texture>(std::move(square))
                          : eng::resized(square, to, to);
    out->name = photo.name;
    return out;
}
