#include "flow/slider_drag_script.h"

#include <stdexcept>

#include "flow/main_menu_control.h"

void SliderDragScript::onEndDrag(const eng::PointerEvent&) {
    if (!mySlider) throw std::logic_error("SliderDragScript: mySlider is not set");
    if (mySlider->value() != mySlider->minValue) return;
    if (!MainMenuControl::Instance) throw std::logic_error("SliderDragScript: no MainMenuControl");
    // Through the controller's operation table, which says what the toggle does.
    MainMenuControl::Instance->call("ToggleSlidingPreview");
}
