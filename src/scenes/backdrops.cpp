#include "scenes/backdrops.h"

#include <string>

#include "art/backdrops.h"
#include "catalogue/set_files.h"
#include "platform/sprite.h"

namespace {

// World units the backdrop covers at scale 1: the 12 of the view, and a margin for rounding.
constexpr float coveredUnits = 12.4f;

} // namespace

std::vector<LazyPicture> paintedBackdrops() {
    std::vector<LazyPicture> backdrops;
    for (int index = 0; index < art::backdropCount; ++index)
        backdrops.emplace_back([index] {
            // Painted when first drawn, and kept only by the renderer after that.
            auto texture =
                eng::Texture::painted(art::backdropSize, art::backdropSize, [index](uint8_t* rgba) {
                    rgbToRgba(art::paintBackdrop(index, art::backdropSize), art::backdropSize,
                              rgba);
                });
            texture->name = std::string(art::backdropName(index));
            auto sprite =
                eng::Sprite::whole(texture, {0.5f, 0.5f}, float(art::backdropSize) / coveredUnits);
            sprite->name = texture->name;
            return sprite;
        });
    return backdrops;
}
