#include "scenes/backdrops.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "art/backdrops.h"
#include "catalogue/set_files.h"
#include "platform/resources.h"
#include "platform/sprite.h"
#include "platform/texture.h"

namespace {

// World units the backdrop covers at scale 1: the 12 of the view, and a margin for rounding.
constexpr float coveredUnits = 12.4f;

// The JPEG the build painted, else painted here (a tree without the generated assets): either
// way its pixels are made when it is first drawn, and kept only by the renderer after that.
std::shared_ptr<eng::Texture> backdropTexture(int index) {
    char file[32];
    std::snprintf(file, sizeof file, "Backdrops/backdrop_%02d.jpg", index);
    if (auto path = eng::Resources::find(file)) {
        eng::ImageResult image = eng::loadImageFileWhenDrawn(*path);
        if (!image) throw std::runtime_error(image.error);
        return image.texture;
    }
    return eng::Texture::painted(art::backdropSize, art::backdropSize, [index](uint8_t* rgba) {
        rgbToRgba(art::paintBackdrop(index, art::backdropSize), art::backdropSize, rgba);
    });
}

} // namespace

std::vector<LazyPicture> paintedBackdrops() {
    std::vector<LazyPicture> backdrops;
    for (int index = 0; index < art::backdropCount; ++index)
        backdrops.emplace_back([index] {
            auto texture = backdropTexture(index);
            texture->name = std::string(art::backdropName(index));
            auto sprite =
                eng::Sprite::whole(texture, {0.5f, 0.5f}, float(texture->width()) / coveredUnits);
            sprite->name = texture->name;
            return sprite;
        });
    return backdrops;
}
