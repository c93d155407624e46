// gameOptionsPanel: the next backdrop, the sliding preview and the restart question.
#include "flow/main_menu_control.h"
#include "flow/sliding_preview_control.h"
#include "scenes/home_work/panels.h"
#include "scenes/home_work/play_screen_look.h"
#include "scenes/kit/controls.h"

namespace {

constexpr kit::ButtonLook rowLook{{440, 100}, kit::cardFill, kit::textColour, 38, false, true};

} // namespace

void buildGameOptionsPanel(eng::SceneObject& gameCanvas, MainMenuControl& control) {
    eng::SceneObject& panel = gameCanvas.addChild("gameOptionsPanel");
    eng::RectTransform& r = kit::rectOf(panel);
    r.anchorMin = r.anchorMax = r.pivot = {1, 0};
    r.anchoredPosition = {-playscreen::cardMargin,
                          playscreen::bottomBarHeight + playscreen::cardMargin / 2};
    r.sizeDelta = playscreen::cardSize;
    kit::image(panel, kit::panelSprite(playscreen::cardSize, 40, kit::cardFill, 4, kit::cardBorder),
               true);
    control.options.gameOptionsPanel = &panel;

    const float top = playscreen::cardSize.y / 2;
    kit::label(panel, "Title", "OPTIONS", {0, top - 60}, {440, 60}, 40, kit::mutedText, true);
    kit::labelledButton(panel, "BackdropButton", "NEXT BACKDROP", {0, top - 150}, rowLook, control, kit::call(control, &MainMenuControl::backdrop, &PlayBackdrop::ChangeBgTexture));
    eng::SceneObject& preview =
        kit::labelledButton(panel, "SlidingPreviewButton", "PREVIEW PANEL", {0, top - 265}, rowLook,
                            control, kit::call(control, &MainMenuControl::options, &PlayOptions::ToggleGameOptionsPanel));
    // The panel makes way for the preview and for the question.
    if (control.options.slidingPreview)
        preview.getComponent<eng::Button>()->onClick.push_back(
            kit::on(*control.options.slidingPreview, &SlidingPreviewControl::TogglePanel));
    eng::SceneObject& restart = kit::labelledButton(
        panel, "RestartButton", "RESTART", {0, top - 380}, rowLook, control, kit::call(control, &MainMenuControl::options, &PlayOptions::OpenRestartPanel));
    restart.getComponent<eng::Button>()->onClick.push_back(
        kit::call(control, &MainMenuControl::options, &PlayOptions::ToggleGameOptionsPanel));
    panel.setActive(false);
}
