#pragma once
// Writing pictures to disk and the small image jobs of the asset build.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace assets {

// RGB (3 channels) or RGBA (4) pixels, rows from the top. Both throw std::runtime_error when
// the file cannot be written.
void writeJpeg(const std::filesystem::path& file, const std::vector<uint8_t>& rgb, int size,
               int quality);
void writePng(const std::filesystem::path& file, const std::vector<uint8_t>& pixels, int width,
              int height, int channels);

// Box-filtered reduction of a square RGB picture by a whole factor.
std::vector<uint8_t> shrink(const std::vector<uint8_t>& rgb, int size, int factor);

// A rounded bar in one colour, lit from above, on a transparent ground (RGBA).
std::vector<uint8_t> swatch(int width, int height, uint32_t rgb);

} // namespace assets
