#pragma once
// Colours with float channels from 0 to 1.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    friend constexpr bool operator==(Color, Color) = default;
};

// A channel as a byte of a picture: clamped to 0..1, then rounded.
inline uint8_t toByte(float channel) {
    return uint8_t(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f));
}

} // namespace eng
