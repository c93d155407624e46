#pragma once
// Reading a whole file that the player named (a script, a picture): only a
// regular file is read, and only up to a size limit, so a FIFO cannot hang the
// game and a device like /dev/zero cannot fill its memory.
#include <cstdint>
#include <filesystem>
#include <string>

namespace eng {

struct FileBytes {
    std::string bytes;
    std::string error; // empty when the file was read
    explicit operator bool() const { return error.empty(); }
};

// The error says why in a few words: "no such file", "not a file", "the file
// is 70 MiB, over the limit of 64 MiB".
FileBytes readRegularFile(const std::filesystem::path& file, std::uintmax_t maxBytes);

} // namespace eng
