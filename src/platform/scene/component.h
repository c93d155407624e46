#pragma once
// A component is a part of one scene object that gives it data or behaviour.
// The object owns it; it is destroyed with the object.
#include <memory>

#include "platform/scene/object.h"

namespace eng {

class SceneObject;
class Transform;

class Component : public Object {
  public:
    ~Component() override = default;

    SceneObject& gameObject() const { return *owner; }
    Transform& transform() const;
    template <class T> T* getComponent() const;

  protected:
    Component() = default;
    // A copy belongs to no object until the clone adds it.
    Component(const Component& other) : Object(other) {}
    Component& operator=(const Component&) = delete;

    // Called once the component sits on its object, before any hook.
    virtual void attached() {}

  private:
    friend class SceneObject;
    friend class Engine;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    SceneObject* owner = nullptr;
    Cloner cloner = nullptr;
};

} // namespace eng
