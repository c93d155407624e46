// ZoomButtons: two round buttons at the right edge of the play screen, above the bottom bar:
// nearer (a plus), and the whole table (a frame). The wheel, a pinch and the keys + - 0 do the
// same; the buttons are for a player without them.
#include "board/board_view.h"
#include "flow/main_menu_control.h"
#include "scenes/home_work/panels.h"
#include "scenes/home_work/play_screen_look.h"
#include "scenes/kit/controls.h"

namespace {

constexpr float side = 110;
constexpr float gap = 26;
constexpr float frameSide = 50;

eng::SceneObject& roundButton(eng::SceneObject& column, std::string name, float y,
                              MainMenuControl& control, kit::Action action) {
    eng::SceneObject& button = kit::node(column, std::move(name), {0, y}, {side, side});
    kit::image(button,
               kit::panelSprite({side, side}, int(side / 2), kit::cardFill, 3, kit::cardBorder),
               true);
    kit::button(button, control, std::move(action));
    return button;
}

} // namespace

void buildZoomButtons(eng::SceneObject& gameCanvas, BoardView& view, MainMenuControl& control) {
    eng::SceneObject& column = gameCanvas.addChild("ZoomButtons");
    eng::RectTransform& r = kit::rectOf(column);
    r.anchorMin = r.anchorMax = r.pivot = {1, 0};
    r.anchoredPosition = {-playscreen::cardMargin, playscreen::bottomBarHeight + gap};
    r.sizeDelta = {side, 2 * side + gap};

    eng::SceneObject& nearer = roundButton(column, "ZoomInButton", (side + gap) / 2, control,
                                           kit::on(view, &BoardView::ZoomIn));
    kit::text(kit::node(nearer, "Glyph", {0, 4}, {side, side}), "+", 72, kit::textColour);

    eng::SceneObject& whole = roundButton(column, "FitViewButton", -(side + gap) / 2, control,
                                          kit::on(view, &BoardView::FitView));
    kit::image(kit::node(whole, "Glyph", {0, 0}, {frameSide, frameSide}),
               kit::panelSprite({frameSide, frameSide}, 8, {0, 0, 0, 0}, 6, kit::textColour),
               false);
}
