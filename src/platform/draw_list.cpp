/*
 * Turns the live scenes into one flat list of draw items in screen pixels, to be drawn in order.
 * buildDrawList() first adds what the cameras see, then the canvases, so the interface lies over
 * the world. For the world, visible components are gathered and sorted once, and each camera turns
 * them into items through its own view matrix. For the interface, each outermost canvas is walked
 * parent before child, its rectangles already in screen pixels.
 */
#include "platform/draw_list.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/renderers.h"
#include "platform/scene_object.h"
#include "platform/screen.h"

namespace eng {

namespace {

Color operator*(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Scenes in the order they draw: the one that survives scene changes first.
std::vector<Scene*> scenesInOrder() {
    auto scenes = engine().liveScenes();
    std::reverse(scenes.begin(), scenes.end());
    return scenes;
}

// Goes parent before children and stops at an inactive object, which hides its whole subtree
// whatever the children's own flags say.
template <class F> void walkActive(SceneObject& o, F&& visit) {
    if (!o.activeSelf()) return;
    visit(o);
    for (int i = 0; i < o.childCount(); ++i)
        walkActive(*o.child(i), visit);
}

template <class F> void walkScenes(F&& visit) {
    for (Scene* s : scenesInOrder())
        for (int i = 0; i < s->rootCount(); ++i)
            walkActive(*s->root(i), visit);
}

// World to screen pixels for an orthographic camera looking along +z.
Mat4 viewMatrix(const Camera& camera) {
    // orthographicSize is half the visible height in world units: 1080 pixels and a size of 5 give
    // 108 pixels per unit. It must not be 0; drawCameras() drops such cameras.
    float ppu = static_cast<float>(Screen::height()) / (2 * camera.orthographicSize);
    Vec3 at = camera.transform().position();
    Mat4 m = Mat4::scaling({ppu, ppu, 1});
    m = Mat4::translation({static_cast<float>(Screen::width()) / 2.f,
                           static_cast<float>(Screen::height()) / 2.f, 0}) *
        m;
    // Read right to left: move the camera to the origin, scale to pixels, then shift to the
    // screen's centre. On a 1920 by 1080 screen at 108 pixels per unit, a point one unit right of
    // the camera lands at (1068, 540).
    return m * Mat4::translation(-at);
}

float pixelsPerUnit(const Camera& camera) {
    return static_cast<float>(Screen::height()) / (2 * camera.orthographicSize);
}

// How long one local unit along axis c becomes under the matrix, whatever the rotation.
float columnLength(const Mat4& m, int c) {
    return Vec3{m.at(0, c), m.at(1, c), m.at(2, c)}.magnitude();
}

// One visible component with its sort keys. kind tells which class part points to, and
// drawCameras() casts by it without a check, so the two must be set together. The pointers own
// nothing and serve only while the list is built.
struct WorldItem {
    enum class Kind { Mesh, Sprite, Label } kind;
    SceneObject* object;
    Component* part;
    float z;
    float nearZ; // nearest depth it reaches, for cameras it lies behind
    int sortingOrder;
    int sequence;
};

std::vector<WorldItem> worldItems() {
    std::vector<WorldItem> items;
    int sequence = 0;
    walkScenes([&](SceneObject& o) {
        for (const auto& part : o.components()) {
            Component* c = part.get();
            if (auto* mr = dynamic_cast<MeshRenderer*>(c)) {
                auto* filter = o.getComponent<MeshFilter>();
                // meshItem() dereferences the filter and its mesh unchecked, relying on this test.
                if (!mr->enabled || !filter || !filter->mesh || filter->mesh->triangles.empty())
                    continue;
                Bounds b = mr->bounds();
                items.push_back({WorldItem::Kind::Mesh, &o, c, b.center.z, b.max().z,
                                 mr->sortingOrder, sequence++});
            } else if (auto* sr = dynamic_cast<SpriteRenderer*>(c)) {
                if (!sr->enabled || !sr->sprite || sr->color.a <= 0) continue;
                Bounds b = sr->bounds();
                items.push_back({WorldItem::Kind::Sprite, &o, c, b.center.z, b.max().z,
                                 sr->sortingOrder, sequence++});
            } else if (auto* tm = dynamic_cast<TextMesh*>(c)) {
                if (tm->text.empty() || tm->color.a <= 0) continue;
                float z = o.transform().position().z;
                items.push_back({WorldItem::Kind::Label, &o, c, z, z, 0, sequence++});
            }
        }
    });
    // Painter's order: larger z, farther along the cameras' +z view, comes first; at equal z the
    // lower sortingOrder, then the walk order. So z 5 comes before z 0 whatever their sorting
    // orders.
    std::stable_sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.z != b.z) return a.z > b.z;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.sequence < b.sequence;
    });
    return items;
}

DrawItem meshItem(const SceneObject& o, const MeshRenderer& mr, const Mat4& view) {
    const Mesh& mesh = *o.getComponent<MeshFilter>()->mesh;
    DrawItem item;
    item.source = &o;
    Color tint = Color::white();
    if (mr.sharedMaterial) {
        item.texture = mr.sharedMaterial->mainTexture;
        tint = mr.sharedMaterial->color;
    }
    Mat4 m = view * o.transform().localToWorldMatrix();
    size_t n = mesh.vertices.size();
    item.vertices.resize(n);
    for (size_t i = 0; i < n; ++i) {
        DrawVertex& v = item.vertices[i];
        v.position = m.multiplyPoint(mesh.vertices[i]).xy();
        // Per-vertex data counts only when there is one entry for each vertex; otherwise uv is (0,
        // 0) and the colour is the tint alone.
        v.uv = mesh.uv.size() == n ? mesh.uv[i] : Vec2{};
        v.color = mesh.colors.size() == n ? mesh.colors[i] * tint : tint;
    }
    item.indices.reserve(mesh.triangles.size());
    for (int index : mesh.triangles)
        if (index >= 0 && static_cast<size_t>(index) < n) item.indices.push_back(index);
    // Integer division drops the remainder, so 7 indices become 6 and the count fits whole
    // triangles.
    item.indices.resize(item.indices.size() / 3 * 3);
    return item;
}

// Two triangles over a rectangle given by its corners, bottom-left first,
// counter-clockwise.
DrawItem quadItem(const SceneObject& o, const Vec2 (&corners)[4], Rect uvRect, Color color,
                  std::shared_ptr<const Texture> texture) {
    DrawItem item;
    item.source = &o;
    item.texture = std::move(texture);
    const Vec2 uvs[4] = {{uvRect.xMin(), uvRect.yMin()},
                         {uvRect.xMax(), uvRect.yMin()},
                         {uvRect.xMax(), uvRect.yMax()},
                         {uvRect.xMin(), uvRect.yMax()}};
    for (int i = 0; i < 4; ++i)
        item.vertices.push_back({corners[i], uvs[i], color});
    item.indices = {0, 1, 2, 0, 2, 3};
    return item;
}

// Turns the sprite's rectangle from texture pixels into fractions: x 128 and width 64 in a texture
// 256 pixels wide give 0.5 and 0.25. A texture without size gives a default rectangle instead of a
// division by zero.
Rect spriteUv(const Sprite& sprite) {
    float w = static_cast<float>(sprite.texture->width());
    float h = static_cast<float>(sprite.texture->height());
    if (w <= 0 || h <= 0) return {};
    return {sprite.rect.x / w, sprite.rect.y / h, sprite.rect.width / w, sprite.rect.height / h};
}

DrawItem spriteItem(const SceneObject& o, const SpriteRenderer& sr, const Mat4& view) {
    const Sprite& sprite = *sr.sprite;
    Bounds local = sprite.localBounds();
    Vec3 lo = local.min(), hi = local.max();
    Mat4 m = view * o.transform().localToWorldMatrix();
    // Each corner is transformed on its own, so a rotated sprite keeps its slant, which an
    // axis-aligned box would lose.
    const Vec2 corners[4] = {
        m.multiplyPoint({lo.x, lo.y, 0}).xy(), m.multiplyPoint({hi.x, lo.y, 0}).xy(),
        m.multiplyPoint({hi.x, hi.y, 0}).xy(), m.multiplyPoint({lo.x, hi.y, 0}).xy()};
    return quadItem(o, corners, spriteUv(sprite), sr.color, sprite.texture);
}

DrawItem labelItem(const SceneObject& o, const TextMesh& tm, const Camera& camera,
                   const Mat4& view) {
    DrawItem item;
    item.kind = DrawKind::Text;
    item.source = &o;
    Mat4 world = o.transform().localToWorldMatrix();
    Vec2 at = (view * world).multiplyPoint({}).xy();
    // The box has no size: it marks the point where the object's origin falls on the screen.
    item.box = {at.x, at.y, 0, 0};
    item.text = tm.text;
    item.color = tm.color;
    item.alignment = tm.anchor;
    // Only the object's position and vertical scale reach the text, not its rotation. Font size
    // 20, character size 0.1, scale 2 and 108 pixels per unit give 432 pixels.
    item.fontPixels = static_cast<float>(tm.fontSize) * tm.characterSize * columnLength(world, 1) *
                      pixelsPerUnit(camera);
    return item;
}

void drawCameras(DrawList& list) {
    std::vector<Camera*> cameras;
    for (Camera* c : engine().findObjectsOfType<Camera>())
        if (c->isActive() && c->orthographicSize > 0) cameras.push_back(c);
    // Lower depth goes first, so a camera with a higher depth paints over it; equal depths keep
    // the order they were found in.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    if (cameras.empty()) return;
    auto items = worldItems();
    for (Camera* camera : cameras) {
        if (camera->clearColor) {
            DrawItem clear;
            clear.kind = DrawKind::Clear;
            clear.color = camera->backgroundColor;
            list.items.push_back(std::move(clear));
        }
        Mat4 view = viewMatrix(*camera);
        float cameraZ = camera->transform().position().z;
        for (const WorldItem& w : items) {
            // nearZ holds the largest z of the bounds, so an item is skipped only when all of it
            // is behind: reaching from -12 to -8, it stays for a camera at -10.
            if (w.nearZ < cameraZ) continue; // behind the camera
            switch (w.kind) {
            case WorldItem::Kind::Mesh:
                list.items.push_back(
                    meshItem(*w.object, static_cast<const MeshRenderer&>(*w.part), view));
                break;
            case WorldItem::Kind::Sprite:
                list.items.push_back(
                    spriteItem(*w.object, static_cast<const SpriteRenderer&>(*w.part), view));
                break;
            case WorldItem::Kind::Label:
                list.items.push_back(
                    labelItem(*w.object, static_cast<const TextMesh&>(*w.part), *camera, view));
                break;
            }
        }
    }
}

// The part of the rectangle an image shows: a Filled image from the left, a
// preserved aspect centred.
void shapeImage(const Image& image, Rect& r, Rect& uv) {
    if (image.preserveAspect && image.sprite && image.sprite->rect.height > 0 && r.height > 0) {
        float want = image.sprite->rect.width / image.sprite->rect.height;
        // A rectangle wider than the sprite's shape keeps its height and loses width, half on each
        // side: 200 by 100 with a square sprite becomes 100 by 100, moved 50 right.
        if (r.width / r.height > want) {
            float w = r.height * want;
            r = {r.x + (r.width - w) / 2, r.y, w, r.height};
        } else {
            float h = r.width / want;
            r = {r.x, r.y + (r.height - h) / 2, r.width, h};
        }
    }
    if (image.type == Image::Type::Filled) {
        // Rectangle and uv shrink by the same share, so the picture is cut off, not squeezed. This
        // follows the aspect step so that the share is of the fitted picture.
        float t = clamp(image.fillAmount, 0, 1);
        r.width *= t;
        uv.width *= t;
    }
}

void imageItem(DrawList& list, const SceneObject& o, const Image& image) {
    auto* rt = o.getComponent<RectTransform>();
    if (!rt) return;
    Color color = image.color;
    if (auto* button = o.getComponent<Button>(); button && button->pressed())
        color = color * button->pressedColor;
    // Tested after the pressed tint, which can itself take the alpha to 0.
    if (color.a <= 0) return;
    Rect r = rt->screenRect();
    Rect uv{0, 0, 1, 1};
    std::shared_ptr<const Texture> texture;
    if (image.sprite && image.sprite->texture) {
        uv = spriteUv(*image.sprite);
        texture = image.sprite->texture;
    }
    shapeImage(image, r, uv);
    if (r.width <= 0 || r.height <= 0) return;
    const Vec2 corners[4] = {
        {r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
    list.items.push_back(quadItem(o, corners, uv, color, std::move(texture)));
}

void textItem(DrawList& list, const SceneObject& o, const Text& text, const Canvas& canvas) {
    auto* rt = o.getComponent<RectTransform>();
    if (!rt || text.text.empty() || text.color.a <= 0) return;
    float scale = canvas.scaleFactor();
    // Multiplies the vertical scales from the text up to, but not including, the canvas object,
    // for which scaleFactor() stands. The absolute value keeps a mirrored text's size positive.
    // Factor 2, one parent at 0.5 and font size 20 give 20 pixels.
    for (const SceneObject* at = &o; at && at != &canvas.gameObject(); at = at->parent())
        scale *= std::fabs(at->transform().localScale().y);
    DrawItem item;
    item.kind = DrawKind::Text;
    item.source = &o;
    item.text = text.text;
    item.color = text.color;
    item.alignment = text.alignment;
    item.box = rt->screenRect();
    item.fontPixels = static_cast<float>(text.fontSize) * scale;
    item.wrapWidth = text.wrap ? item.box.width : 0;
    item.bold = text.bold;
    if (item.fontPixels > 0) list.items.push_back(std::move(item));
}

// A nested canvas is drawn by the walk of the outer one; starting from it as well would draw it
// twice. The search begins at the parent, so a canvas doesn't count as inside itself.
bool insideCanvas(const SceneObject& o) {
    for (const SceneObject* at = o.parent(); at; at = at->parent())
        if (at->getComponent<Canvas>()) return true;
    return false;
}

void drawInterface(DrawList& list) {
    std::vector<Canvas*> canvases;
    for (Canvas* c : engine().findObjectsOfType<Canvas>())
        if (c->enabled && !insideCanvas(c->gameObject())) canvases.push_back(c);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* canvas : canvases)
        walkActive(canvas->gameObject(), [&](SceneObject& o) {
            for (Graphic* g : o.getComponents<Graphic>()) {
                if (!g->enabled()) continue;
                if (auto* image = dynamic_cast<Image*>(g))
                    imageItem(list, o, *image);
                else if (auto* text = dynamic_cast<Text*>(g))
                    textItem(list, o, *text, *canvas);
            }
        });
}

} // namespace

DrawList buildDrawList() {
    DrawList list;
    list.width = Screen::width();
    list.height = Screen::height();
    drawCameras(list);
    drawInterface(list);
    return list;
}

} // namespace eng
