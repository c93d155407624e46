#pragma once
// Game resources by path under the assets folder, named as the game names
// them: "Languages/local_en" without its extension.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct Resources {
    // Default: JIGSAW_ASSETS, else "assets" next to the executable, else
    // "./assets". An empty path goes back to the default.
    static void setRoot(const std::filesystem::path& root);
    static const std::filesystem::path& root();

    // The file of `relative` itself, else the first that exists with one of
    // the extensions (each with its "."). Absolute paths and ".." are refused.
    static std::optional<std::filesystem::path>
    find(std::string_view relative, std::initializer_list<std::string_view> extensions = {});

    // Try the exact name, then ".txt", ".xml" and ".bytes". A UTF-8 byte order
    // mark at the start of a text is dropped.
    static std::optional<std::string> loadText(std::string_view relative);
    static std::optional<std::vector<uint8_t>> loadBytes(std::string_view relative);
};

} // namespace eng
