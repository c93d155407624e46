#pragma once
// The emblem of each themed picture set (a cat, a heart, a castle...), as a distance field.
#include "art/vec.h"

namespace art {

enum class Motif {
    cat,
    bird,
    heart,
    note,
    butterfly,
    flower,
    car,
    doll,
    fairy,
    tree,
    fish,
    pumpkin,
    cupcake,
    rose,
    rings,
    dog,
    snowflake,
    castle,
    dragon,
    leaf,
    moon,
    horseshoe,
    wolf,
    ball,
    dinosaur,
    smiley,
    crown,
    plane,
    palm
};

struct MotifPoint {
    float distance; // to the whole outline, negative inside; the motif spans about -1..1
    float inner;    // to the nearest detail (eyes, windows...), negative inside it
    int part;       // which detail that is, 1 and up; 0 when there is none near
};

MotifPoint motifAt(Motif motif, Vec2 q);

} // namespace art
