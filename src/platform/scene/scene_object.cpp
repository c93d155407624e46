/*
 * Implements the object tree: activation, path lookup, sibling order, reparenting, components and
 * messages. An object is owned by its parent's children list or, without a parent, by its scene's
 * roots, so each move hands one unique_ptr from list to list. Changes to activation compare the
 * effective state before and after, and tell the engine only when it flips and hooks are live for
 * the object.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

namespace eng {

SceneObject::SceneObject(std::string objectName, Scene* scene)
    : name(std::move(objectName)), owningScene(scene) {}

SceneObject::~SceneObject() {
    // Children go before the parts of their parent, as they were added after them.
    children.clear();
    parts.clear();
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parentObject)
        if (!o->active) return false;
    return true;
}

void SceneObject::setActive(bool on) {
    if (active == on) return;
    bool was = activeInHierarchy();
    active = on;
    bool is = activeInHierarchy();
    // Under an inactive parent both values are false, so only the flag changes and it takes effect
    // once the ancestors are active.
    if (was == is || !Engine::exists() || !Engine::current().hooksLive(*this)) return;
    if (is)
        Engine::current().activated(*this);
    else
        Engine::current().deactivated(*this);
}

SceneObject* SceneObject::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children[index].get();
}

SceneObject* SceneObject::find(std::string_view path) const {
    const SceneObject* at = this;
    // Each round consumes one name: "Arm/Hand" steps to the first child "Arm", then looks for
    // "Hand" below it. There is no backtracking, so a second "Arm" is never searched.
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& c : at->children)
            if (c->name == part) {
                next = c.get();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // Still being at the start means the path was empty, which counts as not found.
    return const_cast<SceneObject*>(at == this ? nullptr : at);
}

int SceneObject::siblingIndex() const {
    const auto& list = parentObject ? parentObject->children : owningScene->roots;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void SceneObject::setSiblingIndex(int index) {
    auto& list = parentObject ? parentObject->children : owningScene->roots;
    int from = siblingIndex();
    // The upper bound is size - 1 because the insertion happens after the removal, when that
    // position is the end of the shortened list.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    // The index is the final position: moving A to 2 in A B C D leaves B C D after the erase, then
    // B C A D.
    list.insert(list.begin() + index, std::move(self));
}

SceneObject& SceneObject::addChild(std::string childName) {
    children.push_back(
        std::unique_ptr<SceneObject>(new SceneObject(std::move(childName), owningScene)));
    SceneObject& c = *children.back();
    c.parentObject = this;
    return c;
}

namespace {
// The setter is passed in because owningScene is private to this free function, while a lambda
// written inside a member may reach it.
void moveToScene(SceneObject& o, Scene* s, void (*set)(SceneObject&, Scene*)) {
    set(o, s);
    for (int i = 0; i < o.childCount(); ++i)
        moveToScene(*o.child(i), s, set);
}
} // namespace

void SceneObject::setParent(SceneObject* newParent, bool keepWorldPosition) {
    if (newParent == parentObject) return;
    // Walks up from the new parent; meeting this object there would close a cycle, cut off from
    // every root. Passing the object itself is caught in the first round.
    for (SceneObject* p = newParent; p; p = p->parentObject)
        if (p == this) {
            logWarning("setParent: " + name + " cannot become a child of its own subtree");
            return;
        }
    // Activation and world placement have to be read before the move, since both depend on the
    // chain of parents.
    bool was = activeInHierarchy();
    Mat4 world = place.localToWorldMatrix();
    Vec3 worldPos = place.position();
    Vec3 worldEuler = place.eulerAngles();

    std::unique_ptr<SceneObject> self;
    if (parentObject) {
        auto& list = parentObject->children;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == this; });
        // Ownership moves into self before the slot is erased; otherwise the erase would destroy
        // this object in the middle of its own method.
        self = std::move(*it);
        list.erase(it);
    } else {
        self = owningScene->release(*this);
    }
    parentObject = newParent;
    if (newParent) {
        newParent->children.push_back(std::move(self));
        if (newParent->owningScene != owningScene)
            moveToScene(*this, newParent->owningScene,
                        [](SceneObject& o, Scene* s) { o.owningScene = s; });
    } else {
        // With no new parent the object stays in its current scene and becomes its last root.
        owningScene->adopt(std::move(self));
    }
    if (keepWorldPosition) {
        place.setPosition(worldPos);
        place.setEulerAngles(worldEuler);
        Transform* p = place.parent();
        if (p) {
            // Scale relative to the new parent, assuming no shear.
            Mat4 local = p->worldToLocalMatrix() * world;
            // The length of each matrix column is the scale on that axis, as rotation leaves
            // lengths alone. A world scale of 2 under a parent scaled by 4 gives a local scale of
            // 0.5.
            auto len = [&](int c) {
                return Vec3{local.at(0, c), local.at(1, c), local.at(2, c)}.magnitude();
            };
            place.setLocalScale({len(0), len(1), len(2)});
        } else {
            auto len = [&](int c) {
                return Vec3{world.at(0, c), world.at(1, c), world.at(2, c)}.magnitude();
            };
            place.setLocalScale({len(0), len(1), len(2)});
        }
    }
    // Reparenting can flip the effective state without touching the object's own flag, for
    // instance when an active object moves under an inactive parent.
    bool is = activeInHierarchy();
    if (was != is && Engine::exists() && Engine::current().hooksLive(*this)) {
        if (is)
            Engine::current().activated(*this);
        else
            Engine::current().deactivated(*this);
    }
}

Component& SceneObject::attach(std::unique_ptr<Component> part) {
    // The owner is set and the part stored before attached() runs, so that hook can already reach
    // its object. The engine hears of the part last.
    part->owner = this;
    parts.push_back(std::move(part));
    Component& c = *parts.back();
    c.attached();
    if (Engine::exists()) Engine::current().attachedToLive(c);
    return c;
}

bool SceneObject::sendMessage(std::string_view operation, const OpArg& arg) {
    bool any = false;
    for (auto* b : getComponents<Behaviour>()) {
        // Behaviours that do not list the name are skipped silently; it is reported only when none
        // of them has it.
        if (!b->operations().find(operation)) continue;
        any = true;
        b->call(operation, arg);
    }
    if (!any) unknownOperation(operation, name, "SendMessage");
    // True says that at least one behaviour lists the operation; the outcome of the call itself is
    // not looked at.
    return any;
}

} // namespace eng
