/*
 * On each update, sets the item's fixed tilt and a scale worked out from its distance to the menu
 * camera.
 */
#include "flow/main_menu_item.h"

#include <algorithm>

#include "platform/scene/scene_object.h"

namespace {
constexpr float nearScale = 1.5f;
constexpr float smallest = 0.95f, largest = 1.3f;
} // namespace

void MainMenuItem::onUpdate() {
    if (!menuCam) return;
    const float d = eng::distance(transform().position(), menuCam->position());
    scale = nearScale - (d - distanceAtStart);
    transform().setEulerAngles(defaultRot);
    // At distance 10.5133 the scale is 1.2; at 11 the computed 0.7133 is raised to 0.95.
    scale = std::clamp(scale, smallest, largest);
    transform().setLocalScale({scale, scale, 1});
}
