/*
 * Converts hues, tints colours and reads gradients, all in plain floats.
 */
#include "art/color.h"

#include <algorithm>

namespace art {

Rgb hsv(float h, float s, float v) {
    // Hue wraps: 1.25 and -0.75 both become 0.25, then 1.5, halfway through sector 1.
    h = (h - std::floor(h)) * 6.0f;
    int i = int(h) % 6;
    float f = h - std::floor(h);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
    case 0:
        return {v, t, p};
    case 1:
        return {q, v, p};
    case 2:
        return {p, v, t};
    case 3:
        return {p, q, v};
    case 4:
        return {t, p, v};
    default:
        return {v, p, q};
    }
}

Rgb shade(Rgb c, float amount) {
    return amount >= 0 ? mix(c, Rgb{1, 1, 1}, amount) : c * (1 + amount);
}

Gradient::Gradient(std::initializer_list<Rgb> list) {
    for (Rgb c : list) {
        // Stops past the eighth are dropped silently.
        if (count == maxStops) break;
        stops[count++] = c;
    }
}

Rgb Gradient::at(float t) const {
    if (count == 1) return stops[0];
    float x = std::clamp(t, 0.0f, 1.0f) * float(count - 1);
    // The cap keeps t = 1 inside the array: the last pair is then mixed fully to its second
    // colour.
    int i = std::min(int(x), count - 2);
    return mix(stops[i], stops[i + 1], x - float(i));
}

} // namespace art
