#pragma once
// 2D points in picture space: u runs left to right and v top to bottom, both 0..1.
#include <cmath>

namespace art {

constexpr float pi = 3.14159265358979f;

struct Vec2 {
    float x = 0, y = 0;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
    friend constexpr Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
    friend constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
};

constexpr float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float length(Vec2 a) {
    return std::sqrt(dot(a, a));
}
inline Vec2 normalize(Vec2 a) {
    float l = length(a);
    return l > 0 ? a / l : Vec2{0, 0};
}
// Turns a point by an angle in radians (clockwise on screen, since v points down).
inline Vec2 rotate(Vec2 p, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}
inline Vec2 polar(float angle, float radius) {
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

constexpr float clamp01(float x) {
    return x < 0 ? 0 : (x > 1 ? 1 : x);
}
constexpr float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr float smoothstep(float e0, float e1, float x) {
    float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
inline float fract(float x) {
    return x - std::floor(x);
}

} // namespace art
