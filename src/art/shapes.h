#pragma once
// Signed distance functions of the shapes the painters use: negative inside, in picture units.
#include "art/vec.h"

#include <algorithm>
#include <cmath>

namespace art::sdf {

inline float circle(Vec2 p, Vec2 c, float r) {
    return length(p - c) - r;
}

// Axis-aligned box with half sizes h and corner radius r.
inline float box(Vec2 p, Vec2 c, Vec2 h, float r = 0) {
    Vec2 q{std::fabs(p.x - c.x) - h.x + r, std::fabs(p.y - c.y) - h.y + r};
    Vec2 o{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return length(o) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// Thick line from a to b with round ends.
inline float segment(Vec2 p, Vec2 a, Vec2 b, float r) {
    Vec2 pa = p - a, ba = b - a;
    float t = std::clamp(dot(pa, ba) / std::max(dot(ba, ba), 1e-12f), 0.0f, 1.0f);
    return length(pa - ba * t) - r;
}

// Close to an ellipse's distance; good enough near the outline, where it matters.
inline float ellipse(Vec2 p, Vec2 c, Vec2 r) {
    Vec2 q = (p - c) / r;
    float k = length(q);
    return (k - 1.0f) * std::min(r.x, r.y);
}

inline float triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    Vec2 e0 = b - a, e1 = c - b, e2 = a - c;
    Vec2 v0 = p - a, v1 = p - b, v2 = p - c;
    auto proj = [](Vec2 v, Vec2 e) {
        return v - e * std::clamp(dot(v, e) / dot(e, e), 0.0f, 1.0f);
    };
    Vec2 pq0 = proj(v0, e0), pq1 = proj(v1, e1), pq2 = proj(v2, e2);
    float s = (e0.x * e2.y - e0.y * e2.x) > 0 ? 1.0f : -1.0f;
    float dx = std::min({dot(pq0, pq0), dot(pq1, pq1), dot(pq2, pq2)});
    float dy = std::min({s * (v0.x * e0.y - v0.y * e0.x), s * (v1.x * e1.y - v1.y * e1.x),
                         s * (v2.x * e2.y - v2.y * e2.x)});
    return -std::sqrt(dx) * (dy < 0 ? -1.0f : 1.0f);
}

// Cheap distance for a triangle, exact along its edges, which is all anti-aliasing needs.
inline float convex3(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    float s = cross(b - a, c - a) > 0 ? 1.0f : -1.0f;
    auto edge = [&](Vec2 e0, Vec2 e1) {
        Vec2 e = e1 - e0;
        return -s * cross(e, p - e0) / length(e);
    };
    return std::max({edge(a, b), edge(b, c), edge(c, a)});
}

// Heart of about size s (the width), its dip at c, pointing down.
inline float heart(Vec2 p, Vec2 c, float s) {
    Vec2 q = (p - c) / s;
    q.x = std::fabs(q.x);
    q.y = -q.y + 0.5f;
    q = q * 1.6f;
    q.y += 0.75f;
    float d;
    if (q.y + q.x > 1.0f) {
        Vec2 t{q.x - 0.25f, q.y - 0.75f};
        d = length(t) - 0.35355f;
    } else {
        Vec2 a{q.x, q.y - 1.0f};
        float m = 0.5f * std::max(q.x + q.y, 0.0f);
        Vec2 b{q.x - m, q.y - m};
        d = std::sqrt(std::min(dot(a, a), dot(b, b))) * ((q.x - q.y) < 0 ? -1.0f : 1.0f);
    }
    return d * s / 1.6f;
}

// Star with n points and outer radius r, turned by angle. Sharpness m runs from 2 (a
// polygon) to n (thin spikes); a classic five-pointed star is about 3.
inline float star(Vec2 p, Vec2 c, float r, int n, float m, float angle = 0) {
    Vec2 q = rotate(p - c, -angle);
    float an = pi / float(n), en = pi / m;
    Vec2 acs{std::cos(an), std::sin(an)}, ecs{std::cos(en), std::sin(en)};
    float a = std::atan2(q.x, -q.y);
    float bn = a - 2.0f * an * std::floor(a / (2.0f * an)) - an;
    Vec2 s = length(q) * Vec2{std::cos(bn), std::fabs(std::sin(bn))};
    s = s - r * acs;
    s = s + ecs * std::clamp(-dot(s, ecs), 0.0f, r * acs.y / ecs.y);
    return length(s) * (s.x < 0 ? -1.0f : 1.0f);
}

// Flower outline: a circle whose radius swells into n petals.
inline float petals(Vec2 p, Vec2 c, float r, int n, float depth, float angle = 0) {
    Vec2 q = p - c;
    float a = std::atan2(q.y, q.x) + angle;
    float k = std::fabs(std::cos(a * float(n) * 0.5f));
    float radius = r * (1.0f - depth + depth * std::sqrt(k));
    return (length(q) - radius) * 0.7f;
}

// A pointed leaf or petal from a to b, widest in the middle with half width w.
inline float leaf(Vec2 p, Vec2 a, Vec2 b, float w) {
    Vec2 axis = b - a;
    float len = length(axis);
    Vec2 dir = axis / len;
    Vec2 q = p - a;
    float x = dot(q, dir) / len;
    float y = cross(dir, q);
    float t = std::clamp(x, 0.0f, 1.0f);
    float half = w * std::sin(t * pi);
    float dy = std::fabs(y) - half;
    float dx = std::max(-x, x - 1.0f) * len;
    return std::max(dy * 0.8f, dx);
}

// Round ring of radius r and half thickness t.
inline float ring(Vec2 p, Vec2 c, float r, float t) {
    return std::fabs(length(p - c) - r) - t;
}

inline float cut(float a, float b) {
    return std::max(a, -b);
}
inline float meet(float a, float b) {
    return std::max(a, b);
}
inline float smoothUnite(float a, float b, float k) {
    float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
    return lerp(b, a, h) - k * h * (1 - h);
}

} // namespace art::sdf
