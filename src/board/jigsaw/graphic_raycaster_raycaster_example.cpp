#include "board/jigsaw/graphic_raycaster_raycaster_example.h"

#include "platform/input.h"
#include "platform/ui.h"

bool GraphicRaycasterRaycasterExample::OverUi = false;

void GraphicRaycasterRaycasterExample::onUpdate() {
    if (!eng::Input::pointerHeld()) return;
    OverUi = !eng::raycastUi(eng::Input::pointerPosition()).empty();
}
