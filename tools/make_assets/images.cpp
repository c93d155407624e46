/*
 * Saves pixel arrays through stb_image_write, turning its zero result into an exception that names
 * the file, and computes two kinds of picture in memory: averaged reductions and shaded bars.
 * Pixels are packed from the top row down without padding, so the result of shrink can go straight
 * to writeJpeg and that of swatch to writePng with 4 channels.
 */
#include "images.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace assets {

// rgb must hold size * size * 3 bytes; stb gets only a pointer and cannot check the length.
void writeJpeg(const std::filesystem::path& file, const std::vector<uint8_t>& rgb, int size,
               int quality) {
    if (!stbi_write_jpg(file.string().c_str(), size, size, 3, rgb.data(), quality))
        throw std::runtime_error("cannot write " + file.string());
}

void writePng(const std::filesystem::path& file, const std::vector<uint8_t>& pixels, int width,
              int height, int channels) {
    if (!stbi_write_png(file.string().c_str(), width, height, channels, pixels.data(),
                        width * channels))
        throw std::runtime_error("cannot write " + file.string());
}

std::vector<uint8_t> shrink(const std::vector<uint8_t>& rgb, int size, int factor) {
    // factor should divide size, as in 1024 / 4 = 256. Otherwise the division rounds down and the
    // leftover columns and rows at the right and bottom are ignored.
    int out = size / factor;
    std::vector<uint8_t> small(std::size_t(out) * std::size_t(out) * 3);
    for (int y = 0; y < out; ++y) {
        for (int x = 0; x < out; ++x) {
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int j = 0; j < factor; ++j)
                    for (int i = 0; i < factor; ++i)
                        sum += rgb[(std::size_t(y * factor + j) * std::size_t(size) +
                                    std::size_t(x * factor + i)) *
                                       3 +
                                   std::size_t(c)];
                // Adding half the divisor rounds to nearest: with factor 2 and a sum of 10, (10 +
                // 2) / 4 gives 3, where plain division would give 2.
                small[(std::size_t(y) * std::size_t(out) + std::size_t(x)) * 3 + std::size_t(c)] =
                    uint8_t((sum + factor * factor / 2) / (factor * factor));
            }
        }
    }
    return small;
}

std::vector<uint8_t> swatch(int width, int height, uint32_t rgb) {
    std::vector<uint8_t> px(std::size_t(width) * std::size_t(height) * 4);
    // The radius of the round ends. width must be at least height, or the clamp below would get a
    // lower bound above its upper one.
    float r = float(height) * 0.5f;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Distance to a capsule running along the middle, for a smooth rounded edge.
            float cx = std::clamp(float(x) + 0.5f, r, float(width) - r);
            float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - r;
            // Negative inside the bar, positive outside. The edge sits half a pixel in, leaving
            // room for the soft rim: at height 16 the top row has |dy| = 7.5 and d = 0, so alpha
            // is 0.5, and the next row is already opaque.
            float d = std::sqrt(dx * dx + dy * dy) - (r - 0.5f);
            float alpha = std::clamp(0.5f - d, 0.0f, 1.0f);
            float light = 1.15f - 0.3f * (float(y) + 0.5f) / float(height);
            uint8_t* p = &px[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
            for (int c = 0; c < 3; ++c) {
                float v = float((rgb >> (16 - 8 * c)) & 255u) * light;
                // The light factor exceeds 1 near the top, so bright channels can pass 255 and
                // must be clamped before the cast.
                p[c] = uint8_t(std::clamp(v, 0.0f, 255.0f));
            }
            p[3] = uint8_t(alpha * 255.0f + 0.5f);
        }
    }
    return px;
}

} // namespace assets
