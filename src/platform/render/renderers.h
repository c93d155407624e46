#pragma once
// What the world draws: meshes with a shared material, and sprites.
#include <memory>

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace eng {

// Shared by every renderer that draws with it: setting its texture changes
// them all (the board's picture).
struct Material {
    std::shared_ptr<Texture> mainTexture;
    Color color = Color::white();
};

// Holds the mesh an object shows; the mesh may be shared with templates.
class MeshFilter final : public Component {
  public:
    std::shared_ptr<Mesh> mesh;
};

class MeshRenderer final : public Component {
  public:
    bool enabled = true;
    std::shared_ptr<Material> sharedMaterial;
    int sortingOrder = 0;
    // World bounds of the mesh of the MeshFilter beside it.
    Bounds bounds() const;
};

class SpriteRenderer final : public Component {
  public:
    bool enabled = true;
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    int sortingOrder = 0;
    Bounds bounds() const;
};

// Hit areas that take pointer events for their object.
class BoxCollider : public Component {
  public:
    bool enabled = true;
    Vec3 center;
    Vec3 size = Vec3::one();
    Bounds bounds() const;
};

class BoxCollider2D : public Component {
  public:
    bool enabled = true;
    Vec2 offset;
    Vec2 size{1, 1};
    Bounds bounds() const;
};

} // namespace eng
