#pragma once
// Where the game keeps the player's files, and where the player's pictures are.
#include <filesystem>

namespace eng {

// JIGSAW_DATA when set, else $XDG_DATA_HOME/jigsaw-puzzle, else
// ~/.local/share/jigsaw-puzzle; created when missing.
std::filesystem::path dataFolder();

// Replaces the folder above (tests); an empty path goes back to the default.
void setDataFolder(const std::filesystem::path& folder);

// JIGSAW_PICTURES when set, else the XDG pictures folder from user-dirs.dirs,
// else ~/Pictures. Not created.
std::filesystem::path picturesFolder();

} // namespace eng
