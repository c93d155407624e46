#pragma once
// Orthographic cameras. A camera looks along +z from its position: nearer
// the viewer is smaller z. Screen points are in pixels, origin bottom-left.
#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace eng {

class Camera final : public Component {
  public:
    bool enabled = true;
    // Half the height of the view in world units.
    float orthographicSize = 5;
    // Cameras draw in increasing depth; a later one draws over an earlier one.
    float depth = 0;
    bool clearColor = true;
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1};

    float aspect() const;
    // Screen x, y map onto the view; z is the distance in front of the camera.
    Vec3 screenToWorldPoint(Vec3 screen) const;
    Vec3 worldToScreenPoint(Vec3 world) const;
    bool isActive() const;

    // The first active camera on an object tagged "MainCamera".
    static Camera* main();
};

} // namespace eng
