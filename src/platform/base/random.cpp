#include "platform/base/random.h"

#include <array>

namespace eng {

namespace {

// xoshiro256** by Blackman and Vigna, its state filled by splitmix64.
using State = std::array<uint64_t, 4>;

constexpr State seeded(uint64_t x) {
    State s{};
    for (auto& word : s) {
        uint64_t z = (x += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        word = z ^ (z >> 31);
    }
    return s;
}

constexpr uint64_t rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

} // namespace

RandomSource::RandomSource(uint64_t seed) : state(seeded(seed)) {}

uint64_t RandomSource::next64() {
    const uint64_t result = rotl(state[1] * 5, 7) * 9;
    const uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = rotl(state[3], 45);
    return result;
}

// Uniform in [0, bound) without modulo bias (Lemire's multiply-and-reject).
uint64_t RandomSource::below(uint64_t bound) {
    auto m = static_cast<unsigned __int128>(next64()) * bound;
    auto low = static_cast<uint64_t>(m);
    if (low < bound) {
        const uint64_t threshold = -bound % bound;
        while (low < threshold) {
            m = static_cast<unsigned __int128>(next64()) * bound;
            low = static_cast<uint64_t>(m);
        }
    }
    return static_cast<uint64_t>(m >> 64);
}

void RandomSource::seed(uint64_t seed) {
    state = seeded(seed);
}

RandomSource& Random::shared() {
    // Made on first use, so callers in other static initialisers see a seeded stream too.
    static RandomSource stream;
    return stream;
}

int RandomSource::range(int lo, int hiExclusive) {
    const int64_t span = int64_t{hiExclusive} - lo;
    if (span == 0) return lo;
    if (span > 0) return static_cast<int>(lo + static_cast<int64_t>(below(span)));
    return static_cast<int>(lo - static_cast<int64_t>(below(-span)));
}

float RandomSource::value() {
    // 2^24 + 1 equally likely steps, so both 0 and 1 can come out exactly.
    constexpr uint64_t steps = uint64_t{1} << 24;
    return static_cast<float>(below(steps + 1)) / static_cast<float>(steps);
}

float RandomSource::range(float lo, float hiInclusive) {
    const float t = value();
    // Written as a blend so t == 0 and t == 1 give the ends exactly.
    const float r = lo * (1 - t) + hiInclusive * t;
    const float low = lo < hiInclusive ? lo : hiInclusive;
    const float high = lo < hiInclusive ? hiInclusive : lo;
    return r < low ? low : (r > high ? high : r);
}

} // namespace eng
