/*
 * Builds interface objects from small steps that call one another: an object is added to its
 * parent, given a rectangle, then an image, a text or a button. The larger pieces, such as
 * labelled buttons, toggles and modal panels, are put together from these. Presses are tied to the
 * controller by operation name, and captions to the loaded language by key. Nothing is kept here
 * between calls; the objects belong to the scene, and callers receive references or pointers into
 * it.
 */
#include "scenes/home_work/widgets.h"

#include "flow/main_menu_control.h"
#include "localisation/text_manager.h"
#include "localisation/tx_loc.h"
#include "scenes/menu_art.h"

namespace kit {

using eng::Vec2;

namespace {

constexpr float closeSide = 96;
constexpr float closeInset = 26;

// The click sound is pushed ahead of the operation, so it comes first in the button's list.
void bind(eng::Button& b, MainMenuControl& control, const char* operation, eng::OpArg argument) {
    b.onClick.push_back({&control, "PlayClickAudio", {}});
    b.onClick.push_back({&control, operation, std::move(argument)});
}

} // namespace

// Reuses the rectangle an object already has, so placing an object again moves it and adds no
// second one.
eng::RectTransform& rectOf(eng::SceneObject& o) {
    auto* r = o.getComponent<eng::RectTransform>();
    return r ? *r : o.addComponent<eng::RectTransform>();
}

eng::SceneObject& place(eng::SceneObject& o, Vec2 position, Vec2 size) {
    eng::RectTransform& r = rectOf(o);
    // Anchors and pivot all sit at the centre, which makes sizeDelta the plain size and the
    // position an offset between centres.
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

std::shared_ptr<eng::Sprite> panelSprite(Vec2 size, int radius, eng::Color fillColour, int border,
                                         eng::Color borderColour) {
    // Fractions of a unit are cut off, as the sprite is painted in whole pixels.
    return roundedPanel(int(size.x), int(size.y), radius, fillColour, border, borderColour);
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
    t.color = colour;
    t.bold = bold;
    return t;
}

eng::Text& label(eng::SceneObject& parent, std::string name, const char* key, Vec2 position,
                 Vec2 size, int fontSize, eng::Color colour, bool bold) {
    eng::SceneObject& o = node(parent, std::move(name), position, size);
    eng::Text& t = text(o, TextManager::GetText(key), fontSize, colour, bold);
    // The key stays with the object, because the text alone could not be looked up again in
    // another language.
    o.addComponent<tx_LOC>().STRING = key;
    return t;
}

eng::Button& button(eng::SceneObject& o, MainMenuControl& control, const char* operation) {
    auto& b = o.addComponent<eng::Button>();
    bind(b, control, operation, {});
    return b;
}

eng::Button& button(eng::SceneObject& o, MainMenuControl& control, const char* operation,
                    int argument) {
    auto& b = o.addComponent<eng::Button>();
    bind(b, control, operation, argument);
    return b;
}

eng::SceneObject& labelledButton(eng::SceneObject& parent, std::string name, const char* key,
                                 Vec2 position, const ButtonLook& look, MainMenuControl& control,
                                 const char* operation) {
    eng::SceneObject& o = node(parent, std::move(name), position, look.size);
    // Half the height makes the ends half circles: a 130-high button gets a radius of 65.
    const int radius = int(look.size.y / 2);
    image(o,
          look.outlined ? panelSprite(look.size, radius, look.fill, 3, cardBorder)
                        : panelSprite(look.size, radius, look.fill),
          true);
    button(o, control, operation);
    label(o, "Label", key, {0, 0}, look.size, look.fontSize, look.labelColour, look.bold);
    return o;
}

// The whole row is the button; the box, tick and caption lie on it. A press only runs the
// operation and nothing here flips the tick, so whoever holds the returned object must set it
// active or not.
eng::SceneObject& toggle(eng::SceneObject& parent, std::string name, const char* key, Vec2 position,
                         Vec2 size, MainMenuControl& control, const char* operation) {
    eng::SceneObject& row = node(parent, std::move(name), position, size);
    image(row, panelSprite(size, 30, cardFill, 3, cardBorder), true);
    button(row, control, operation);
    constexpr Vec2 boxSize{72, 72};
    eng::SceneObject& box = node(row, "Box", {-size.x / 2 + 70, 0}, boxSize);
    image(box, panelSprite(boxSize, 14, {0.1f, 0.12f, 0.2f, 1}, 4, accent), false);
    eng::SceneObject& tick = node(box, "Tick", {0, 0}, {64, 64});
    image(tick, checkMark(64, accent), false);
    // For a row 760 wide the box spans -346 to -274 and the caption -240 to 340, so 34 stays free
    // between them and 40 at the right.
    eng::Text& caption =
        label(row, "Label", key, {50, 0}, {size.x - 180, size.y - 30}, 44, textColour);
    caption.alignment = eng::TextAnchor::MiddleLeft;
    return tick;
}

Modal modalPanel(eng::SceneObject& parent, std::string name, Vec2 cardSize) {
    eng::SceneObject& root = fill(parent, std::move(name));
    image(root, nullptr, true).color = backdropShade;
    eng::SceneObject& card = node(root, "Card", {0, 0}, cardSize);
    // The card takes hits as well, so a press on its empty parts stops there.
    image(card, panelSprite(cardSize, 44, cardFill, 4, cardBorder), true);
    // Callers fill the card while it is hidden; opening the panel means making the root active.
    root.setActive(false);
    return {&root, &card};
}

eng::SceneObject& closeButton(eng::SceneObject& card, MainMenuControl& control,
                              const char* operation) {
    eng::SceneObject& o = card.addChild("CloseButton");
    eng::RectTransform& r = rectOf(o);
    r.anchorMin = r.anchorMax = {1, 1};
    r.pivot = {1, 1};
    // Anchor and pivot are both the top right corner, so the inset is the gap to the card's edges
    // whatever its size: the button covers 26 to 122 units in from each.
    r.anchoredPosition = {-closeInset, -closeInset};
    r.sizeDelta = {closeSide, closeSide};
    image(o, panelSprite({closeSide, closeSide}, int(closeSide / 2), cardBorder), true);
    button(o, control, operation);
    text(node(o, "Glyph", {0, 2}, {closeSide, closeSide}), "\u2715", 46, textColour);
    return o;
}

} // namespace kit
