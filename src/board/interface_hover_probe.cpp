/*
 * Each probe overwrites the flag: true when the UI raycast hits anything.
 */
#include "board/interface_hover_probe.h"

#include "platform/ui/ui.h"

void InterfaceHoverProbe::onPointerProbe(eng::Vec2 screenPoint) {
    overInterface = !eng::raycastUi(screenPoint).empty();
}
