#pragma once
// Scene objects: the nodes of a scene. A scene owns its root objects, an
// object owns its children and its components; everything else holds a
// Handle. Objects are built freely while their scene is not yet live; once
// it is, activation, creation and destruction run the behaviours' hooks.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/operations.h"
#include "platform/scene/transform.h"

namespace eng {

class Scene;

class SceneObject : public Object {
  public:
    std::string name;
    std::string tag = "Untagged";

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    Transform& transform() { return place; }
    const Transform& transform() const { return place; }
    Scene* scene() const { return owningScene; }
    SceneObject* parent() const { return parentObject; }

    bool activeSelf() const { return active; }
    bool activeInHierarchy() const;
    // Runs onEnable or onDisable of the whole subtree that changes state.
    void setActive(bool on);
    // Destruction is requested; the object goes at the end of the frame.
    bool destroyRequested() const { return doomed; }

    int childCount() const { return static_cast<int>(children.size()); }
    SceneObject* child(int index) const;
    // Direct child by name, or a path of names joined by "/".
    SceneObject* find(std::string_view path) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    // A new child with default placement.
    SceneObject& addChild(std::string childName);
    // Re-parents (nullptr: a root of this object's scene).
    void setParent(SceneObject* newParent, bool keepWorldPosition = true);

    template <class T, class... Args> T& addComponent(Args&&... args);
    template <class T> T* getComponent() const;
    template <class T> std::vector<T*> getComponents() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return parts; }

    // Calls the operation on every behaviour of this object that has it.
    // Returns whether any had it; logs when none did.
    bool sendMessage(std::string_view operation, const OpArg& arg = {});

  private:
    friend class Scene;
    friend class Transform;
    friend class Engine;
    explicit SceneObject(std::string objectName, Scene* scene);
    Component& attach(std::unique_ptr<Component> part);
    template <class T> static std::unique_ptr<Component> cloneAs(const Component& c) {
        return std::make_unique<T>(static_cast<const T&>(c));
    }
    template <class T> void collect(std::vector<T*>& out, bool includeInactive) const;

    Transform place{*this};
    Scene* owningScene;
    SceneObject* parentObject = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> parts;
    bool active = true;
    bool doomed = false;
};

template <class T, class... Args> T& SceneObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto part = std::make_unique<T>(std::forward<Args>(args)...);
    if constexpr (std::is_copy_constructible_v<T>) part->cloner = &cloneAs<T>;
    if constexpr (std::is_base_of_v<Behaviour, T>)
        static_cast<Behaviour&>(*part).everyFrame = updatesEveryFrame<T>;
    return static_cast<T&>(attach(std::move(part)));
}

template <class T> T* SceneObject::getComponent() const {
    for (const auto& p : parts)
        if (auto* t = dynamic_cast<T*>(p.get())) return t;
    return nullptr;
}

template <class T> std::vector<T*> SceneObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& p : parts)
        if (auto* t = dynamic_cast<T*>(p.get())) out.push_back(t);
    return out;
}

template <class T> void SceneObject::collect(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& p : parts)
        if (auto* t = dynamic_cast<T*>(p.get())) out.push_back(t);
    for (const auto& c : children)
        c->collect(out, includeInactive);
}

template <class T> T* SceneObject::getComponentInChildren(bool includeInactive) const {
    auto all = getComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

template <class T>
std::vector<T*> SceneObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collect(out, includeInactive);
    return out;
}

template <class T> T* Component::getComponent() const {
    return owner->getComponent<T>();
}

inline Transform& Component::transform() const {
    return owner->transform();
}

} // namespace eng
