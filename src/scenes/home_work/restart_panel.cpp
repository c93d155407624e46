// restartPanel: the question asked before a puzzle is thrown away and started again.
#include "flow/main_menu_control.h"
#include "scenes/home_work/panels.h"
#include "scenes/kit/controls.h"

namespace {

constexpr eng::Vec2 cardSize{860, 700};

} // namespace

void buildRestartPanel(eng::SceneObject& gameCanvas, MainMenuControl& control) {
    kit::Modal panel = kit::modalPanel(gameCanvas, "restartPanel", cardSize);
    control.options.restartPanel = panel.root;
    eng::SceneObject& card = *panel.card;
    kit::label(card, "Title", "RESTART PUZZLE?", {0, 220}, {700, 90}, 56, kit::textColour, true);
    kit::label(card, "Text", "PLACED PIECES WILL BE LOST", {0, 115}, {700, 110}, 36, kit::mutedText)
        .wrap = true;
    kit::closeButton(
        card, control,
        kit::call(control, &MainMenuControl::options, &PlayOptions::CloseRestartPanel));
    // The question closes first, so it is not open when the play screen comes back.
    eng::SceneObject& restart = kit::labelledButton(
        card, "RestartButton", "RESTART", {0, -60}, kit::primaryLook, control,
        kit::call(control, &MainMenuControl::options, &PlayOptions::CloseRestartPanel));
    restart.getComponent<eng::Button>()->onClick.push_back(
        kit::call(control, &MainMenuControl::play, &Play::RestartPuzzle));
    kit::labelledButton(
        card, "CancelButton", "CANCEL", {0, -210}, kit::secondaryLook, control,
        kit::call(control, &MainMenuControl::options, &PlayOptions::CloseRestartPanel));
}
