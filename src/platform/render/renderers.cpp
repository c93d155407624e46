#include "platform/render/renderers.h"

#include "platform/scene/scene_object.h"

namespace eng {

namespace {
Bounds transformed(const Bounds& local, const Transform& t) {
    Mat4 m = t.localToWorldMatrix();
    Vec3 lo = local.min(), hi = local.max();
    Bounds out{m.multiplyPoint(lo), {}};
    for (int i = 0; i < 8; ++i)
        out.encapsulate(
            m.multiplyPoint({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
    return out;
}
} // namespace

Bounds MeshRenderer::bounds() const {
    auto* filter = getComponent<MeshFilter>();
    if (!filter || !filter->mesh) return {transform().position(), {}};
    return transformed(filter->mesh->bounds(), transform());
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite) return {transform().position(), {}};
    return transformed(sprite->localBounds(), transform());
}

Bounds BoxCollider::bounds() const {
    return transformed({center, size / 2}, transform());
}

Bounds BoxCollider2D::bounds() const {
    return transformed({Vec3(offset, 0), Vec3(size / 2, 0)}, transform());
}

} // namespace eng
