#include "scenes/kit/sharp_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/render/texture.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui.h"

void SharpPicture::onUpdate() {
    auto* image = getComponent<eng::Image>();
    auto* rect = getComponent<eng::RectTransform>();
    if (!image || !rect || !picture || !picture->texture) return;
    const eng::Rect shown = rect->screenRect();
    const int w = static_cast<int>(std::lround(shown.width));
    const int h = static_cast<int>(std::lround(shown.height));
    if (w < 1 || h < 1 || (w == width && h == height)) return;
    width = w;
    height = h;
    // Larger than the picture, the renderer's own scaling keeps its lines.
    if (w >= picture->texture->width() && h >= picture->texture->height()) {
        image->sprite = picture;
        return;
    }
    std::shared_ptr<eng::Texture> small = eng::resized(*picture->texture, w, h);
    // Lines thinner than a pixel now keep their weight: as much cover as the picture had.
    const float thinning = std::min(4.f, float(picture->texture->width()) / float(w));
    uint8_t* rgba = small->data();
    for (size_t i = 3; i < size_t(w) * size_t(h) * 4; i += 4)
        rgba[i] = uint8_t(std::min(255.f, float(rgba[i]) * thinning));
    small->touch();
    image->sprite = eng::Sprite::whole(std::move(small));
}
