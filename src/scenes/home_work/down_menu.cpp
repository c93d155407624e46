// The gallery's bottom bar: the settings menu, the language chooser's button (added by the
// chooser), entering a puzzle's code, and sharing the game.
#include "flow/main_menu_control.h"
#include "scenes/home_work/panels.h"
#include "scenes/kit/controls.h"

namespace {

constexpr float barHeight = 170;
constexpr float buttonHeight = 110;
constexpr float settingsX = -405, codeX = 125, shareX = 405;
constexpr float settingsWidth = 230, codeWidth = 290, shareWidth = 230;

kit::ButtonLook lookOf(float width) {
    return {{width, buttonHeight}, kit::cardFill, kit::textColour, 38, false, true};
}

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

    kit::labelledButton(
        bar, "SettingsButton", "SETTINGS", {settingsX, 0}, lookOf(settingsWidth), control,
        // From the gallery: isFromGame is false.
        kit::call(control, &MainMenuControl::settings, &SettingsMenu::ShowSettingsMenu, false));
    kit::labelledButton(bar, "CodeButton", "ENTER A CODE", {codeX, 0}, lookOf(codeWidth), control,
                        kit::call(control, &MainMenuControl::codeEntry, &CodeEntry::ShowCodeEntry));
    kit::labelledButton(bar, "ShareButton", "SHARE", {shareX, 0}, lookOf(shareWidth), control,
                        kit::call(control, &MainMenuControl::prompts, &Prompts::ShareApp));
    kit::shrinkTogether(bar, downMenuCaptions);
}
