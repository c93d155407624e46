#pragma once
// The calm surfaces the board lies on: wood, felt, linen, slate and a soft gradient. Muted and low
// in contrast, so the picture and the pieces always stand out. A pure function of the index and
// the size, like the pictures.
#include <cstdint>
#include <string_view>
#include <vector>

namespace art {

constexpr int backdropCount = 5;
// The size the game shows them at: about one texture pixel per screen pixel on a phone.
constexpr int backdropSize = 1024;

// "Wood", "Felt", "Linen", "Slate", "Dusk". Throws std::out_of_range outside 0..backdropCount-1.
std::string_view backdropName(int index);

// size x size RGB pixels, 3 bytes each, rows from the top. Throws std::out_of_range for an index
// outside its range and std::invalid_argument for a size below 1.
std::vector<uint8_t> paintBackdrop(int index, int size);

} // namespace art
