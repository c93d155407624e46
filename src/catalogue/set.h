#pragma once
// One picture set: its full pictures, its gallery thumbnails and its title
// picture. Every picture the game shows or plays comes from the imported set
// of AssetsHolder, by picture index.
#include <memory>
#include <string>
#include <vector>

#include "catalogue/lazy_picture.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

struct Set {
    int setID = 0;
    // Exported pictures are named after it.
    std::string setName;
    std::shared_ptr<eng::Texture> splash;
    // Decoded: the gallery shows them all at once.
    std::vector<std::shared_ptr<eng::Sprite>> setIcons;
    // Same order as the thumbnails; place 40 is the player's own picture.
    std::vector<LazyPicture> setImages;
    // The same pictures at twice the side, for boards of more than 256 pieces, where the set
    // ships them; empty places have none.
    std::vector<LazyPicture> bigImages;
};
