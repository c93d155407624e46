#pragma once
// Small helpers for the controller's fields that the scene sets: a panel that
// is not in the scene is left alone where the flow only shows or hides it, and
// reported by name where the flow needs it.
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/render/sprite.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui.h"

inline void show(const eng::Handle<eng::SceneObject>& object, bool on) {
    if (object) object->setActive(on);
}

inline bool isShown(const eng::Handle<eng::SceneObject>& object) {
    return object && object->activeInHierarchy();
}

inline bool isActive(const eng::Handle<eng::SceneObject>& object) {
    return object && object->activeSelf();
}

template <class T> T& wired(const eng::Handle<T>& field, const char* name) {
    if (!field) throw std::logic_error(std::string(name) + " is not set in the scene");
    return *field;
}

inline void setImage(const eng::Handle<eng::SceneObject>& object,
                     const std::shared_ptr<eng::Sprite>& sprite) {
    if (!object) return;
    if (auto* image = object->getComponent<eng::Image>()) image->sprite = sprite;
}
