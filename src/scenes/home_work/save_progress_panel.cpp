// The save question, asked over the board when the player leaves a puzzle. The clock stands
// still while it is open.
#include "flow/main_menu_control.h"
#include "scenes/home_work/panels.h"
#include "scenes/kit/controls.h"

namespace {

constexpr eng::Vec2 cardSize{860, 760};

} // namespace

void buildSaveProgressPanel(eng::SceneObject& gameCanvas, MainMenuControl& control) {
    kit::Modal panel = kit::modalPanel(gameCanvas, "saveProgressPanel", cardSize);
    control.play.saveProgressPanel = panel.root;
    eng::SceneObject& card = *panel.card;
    kit::label(card, "Title", "SAVE PROGRESS?", {0, 250}, {700, 90}, 56, kit::textColour, true);
    kit::label(card, "Text", "YOU CAN CONTINUE THIS PUZZLE LATER", {0, 140}, {700, 110}, 36,
               kit::mutedText);
    kit::closeButton(card, control, kit::call(control, &MainMenuControl::play, &Play::CloseSaveProgressMenu));
    kit::labelledButton(card, "SaveButton", "SAVE", {0, -50}, kit::primaryLook, control, kit::call(control, &MainMenuControl::play, &Play::SaveProgress));
    kit::labelledButton(card, "DontSaveButton", "DON'T SAVE", {0, -200}, kit::secondaryLook,
                        control, kit::call(control, &MainMenuControl::play, &Play::DontSaveProgress));
}
