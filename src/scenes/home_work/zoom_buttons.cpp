// The zoom buttons in the play screen's top bar, one either side of the clock: nearer (a plus)
// and the whole table (a frame). The wheel, a pinch and the keys + - 0 do the same; the buttons
// are for a player without them. In the bar they never lie over a piece.
#include <stdexcept>

#include "board/board_view.h"
#include "flow/main_menu_control.h"
#include "scenes/home_work/panels.h"
#include "scenes/kit/controls.h"

namespace {

constexpr float side = 92;
// From the middle of the bar: clear of the clock, the back button and the hint button.
constexpr float zoomInX = -220, fitX = 230;
constexpr float frameSide = 42;

eng::SceneObject& roundButton(eng::SceneObject& bar, std::string name, float x,
                              MainMenuControl& control, kit::Action action) {
    eng::SceneObject& button = kit::node(bar, std::move(name), {x, 0}, {side, side});
    kit::image(button,
               kit::panelSprite({side, side}, int(side / 2), kit::cardFill, 3, kit::cardBorder),
               true);
    kit::button(button, control, std::move(action));
    return button;
}

} // namespace

void buildZoomButtons(eng::SceneObject& gameCanvas, BoardView& view, MainMenuControl& control) {
    eng::SceneObject* bar = gameCanvas.find("TopBar");
    if (!bar) throw std::logic_error("zoom buttons: no TopBar to sit in");
    eng::SceneObject& nearer =
        roundButton(*bar, "ZoomInButton", zoomInX, control, kit::on(view, &BoardView::ZoomIn));
    kit::text(kit::node(nearer, "Glyph", {0, 4}, {side, side}), "+", 64, kit::textColour);

    eng::SceneObject& whole =
        roundButton(*bar, "FitViewButton", fitX, control, kit::on(view, &BoardView::FitView));
    kit::image(kit::node(whole, "Glyph", {0, 0}, {frameSide, frameSide}),
               kit::panelSprite({frameSide, frameSide}, 8, {0, 0, 0, 0}, 6, kit::textColour),
               false);
}
