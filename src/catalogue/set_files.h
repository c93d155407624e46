#pragma once
// Picture sets from the game's assets. Pictures/sets.txt lists the sets, one
// a line: index, folder, set name and title, separated by tabs. A set's folder
// holds splash.jpg, icon_00.jpg .. icon_39.jpg and, for a set shipped in full,
// picture_00.jpg .. picture_39.jpg and their big boards' variants
// picture_00_big.jpg .. (bigPictureSize square); the pictures of the other sets
// are painted when they are first played.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/set.h"

inline constexpr int picturesPerSet = 40;
// The places after the set's pictures, each with a saved puzzle and records of its own: the
// player's own photo (the gallery's last tile, lock number 41), the stand-by picture played
// where there is no host to pick a photo, and the picture of a quick start (--board).
inline constexpr int ownPicturePlace = picturesPerSet;
inline constexpr int standByPlace = picturesPerSet + 1;
inline constexpr int quickStartPlace = picturesPerSet + 2;
inline constexpr int ownPicturePlaces = 3;
inline constexpr int fullPictureSize = 1024;
// The side of a shipped picture's variant for boards of more than 256 pieces: a piece of a
// 1024-piece board keeps 64 pixels of it.
inline constexpr int bigPictureSize = 2048;

struct SetEntry {
    int index = 0;
    std::string folder;
    std::string setName;
    std::string title;
};

// Throws std::runtime_error, naming the line, for a missing or malformed list.
std::vector<SetEntry> readSetList();

// size x size RGB pixels, 3 bytes each, rows from the top.
using PicturePainter = std::function<std::vector<uint8_t>(int pictureIndex, int size)>;

// Decodes the title picture and the thumbnails now; the full pictures come
// from their files, or from `painter` where the set has none, when first
// played. Throws std::runtime_error naming the file that is missing or
// damaged, or a picture that has neither a file nor a painter.
Set loadSet(const SetEntry& entry, PicturePainter painter = {});

// loadSet in parts, for a load spread over frames: the set with its pictures in
// place and nothing decoded, then each decode on its own. setIcons holds an
// empty sprite per thumbnail, to be filled in place, so what is wired to a
// thumbnail before its decode shows it after. The same errors as loadSet.
Set setWithoutDecoding(const SetEntry& entry, PicturePainter painter = {});
std::shared_ptr<eng::Texture> decodeSetSplash(const SetEntry& entry);
std::shared_ptr<eng::Sprite> decodeSetIcon(const SetEntry& entry, int index);

// A texture of RGB rows from the top, as painters give them.
std::shared_ptr<eng::Texture> textureFromRgb(const std::vector<uint8_t>& rgb, int size);
// The same rows written as the texture's RGBA, bottom row first, into size x size x 4 bytes;
// throws std::invalid_argument unless `rgb` holds size x size pixels.
void rgbToRgba(const std::vector<uint8_t>& rgb, int size, uint8_t* rgba);
