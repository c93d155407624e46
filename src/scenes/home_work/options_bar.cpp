// The play screen's bottom bar: the filters button, whose three lights tell which aids are on
// while their panel is closed, undo and redo, the settings (in the middle), Find, and the options
// button.
#include "flow/main_menu_control.h"
#include "scenes/home_work/panels.h"
#include "scenes/home_work/play_screen_look.h"
#include "scenes/kit/controls.h"

namespace {

constexpr eng::Vec2 buttonSize{300, 100};
// Undo and redo, and Find, either side of the settings button in the middle.
constexpr float moveButtonsX = 129;
constexpr float lightSide = 26;
constexpr float lightGap = 34;

// A dim socket with the light in it; the light (returned) is on while its object is active.
eng::SceneObject& light(eng::SceneObject& parent, std::string name, eng::Vec2 position,
                        eng::Color colour) {
    // The socket's name is built from a copy here, before the name itself is moved into the inner
    // object below; the other way round it would be made from a moved-from string.
    eng::SceneObject& socket = kit::node(parent, name + "Socket", position, {lightSide, lightSide});
    kit::image(socket,
               kit::panelSprite({lightSide, lightSide}, int(lightSide / 2), playscreen::lightOff),
               false);
    eng::SceneObject& lit = kit::node(socket, std::move(name), {0, 0}, {lightSide, lightSide});
    kit::image(lit, kit::panelSprite({lightSide, lightSide}, int(lightSide / 2), colour), false);
    return lit;
}

eng::SceneObject& barButton(eng::SceneObject& bar, std::string name, float anchorX, float x,
                            const char* key, MainMenuControl& control, kit::Action action) {
    eng::SceneObject& o = bar.addChild(std::move(name));
    eng::RectTransform& r = kit::rectOf(o);
    r.anchorMin = r.anchorMax = {anchorX, 0.5f};
    r.anchoredPosition = {x, 0};
    r.sizeDelta = buttonSize;
    kit::image(
        o, kit::panelSprite(buttonSize, int(buttonSize.y / 2), kit::cardFill, 3, kit::cardBorder),
        true);
    kit::button(o, control, std::move(action));
    // Clear of the rounded end and of the lights or the glyph at the other end.
    eng::Text& caption =
        kit::label(o, "Label", key, {-46, 0}, {158, buttonSize.y}, 36, kit::textColour);
    caption.alignment = eng::TextAnchor::MiddleLeft;
    return o;
}

} // namespace

void buildOptionsBar(eng::SceneObject& gameCanvas, MainMenuControl& control, PieceFinder& finder) {
    eng::SceneObject& bar = gameCanvas.addChild("OptionsBar");
    eng::RectTransform& barRect = kit::rectOf(bar);
    barRect.anchorMin = {0, 0};
    barRect.anchorMax = {1, 0};
    barRect.pivot = {0.5f, 0};
    barRect.sizeDelta = {0, playscreen::bottomBarHeight};
    kit::image(bar, nullptr, false).color = playscreen::barShade;

    const float x = playscreen::cardMargin + buttonSize.x / 2;
    eng::SceneObject& filters = barButton(
        bar, "FiltersButton", 0, x, "FILTERS", control,
        kit::call(control, &MainMenuControl::options, &PlayOptions::TogglePlayOptionsPanel));
    const float lightsX = buttonSize.x / 2 - 26 - 2 * lightGap;
    control.options.EdgledPrev =
        &light(filters, "EdgledPrev", {lightsX, 0}, playscreen::edgesLight);
    control.options.CorledPrev =
        &light(filters, "CorledPrev", {lightsX + lightGap, 0}, playscreen::cornersLight);
    control.options.ledPrev =
        &light(filters, "ledPrev", {lightsX + 2 * lightGap, 0}, playscreen::previewLight);
    control.options.EdgledPrev->setActive(false);
    control.options.CorledPrev->setActive(false);

    eng::SceneObject& options = barButton(
        bar, "OptionsButton", 1, -x, "OPTIONS", control,
        kit::call(control, &MainMenuControl::options, &PlayOptions::ToggleGameOptionsPanel));
    kit::text(kit::node(options, "Glyph", {buttonSize.x / 2 - 50, 2}, {60, 60}), "\u2630", 44,
              kit::mutedText);
    // The two captions keep one size of type.
    for (eng::SceneObject* button : {&filters, &options})
        kit::shrinkTogether(*button, "OptionsBar");

    buildMoveButtons(bar, {-moveButtonsX, 0}, {moveButtonsX, 0}, control, finder);
}
