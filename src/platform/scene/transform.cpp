/*
 * Works out world placement on demand from local position, angles and scale: nothing is cached, so
 * each world query walks the parent chain. The hierarchy belongs to the scene object, and lookups
 * and re-parenting are forwarded to it. World setters convert into the parent's space and store
 * only local values. Turns about z alone are added as plain angles; other rotations go through
 * matrices and eulerFromRotation.
 */
#include "platform/scene/transform.h"

#include <cmath>

#include "platform/scene/scene_object.h"

namespace eng {

Transform* Transform::parent() const {
    SceneObject* p = owner->parent();
    return p ? &p->transform() : nullptr;
}

int Transform::childCount() const {
    return owner->childCount();
}

Transform* Transform::getChild(int index) const {
    SceneObject* c = owner->child(index);
    return c ? &c->transform() : nullptr;
}

Transform* Transform::find(std::string_view path) const {
    SceneObject* c = owner->find(path);
    return c ? &c->transform() : nullptr;
}

void Transform::setLocalEulerAngles(Vec3 degrees) {
    localEuler = {normalizeAngle(degrees.x), normalizeAngle(degrees.y), normalizeAngle(degrees.z)};
}

Mat4 Transform::localToWorldMatrix() const {
    Mat4 m = localMatrix();
    // Each ancestor multiplies on the left, so a point passes through this object's own matrix
    // first and the root's last.
    for (Transform* p = parent(); p; p = p->parent())
        m = p->localMatrix() * m;
    return m;
}

Vec3 Transform::position() const {
    Transform* p = parent();
    // An object's own rotation and scale do not move its origin, so the parent's matrix is enough.
    return p ? p->localToWorldMatrix().multiplyPoint(localPos) : localPos;
}

void Transform::setPosition(Vec3 world) {
    Transform* p = parent();
    localPos = p ? p->worldToLocalMatrix().multiplyPoint(world) : world;
}

namespace {
// Sum of the Euler angles along the parent chain when every rotation is
// about z alone (the board's case), which keeps quarter turns exact.
bool onlyZ(const Transform* t) {
    for (; t; t = t->parent()) {
        Vec3 e = t->localEulerAngles();
        if (e.x != 0 || e.y != 0) return false;
    }
    return true;
}
} // namespace

Vec3 Transform::eulerAngles() const {
    if (onlyZ(this)) {
        float z = 0;
        for (const Transform* t = this; t; t = t->parent())
            z += t->localEulerAngles().z;
        // The sum can pass a full turn: 270 under a parent at 180 gives 450, returned as 90.
        return {0, 0, normalizeAngle(z)};
    }
    return eulerFromRotation(localToWorldMatrix());
}

void Transform::setEulerAngles(Vec3 degrees) {
    Transform* p = parent();
    if (!p) {
        setLocalEulerAngles(degrees);
    } else if (onlyZ(p) && degrees.x == 0 && degrees.y == 0) {
        // With the parent at 270 and 90 wanted, -180 is stored as 180, and 270 + 180 reads back as
        // 90.
        setLocalEulerAngles({0, 0, degrees.z - p->eulerAngles().z});
    } else {
        // The product still holds a translation, which eulerFromRotation does not read.
        Mat4 local = p->worldToLocalMatrix() * Mat4::rotationEuler(degrees);
        setLocalEulerAngles(eulerFromRotation(local));
    }
}

void Transform::rotate(Vec3 degrees) {
    if (localEuler.x == 0 && localEuler.y == 0 && degrees.x == 0 && degrees.y == 0) {
        // Turns about one axis simply add, so 270 plus 90 is stored as exactly 0, without rounding
        // from a matrix.
        setLocalEulerAngles({0, 0, localEuler.z + degrees.z});
        return;
    }
    // Multiplying on the right turns about the object's own, already rotated axes.
    setLocalEulerAngles(
        eulerFromRotation(Mat4::rotationEuler(localEuler) * Mat4::rotationEuler(degrees)));
}

void Transform::setParent(Transform* newParent, bool keepWorldPosition) {
    owner->setParent(newParent ? &newParent->gameObject() : nullptr, keepWorldPosition);
}

Vec3 eulerFromRotation(const Mat4& r) {
    // Columns may carry scale; normalise them first.
    Vec3 cx{r.at(0, 0), r.at(1, 0), r.at(2, 0)};
    Vec3 cy{r.at(0, 1), r.at(1, 1), r.at(2, 1)};
    Vec3 cz{r.at(0, 2), r.at(1, 2), r.at(2, 2)};
    cx = cx / cx.magnitude();
    cy = cy / cy.magnitude();
    cz = cz / cz.magnitude();
    // R = Ry * Rx * Rz: R[1][2] = -sin(x), R[0][2] / R[2][2] = tan(y),
    // R[1][0] / R[1][1] = tan(z).
    constexpr float toDeg = 57.29577951308232f;
    // Rounding can push the sine just past 1, where asin would return NaN.
    float sx = clamp(-cz.y, -1.f, 1.f);
    float x = std::asin(sx) * toDeg;
    float y, z;
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(cz.x, cz.z) * toDeg;
        z = std::atan2(cx.y, cy.y) * toDeg;
    } else {
        // With x near 90 or 270, y and z turn about the same axis and cannot be told apart, so y
        // takes the whole turn: x 90, y 30, z 10 comes back as 90, 20, 0.
        y = std::atan2(-cx.z, cx.x) * toDeg;
        z = 0;
    }
    return {normalizeAngle(x), normalizeAngle(y), normalizeAngle(z)};
}

} // namespace eng
