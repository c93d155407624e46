// playOptionsPanel: the filters that leave only the border or only the corners on the board, and
// the faint picture under it. Each row carries the colour of its light on the bottom bar.
#include "flow/main_menu_control.h"
#include "scenes/home_work/panels.h"
#include "scenes/home_work/play_screen_look.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/menu_art.h"

namespace {

constexpr eng::Vec2 rowSize{460, 100};
constexpr eng::Vec2 boxSize{72, 72};
constexpr float tickSide = 64;

// The check box takes the colour of its light on the bottom bar.
eng::SceneObject& row(eng::SceneObject& card, std::string name, const char* key, float y,
                      eng::Color light, MainMenuControl& control, kit::Action action) {
    eng::SceneObject& tick =
        kit::toggle(card, name, key, {0, y}, rowSize, control, std::move(action));
    eng::SceneObject& box = *tick.parent();
    box.getComponent<eng::Image>()->sprite =
        kit::panelSprite(boxSize, 14, {0.1f, 0.12f, 0.2f, 1}, 4, light);
    tick.getComponent<eng::Image>()->sprite = checkMark(int(tickSide), light);
    // One line for the longest caption.
    if (eng::SceneObject* label = box.parent()->find("Label")) {
        kit::place(*label, {62, 0}, {316, 70});
        label->getComponent<eng::Text>()->fontSize = 36;
    }
    return tick;
}

} // namespace

void buildPlayOptionsPanel(eng::SceneObject& gameCanvas, MainMenuControl& control) {
    eng::SceneObject& panel = gameCanvas.addChild("playOptionsPanel");
    eng::RectTransform& r = kit::rectOf(panel);
    r.anchorMin = r.anchorMax = r.pivot = {0, 0};
    r.anchoredPosition = {playscreen::cardMargin,
                          playscreen::bottomBarHeight + playscreen::cardMargin / 2};
    r.sizeDelta = playscreen::cardSize;
    kit::image(panel, kit::panelSprite(playscreen::cardSize, 40, kit::cardFill, 4, kit::cardBorder),
               true);
    control.options.playOptionsPanel = &panel;

    const float top = playscreen::cardSize.y / 2;
    kit::label(panel, "Title", "PLAY OPTIONS", {0, top - 60}, {440, 60}, 40, kit::mutedText, true);
    control.options.edgesToggle =
        &row(panel, "EdgesToggle", "EDGES ONLY", top - 150, playscreen::edgesLight, control,
             kit::call(control, &MainMenuControl::options, &PlayOptions::ToggleEdges));
    control.options.cornerToggle =
        &row(panel, "CornersToggle", "CORNERS ONLY", top - 265, playscreen::cornersLight, control,
             kit::call(control, &MainMenuControl::options, &PlayOptions::ToggleCorners));
    control.options.previewToggle =
        &row(panel, "PreviewToggle", "SHOW PICTURE", top - 380, playscreen::previewLight, control,
             kit::call(control, &MainMenuControl::options, &PlayOptions::TogglePreview));
    kit::shrinkTogether(panel, "playOptionsPanel");
    control.options.edgesToggle->setActive(false);
    control.options.cornerToggle->setActive(false);
    panel.setActive(false);
}
