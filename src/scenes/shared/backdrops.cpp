#include "scenes/shared/backdrops.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include "art/backdrops.h"
#include "platform/files/resources.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace {

// World units the backdrop covers at scale 1: the 12 of the view, and a margin for rounding.
constexpr float coveredUnits = 12.4f;
constexpr float viewUnits = 12;
constexpr float texelsPerUnit = float(art::backdropSize) / coveredUnits;

// Texels across `units`, even so that the part kept is centred on whole texels, and never more
// than the picture has.
int texelsAcross(float units) {
    return std::min(art::backdropSize, 2 * int(std::ceil(units * texelsPerUnit / 2)));
}

// The centred part of the picture that a window of this shape shows, with the same margin on
// every side: the board camera's view is always 12 units high at scale 1, so only the width
// follows the window.
eng::ImageRegion shownRegion(float aspect) {
    const float margin = coveredUnits - viewUnits;
    const int width = texelsAcross(viewUnits * aspect + margin),
              height = texelsAcross(viewUnits + margin);
    return {(art::backdropSize - width) / 2, (art::backdropSize - height) / 2, width, height};
}

// Painted here, for a tree without the generated assets: the whole picture, then cut.
void paintRegion(int index, const eng::ImageRegion& region, uint8_t* rgba) {
    const int side = art::backdropSize;
    const std::vector<uint8_t> rgb = art::paintBackdrop(index, side);
    for (int y = 0; y < region.height; ++y) {
        // The painted rows start at the top, the texture's at the bottom.
        const uint8_t* from =
            rgb.data() +
            (std::size_t(side - 1 - (region.y + y)) * std::size_t(side) + std::size_t(region.x)) *
                3;
        uint8_t* to = rgba + std::size_t(y) * std::size_t(region.width) * 4;
        for (int x = 0; x < region.width; ++x) {
            std::memcpy(to + x * 4, from + x * 3, 3);
            to[x * 4 + 3] = 255;
        }
    }
}

// The JPEG the build painted, else painted here: either way its pixels are made when it is first
// drawn, and kept only by the renderer after that.
std::shared_ptr<eng::Texture> backdropTexture(int index, const eng::ImageRegion& region) {
    char file[32];
    std::snprintf(file, sizeof file, "Backdrops/backdrop_%02d.jpg", index);
    if (auto path = eng::Resources::find(file)) {
        eng::ImageResult image = eng::loadImageFileWhenDrawn(*path, region);
        if (!image) throw std::runtime_error(image.error);
        return image.texture;
    }
    return eng::Texture::painted(region.width, region.height, [index, region](uint8_t* rgba) {
        paintRegion(index, region, rgba);
    });
}

} // namespace

std::vector<LazyPicture> paintedBackdrops() {
    std::vector<LazyPicture> backdrops;
    for (int index = 0; index < art::backdropCount; ++index)
        backdrops.emplace_back([index] {
            auto texture = backdropTexture(index, shownRegion(eng::Screen::aspect()));
            texture->name = std::string(art::backdropName(index));
            // The part kept is centred, so the backdrop lies where the whole one did.
            auto sprite = eng::Sprite::whole(texture, {0.5f, 0.5f}, texelsPerUnit);
            sprite->name = texture->name;
            return sprite;
        });
    return backdrops;
}
