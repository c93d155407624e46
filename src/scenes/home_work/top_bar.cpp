// The play screen's top bar: the back button, which asks whether to save, and the clock.
#include "flow/main_menu_control.h"
#include "scenes/home_work/panels.h"
#include "scenes/kit/controls.h"

namespace {

constexpr float barHeight = 140;
constexpr eng::Vec2 backSize{240, 96};
constexpr eng::Color barShade{0, 0, 0, 0.38f};

} // namespace

void buildTopBar(eng::SceneObject& gameCanvas, MainMenuControl& control) {
    // buildSquareControls finds this bar by name on the same canvas and uses the result unchecked,
    // so the bar must exist first and keep its name.
    eng::SceneObject& bar = gameCanvas.addChild("TopBar");
    eng::RectTransform& barRect = kit::rectOf(bar);
    // Anchored across the whole top edge, the bar takes the canvas's width, so sizeDelta adds 0 to
    // it; the pivot at the top makes the height hang downwards.
    barRect.anchorMin = {0, 1};
    barRect.anchorMax = {1, 1};
    barRect.pivot = {0.5f, 1};
    barRect.sizeDelta = {0, barHeight};
    kit::image(bar, nullptr, false).color = barShade;

    eng::SceneObject& clock = kit::fill(bar, "timerGameDisplay");
    control.play.timerGameDisplay = &kit::text(clock, "00:00:00", 60, kit::textColour, true);

    eng::SceneObject& back = bar.addChild("backButton");
    eng::RectTransform& backRect = kit::rectOf(back);
    backRect.anchorMin = backRect.anchorMax = {0, 0.5f};
    // Half the width is added because the place is the button's centre: 30 + 120 = 150 leaves 30
    // free at the left.
    backRect.anchoredPosition = {30 + backSize.x / 2, 0};
    backRect.sizeDelta = backSize;
    kit::image(back, kit::panelSprite(backSize, 30, kit::cardFill, 3, kit::cardBorder), true);
    kit::button(back, control,
                kit::call(control, &MainMenuControl::play, &Play::ShowSaveProgressMenu));
    kit::label(back, "Label", "BACK", {0, 0}, backSize - eng::Vec2{24, 12}, 40, kit::textColour);
    control.screens.backButton = &back;
}
