/*
 * Checks the seeded generator behind Random, whose state is static and so shared by all callers.
 * The first tests set a seed and compare whole sequences, while the range tests set none and check
 * limits that must hold from any state.
 */
#include "platform/base/random.h"

#include <climits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

using eng::Random;

namespace {

// Whole numbers and floats alternate, so the comparison covers both kinds drawn from one sequence.
std::vector<float> draws(uint64_t seed) {
    Random::seed(seed);
    std::vector<float> out;
    for (int i = 0; i < 8; ++i) {
        out.push_back(static_cast<float>(Random::range(0, 1000)));
        out.push_back(Random::range(-1.0f, 1.0f));
    }
    return out;
}

} // namespace

TEST(Random, SameSeedRepeatsTheSequenceAndOthersDiffer) {
    EXPECT_EQ(draws(7), draws(7));
    EXPECT_NE(draws(7), draws(8));
    EXPECT_EQ(draws(Random::defaultSeed), draws(Random::defaultSeed));
}

// Pinned outputs: boards are rebuilt from a seed, so the generator must not
// change between builds or library versions.
TEST(Random, SequenceForASeedIsPinned) {
    Random::seed(42);
    std::vector<int> ints;
    for (int i = 0; i < 6; ++i)
        ints.push_back(Random::range(0, 100));
    // Drawn after the six whole numbers, so it also pins how far they moved the generator on.
    const float f = Random::range(0.0f, 1.0f);
    EXPECT_EQ(ints, (std::vector<int>{8, 37, 68, 92, 99, 76}));
    EXPECT_EQ(f, 0.719258606f);
}

TEST(Random, IntRangeExcludesTheTop) {
    EXPECT_EQ(Random::range(3, 3), 3);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
        ASSERT_EQ(Random::range(5, 6), 5);
        // With the ends reversed the first is still included and the second left out: 3, 4 or 5.
        const int down = Random::range(5, 2);
        ASSERT_GT(down, 2);
        ASSERT_LE(down, 5);
    }
    // -3 to 3 are seven values, and 2000 draws leave practically no chance of missing one.
    EXPECT_EQ(seen.size(), 7u);
    for (int i = 0; i < 100; ++i) {
        // The width of this range does not fit in an int, so a plain signed subtraction would
        // overflow.
        const int wide = Random::range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
}

TEST(Random, FloatRangeStaysInsideBothEnds) {
    EXPECT_EQ(Random::range(2.5f, 2.5f), 2.5f);
    for (int i = 0; i < 2000; ++i) {
        const float v = Random::range(-0.3f, 0.7f);
        ASSERT_GE(v, -0.3f);
        // Unlike the whole numbers, a float may equal the upper end.
        ASSERT_LE(v, 0.7f);
        const float reversed = Random::range(10.0f, -10.0f);
        ASSERT_GE(reversed, -10.0f);
        ASSERT_LE(reversed, 10.0f);
        const float unit = Random::value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
}
