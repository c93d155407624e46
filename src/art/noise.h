#pragma once
// Procedural noise: gradient noise, fractal sums of it, and cellular (Voronoi) noise.
#include "art/vec.h"

#include <cstdint>

namespace art {

// Smooth gradient noise, roughly -1..1, one feature per unit.
float noise(Vec2 p, uint32_t seed);
// Fractal sum of octaves of noise; about -1..1.
float fbm(Vec2 p, uint32_t seed, int octaves, float gain = 0.5f);
// Fractal sum of folded noise: sharp creases like veins, ridges or marble; 0..1.
float ridged(Vec2 p, uint32_t seed, int octaves);

struct Cell {
    float distance = 0; // to the nearest feature point, in cell units
    float border = 0;   // to the nearest border between two cells
    Vec2 centre;        // the nearest feature point
    uint32_t id = 0;    // a hash of the nearest cell, stable for that cell
};
// Cellular noise with one jittered feature point per unit cell.
Cell voronoi(Vec2 p, uint32_t seed, float jitter = 0.9f);

} // namespace art
