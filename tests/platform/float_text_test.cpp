/*
 * Checks the float and text conversions of eng, with the C++ standard library as the reference.
 * Random bit patterns become floats, which are written by shortestText and exactDecimal and
 * compared with std::to_chars, strtof and strtod. Fixed tables then cover whole numbers and the
 * texts readFloat takes or refuses. The random generator has a constant seed, so a failing value
 * comes up again on the next run.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "platform/base/float_text.h"

namespace {

// Copies the bits with memcpy because reading them through a cast pointer would break the aliasing
// rules. Uniform bits spread the samples over all exponents.
float floatOfBits(uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// The standard library's shortest text, where it has one: the digits must be as few.
std::string significantDigits(const std::string& text) {
    // Sign, point, exponent and outer zeros are dropped, so "0.00120" and "1.2e-03" both give
    // "12".
    std::string digits;
    for (char c : text) {
        if (c == 'e' || c == 'E') break;
        if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) digits += c;
    }
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    return digits;
}

} // namespace

// Over floats of every size, the text reads back as the same float and has the digits of
// std::to_chars's shortest form (which writes whole numbers in full where that is no longer:
// JSON writes those as integers itself); the exact digits agree with to_chars's too.
TEST(FloatText, ShortestAndExactAgreeWithCharconv) {
    std::mt19937 random(7);
    for (int i = 0; i < 20000; ++i) {
        const float value = floatOfBits(random());
        // A NaN is unequal even to itself, so the round trip below could not hold for it.
        if (!std::isfinite(value) || value == 0) continue;
        const std::string text = eng::shortestText(value);
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), value) << text;
        char buffer[200];
        const auto shortest = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        if (std::trunc(value) != value) {
            EXPECT_EQ(significantDigits(text), significantDigits(std::string(buffer, shortest)))
                << text;
        }
        // The double nearest to the short text, not the widened float: for 0.1f that is 0.1, not
        // 0.10000000149.
        EXPECT_EQ(eng::shortestAsDouble(value), std::strtod(text.c_str(), nullptr));

        // A float has at most 112 significant digits, so 120 places round nothing; the rest are
        // zeros, which got.digits must have too.
        const auto exact = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                         std::chars_format::scientific, 120)
                               .ptr;
        const std::string_view expected(buffer, size_t(exact - buffer));
        const eng::ExactDecimal got = eng::exactDecimal(value);
        const size_t e = expected.find('e');
        // Takes out the point at index 1: "1.5e+00" has its 'e' at 3 and gives "15".
        EXPECT_EQ(got.digits,
                  std::string(expected.substr(0, 1)) + std::string(expected.substr(2, e - 2)));
        EXPECT_EQ(got.exponent, std::stoi(std::string(expected.substr(e + 1))));
    }
}

TEST(FloatText, WholeNumbersInFull) {
    EXPECT_EQ(eng::wholeNumberText(8388608.0f), "8388608");
    EXPECT_EQ(eng::wholeNumberText(-1e20f), "-100000002004087734272");
    EXPECT_EQ(eng::wholeNumberText(std::numeric_limits<float>::max()),
              "340282346638528859811704183484516925440");
}

TEST(FloatText, ReadsWhatFromCharsReads) {
    const struct {
        const char* text;
        bool read;
        float value;
    } cases[] = {
        {"1.5", true, 1.5f},     {"-0.5", true, -0.5f},
        {".5", true, 0.5f},      {"5.", true, 5.0f},
        {"1e3", true, 1000.0f},  {"1E-05", true, 1e-05f},
        {"inf", true, INFINITY}, {"-Infinity", true, -INFINITY},
        {"1e-40", true, 1e-40f}, // subnormal, still a number
        {"", false, 0},          {".", false, 0},
        {"-", false, 0},         {"+1", false, 0},
        {" 1", false, 0},        {"1 ", false, 0},
        {"0x10", false, 0},      {"1e", false, 0},
        {"1e+", false, 0},       {"1,5", false, 0},
        {"1e50", false, 0},      {"1e-50", false, 0},
        {"infinit", false, 0},
    };
    for (const auto& c : cases) {
        // The 7 shows whether a refused text left the output alone.
        float out = 7;
        EXPECT_EQ(eng::readFloat(c.text, out), c.read) << c.text;
        EXPECT_EQ(out, c.read ? c.value : 7.0f) << c.text;
    }
    float nan = 0;
    EXPECT_TRUE(eng::readFloat("NaN", nan));
    EXPECT_TRUE(std::isnan(nan));
}
