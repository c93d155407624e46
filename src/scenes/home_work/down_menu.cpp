// The gallery's bottom bar: the music and sound-effect switches.
#include "flow/main_menu_control.h"
#include "scenes/home_work/panels.h"
#include "scenes/home_work/widgets.h"

namespace {

constexpr float barHeight = 170;
constexpr eng::Vec2 switchSize{300, 104};
constexpr float switchX = 180;

} // namespace

void buildDownMenu(eng::SceneObject& menuCanvas, MainMenuControl& control) {
    eng::SceneObject& bar = menuCanvas.addChild("downMenu");
    eng::RectTransform& r = kit::rectOf(bar);
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 0};
    r.pivot = {0.5f, 0};
    r.sizeDelta = {0, barHeight};
    // Takes the presses over the tiles that scroll under it.
    kit::image(bar, nullptr, true).color = kit::barFill;
    control.downMenu = &bar;

    control.soundOnSprite = control.effectsOnSprite =
        kit::panelSprite(switchSize, int(switchSize.y / 2), kit::chosenFill, 4, kit::accent);
    control.soundOffSprite = control.effectsOffSprite =
        kit::panelSprite(switchSize, int(switchSize.y / 2), kit::cardFill, 3, kit::cardBorder);
    const struct {
        const char* name;
        float x;
        const char* key;
        const char* operation;
        eng::Handle<eng::Image> MainMenuControl::*image;
    } switches[] = {
        {"SoundSwitch", -switchX, "MUSIC", "ToggleAudio", &MainMenuControl::soundImage},
        {"EffectsSwitch", switchX, "SOUNDS", "ToggleEffects", &MainMenuControl::effectsImage}};
    for (const auto& s : switches) {
        eng::SceneObject& o = kit::node(bar, s.name, {s.x, 0}, switchSize);
        control.*s.image = &kit::image(o, control.soundOffSprite, true);
        kit::button(o, control, s.operation);
        kit::label(o, "Label", s.key, {0, 0}, switchSize, 40, kit::textColour);
    }
}
