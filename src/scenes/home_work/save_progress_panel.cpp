// The save question, asked over the board when the player leaves a puzzle: keep it to continue
// later, or discard it. Discarding a puzzle with placed pieces asks once more, over the question.
// The clock stands still while they are open.
#include "flow/main_menu_control.h"
#include "scenes/home_work/panels.h"
#include "scenes/kit/controls.h"

namespace {

// The second question covers the first one's card exactly.
constexpr eng::Vec2 cardSize{860, 760};

void buildDiscardQuestion(eng::SceneObject& gameCanvas, MainMenuControl& control) {
    kit::Modal panel = kit::modalPanel(gameCanvas, "discardQuestion", cardSize);
    control.play.discardQuestion = panel.root;
    eng::SceneObject& card = *panel.card;
    kit::label(card, "Title", "DISCARD THIS PUZZLE?", {0, 250}, {700, 90}, 56, kit::textColour,
               true);
    kit::label(card, "Text", "PLACED PIECES WILL BE LOST", {0, 140}, {700, 110}, 36, kit::mutedText)
        .wrap = true;
    kit::closeButton(card, control,
                     kit::call(control, &MainMenuControl::play, &Play::CloseDiscardQuestion));
    kit::labelledButton(card, "DiscardButton", "DISCARD", {0, -50}, kit::primaryLook, control,
                        kit::call(control, &MainMenuControl::play, &Play::DontSaveProgress));
    kit::labelledButton(card, "CancelButton", "CANCEL", {0, -200}, kit::secondaryLook, control,
                        kit::call(control, &MainMenuControl::play, &Play::CloseDiscardQuestion));
}

} // namespace

void buildSaveProgressPanel(eng::SceneObject& gameCanvas, MainMenuControl& control) {
    kit::Modal panel = kit::modalPanel(gameCanvas, "saveProgressPanel", cardSize);
    control.play.saveProgressPanel = panel.root;
    eng::SceneObject& card = *panel.card;
    kit::label(card, "Title", "SAVE PROGRESS?", {0, 250}, {700, 90}, 56, kit::textColour, true);
    kit::label(card, "Text", "YOU CAN CONTINUE THIS PUZZLE LATER", {0, 140}, {700, 110}, 36,
               kit::mutedText)
        .wrap = true;
    kit::closeButton(card, control,
                     kit::call(control, &MainMenuControl::play, &Play::CloseSaveProgressMenu));
    kit::labelledButton(card, "SaveButton", "KEEP FOR LATER", {0, -50}, kit::primaryLook, control,
                        kit::call(control, &MainMenuControl::play, &Play::SaveProgress));
    kit::labelledButton(card, "DontSaveButton", "DISCARD PUZZLE", {0, -200}, kit::secondaryLook,
                        control, kit::call(control, &MainMenuControl::play, &Play::DiscardPuzzle));
    buildDiscardQuestion(gameCanvas, control);
}
