// The exit question the back key asks in the gallery.
#include "flow/main_menu_control.h"
#include "scenes/home_work/panels.h"
#include "scenes/kit/controls.h"

namespace {
// Children are placed from the card's centre, so y runs from 340 at the top edge to -340 at the
// bottom; the title, 90 high at y 210, spans 165 to 255.
constexpr eng::Vec2 cardSize{860, 680};
}

void buildExitMenu(eng::SceneObject& menuCanvas, MainMenuControl& control) {
    kit::Modal panel = kit::modalPanel(menuCanvas, "exitMenu", cardSize);
    // The prompts get the root, not the card, so showing or hiding it covers the whole modal.
    control.prompts.exitMenu = panel.root;
    eng::SceneObject& card = *panel.card;
    kit::label(card, "Title", "QUIT THE GAME?", {0, 210}, {760, 90}, 56, kit::textColour, true);
    kit::label(card, "Text", "QUIT TEXT", {0, 100}, {740, 110}, 36, kit::mutedText).wrap = true;
    kit::labelledButton(card, "QuitButton", "QUIT", {0, -60}, kit::primaryLook, control,
                        kit::call(control, &MainMenuControl::prompts, &Prompts::QuitGame));
    // The back key's own row closes the question.
    kit::labelledButton(card, "CancelButton", "CANCEL", {0, -200}, kit::secondaryLook, control,
                        kit::call(control, &MainMenuControl::BackButton));
}
