/*
 * Makes the parts that a text page places by world coordinates. startPage gives an orthographic
 * camera and an empty root; card, label and chipLabel then add children to the parent they are
 * given, while backButton makes a canvas apart from that root. Depth keeps the parts in order:
 * seen from the camera at z -10, labels at 0 are nearest, then chips at 1 and cards at 2.
 */
#include "scenes/pages/page_kit.h"

#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/renderers.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui.h"
#include "scenes/kit/fit_canvas.h"
#include "scenes/kit/menu_art.h"
#include "scenes/kit/page_return.h"

namespace page {

namespace {

constexpr float cameraDepth = -10;
// Cards lie behind the labels, chips between them.
constexpr float cardDepth = 2;
constexpr float chipDepth = 1;
// Card sprites are painted at this many pixels a world unit.
constexpr float cardPixels = 100;
constexpr eng::Vec2 backSize{110, 110};

// Paints each panel to its own measure instead of stretching a shared one, so corners and border
// keep their pixel size: a chip of 3.3 by 0.62 units becomes 330 by 62 pixels.
eng::SceneObject& quad(eng::SceneObject& parent, const std::string& name, eng::Vec2 centre,
                       eng::Vec2 size, float depth, eng::Color fill, eng::Color border,
                       int borderPixels) {
    eng::SceneObject& o = parent.addChild(name);
    o.transform().setLocalPosition({centre.x, centre.y, depth});
    // Rounded and not truncated, since a float product such as 0.62 x 100 may land just under the
    // whole number.
    const int w = static_cast<int>(std::lround(size.x * cardPixels));
    const int h = static_cast<int>(std::lround(size.y * cardPixels));
    // Half the height caps the radius, so the corners of a low panel do not overlap: 62 pixels
    // still give 28, while 40 would give 20.
    const int radius = std::min(28, h / 2);
    auto& sprite = o.addComponent<eng::SpriteRenderer>();
    sprite.sprite = roundedPanel(w, h, radius, fill, borderPixels, border);
    return o;
}

} // namespace

eng::SceneObject& startPage(eng::Scene& scene) {
    eng::SceneObject& cameraObject = scene.create("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().setLocalPosition({0, 0, cameraDepth});
    auto& camera = cameraObject.addComponent<eng::Camera>();
    // The size is half the view's height, so 13 units show at any window shape and only the width
    // varies.
    camera.orthographicSize = halfHeight;
    camera.backgroundColor = background;
    return scene.create("Page");
}

eng::SceneObject& card(eng::SceneObject& parent, const std::string& name, eng::Vec2 centre,
                       eng::Vec2 size, eng::Color fill, eng::Color border) {
    return quad(parent, name, centre, size, cardDepth, fill, border, 3);
}

eng::TextMesh& label(eng::SceneObject& parent, const std::string& name, eng::Vec2 at,
                     std::string shown, float characterSize, eng::Color colour) {
    eng::SceneObject& o = parent.addChild(name);
    o.transform().setLocalPosition({at.x, at.y, 0});
    auto& t = o.addComponent<eng::TextMesh>();
    t.text = std::move(shown);
    t.fontSize = labelFontSize;
    t.characterSize = characterSize;
    t.color = colour;
    return t;
}

eng::TextMesh& chipLabel(eng::SceneObject& parent, const std::string& name, eng::Vec2 at,
                         eng::Vec2 size, std::string shown, float characterSize) {
    // The chip is a sibling of the label, not its parent, so moving or hiding the label leaves the
    // chip as it is.
    quad(parent, name + " chip", at, size, chipDepth, chipFill, {}, 0);
    return label(parent, name, at, std::move(shown), characterSize);
}

void labels(eng::SceneObject& parent, std::initializer_list<Row> rows, float characterSize) {
    for (const Row& r : rows)
        label(parent, r.name, r.at, r.name, characterSize);
}

void backButton(eng::Scene& scene) {
    eng::SceneObject& canvas = scene.create("PageCanvas");
    canvas.addComponent<eng::Canvas>();
    canvas.addComponent<FitCanvas>();
    canvas.addComponent<eng::RectTransform>().fill();

    eng::SceneObject& back = canvas.addChild("BackButton");
    auto& rect = back.addComponent<eng::RectTransform>();
    // Both anchors sit at the canvas's top left corner and y grows upwards, so the offset down is
    // negative: for a button of 110 units the centre at (85, -85) leaves 30 units to each edge.
    rect.anchorMin = rect.anchorMax = {0, 1};
    rect.anchoredPosition = {30 + backSize.x / 2, -30 - backSize.y / 2};
    rect.sizeDelta = backSize;
    back.addComponent<eng::Image>().sprite =
        roundedPanel(int(backSize.x), int(backSize.y), 30, cardFill, 3, cardBorder);
    // Back to the language chooser the page was opened from, as the back key goes.
    auto& leave = back.addComponent<kit::PageBack>();
    back.addComponent<eng::Button>().onClick.push_back(eng::bind(leave, &kit::PageBack::Leave));

    eng::SceneObject& caption = back.addChild("Label");
    caption.addComponent<eng::RectTransform>().fill();
    auto& t = caption.addComponent<eng::Text>();
    t.text = "\u25C0";
    t.fontSize = 48;
    t.color = text;
}

} // namespace page
