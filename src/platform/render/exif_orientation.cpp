#include "platform/render/exif_orientation.h"

#include <cstring>
#include <memory>

#include <libexif/exif-data.h>

namespace eng {

namespace {

struct ExifDataFree {
    void operator()(ExifData* data) const { exif_data_unref(data); }
};

// Where the pixel at (x, y) of the upright picture lies in the stored one; both counted from
// the top-left corner, y down, as EXIF describes the turns.
struct Source {
    int x, y;
};
Source storedPixel(int x, int y, int storedWidth, int storedHeight, int orientation) {
    const int w = storedWidth, h = storedHeight;
    switch (orientation) {
    case 2:
        return {w - 1 - x, y}; // mirrored left to right
    case 3:
        return {w - 1 - x, h - 1 - y}; // half a turn
    case 4:
        return {x, h - 1 - y}; // mirrored top to bottom
    case 5:
        return {y, x}; // mirrored along the falling diagonal
    case 6:
        return {y, h - 1 - x}; // stored a quarter turn anticlockwise
    case 7:
        return {w - 1 - y, h - 1 - x}; // mirrored along the rising diagonal
    case 8:
        return {w - 1 - y, x}; // stored a quarter turn clockwise
    default:
        return {x, y};
    }
}

} // namespace

int exifOrientation(std::span<const uint8_t> app1) {
    static constexpr uint8_t header[6] = {'E', 'x', 'i', 'f', 0, 0};
    if (app1.size() < sizeof header || std::memcmp(app1.data(), header, sizeof header) != 0)
        return 1;
    const std::unique_ptr<ExifData, ExifDataFree> data(
        exif_data_new_from_data(app1.data(), static_cast<unsigned int>(app1.size())));
    if (!data) return 1;
    ExifEntry* entry = exif_content_get_entry(data->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    if (!entry || entry->format != EXIF_FORMAT_SHORT || entry->components < 1 || !entry->data)
        return 1;
    const int value = exif_get_short(entry->data, exif_data_get_byte_order(data.get()));
    return value >= 1 && value <= 8 ? value : 1;
}

void orientInto(const uint8_t* stored, int storedWidth, int storedHeight, int orientation,
                const ImageRegion& region, uint8_t* out) {
    const int uprightHeight = turnsAQuarter(orientation) ? storedWidth : storedHeight;
    for (int row = 0; row < region.height; ++row) {
        // Rows are kept bottom first; the turns count from the top.
        const int y = uprightHeight - 1 - (region.y + row);
        uint8_t* to = out + std::size_t(row) * std::size_t(region.width) * 4;
        for (int column = 0; column < region.width; ++column, to += 4) {
            const Source s =
                storedPixel(region.x + column, y, storedWidth, storedHeight, orientation);
            const uint8_t* from =
                stored + (std::size_t(storedHeight - 1 - s.y) * std::size_t(storedWidth) +
                          std::size_t(s.x)) *
                             4;
            std::memcpy(to, from, 4);
        }
    }
}

} // namespace eng
