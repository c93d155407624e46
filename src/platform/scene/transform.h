#pragma once
// Where a scene object is: position, Euler angles and scale relative to its
// parent. Angles are kept normalised to 0 <= a < 360 and are stored as given,
// so a quarter turn written as 90 reads back as exactly 90.
#include <string_view>

#include "platform/base/math.h"
#include "platform/scene/object.h"

namespace eng {

class SceneObject;

class Transform : public Object {
  public:
    explicit Transform(SceneObject& owner) : owner(&owner) {}

    SceneObject& gameObject() const { return *owner; }
    Transform* parent() const;
    int childCount() const;
    Transform* getChild(int index) const;
    // Direct child by name, or a path of names joined by "/".
    Transform* find(std::string_view path) const;

    Vec3 localPosition() const { return localPos; }
    void setLocalPosition(Vec3 p) { localPos = p; }
    Vec3 localEulerAngles() const { return localEuler; }
    void setLocalEulerAngles(Vec3 degrees);
    Vec3 localScale() const { return scale; }
    void setLocalScale(Vec3 s) { scale = s; }

    Vec3 position() const;
    void setPosition(Vec3 world);
    // World rotation as Euler angles (about z, then x, then y), normalised.
    Vec3 eulerAngles() const;
    void setEulerAngles(Vec3 degrees);
    // Turns by the given Euler angles on top of the current local rotation.
    void rotate(Vec3 degrees);

    Mat4 localMatrix() const { return Mat4::trs(localPos, localEuler, scale); }
    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vec3 transformPoint(Vec3 local) const { return localToWorldMatrix().multiplyPoint(local); }
    Vec3 inverseTransformPoint(Vec3 world) const {
        return worldToLocalMatrix().multiplyPoint(world);
    }

    // Makes this object a child of `parent` (nullptr: a root of its scene).
    void setParent(Transform* parent, bool keepWorldPosition = true);

    // Copies the placement of another transform (used when cloning).
    void copyPlacement(const Transform& other) {
        localPos = other.localPos;
        localEuler = other.localEuler;
        scale = other.scale;
    }

  private:
    SceneObject* owner;
    Vec3 localPos;
    Vec3 localEuler;
    Vec3 scale = Vec3::one();
};

// Euler angles (z, then x, then y) of a pure rotation matrix, normalised.
Vec3 eulerFromRotation(const Mat4& rotation);

} // namespace eng
