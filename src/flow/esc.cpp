/*
 * Checks for the back key on each update, hands a press to the controller if one is set, and logs
 * it.
 */
#include "flow/esc.h"

#include "flow/main_menu_control.h"
#include "platform/base/log.h"
#include "platform/ui/input.h"

void ESc::onUpdate() {
    if (!eng::Input::backKeyDown()) return;
    if (control) control->backKeyDown();
    eng::log("Escape");
}
