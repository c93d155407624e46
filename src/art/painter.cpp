/*
 * Checks the request, derives a seed from the set and picture numbers, paints on a fresh canvas
 * and returns its bytes. Single pictures and the four on a splash take the same path, so they
 * share seeds and differ only in size. No state is kept between calls.
 */
#include "art/painter.h"

#include "art/canvas.h"
#include "art/classics.h"
#include "art/random.h"
#include "art/themes.h"

#include <stdexcept>

namespace art {

namespace {

// Rows are found by position, so their order is the set numbering. The views point at string
// literals and stay valid for the whole run.
constexpr SetInfo sets[setCount] = {
    {"Set00", "Classics", "Classic Collection"},
    {"Set01", "Birds", "Birds of the Garden"},
    {"Set02", "Love", "With Love"},
    {"Set03", "Music", "Music Everywhere"},
    {"Set04", "Butterfly", "Butterflies"},
    {"Set05", "Flower", "Flower Garden"},
    {"Set06", "Car", "Fast Cars"},
    {"Set07", "Doll", "Dolls"},
    {"Set08", "Fairy", "Fairy Tales"},
    {"Set09", "Christmas", "Merry Christmas"},
    {"Set10", "Sea", "Under the Sea"},
    {"Set11", "Halloween", "Halloween Night"},
    {"Set12", "Food", "Sweet Treats"},
    {"Set13", "Roses", "Roses"},
    {"Set14", "Wedding", "Wedding Day"},
    {"Set15", "Dog", "Faithful Dogs"},
    {"Set16", "Snow", "Snowy Days"},
    {"Set17", "Castle", "Castles"},
    {"Set18", "Dragon", "Dragons"},
    {"Set19", "Autumn", "Autumn Leaves"},
    {"Set20", "Fantasy", "Fantasy Skies"},
    {"Set21", "Horse", "Horses"},
    {"Set22", "Wolf", "Wolves"},
    {"Set23", "Sport", "Sport"},
    {"Set24", "Dinosaur", "Dinosaurs"},
    {"Set25", "Animals", "Animal Friends"},
    {"Set26", "Cartoon", "Cartoon Fun"},
    {"Set27", "Princess", "Princess"},
    {"Set28", "Travel", "Travel the World"},
    {"Set29", "Jungle", "Jungle"},
};

void check(int setIndex, int pictureIndex, int size) {
    if (setIndex < 0 || setIndex >= setCount)
        throw std::out_of_range("picture set index out of range");
    if (pictureIndex < 0 || pictureIndex >= picturesPerSet)
        throw std::out_of_range("picture index out of range");
    if (size < 1) throw std::invalid_argument("picture size must be at least 1");
}

uint32_t seedOf(int setIndex, int pictureIndex) {
    // With fewer than 1000 pictures per set, no two pictures share a hash input: set 2, picture 5
    // adds 2005. Changing these constants repaints every picture.
    return hash32(uint32_t(setIndex) * 1000u + uint32_t(pictureIndex) + 0x51ed27u);
}

// The index goes straight into the gallery table, so callers must run check first.
void paintInto(Canvas& cv, int setIndex, int pictureIndex) {
    uint32_t seed = seedOf(setIndex, pictureIndex);
    if (setIndex == playedSet)
        classics::gallery[pictureIndex](cv, seed);
    else
        paintThemed(cv, themeOf(setIndex), pictureIndex, seed);
}

} // namespace

const SetInfo& setInfo(int setIndex) {
    if (setIndex < 0 || setIndex >= setCount)
        throw std::out_of_range("picture set index out of range");
    return sets[setIndex];
}

std::vector<uint8_t> paintPicture(int setIndex, int pictureIndex, int size) {
    check(setIndex, pictureIndex, size);
    Canvas cv(size);
    paintInto(cv, setIndex, pictureIndex);
    return cv.rgb8();
}

std::vector<uint8_t> paintSplash(int setIndex, int size) {
    check(setIndex, 0, size);
    // Four of the set's pictures on a mount, two by two.
    const int order[4] = {0, 3, 6, 17};
    // A size of 256 gives a gap of 4 and cells of 122. Odd remainders leave a spare pixel at the
    // right and bottom.
    const int gap = std::max(1, size / 64);
    const int cell = (size - gap * 3) / 2;
    // Converting before multiplying avoids int overflow at large sizes.
    std::vector<uint8_t> out(std::size_t(size) * std::size_t(size) * 3);
    for (std::size_t i = 0; i < out.size(); i += 3) {
        out[i] = 0xf4;
        out[i + 1] = 0xee;
        out[i + 2] = 0xe2;
    }
    // Sizes up to 4 leave no room for pictures and return the bare mount.
    if (cell < 1) return out;
    for (int k = 0; k < 4; ++k) {
        // Each picture is painted at cell size rather than scaled down from a larger one.
        Canvas cv(cell);
        paintInto(cv, setIndex, order[k]);
        std::vector<uint8_t> px = cv.rgb8();
        // k % 2 is the column and k / 2 the row, so k = 2 starts the lower row. The copy below
        // counts x in bytes, three per pixel.
        int ox = gap + (k % 2) * (cell + gap), oy = gap + (k / 2) * (cell + gap);
        for (int y = 0; y < cell; ++y)
            for (int x = 0; x < cell * 3; ++x)
                out[(std::size_t(oy + y) * std::size_t(size)) * 3 + std::size_t(ox) * 3 +
                    std::size_t(x)] = px[std::size_t(y) * std::size_t(cell) * 3 + std::size_t(x)];
    }
    return out;
}

} // namespace art
