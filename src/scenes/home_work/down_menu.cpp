// The gallery's bottom bar: the settings menu and sharing the game, and between them the
// language chooser's button.
#include "flow/main_menu_control.h"
#include "scenes/home_work/panels.h"
#include "scenes/kit/controls.h"

namespace {

constexpr float barHeight = 170;
// The language chooser's button sits between the two.
constexpr eng::Vec2 buttonSize{300, 110};
constexpr float settingsX = -340;
constexpr float shareX = 340;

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
    control.screens.downMenu = &bar;

    const kit::ButtonLook look{buttonSize, kit::cardFill, kit::textColour, 42, false, true};
    kit::labelledButton(
        bar, "SettingsButton", "SETTINGS", {settingsX, 0}, look, control, 
        // From the gallery: isFromGame is false.
        kit::call(control, &MainMenuControl::settings, &SettingsMenu::ShowSettingsMenu, false));
    kit::labelledButton(bar, "ShareButton", "SHARE", {shareX, 0}, look, control, kit::call(control, &MainMenuControl::prompts, &Prompts::ShareApp));
}
