// The hint button at the right end of the play screen's top bar: each press flies a loose piece
// home.
#include "board/jigsaw/jigsaw_board.h"
#include "flow/main_menu_control.h"
#include "scenes/home_work/panels.h"
#include "scenes/kit/controls.h"

namespace {

// Clear of the zoom button beside the clock (zoom_buttons.cpp).
constexpr eng::Vec2 hintSize{220, 96};
constexpr float edgeInset = 30;

} // namespace

void buildHintButton(eng::SceneObject& topBar, JigsawBoard& board, MainMenuControl& control) {
    eng::SceneObject& hint = topBar.addChild("hintButton");
    eng::RectTransform& rect = kit::rectOf(hint);
    rect.anchorMin = rect.anchorMax = {1, 0.5f};
    rect.anchoredPosition = {-edgeInset - hintSize.x / 2, 0};
    rect.sizeDelta = hintSize;
    kit::image(hint, kit::panelSprite(hintSize, int(hintSize.y / 2), kit::accent), true);
    kit::button(hint, control, kit::on(board, &JigsawBoard::UseGeneralHint));
    kit::label(hint, "Label", "HINT", {0, 0}, hintSize - eng::Vec2{24, 12}, 42, kit::darkText,
               true);
}
