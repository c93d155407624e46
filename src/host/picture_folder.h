#pragma once
// Where the desktop host keeps the pictures the player saves from the game:
// a folder of the game's name in the player's pictures folder.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

inline constexpr std::string_view gameFolderName = "Jigsaw Puzzle";

std::filesystem::path savedPicturesFolder();

// A file name made of `name` that stays inside its folder: path separators
// and control characters become "_", as do ".." and a leading "." (no
// hidden files); broken UTF-8 becomes U+FFFD; an empty name becomes
// "picture". Cut between characters to fit the file system.
std::string safeFileName(std::string_view name);

// The file the picture last saved under `name` went to (savePictureFile); before any save, the
// file it would go to first: the folder above, the safe name and ".png".
std::filesystem::path savedPicturePath(std::string_view name);

struct SavedPictureFile {
    std::filesystem::path file; // empty when saving failed
    std::string error;
};
// Saves `png`, a whole PNG file, as the picture saved under `name`, in the folder above (made
// when missing): "<name>.png", or when that holds another picture "<name>-2.png", "-3" and on.
// A file already there is never overwritten, by this game or another program; one that holds
// these very bytes (the same picture saved again) is taken as the picture's file. Every
// player's photo is exported under one name, so each one gets a file of its own this way.
SavedPictureFile savePictureFile(std::span<const uint8_t> png, std::string_view name);
