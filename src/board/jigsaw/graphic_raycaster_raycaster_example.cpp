/*
 * Each probe writes its UI raycast result to one static flag, shared by all instances.
 */
#include "board/jigsaw/graphic_raycaster_raycaster_example.h"

#include "platform/ui/ui.h"

bool GraphicRaycasterRaycasterExample::OverUi = false;

void GraphicRaycasterRaycasterExample::onPointerProbe(eng::Vec2 screenPoint) {
    OverUi = !eng::raycastUi(screenPoint).empty();
}
