#pragma once
// Colours with float channels from 0 to 1, and as bytes.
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

// A colour in four bytes, as meshes keep their vertices' colours: a board's pieces have
// hundreds of thousands of vertices.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    static Color32 of(Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }
    Color color() const {
        return {float(r) / 255.f, float(g) / 255.f, float(b) / 255.f, float(a) / 255.f};
    }
    friend constexpr bool operator==(Color32, Color32) = default;
};

} // namespace eng
