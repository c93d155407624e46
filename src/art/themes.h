#pragma once
// The twenty-nine themed sets: each has a palette and an emblem, and its forty pictures are
// compositions of that emblem over patterned grounds.
#include "art/canvas.h"
#include "art/motifs.h"

namespace art {

struct Theme {
    Motif motif;
    Gradient palette;
};

// Theme of a set 1..29.
const Theme& themeOf(int setIndex);
void paintThemed(Canvas& cv, const Theme& theme, int pictureIndex, uint32_t seed);

} // namespace art
