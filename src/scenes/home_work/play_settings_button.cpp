// The settings menu's button on the play screen: a gear in the middle of the bottom bar. The
// menu opens over the hidden board, with the clock standing still.
#include <stdexcept>

#include "flow/main_menu_control.h"
#include "scenes/home_work/panels.h"
#include "scenes/kit/controls.h"

namespace {
constexpr float side = 104;
}

void buildPlaySettingsButton(eng::SceneObject& gameCanvas, MainMenuControl& control) {
    eng::SceneObject* bar = gameCanvas.find("OptionsBar");
    if (!bar) throw std::logic_error("play settings button: no OptionsBar to sit in");
    eng::SceneObject& button = kit::node(*bar, "SettingsButton", {0, 0}, {side, side});
    kit::image(button,
               kit::panelSprite({side, side}, int(side / 2), kit::cardFill, 3, kit::cardBorder),
               true);
    // From the play screen: isFromGame is true.
    kit::button(button, control,
                kit::call(control, &MainMenuControl::settings, &SettingsMenu::ShowSettingsMenu, true));
    kit::text(kit::node(button, "Glyph", {0, 2}, {side, side}), "\u2699", 60, kit::textColour);
}
