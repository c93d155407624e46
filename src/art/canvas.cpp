/*
 * Turns the float picture into bytes, three per pixel in storage order; overbright channels are
 * clamped before rounding to the nearest level.
 */
#include "art/canvas.h"

namespace art {

std::vector<uint8_t> Canvas::rgb8() const {
    std::vector<uint8_t> out;
    out.reserve(pixels.size() * 3);
    auto byte = [](float v) { return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    for (const Rgb& c : pixels) {
        out.push_back(byte(c.r));
        out.push_back(byte(c.g));
        out.push_back(byte(c.b));
    }
    return out;
}

} // namespace art
