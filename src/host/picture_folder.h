#pragma once
// Where the desktop host keeps the pictures the player saves from the game:
// a folder of the game's name in the player's pictures folder.
#include <filesystem>
#include <string>
#include <string_view>

inline constexpr std::string_view gameFolderName = "Jigsaw Puzzle";

std::filesystem::path savedPicturesFolder();

// A file name made of `name` that stays inside its folder: path separators
// and control characters become "_", as do ".." and a leading "." (no
// hidden files); broken UTF-8 becomes U+FFFD; an empty name becomes
// "picture". Cut between characters to fit the file system.
std::string safeFileName(std::string_view name);

// The file a picture saved under `name` goes to: the folder above, the safe
// name and ".png".
std::filesystem::path savedPicturePath(std::string_view name);
