/*
 * Each box is built in local space and carried to the world by the object's matrix; with no mesh
 * or sprite, it sits at the object's position.
 */
#include "platform/render/renderers.h"

#include "platform/scene/scene_object.h"

namespace eng {

Bounds MeshRenderer::bounds() const {
    auto* filter = getComponent<MeshFilter>();
    if (!filter || !filter->mesh) return {transform().position(), {}};
    return transformed(filter->mesh->bounds(), transform().localToWorldMatrix());
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite) return {transform().position(), {}};
    return transformed(sprite->localBounds(), transform().localToWorldMatrix());
}

Bounds BoxCollider::bounds() const {
    // Bounds takes half sizes: a size of 1 reaches 0.5 each way.
    return transformed({center, size / 2}, transform().localToWorldMatrix());
}

Bounds BoxCollider2D::bounds() const {
    return transformed({Vec3(offset, 0), Vec3(size / 2, 0)}, transform().localToWorldMatrix());
}

} // namespace eng
