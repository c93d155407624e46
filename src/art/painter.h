#pragma once
// The game's pictures, painted from code. Every picture is a pure function of its set, its
// index and its size: the same call gives the same bytes on every run.
#include <cstdint>
#include <string_view>
#include <vector>

namespace art {

constexpr int setCount = 30;
constexpr int picturesPerSet = 40;
// The set the game plays; its pictures are shipped as files, the others are painted on demand.
constexpr int playedSet = 0;

struct SetInfo {
    std::string_view folder; // "Set00" .. "Set29"
    std::string_view name;   // ASCII letters only: exported pictures are named after it
    std::string_view title;
};

// Throws std::out_of_range for an index outside 0..setCount-1.
const SetInfo& setInfo(int setIndex);

// size x size RGB pixels, 3 bytes each, rows from the top. Throws std::out_of_range for a set
// or picture index outside its range and std::invalid_argument for a size below 1.
std::vector<uint8_t> paintPicture(int setIndex, int pictureIndex, int size);

// The set's title picture, same layout as paintPicture.
std::vector<uint8_t> paintSplash(int setIndex, int size);

} // namespace art
