/*
 * Hangs the picture set's display objects on the controller in a fixed order: the title quad, the
 * interface list, then the tiles. The canvas and the sprite and mesh renderers start disabled,
 * because these objects hold sprites and state for others to read. The frame, lock and ribbon art
 * is made once a kind and shared by the objects that show it. Readers reach the parts by child
 * index or by name, so the order in which children are added matters.
 */
#include "scenes/home_work/gallery_tiles.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "catalogue/set_files.h"
#include "platform/render/renderers.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui.h"

namespace {

constexpr int columns = 5;
constexpr float tileSpacing = 2.8f;
constexpr eng::Vec2 itemSize{200, 200};
constexpr float itemGap = 16;
// A tile's thumbnail is drawn above its frame, the lock above both.
constexpr int thumbnailOrder = 1, frameOrder = 2, lockOrder = 3;

// A square outline, or a filled square, in one colour on transparent.
std::shared_ptr<eng::Sprite> squareSprite(int size, int border, eng::Color colour) {
    // Painted when first drawn.
    auto texture = eng::Texture::painted(size, size, [size, border, colour](uint8_t* rgba) {
        const uint8_t texel[4] = {eng::toByte(colour.r), eng::toByte(colour.g),
                                  eng::toByte(colour.b), eng::toByte(colour.a)};
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // A border of 4 on a square of 64 covers columns and rows 0 to 3 and 60 to 63.
                const bool edge =
                    x < border || y < border || x >= size - border || y >= size - border;
                // With border 0 the edge test fails for every texel, as x < 0 and x >= size cannot
                // hold, so a filled square needs its own case.
                if (border == 0 || edge)
                    std::copy(texel, texel + 4,
                              rgba + (std::size_t(y) * std::size_t(size) + std::size_t(x)) * 4);
            }
    });
    // Half the size as texels a unit makes the square two units wide at any resolution: 64 / 32
    // and 16 / 8 are both 2.
    return eng::Sprite::whole(texture, {0.5f, 0.5f}, static_cast<float>(size) / 2.0f);
}

// One unit a side about the origin, so the object's local scale is its size in the scene. The two
// triangles share the diagonal from corner 0 to corner 2.
std::shared_ptr<eng::Mesh> unitQuad() {
    auto quad = std::make_shared<eng::Mesh>();
    quad->vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    quad->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    quad->triangles = {0, 1, 2, 0, 2, 3};
    quad->name = "SplashQuad";
    return quad;
}

eng::SceneObject& uiChild(eng::SceneObject& parent, std::string name) {
    eng::SceneObject& child = parent.addChild(std::move(name));
    child.addComponent<eng::RectTransform>().fill();
    return child;
}

eng::SceneObject& buildList(eng::SceneObject& controller) {
    eng::SceneObject& canvasObject = controller.addChild("GalleryCanvas");
    canvasObject.addComponent<eng::Canvas>().enabled = false;
    canvasObject.addComponent<eng::RectTransform>().fill();
    auto& header = uiChild(canvasObject, "Header").addComponent<eng::Text>();
    header.alignment = eng::TextAnchor::UpperCenter;

    eng::SceneObject& content =
        uiChild(uiChild(uiChild(canvasObject, "Scroll View"), "Viewport"), "Content");
    const auto frame = squareSprite(64, 4, eng::Color::white());
    const auto ribbon = squareSprite(8, 0, {0.9f, 0.2f, 0.3f, 1});
    for (int index = 0; index < picturesPerSet; ++index) {
        eng::SceneObject& item = content.addChild("Item " + std::to_string(index));
        auto& place = item.addComponent<eng::RectTransform>();
        place.anchorMin = place.anchorMax = {0, 1};
        place.pivot = {0, 1};
        place.sizeDelta = itemSize;
        // Offsets run from the top-left corner, with y negative downwards: item 7 is column 2 of
        // row 1, at x 16 + 2 x 216 = 448 and y -16 - 216 = -232.
        place.anchoredPosition = {
            itemGap + static_cast<float>(index % columns) * (itemSize.x + itemGap),
            -itemGap - static_cast<float>(index / columns) * (itemSize.y + itemGap)};
        item.addComponent<eng::Image>().preserveAspect = true;
        uiChild(item, "Frame").addComponent<eng::Image>().sprite = frame;

        eng::SceneObject& mark = item.addChild("Ribbon");
        auto& markPlace = mark.addComponent<eng::RectTransform>();
        markPlace.anchorMin = markPlace.anchorMax = {1, 1};
        markPlace.pivot = {1, 1};
        markPlace.sizeDelta = {48, 48};
        auto& markImage = mark.addComponent<eng::Image>();
        markImage.sprite = ribbon;
        // Leaves presses on the ribbon's corner to the item beneath.
        markImage.raycastTarget = false;
        mark.setActive(false);
    }
    return content;
}

} // namespace

// Throws on a controller that already has children, since they would push the splash and the list
// away from child 0 and child 1.
GalleryTiles buildGalleryTiles(eng::SceneObject& controller) {
    if (controller.childCount() != 0)
        throw std::logic_error("gallery tiles: " + controller.name + " already has children");
    GalleryTiles built;
    built.splashMat = std::make_shared<eng::Material>();
    eng::SceneObject& splash = controller.addChild("Splash");
    splash.transform().setLocalPosition({0, 11, 1});
    splash.transform().setLocalScale({6, 6, 1});
    splash.addComponent<eng::MeshFilter>().mesh = unitQuad();
    auto& splashRenderer = splash.addComponent<eng::MeshRenderer>();
    splashRenderer.sharedMaterial = built.splashMat;
    splashRenderer.enabled = false;

    built.list = &buildList(controller);

    const auto frame = squareSprite(64, 3, eng::Color::white());
    const auto lock = squareSprite(16, 0, {0, 0, 0, 0.55f});
    // The own picture's place is tile 40.
    for (int index = 0; index <= picturesPerSet; ++index) {
        eng::SceneObject& tile = controller.addChild(std::to_string(index));
        // Subtracting 2 centres the row on x 0: tile 0 stands at -5.6 and tile 4 at 5.6.
        const float column =
            static_cast<float>(index % columns) - static_cast<float>(columns - 1) / 2.0f;
        tile.transform().setLocalPosition(
            {column * tileSpacing, 6 - static_cast<float>(index / columns) * tileSpacing, 0});
        auto& thumbnail = tile.addComponent<eng::SpriteRenderer>();
        thumbnail.sortingOrder = thumbnailOrder;
        thumbnail.enabled = false;
        eng::SceneObject& tileFrame = tile.addChild("Frame");
        // Two units x 1.35 is 2.7, just inside the 2.8 spacing, so neighbouring frames keep a gap
        // of 0.1. The lock, a child of the frame, takes the same scale.
        tileFrame.transform().setLocalScale({1.35f, 1.35f, 1});
        auto& frameDisplay = tileFrame.addComponent<eng::SpriteRenderer>();
        frameDisplay.sprite = frame;
        frameDisplay.sortingOrder = frameOrder;
        frameDisplay.enabled = false;
        eng::SceneObject& lockSymbol = tileFrame.addChild("Lock");
        auto& lockDisplay = lockSymbol.addComponent<eng::SpriteRenderer>();
        lockDisplay.sprite = lock;
        lockDisplay.sortingOrder = lockOrder;
        lockDisplay.enabled = false;
    }
    return built;
}
