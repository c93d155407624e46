/*
 * Builds the clickable widgets of the main scene, and the actions that open panels. Each builder
 * ends in button(), which queues two calls on an eng::Button: the click sound, then the caller's
 * action. The panel actions go through the controller's stack, which is handed a closure that
 * hides the panel again. They keep the panel in an eng::Handle and test it at every use, since
 * they run long after the builder has returned.
 */
#include "scenes/kit/controls.h"

#include <algorithm>

#include "platform/ui/keyboard_focus.h"
#include "scenes/kit/menu_art.h"

namespace kit {

using eng::Vec2;

namespace {

constexpr float closeSide = 96;
constexpr float closeInset = 26;

void bind(eng::Button& b, MainMenuControl& control, Action action) {
    b.onClick.push_back(call(control, &MainMenuControl::settings, &SettingsMenu::PlayClickAudio));
    b.onClick.push_back(std::move(action));
}

} // namespace

// Only tells the stack about the panel and does not activate it; showsPanel does that before it
// invokes this action.
Action opensPanel(MainMenuControl& control, eng::SceneObject& panel) {
    Action action;
    action.target = &control;
    eng::Handle<eng::SceneObject> shown = &panel;
    action.call = [shown](eng::Behaviour& b) {
        if (!shown) return;
        static_cast<MainMenuControl&>(b).stack.opened(shown.get(), [shown] {
            if (shown) shown->setActive(false);
        });
    };
    return action;
}

Action showsPanel(MainMenuControl& control, eng::SceneObject& panel) {
    Action open = opensPanel(control, panel);
    eng::Handle<eng::SceneObject> shown = &panel;
    Action action;
    action.target = &control;
    // The inner action is copied into the closure and invoked with its own target, so the
    // behaviour passed here is not needed.
    action.call = [shown, open](eng::Behaviour&) {
        if (!shown) return;
        shown->setActive(true);
        open.invoke();
    };
    return action;
}

eng::Button& button(eng::SceneObject& o, MainMenuControl& control, Action action) {
    auto& b = o.addComponent<eng::Button>();
    bind(b, control, std::move(action));
    return b;
}

eng::SceneObject& labelledButton(eng::SceneObject& parent, std::string name, const char* key,
                                 Vec2 position, const ButtonLook& look, MainMenuControl& control,
                                 Action action) {
    eng::SceneObject& o = node(parent, std::move(name), position, look.size);
    const int radius = int(look.size.y / 2);
    image(o,
          look.outlined ? panelSprite(look.size, radius, look.fill, 3, cardBorder)
                        : panelSprite(look.size, radius, look.fill),
          true);
    button(o, control, std::move(action));
    // The caption keeps clear of the rounded ends and the border (a narrow button's less).
    const float ends = std::min(look.size.y * 0.6f, look.size.x * 0.12f);
    // A 400 x 100 button loses min(60, 48) = 48 of its width, which leaves a caption of 352 x 84.
    const Vec2 captionSize{look.size.x - ends, look.size.y - 16};
    label(o, "Label", key, {0, 0}, captionSize, look.fontSize, look.labelColour, look.bold);
    if (look.focusFirst) o.addComponent<eng::DefaultFocus>();
    return o;
}

eng::SceneObject& toggle(eng::SceneObject& parent, std::string name, const char* key, Vec2 position,
                         Vec2 size, MainMenuControl& control, Action action) {
    eng::SceneObject& row = node(parent, std::move(name), position, size);
    image(row, panelSprite(size, 30, cardFill, 3, cardBorder), true);
    button(row, control, std::move(action));
    constexpr Vec2 boxSize{72, 72};
    // The box's centre lies 70 from the row's left end, so the box covers 34 to 106. The caption
    // below starts at 140 and stops 40 short of the right end; a change to one offset needs the
    // others checked.
    eng::SceneObject& box = node(row, "Box", {-size.x / 2 + 70, 0}, boxSize);
    image(box, panelSprite(boxSize, 14, {0.1f, 0.12f, 0.2f, 1}, 4, accent), false);
    eng::SceneObject& tick = node(box, "Tick", {0, 0}, {64, 64});
    image(tick, checkMark(64, accent), false);
    eng::Text& caption =
        label(row, "Label", key, {50, 0}, {size.x - 180, size.y - 30}, 44, textColour);
    caption.alignment = eng::TextAnchor::MiddleLeft;
    return tick;
}

eng::SceneObject& closeButton(eng::SceneObject& card, MainMenuControl& control, Action action) {
    eng::SceneObject& o = card.addChild("CloseButton");
    eng::RectTransform& r = rectOf(o);
    // Anchor and pivot share the card's top right corner, so the negative inset moves the button
    // inwards whatever the card's size.
    r.anchorMin = r.anchorMax = {1, 1};
    r.pivot = {1, 1};
    r.anchoredPosition = {-closeInset, -closeInset};
    r.sizeDelta = {closeSide, closeSide};
    image(o, panelSprite({closeSide, closeSide}, int(closeSide / 2), cardBorder), true);
    button(o, control, std::move(action));
    text(node(o, "Glyph", {0, 2}, {closeSide, closeSide}), "\u2715", 46, textColour);
    return o;
}

} // namespace kit
