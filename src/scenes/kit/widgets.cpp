/*
 * Builds UI objects in layers: node and fill create a child with its rect, image and text put a
 * component on an object, and label and modalPanel combine them. panelSprite also records what it
 * paints in a table that lives as long as the program, which lets paintedCornerRadius answer from
 * a sprite pointer alone.
 */
#include "scenes/kit/widgets.h"

#include <algorithm>
#include <unordered_map>

#include "localisation/text_manager.h"
#include "localisation/tx_loc.h"
#include "scenes/kit/menu_art.h"

namespace kit {

using eng::Vec2;

// Reuses a rect the object already has, so calling place again moves the object instead of adding
// a second component.
eng::RectTransform& rectOf(eng::SceneObject& o) {
    auto* r = o.getComponent<eng::RectTransform>();
    return r ? *r : o.addComponent<eng::RectTransform>();
}

eng::SceneObject& place(eng::SceneObject& o, Vec2 position, Vec2 size) {
    eng::RectTransform& r = rectOf(o);
    r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
    r.anchoredPosition = position;
    r.sizeDelta = size;
    return o;
}

eng::SceneObject& node(eng::SceneObject& parent, std::string name, Vec2 position, Vec2 size) {
    return place(parent.addChild(std::move(name)), position, size);
}

eng::SceneObject& fill(eng::SceneObject& parent, std::string name) {
    eng::SceneObject& o = parent.addChild(std::move(name));
    rectOf(o).fill();
    return o;
}

namespace {

// The sprite is held weakly so that the table never keeps a picture alive after its last user has
// gone.
struct Painted {
    std::weak_ptr<eng::Sprite> sprite;
    float radius;
};
// Every panel painted, by its sprite.
std::unordered_map<const eng::Sprite*, Painted>& paintedPanels() {
    static std::unordered_map<const eng::Sprite*, Painted> panels;
    return panels;
}

} // namespace

std::shared_ptr<eng::Sprite> panelSprite(Vec2 size, int radius, eng::Color fillColour, int border,
                                         eng::Color borderColour) {
    auto sprite = roundedPanel(int(size.x), int(size.y), radius, fillColour, border, borderColour);
    // A corner cannot be rounder than half the shorter side: a 100 x 40 panel asked for radius 44
    // is recorded with 20.
    const float rounding = std::min({float(radius), size.x / 2, size.y / 2});
    auto& panels = paintedPanels();
    // The panels of scenes gone are let go as the list doubles.
    static std::size_t pruneAt = 1024;
    if (panels.size() >= pruneAt) {
        std::erase_if(panels, [](const auto& entry) { return entry.second.sprite.expired(); });
        // The next sweep waits for twice the survivors, which keeps sweeps rare as the table
        // grows: 600 left means the next at 1200, while 300 left stays at the floor of 1024.
        pruneAt = std::max<std::size_t>(1024, 2 * panels.size());
    }
    // Assigned rather than inserted, because a new sprite may get the address of a freed one and
    // must replace its old entry.
    panels[sprite.get()] = {sprite, rounding};
    return sprite;
}

std::optional<float> paintedCornerRadius(const eng::Sprite* sprite) {
    const auto& panels = paintedPanels();
    const auto found = sprite ? panels.find(sprite) : panels.end();
    // The pointer is only a key and may match an entry whose sprite is gone. Locking then gives
    // null, which differs from the non-null argument, so a reused address does not report an old
    // radius.
    if (found == panels.end() || found->second.sprite.lock().get() != sprite) return std::nullopt;
    return found->second.radius;
}

eng::Image& image(eng::SceneObject& o, std::shared_ptr<eng::Sprite> sprite, bool takesHits) {
    auto& i = o.addComponent<eng::Image>();
    i.sprite = std::move(sprite);
    i.raycastTarget = takesHits;
    return i;
}

eng::Text& text(eng::SceneObject& o, std::string shown, int fontSize, eng::Color colour,
                bool bold) {
    auto& t = o.addComponent<eng::Text>();
    t.text = std::move(shown);
    t.fontSize = fontSize;
    // Integer arithmetic, with two limits: 60 may shrink to 33, 40 would give 22 and is raised to
    // 24, and a text that starts at 20 keeps 20, since the minimum must not exceed the size
    // itself.
    t.minFontSize = std::min(fontSize, std::max(smallestType, fontSize * 11 / 20));
    t.wrap = false;
    t.color = colour;
    t.bold = bold;
    return t;
}

void shrinkTogether(eng::SceneObject& o, const std::string& group) {
    if (o.name == "Label")
        if (eng::Text* caption = o.getComponent<eng::Text>()) caption->fitGroup = group;
    for (int i = 0; i < o.childCount(); ++i)
        shrinkTogether(*o.child(i), group);
}

eng::Text& label(eng::SceneObject& parent, std::string name, const char* key, Vec2 position,
                 Vec2 size, int fontSize, eng::Color colour, bool bold) {
    eng::SceneObject& o = node(parent, std::move(name), position, size);
    eng::Text& t = text(o, TextManager::GetText(key), fontSize, colour, bold);
    o.addComponent<tx_LOC>().STRING = key;
    return t;
}

Modal modalPanel(eng::SceneObject& parent, std::string name, Vec2 cardSize) {
    eng::SceneObject& root = fill(parent, std::move(name));
    image(root, nullptr, true).color = backdropShade;
    eng::SceneObject& card = node(root, "Card", {0, 0}, cardSize);
    image(card, panelSprite(cardSize, 44, cardFill, 4, cardBorder), true);
    // Hidden through the root, which takes the card with it, so a caller shows or hides the whole
    // panel by switching that one object.
    root.setActive(false);
    return {&root, &card};
}

} // namespace kit
