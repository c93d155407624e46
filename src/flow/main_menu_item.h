#pragma once
// A menu item that grows as it comes nearer to the menu camera: drawn at 1.3
// within 10.4133 of it, at 0.95 from 10.7633 on, linearly between, and always
// turned to the menu's tilt. Kept for scenes with tilted menus; this game's flat
// menus place it on no item.
#include "platform/base/math.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

class MainMenuItem : public eng::Behaviour {
  public:
    static constexpr eng::Vec3 defaultRot{10, 0, 0};
    static constexpr float distanceAtStart = 10.2133f;

    // The menu camera's transform, given by the scene that places the item.
    eng::Handle<eng::Transform> menuCam;
    float scale = 1;

    void onUpdate() override;
    std::string_view typeName() const override { return "MainMenuItem"; }
};
