#pragma once
// The game's random numbers: a seedable generator of our own (xoshiro256**), so a seed gives the
// same numbers on every machine and library version.
//
// A RandomSource is one stream of numbers; code that must repeat from a seed of its own (a board
// cut from its code) draws from a source it is given. Random is the game's shared stream, which
// `--seed` and tests seed, for everything else.
#include <array>
#include <cstdint>

namespace eng {

class RandomSource {
  public:
    // The shared stream starts from this seed, so runs repeat unless reseeded.
    static constexpr uint64_t defaultSeed = 0x6a1c5a3d;

    explicit RandomSource(uint64_t seed = defaultSeed);
    void seed(uint64_t seed);
    // lo <= result < hiExclusive; lo itself when the range is empty. With
    // hiExclusive < lo the range runs downward: hiExclusive < result <= lo.
    int range(int lo, int hiExclusive);
    // Between lo and hiInclusive, both ends included, in either order.
    float range(float lo, float hiInclusive);
    // 0 <= result <= 1.
    float value();

  private:
    uint64_t next64();
    uint64_t below(uint64_t bound);
    std::array<uint64_t, 4> state;
};

struct Random {
    static constexpr uint64_t defaultSeed = RandomSource::defaultSeed;

    // The shared stream itself, for code that takes a source.
    static RandomSource& shared();
    static void seed(uint64_t seed) { shared().seed(seed); }
    static int range(int lo, int hiExclusive) { return shared().range(lo, hiExclusive); }
    static float range(float lo, float hiInclusive) { return shared().range(lo, hiInclusive); }
    static float value() { return shared().value(); }
};

} // namespace eng
