#include "art/classics.h"

namespace art::classics {

// Neighbours in the gallery differ in subject and colour.
const Painter gallery[40] = {
    village,
    mosaic,
    reef,
    meadow,
    nightCity,
    quilt,
    autumnForest,
    planets,
    fruit,
    stainedGlass,
    balloons,
    butterflies,
    winterVillage,
    kaleidoscope,
    koiPond,
    lavender,
    candy,
    fireworks,
    azulejo,
    mountainLake,
    bookshelf,
    aurora,
    honeycomb,
    tulips,
    canalHouses,
    marbling,
    jungle,
    galaxy,
    fallenLeaves,
    sailing,
    spices,
    lowPoly,
    mushrooms,
    hillTown,
    peacock,
    lanterns,
    concentricSquares,
    sunflowers,
    agate,
    cherryBlossom,
};

} // namespace art::classics
