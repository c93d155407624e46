#pragma once
// The pictures of the played set, one painter each.
#include "art/canvas.h"

#include <cstdint>

namespace art::classics {

using Painter = void (*)(Canvas&, uint32_t seed);

// Landscapes
void village(Canvas&, uint32_t);
void lavender(Canvas&, uint32_t);
void mountainLake(Canvas&, uint32_t);
void tulips(Canvas&, uint32_t);
void balloons(Canvas&, uint32_t);
void lowPoly(Canvas&, uint32_t);
void sunflowers(Canvas&, uint32_t);
void cherryBlossom(Canvas&, uint32_t);
// Seasons and woods
void autumnForest(Canvas&, uint32_t);
void winterVillage(Canvas&, uint32_t);
void aurora(Canvas&, uint32_t);
void fallenLeaves(Canvas&, uint32_t);
void mushrooms(Canvas&, uint32_t);
// Night and sky
void nightCity(Canvas&, uint32_t);
void planets(Canvas&, uint32_t);
void fireworks(Canvas&, uint32_t);
void galaxy(Canvas&, uint32_t);
void lanterns(Canvas&, uint32_t);
// Water
void reef(Canvas&, uint32_t);
void koiPond(Canvas&, uint32_t);
void sailing(Canvas&, uint32_t);
void canalHouses(Canvas&, uint32_t);
void hillTown(Canvas&, uint32_t);
// Patterns and crafts
void mosaic(Canvas&, uint32_t);
void stainedGlass(Canvas&, uint32_t);
void quilt(Canvas&, uint32_t);
void kaleidoscope(Canvas&, uint32_t);
void azulejo(Canvas&, uint32_t);
void honeycomb(Canvas&, uint32_t);
void concentricSquares(Canvas&, uint32_t);
// Still life and close-ups
void meadow(Canvas&, uint32_t);
void fruit(Canvas&, uint32_t);
void butterflies(Canvas&, uint32_t);
void candy(Canvas&, uint32_t);
void bookshelf(Canvas&, uint32_t);
void jungle(Canvas&, uint32_t);
void spices(Canvas&, uint32_t);
void peacock(Canvas&, uint32_t);
// Abstract
void marbling(Canvas&, uint32_t);
void agate(Canvas&, uint32_t);

// All forty in gallery order.
extern const Painter gallery[40];

} // namespace art::classics
