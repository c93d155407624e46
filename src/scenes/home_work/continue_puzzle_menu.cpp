// The continue menu: a picture with a saved puzzle offers to go on with it or start anew.
#include "flow/main_menu_control.h"
#include "scenes/home_work/panels.h"
#include "scenes/kit/controls.h"

namespace {

constexpr eng::Vec2 cardSize{880, 1240};
constexpr float previewSide = 540, previewFrame = 14, previewY = 150;

} // namespace

// The preview and the count start empty and are handed to control.choice, which keeps pointers to
// them. Closing goes to PuzzleChoice, while the two buttons that lead on into a puzzle go to Play.
void buildContinuePuzzleMenu(eng::SceneObject& menuCanvas, MainMenuControl& control) {
    kit::Modal menu = kit::modalPanel(menuCanvas, "continuePuzzleMenu", cardSize);
    control.choice.continuePuzzleMenu = menu.root;
    eng::SceneObject& card = *menu.card;
    kit::label(card, "Title", "CONTINUE PUZZLE?", {-30, 520}, {640, 90}, 52, kit::textColour, true);
    kit::closeButton(card, control, kit::call(control, &MainMenuControl::choice, &PuzzleChoice::CloseContinuePuzzleMenu));

    // The frame shows 14 on each side: 540 + 2 * 14 = 568. It is added before the preview, which
    // has the same centre and lies on it.
    const float framed = previewSide + 2 * previewFrame;
    kit::image(kit::node(card, "PreviewFrame", {0, previewY}, {framed, framed}),
               kit::panelSprite({framed, framed}, 24, kit::menuBackground, 3, kit::cardBorder),
               false);
    control.choice.continuePuzzlePreview = &kit::image(
        kit::node(card, "Preview", {0, previewY}, {previewSide, previewSide}), nullptr, false);

    // Empty until a count is written into it; the caption under it is fixed.
    control.choice.savedDataDisplay =
        &kit::text(kit::node(card, "savedData", {0, -190}, {600, 100}), "", 76, kit::accent, true);
    kit::label(card, "SavedDataLabel", "PIECES PLACED", {0, -258}, {700, 50}, 34, kit::mutedText);

    // Goes on with the saved puzzle; NEW GAME below calls RestartPuzzle instead.
    kit::labelledButton(card, "ContinueButton", "CONTINUE", {0, -390}, kit::primaryLook, control, kit::call(control, &MainMenuControl::play, &Play::ContinuePuzzle));
    kit::labelledButton(card, "NewGameButton", "NEW GAME", {0, -530}, kit::secondaryLook, control, kit::call(control, &MainMenuControl::play, &Play::RestartPuzzle));
}
