/*
 * Converts points between screen pixels and world units for an orthographic view, by way of a
 * -1..1 range centred on the camera's position. The two conversions undo each other, depth
 * included.
 */
#include "platform/render/camera.h"

#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"

namespace eng {

float Camera::aspect() const {
    return Screen::aspect();
}

bool Camera::isActive() const {
    return enabled && gameObject().activeInHierarchy();
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    Vec3 at = transform().position();
    float halfH = orthographicSize;
    float halfW = orthographicSize * aspect();
    // Pixels become -1 at the left edge and 1 at the right: on a screen 800 wide, x = 600 gives
    // 0.5, a point halfW / 2 right of the camera.
    float nx = screen.x / static_cast<float>(Screen::width()) * 2 - 1;
    float ny = screen.y / static_cast<float>(Screen::height()) * 2 - 1;
    return {at.x + nx * halfW, at.y + ny * halfH, at.z + screen.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    Vec3 at = transform().position();
    float halfH = orthographicSize;
    float halfW = orthographicSize * aspect();
    float nx = (world.x - at.x) / halfW;
    float ny = (world.y - at.y) / halfH;
    return {(nx + 1) / 2 * static_cast<float>(Screen::width()),
            (ny + 1) / 2 * static_cast<float>(Screen::height()), world.z - at.z};
}

Camera* Camera::main() {
    for (Camera* c : engine().findObjectsOfType<Camera>())
        if (c->enabled && c->gameObject().tag == "MainCamera") return c;
    return nullptr;
}

} // namespace eng
