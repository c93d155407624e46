// gameOptionsPanel: the next backdrop, the sliding preview, the restart question, Spread, and
// the puzzle's code, which a press copies.
#include "flow/main_menu_control.h"
#include "flow/sliding_preview_control.h"
#include "scenes/home_work/panels.h"
#include "scenes/home_work/play_screen_look.h"
#include "scenes/kit/controls.h"

namespace {

constexpr kit::ButtonLook rowLook{{440, 100}, kit::cardFill, kit::textColour, 38, false, true};
// The card stands higher than the play options' by the Spread row and the code's row.
constexpr float spreadRowHeight = 115, codeRowHeight = 150;
// The two extra heights make room at the bottom, since the rows are placed down from the top edge.
constexpr eng::Vec2 cardSize{playscreen::cardSize.x,
                             playscreen::cardSize.y + spreadRowHeight + codeRowHeight};
constexpr eng::Vec2 codeSize{440, 120};

// The code's row: its caption and the code, a press copies it; "Copied" shows over it a moment.
void addCodeRow(eng::SceneObject& panel, float y, MainMenuControl& control) {
    eng::SceneObject& row = kit::node(panel, "CodeRow", {0, y}, codeSize);
    kit::image(row, kit::panelSprite(codeSize, 30, kit::menuBackground, 3, kit::cardBorder), true);
    kit::button(row, control,
                kit::call(control, &MainMenuControl::codeShare, &CodeShare::CopyPuzzleCode));
    kit::label(row, "Label", "PUZZLE CODE", {0, 30}, {400, 44}, 30, kit::mutedText);
    eng::Text& code =
        kit::text(kit::node(row, "puzzleCode", {0, -18}, {420, 60}), "", 44, kit::accent, true);
    code.wrap = false;
    // Added last, so it draws over the caption and the code. Its image takes no presses, unlike
    // the row's, so the row can still be pressed under it.
    eng::SceneObject& notice = kit::node(row, "copiedNotice", {0, 0}, codeSize);
    kit::image(notice, kit::panelSprite(codeSize, 30, kit::accent), false);
    kit::label(notice, "Label", "COPIED", {0, 0}, codeSize, 42, kit::darkText, true);
    notice.setActive(false);
    control.codeShare.playOptions = {&row, &code, &notice};
}

} // namespace

void buildGameOptionsPanel(eng::SceneObject& gameCanvas, MainMenuControl& control) {
    eng::SceneObject& panel = gameCanvas.addChild("gameOptionsPanel");
    eng::RectTransform& r = kit::rectOf(panel);
    // Anchor and pivot share the bottom-right corner, so the card keeps its distance from that
    // corner and a taller cardSize grows it upwards.
    r.anchorMin = r.anchorMax = r.pivot = {1, 0};
    r.anchoredPosition = {-playscreen::cardMargin,
                          playscreen::bottomBarHeight + playscreen::cardMargin / 2};
    r.sizeDelta = cardSize;
    kit::image(panel, kit::panelSprite(cardSize, 40, kit::cardFill, 4, kit::cardBorder), true);
    control.options.gameOptionsPanel = &panel;

    // Rows are placed from the card's centre, so top is its upper edge. The button rows step by
    // 115, from top - 150 to top - 495, which leaves 15 between buttons 100 high.
    const float top = cardSize.y / 2;
    kit::label(panel, "Title", "OPTIONS", {0, top - 60}, {440, 60}, 40, kit::mutedText, true);
    kit::labelledButton(
        panel, "BackdropButton", "NEXT BACKDROP", {0, top - 150}, rowLook, control,
        kit::call(control, &MainMenuControl::backdrop, &PlayBackdrop::ChangeBgTexture));
    // The second handler is added only if slidingPreview is already set, so the preview has to be
    // built before this panel; otherwise the button would just toggle the panel.
    eng::SceneObject& preview = kit::labelledButton(
        panel, "SlidingPreviewButton", "PREVIEW PANEL", {0, top - 265}, rowLook, control,
        kit::call(control, &MainMenuControl::options, &PlayOptions::ToggleGameOptionsPanel));
    // The panel makes way for the preview and for the question.
    if (control.options.slidingPreview)
        preview.getComponent<eng::Button>()->onClick.push_back(
            kit::on(*control.options.slidingPreview, &SlidingPreviewControl::TogglePanel));
    eng::SceneObject& restart = kit::labelledButton(
        panel, "RestartButton", "RESTART", {0, top - 380}, rowLook, control,
        kit::call(control, &MainMenuControl::options, &PlayOptions::OpenRestartPanel));
    // Appended after OpenRestartPanel, so one press first opens the question and then toggles this
    // panel. The Spread row below is wired in the same order: the action, then the toggle.
    restart.getComponent<eng::Button>()->onClick.push_back(
        kit::call(control, &MainMenuControl::options, &PlayOptions::ToggleGameOptionsPanel));
    eng::SceneObject& spread = kit::labelledButton(
        panel, "SpreadButton", "SPREAD PIECES", {0, top - 495}, rowLook, control,
        kit::call(control, &MainMenuControl::options, &PlayOptions::Spread));
    spread.getComponent<eng::Button>()->onClick.push_back(
        kit::call(control, &MainMenuControl::options, &PlayOptions::ToggleGameOptionsPanel));
    // The centre is top - 625: the row, 120 high, starts at top - 565, which is 20 below the
    // Spread button's lower edge at top - 545.
    addCodeRow(panel, top - 510 - spreadRowHeight, control);
    panel.setActive(false);
}
