#pragma once
// Hashing and a small seeded generator. Our own, so the pictures come out the same with
// every compiler and standard library.
#include <cstdint>

namespace art {

constexpr uint32_t hash32(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}
constexpr uint32_t hash2(int x, int y, uint32_t seed) {
    return hash32(uint32_t(x) * 0x8da6b343u ^ hash32(uint32_t(y) * 0xd8163841u ^ seed));
}
// 0 <= value < 1 from the top 24 bits of a hash.
constexpr float unit(uint32_t h) {
    return float(h >> 8) * (1.0f / 16777216.0f);
}

class Rng {
  public:
    explicit constexpr Rng(uint64_t seed)
        : state(seed * 0x9e3779b97f4a7c15ull + 0x632be59bd9b4e019ull) {}
    constexpr uint32_t next() {
        uint64_t z = (state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return uint32_t((z ^ (z >> 31)) >> 32);
    }
    // 0 <= value < 1
    constexpr float uniform() { return unit(next()); }
    constexpr float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }
    // lo <= value < hi
    constexpr int range(int lo, int hi) { return lo + int(next() % uint32_t(hi - lo)); }
    constexpr bool chance(float p) { return uniform() < p; }

  private:
    uint64_t state;
};

} // namespace art
