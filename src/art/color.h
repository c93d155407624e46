#pragma once
// Colours as floating-point RGB in 0..1, and the palettes the painters draw from.
#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace art {

struct Rgb {
    float r = 0, g = 0, b = 0;
    friend constexpr Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
    friend constexpr Rgb operator-(Rgb a, Rgb b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
    friend constexpr Rgb operator*(Rgb a, float s) { return {a.r * s, a.g * s, a.b * s}; }
    friend constexpr Rgb operator*(float s, Rgb a) { return {a.r * s, a.g * s, a.b * s}; }
    friend constexpr Rgb operator*(Rgb a, Rgb b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }
};

constexpr Rgb hex(uint32_t rgb) {
    return {float((rgb >> 16) & 255) / 255.0f, float((rgb >> 8) & 255) / 255.0f,
            float(rgb & 255) / 255.0f};
}
constexpr Rgb mix(Rgb a, Rgb b, float t) {
    return a + (b - a) * t;
}
constexpr float luma(Rgb c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}
// Hue in turns (0..1), saturation and value in 0..1.
Rgb hsv(float h, float s, float v);
// Keeps the hue, moves the colour towards white (amount > 0) or black (amount < 0).
Rgb shade(Rgb c, float amount);

// Evenly spaced colour stops, read with t in 0..1 (clamped).
class Gradient {
  public:
    Gradient(std::initializer_list<Rgb> stops);
    Rgb at(float t) const;
    Rgb operator[](int i) const { return stops[i % count]; }
    int size() const { return count; }

  private:
    static constexpr int maxStops = 8;
    Rgb stops[maxStops];
    int count = 0;
};

} // namespace art
