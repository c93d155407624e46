// The rating prompt, opened at the third start.
#include "flow/main_menu_control.h"
#include "scenes/home_work/panels.h"
#include "scenes/kit/controls.h"

namespace {
// Builds the rating card as a modal panel over the menu canvas and ties its three buttons to the
// controller's Prompts operations; the controller keeps only the panel's root, in
// prompts.rateMenu.
constexpr eng::Vec2 cardSize{860, 900};
}

void buildRateMenu(eng::SceneObject& menuCanvas, MainMenuControl& control) {
    kit::Modal panel = kit::modalPanel(menuCanvas, "rateMenu", cardSize);
    control.prompts.rateMenu = panel.root;
    eng::SceneObject& card = *panel.card;
    kit::text(kit::node(card, "Stars", {0, 320}, {600, 110}), "\u2605\u2605\u2605\u2605\u2605", 90,
              kit::accent);
    kit::label(card, "Title", "ENJOYING THE GAME?", {0, 200}, {760, 90}, 54, kit::textColour, true);
    // kit::label hands back the text it made, so wrapping is switched on right here and the
    // sentence can break into lines inside its 740 wide box.
    kit::label(card, "Text", "RATE TEXT", {0, 80}, {740, 130}, 36, kit::mutedText).wrap = true;
    kit::labelledButton(card, "RateButton", "RATE NOW", {0, -90}, kit::primaryLook, control,
                        kit::call(control, &MainMenuControl::prompts, &Prompts::RateApp));
    kit::labelledButton(card, "LaterButton", "LATER", {0, -230}, kit::secondaryLook, control,
                        kit::call(control, &MainMenuControl::prompts, &Prompts::RateLater));
    // Refusing for good is a separate operation from LATER, so the two must not be wired to the
    // same call.
    kit::labelledButton(card, "NeverButton", "NO THANKS", {0, -360}, kit::secondaryLook, control,
                        kit::call(control, &MainMenuControl::prompts, &Prompts::DontRateEver));
}
