#pragma once
// Pieces of scenery that several pictures share: skies, trees, houses, flowers, fish.
#include "art/canvas.h"
#include "art/color.h"
#include "art/vec.h"

#include <cstdint>
#include <vector>

namespace art::kit {

// A line of hilltops across the picture: its top, in v, at every column.
class Ridge {
  public:
    Ridge(const Canvas& cv, float base, float amp, float freq, uint32_t seed, int octaves = 4);
    float at(float u) const;

  private:
    std::vector<float> top;
};

// A tree or house to paint on a hillside; a picture sorts them back to front.
struct Scenery {
    Vec2 at;
    float size;
    int kind;
    uint32_t seed;
};

// Still water between two heights of the picture, mirroring what is painted above it.
void reflect(Canvas& cv, float top, float bottom, Rgb water, uint32_t seed);

// A lit ball: the shading of a sphere of radius r at c, light from the upper left.
Rgb sphere(Vec2 p, Vec2 c, float r, Rgb base, float shine = 0.6f);

// Sky gradient with drifting cumulus clouds; clouds 0 (none) .. 1 (overcast).
Rgb sky(const Canvas& cv, Vec2 p, Rgb top, Rgb horizon, float horizonV, uint32_t seed, float clouds,
        Rgb cloudLight = {1, 1, 1});
// Brightness of a field of small stars at p, about `density` stars per unit width.
float stars(const Canvas& cv, Vec2 p, float density, uint32_t seed);

void roundTree(Canvas& cv, Vec2 base, float height, Rgb foliage, uint32_t seed);
void pine(Canvas& cv, Vec2 base, float height, Rgb needles, uint32_t seed, float snow = 0);
// A house standing on `base` (bottom centre): walls w wide and h high, a pitched roof on top.
void house(Canvas& cv, Vec2 base, float w, float h, Rgb wall, Rgb roof, float windowLight,
           uint32_t seed, float snow = 0);
void flower(Canvas& cv, Vec2 c, float r, int petalCount, Rgb petal, Rgb heart, float angle);
void fish(Canvas& cv, Vec2 c, float length, bool facingLeft, Rgb body, Rgb stripes, uint32_t seed);
void butterfly(Canvas& cv, Vec2 c, float size, float angle, Rgb wing, Rgb edge, Rgb spots);
// A leaf from its stalk end to its tip, with a midrib and soft shading.
void leaf(Canvas& cv, Vec2 base, Vec2 tip, float halfWidth, Rgb colour, uint32_t seed);
// Blades of grass over a band of the picture, denser and taller towards its bottom.
void grass(Canvas& cv, Box band, int count, Rgb dark, Rgb light, uint32_t seed);

} // namespace art::kit
