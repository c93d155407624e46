#pragma once
// The game's random numbers: one seedable generator of our own, so a seed
// gives the same board on every machine and library version.
#include <cstdint>

namespace eng {

struct Random {
    // The generator starts from this seed, so runs repeat unless reseeded.
    static constexpr uint64_t defaultSeed = 0x6a1c5a3d;

    static void seed(uint64_t seed);
    // lo <= result < hiExclusive; lo itself when the range is empty. With
    // hiExclusive < lo the range runs downward: hiExclusive < result <= lo.
    static int range(int lo, int hiExclusive);
    // Between lo and hiInclusive, both ends included, in either order.
    static float range(float lo, float hiInclusive);
    // 0 <= result <= 1.
    static float value();
};

} // namespace eng
