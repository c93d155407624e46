#pragma once
// Writing a whole file that the player named (a screenshot, a scene dump, a
// saved picture). The bytes go to a new file beside it, which is then renamed
// over the old one: a write that fails leaves the old file as it was, and only
// a regular file is ever replaced. A FIFO, a device, a folder or a socket at
// that name (or a link to one) is refused and left alone, so a screenshot can
// neither hang on a FIFO nor turn /dev/full into a file. A link to a regular
// file stays a link: the file it names is replaced.
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

// Empty when the file was written; otherwise why not, in a few words ("it is
// a FIFO, not a file", "No space left on device").
std::string writeRegularFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace eng
