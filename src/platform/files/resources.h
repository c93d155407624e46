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
    // Default: JIGSAW_ASSETS, else the folder found beside the running
    // executable, else "./assets". An empty path goes back to the default.
    static void setRoot(const std::filesystem::path& root);
    static const std::filesystem::path& root();

    // The assets of a game run from `executableFolder`: "assets" in it (the
    // build tree), else the installed data folder at the same place relative
    // to it as the install gives it (PREFIX/bin/ and PREFIX/share/jigsaw/).
    // Nullopt when neither is a folder.
    static std::optional<std::filesystem::path>
    besideExecutable(const std::filesystem::path& executableFolder);
    // Every folder the default root is looked for in, in order and absolute, for a message
    // when none of them is there.
    static std::vector<std::filesystem::path> placesLookedIn();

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
