/*
 * Turns the live scenes into the flat, ordered list of items that one frame draws. A single walk
 * gathers the world's parts, cameras and canvases; each camera then appends the world items it
 * sees, and the canvases follow on top. Items are reused from the list's last frame, and meshes
 * the atlas accepts become single quads whose texture coordinates are filled in at the end. Each
 * finished item then gets a fingerprint, by which frames can be compared. The atlas, the walk's
 * result and the pending quads are shared statics without a lock, so two builds must not run at
 * once.
 */
#include "platform/frame/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <typeinfo>

#include "platform/render/camera.h"
#include "platform/render/mesh_atlas.h"
#include "platform/render/renderers.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/interface_language.h"

namespace eng {

namespace {

// One atlas serves all builds, made at first use, so its pictures can be kept from frame to frame.
MeshAtlas& atlas() {
    static MeshAtlas shared;
    return shared;
}

// Quads drawn from the atlas, whose texture coordinates are read once the
// list is complete: the atlas may grow or repack while it is built.
struct AtlasQuad {
    // An index and not a pointer, because the list's items may move in memory as more are added.
    size_t item;
    const MeshAtlas::Cell* cell;
    // Not owned: the walk's WorldItem holds the mesh until the next walk, which is longer than
    // this quad is needed.
    const Mesh* mesh;
    Color tint;
    Mat4 placement;
};
std::vector<AtlasQuad> atlasQuads;

Color operator*(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Visits a parent before its children and the children in order, so in the interface a child is
// drawn over its parent. An inactive object hides everything below it.
template <class F> void walkActive(SceneObject& o, F&& visit) {
    if (!o.activeSelf()) return;
    visit(o);
    for (int i = 0; i < o.childCount(); ++i)
        walkActive(*o.child(i), visit);
}

// World to screen pixels for an orthographic camera looking along +z.
Mat4 viewMatrix(const Camera& camera) {
    // The orthographic size is half the height seen: with a screen 1080 pixels high and a size of
    // 5, a unit is 108 pixels. The matrix moves the camera to the origin, scales, then shifts the
    // origin to the middle of the screen; the camera's own rotation plays no part.
    float ppu = static_cast<float>(Screen::height()) / (2 * camera.orthographicSize);
    Vec3 at = camera.transform().position();
    Mat4 m = Mat4::scaling({ppu, ppu, 1});
    m = Mat4::translation({static_cast<float>(Screen::width()) / 2.f,
                           static_cast<float>(Screen::height()) / 2.f, 0}) *
        m;
    return m * Mat4::translation(-at);
}

float pixelsPerUnit(const Camera& camera) {
    return static_cast<float>(Screen::height()) / (2 * camera.orthographicSize);
}

// The length of column c is how far one local unit along that axis reaches after the transform,
// whatever the rotation.
float columnLength(const Mat4& m, int c) {
    return Vec3{m.at(0, c), m.at(1, c), m.at(2, c)}.magnitude();
}

struct WorldItem {
    enum class Kind { Mesh, Sprite, Label } kind;
    SceneObject* object;
    Component* part;
    float z;
    float nearZ; // nearest depth it reaches, for cameras it lies behind
    int sortingOrder;
    uint64_t sequence; // the scene's place in the drawing order, then the walk's
    // A mesh's, and where it is in the world.
    std::shared_ptr<Mesh> mesh;
    Mat4 place;
};

const MeshFilter* meshFilterOf(const SceneObject& o) {
    for (const auto& part : o.components())
        if (const Component& c = *part; typeid(c) == typeid(MeshFilter))
            return static_cast<const MeshFilter*>(part.get());
    return nullptr;
}

// Begins at the parent, so a canvas does not count as inside itself. A nested canvas is reached by
// the walk of the outer one, and would be drawn twice if it were listed too. The outer canvas
// counts even when disabled, so what is nested in it stays hidden.
bool insideCanvas(const SceneObject& o) {
    for (const SceneObject* at = o.parent(); at; at = at->parent())
        if (at->getComponent<Canvas>()) return true;
    return false;
}

// What one walk of the live scenes finds, kept from frame to frame, so a frame's walk
// allocates nothing once it has seen a frame as large. The drawing classes are told apart by
// their exact class, which is much cheaper than a cast for every part of every object: the
// renderers and the camera are final, and no class derives from TextMesh or Canvas.
struct Found {
    // The lists hold bare pointers into the scenes, good only while the objects live; each walk
    // begins by clearing them.
    std::vector<WorldItem> world;
    std::vector<Camera*> cameras;  // in the scenes' order, as findObjectsOfType has them
    std::vector<Canvas*> canvases; // the outermost ones, in the same order

    void walk() {
        world.clear();
        cameras.clear();
        canvases.clear();
        const std::vector<Scene*> scenes = engine().liveScenes();
        // The upper 32 bits hold the scene's place and the lower 32 count its items. With three
        // scenes the last one starts at 0 and the first at 2 << 32, so items of different scenes
        // do not mix.
        for (size_t k = 0; k < scenes.size(); ++k) {
            // The scene that survives scene changes (last here) draws first.
            uint64_t sequence = uint64_t(scenes.size() - 1 - k) << 32;
            for (int i = 0; i < scenes[k]->rootCount(); ++i)
                walkActive(*scenes[k]->root(i), [&](SceneObject& o) { visit(o, sequence); });
        }
        // Painter's order: the cameras look along +z, so the larger z is farther away and is drawn
        // first. The sequence differs for each item, so ties always fall the same way and the
        // order does not flicker between frames.
        std::sort(world.begin(), world.end(), [](const WorldItem& a, const WorldItem& b) {
            if (a.z != b.z) return a.z > b.z;
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
            return a.sequence < b.sequence;
        });
    }

    // `sequence` is taken by reference so that the count runs on through all the roots of a scene.
    void visit(SceneObject& o, uint64_t& sequence) {
        for (const auto& part : o.components()) {
            Component* c = part.get();
            const std::type_info& type = typeid(*c);
            if (type == typeid(MeshRenderer)) {
                auto* mr = static_cast<MeshRenderer*>(c);
                const MeshFilter* filter = meshFilterOf(o);
                if (!mr->enabled || !filter || !filter->mesh || filter->mesh->triangles.empty())
                    continue;
                const Mat4 place = o.transform().localToWorldMatrix();
                // Depth is taken from the middle of the placed bounds, not from the object's
                // position, since a mesh may lie away from its origin.
                Bounds b = transformed(atlas().bounds(filter->mesh), place);
                world.push_back({WorldItem::Kind::Mesh, &o, c, b.center.z, b.max().z,
                                 mr->sortingOrder, sequence++, filter->mesh, place});
            } else if (type == typeid(SpriteRenderer)) {
                auto* sr = static_cast<SpriteRenderer*>(c);
                if (!sr->enabled || !sr->sprite || sr->color.a <= 0) continue;
                Bounds b = sr->bounds();
                world.push_back({WorldItem::Kind::Sprite,
                                 &o,
                                 c,
                                 b.center.z,
                                 b.max().z,
                                 sr->sortingOrder,
                                 sequence++,
                                 {},
                                 {}});
            } else if (type == typeid(TextMesh)) {
                auto* tm = static_cast<TextMesh*>(c);
                if (tm->text.empty() || tm->color.a <= 0) continue;
                // A label has no bounds here, so its origin serves as both depths, and its sorting
                // order is 0.
                float z = o.transform().position().z;
                world.push_back({WorldItem::Kind::Label, &o, c, z, z, 0, sequence++, {}, {}});
            } else if (type == typeid(Camera)) {
                // Cameras are listed whatever their state; drawCameras drops those that cannot
                // draw.
                cameras.push_back(static_cast<Camera*>(c));
            } else if (type == typeid(Canvas)) {
                auto* canvas = static_cast<Canvas*>(c);
                if (canvas->enabled && !insideCanvas(o)) canvases.push_back(canvas);
            }
        }
    }
};

Found& found() {
    static Found shared;
    return shared;
}

// The list's next item, its storage reused from an earlier frame where there is one.
class Slots {
  public:
    explicit Slots(DrawList& list) : list(list) {}
    // Cuts off items left from a larger earlier frame. Until this runs, the list may be longer
    // than what was drawn.
    ~Slots() { list.items.resize(used); }
    Slots(const Slots&) = delete;
    Slots& operator=(const Slots&) = delete;

    // The reference holds until the next call, which may move the items. A reused item still
    // carries its last frame's values, so every field must be reset here, and a field added to
    // DrawItem needs a line too. Clearing the vectors and strings, rather than replacing them,
    // keeps their storage.
    DrawItem& next(DrawKind kind, const SceneObject* source) {
        if (used == list.items.size()) list.items.emplace_back();
        DrawItem& item = list.items[used++];
        item.kind = kind;
        item.source = source;
        item.texture.reset();
        item.vertices.clear();
        item.indices.clear();
        item.color = {};
        item.text.clear();
        item.fontPixels = 0;
        item.minFontPixels = 0;
        item.fitGroup.clear();
        item.language.clear();
        item.alignment = TextAnchor::MiddleCenter;
        item.box = {};
        item.wrapWidth = 0;
        item.bold = false;
        item.asWritten = false;
        return item;
    }
    size_t size() const { return used; }

  private:
    DrawList& list;
    size_t used = 0;
};

// Two triangles over a rectangle given by its corners, bottom-left first,
// counter-clockwise.
void quadItem(DrawItem& item, const Vec2 (&corners)[4], Rect uvRect, Color color,
              std::shared_ptr<const Texture> texture) {
    item.texture = std::move(texture);
    const Vec2 uvs[4] = {{uvRect.xMin(), uvRect.yMin()},
                         {uvRect.xMax(), uvRect.yMin()},
                         {uvRect.xMax(), uvRect.yMax()},
                         {uvRect.xMin(), uvRect.yMax()}};
    for (int i = 0; i < 4; ++i)
        item.vertices.push_back({corners[i], uvs[i], color});
    // The two triangles share the diagonal from corner 0 to corner 2.
    item.indices.insert(item.indices.end(), {0, 1, 2, 0, 2, 3});
}

// The screen scale of a placement that only turns, moves and scales evenly
// in the screen's plane; 0 for any other (a mirror, a stretch, a tilt).
float evenScale(const Mat4& m) {
    // (a, b) is where the x axis goes and (c, d) where the y axis goes. A turn with an even scale
    // has a = d and b = -c: a scale of 2 turned by 90 degrees gives 0, 2, -2, 0 and returns 2. A
    // mirror with a = -1 and d = 1 fails the test.
    float a = m.at(0, 0), b = m.at(1, 0), c = m.at(0, 1), d = m.at(1, 1);
    float scale = std::sqrt(a * a + b * b);
    // Written this way round so that a NaN is refused along with zero.
    if (!(scale > 0)) return 0;
    const float tolerance = 1e-4f * scale;
    if (std::fabs(a - d) > tolerance || std::fabs(b + c) > tolerance) return 0;
    return scale;
}

// A mesh of many vertices as one quad of its picture in the atlas.
bool atlasItem(Slots& slots, const SceneObject& o, const std::shared_ptr<const Mesh>& mesh,
               const std::shared_ptr<const Texture>& texture, Color tint, const Mat4& m) {
    // A false return leaves the slots untouched, so the caller can still draw the mesh by its
    // triangles.
    float scale = evenScale(m);
    const MeshAtlas::Cell* cell = scale > 0 ? atlas().cell(mesh, texture, scale) : nullptr;
    if (!cell) return false;
    Vec2 lo = cell->localMin, hi = cell->localMax;
    Vec2 corners[4] = {m.multiplyPoint({lo.x, lo.y, 0}).xy(), m.multiplyPoint({hi.x, lo.y, 0}).xy(),
                       m.multiplyPoint({hi.x, hi.y, 0}).xy(),
                       m.multiplyPoint({lo.x, hi.y, 0}).xy()};
    // On whole pixels, a picture drawn at its own scale lands texel for pixel.
    Vec2 shift = Vec2{std::round(corners[0].x), std::round(corners[0].y)} - corners[0];
    // All four corners move by the same amount, so the shape is kept: a first corner at (10.3,
    // 20.8) moves the quad by (-0.3, 0.2).
    for (Vec2& c : corners)
        c += shift;
    // The slot count is read before next() is called, so it is the index of the item made on the
    // following line. That item keeps the mesh's own texture for now, which buildDrawList needs if
    // the cell is lost.
    atlasQuads.push_back({slots.size(), cell, mesh.get(), tint, m});
    quadItem(slots.next(DrawKind::Triangles, &o), corners, {}, tint, texture);
    return true;
}

// Every triangle of the mesh, placed on the screen.
void triangleItem(DrawItem& item, const Mesh& mesh, std::shared_ptr<const Texture> texture,
                  Color tint, const Mat4& m) {
    item.texture = std::move(texture);
    size_t n = mesh.vertices.size();
    item.vertices.resize(n);
    for (size_t i = 0; i < n; ++i) {
        DrawVertex& v = item.vertices[i];
        v.position = m.multiplyPoint(mesh.vertices[i]).xy();
        // Coordinates and colours are used only when there is exactly one for each vertex;
        // otherwise the vertex gets zero coordinates or the plain tint.
        v.uv = mesh.uv.size() == n ? mesh.uv[i] : Vec2{};
        v.color = mesh.colors.size() == n ? mesh.colors[i].color() * tint : tint;
    }
    item.indices.reserve(mesh.triangles.size());
    for (int index : mesh.triangles)
        if (index >= 0 && static_cast<size_t>(index) < n) item.indices.push_back(index);
    // Cuts the list to whole triangles: 8 indices become 6.
    item.indices.resize(item.indices.size() / 3 * 3);
}

void meshItem(Slots& slots, const WorldItem& w, const Mat4& view) {
    const SceneObject& o = *w.object;
    const MeshRenderer& mr = static_cast<const MeshRenderer&>(*w.part);
    const std::shared_ptr<const Mesh> mesh = w.mesh;
    std::shared_ptr<const Texture> texture;
    Color tint = Color::white();
    if (mr.sharedMaterial) {
        texture = mr.sharedMaterial->mainTexture;
        tint = mr.sharedMaterial->color;
    }
    Mat4 m = view * w.place;
    // The atlas is tried first and gets `texture` by reference; it may be moved from only after
    // that, in the line below.
    if (atlasItem(slots, o, mesh, texture, tint, m)) return;
    triangleItem(slots.next(DrawKind::Triangles, &o), *mesh, std::move(texture), tint, m);
}

// From pixels in the texture to shares of it: in a texture 256 wide, a rect at x 64 and 32 wide
// gives 0.25 and 0.125. A texture without size gives an empty rect instead of a division by zero.
Rect spriteUv(const Sprite& sprite) {
    float w = static_cast<float>(sprite.texture->width());
    float h = static_cast<float>(sprite.texture->height());
    if (w <= 0 || h <= 0) return {};
    return {sprite.rect.x / w, sprite.rect.y / h, sprite.rect.width / w, sprite.rect.height / h};
}

// Each corner goes through the full matrix, so a turned or mirrored sprite comes out right. The
// walk has already made sure that there is a sprite.
void spriteItem(Slots& slots, const SceneObject& o, const SpriteRenderer& sr, const Mat4& view) {
    const Sprite& sprite = *sr.sprite;
    Bounds local = sprite.localBounds();
    Vec3 lo = local.min(), hi = local.max();
    Mat4 m = view * o.transform().localToWorldMatrix();
    const Vec2 corners[4] = {
        m.multiplyPoint({lo.x, lo.y, 0}).xy(), m.multiplyPoint({hi.x, lo.y, 0}).xy(),
        m.multiplyPoint({hi.x, hi.y, 0}).xy(), m.multiplyPoint({lo.x, hi.y, 0}).xy()};
    quadItem(slots.next(DrawKind::Triangles, &o), corners, spriteUv(sprite), sr.color,
             sprite.texture);
}

void labelItem(Slots& slots, const SceneObject& o, const TextMesh& tm, const Camera& camera,
               const Mat4& view) {
    DrawItem& item = slots.next(DrawKind::Text, &o);
    Mat4 world = o.transform().localToWorldMatrix();
    Vec2 at = (view * world).multiplyPoint({}).xy();
    // A box without size: the label is a point on the screen, and the anchor says how the text
    // lies around it.
    item.box = {at.x, at.y, 0, 0};
    item.text = tm.text;
    item.color = tm.color;
    item.alignment = tm.anchor;
    item.asWritten = true;
    // Column 1 is the local y axis, so the text follows the object's height scale. Font size 20,
    // character size 0.05, scale 1 and 108 pixels a unit give 108 pixels.
    item.fontPixels = static_cast<float>(tm.fontSize) * tm.characterSize * columnLength(world, 1) *
                      pixelsPerUnit(camera);
    item.language = interfaceLanguage().tag;
}

void drawCameras(Slots& slots, Found& scene) {
    std::vector<Camera*>& cameras = scene.cameras;
    // The size must be above zero because viewMatrix divides by it; the negated test removes a NaN
    // too.
    std::erase_if(cameras, [](Camera* c) { return !c->isActive() || !(c->orthographicSize > 0); });
    // Lower depths come first and so lie underneath. The stable sort leaves cameras of equal depth
    // in the scenes' order.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    for (Camera* camera : cameras) {
        if (camera->clearColor)
            slots.next(DrawKind::Clear, nullptr).color = camera->backgroundColor;
        Mat4 view = viewMatrix(*camera);
        float cameraZ = camera->transform().position().z;
        for (const WorldItem& w : scene.world) {
            // nearZ is the far end of the item's depth range, so an item is dropped only when it
            // lies wholly behind: one reaching from 3 to 5 is kept for a camera at 4.
            if (w.nearZ < cameraZ) continue; // behind the camera
            switch (w.kind) {
            case WorldItem::Kind::Mesh:
                meshItem(slots, w, view);
                break;
            case WorldItem::Kind::Sprite:
                spriteItem(slots, *w.object, static_cast<const SpriteRenderer&>(*w.part), view);
                break;
            case WorldItem::Kind::Label:
                labelItem(slots, *w.object, static_cast<const TextMesh&>(*w.part), *camera, view);
                break;
            }
        }
    }
}

// The part of the rectangle an image shows: a Filled image from the left, a
// preserved aspect centred.
void shapeImage(const Image& image, Rect& r, Rect& uv) {
    // A square sprite in a 200 by 100 rectangle wants a ratio of 1 against 2, so it becomes 100
    // wide and moves 50 to the right. A rectangle that is too tall is cut in height the same way.
    if (image.preserveAspect && image.sprite && image.sprite->rect.height > 0 && r.height > 0) {
        float want = image.sprite->rect.width / image.sprite->rect.height;
        if (r.width / r.height > want) {
            float w = r.height * want;
            r = {r.x + (r.width - w) / 2, r.y, w, r.height};
        } else {
            float h = r.width / want;
            r = {r.x, r.y + (r.height - h) / 2, r.width, h};
        }
    }
    // Done after the aspect, so the share is of the picture as shown. At 0.25 a width of 100
    // becomes 25, and the texture's width is cut alike so the picture is not squeezed. On a
    // mirrored canvas both starts first move by 75, which has to come before the widths shrink.
    if (image.type == Image::Type::Filled) {
        float t = clamp(image.fillAmount, 0, 1);
        // A mirrored canvas fills from the right.
        if (onMirroredCanvas(image.gameObject())) {
            r.x += r.width * (1 - t);
            uv.x += uv.width * (1 - t);
        }
        r.width *= t;
        uv.width *= t;
    }
}

void imageItem(Slots& slots, const DrawList& list, const SceneObject& o, const Image& image) {
    auto* rt = o.getComponent<RectTransform>();
    if (!rt) return;
    Color color = image.color;
    if (auto* button = o.getComponent<Button>(); button && button->pressed())
        color = color * button->pressedColor;
    // Tested after the pressed tint, which can change the alpha as well.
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
    // Off the screen, such as the gallery's tiles scrolled away: its picture need not be had.
    if (r.xMax() <= 0 || r.yMax() <= 0 || r.xMin() >= float(list.width) ||
        r.yMin() >= float(list.height))
        return;
    // The picture's left edge on the right for an image that mirrors with its canvas.
    const bool mirror = image.mirrorsWithCanvas && onMirroredCanvas(o);
    // Swapping the corners while the texture coordinates keep their order flips the picture inside
    // the same rectangle.
    const float left = mirror ? r.xMax() : r.xMin(), right = mirror ? r.xMin() : r.xMax();
    const Vec2 corners[4] = {
        {left, r.yMin()}, {right, r.yMin()}, {right, r.yMax()}, {left, r.yMax()}};
    quadItem(slots.next(DrawKind::Triangles, &o), corners, uv, color, std::move(texture));
}

void textItem(Slots& slots, const SceneObject& o, const Text& text, const Canvas& canvas) {
    auto* rt = o.getComponent<RectTransform>();
    if (!rt || text.text.empty() || text.color.a <= 0) return;
    float scale = canvas.scaleFactor();
    // Multiplies the height scales from the object up to, but not including, the canvas, for which
    // scaleFactor stands. A factor of 2 under a parent scaled 0.5 leaves a font size of 24 at 24
    // pixels. The absolute value keeps a flipped parent from making the size negative.
    for (const SceneObject* at = &o; at && at != &canvas.gameObject(); at = at->parent())
        scale *= std::fabs(at->transform().localScale().y);
    const float fontPixels = static_cast<float>(text.fontSize) * scale;
    // Checked before a slot is taken, so text without a size leaves no item behind.
    if (!(fontPixels > 0)) return;
    DrawItem& item = slots.next(DrawKind::Text, &o);
    item.text = text.text;
    item.color = text.color;
    item.alignment = text.shownAlignment();
    item.box = rt->screenRect();
    item.fontPixels = fontPixels;
    item.minFontPixels = static_cast<float>(text.minFontSize) * scale;
    item.fitGroup = text.fitGroup;
    item.language = text.language.empty() ? interfaceLanguage().tag : text.language;
    // Zero stands for text that does not wrap.
    item.wrapWidth = text.wrap ? item.box.width : 0;
    item.bold = text.bold;
}

void drawInterface(Slots& slots, const DrawList& list, Found& scene) {
    std::vector<Canvas*>& canvases = scene.canvases;
    // Lower sorting orders come first and so lie underneath; equal ones keep the order of the
    // walk.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* canvas : canvases)
        walkActive(canvas->gameObject(), [&](SceneObject& o) {
            for (const auto& part : o.components()) {
                // A cast and not an exact class test, as Graphic is the common base of images and
                // texts.
                auto* g = dynamic_cast<Graphic*>(part.get());
                if (!g || !g->enabled()) continue;
                if (auto* image = dynamic_cast<Image*>(g))
                    imageItem(slots, list, o, *image);
                else if (auto* text = dynamic_cast<Text*>(g))
                    textItem(slots, o, *text, *canvas);
            }
        });
}

// Eight bytes at a time; floats are hashed by their bits, which is what the
// question "would the same pixels come out" needs.
class Hasher {
  public:
    void add(const void* bytes, size_t size) {
        const auto* p = static_cast<const unsigned char*>(bytes);
        for (; size >= 8; p += 8, size -= 8) {
            uint64_t word;
            std::memcpy(&word, p, 8);
            mix(word);
        }
        uint64_t tail = 0;
        if (size > 0) std::memcpy(&tail, p, size); // an empty vector's data() may be null
        // Mixed in even when nothing is left over, together with the count of left bytes. So "a"
        // differs from "a" followed by a zero byte, and "ab" then an empty string differs from an
        // empty string then "ab".
        mix(tail ^ (uint64_t(size) << 56));
    }
    // Hashes the bytes of the value itself, so it suits plain types without padding. A string or
    // vector must go through the other overload, or its pointers would be hashed in place of its
    // contents.
    template <class T> void add(const T& value) { add(&value, sizeof value); }
    uint64_t value() const { return h; }

  private:
    void mix(uint64_t word) {
        h = (h ^ word) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
    }
    uint64_t h = 0xCBF29CE484222325ull;
};

// Each field that affects the picture has to be added here, or a change in it goes unnoticed. The
// source and texture count by address, so a print means something only within one run; the
// revision tells apart two states of one texture.
void addItem(Hasher& h, const DrawItem& item) {
    h.add(item.kind);
    h.add(item.source);
    h.add(item.texture.get());
    h.add(item.texture ? item.texture->revision() : 0);
    h.add(item.vertices.data(), item.vertices.size() * sizeof(DrawVertex));
    h.add(item.indices.data(), item.indices.size() * sizeof(int));
    h.add(item.color);
    h.add(item.text.data(), item.text.size());
    h.add(item.fontPixels);
    h.add(item.minFontPixels);
    h.add(item.fitGroup.data(), item.fitGroup.size());
    h.add(item.language.data(), item.language.size());
    h.add(item.alignment);
    h.add(item.box);
    h.add(item.wrapWidth);
    h.add(item.bold);
    h.add(item.asWritten);
}

} // namespace

uint64_t fingerprint(const DrawList& list) {
    Hasher h;
    h.add(list.width);
    h.add(list.height);
    // Uses the prints stored by buildDrawList when there is one for each item, and computes them
    // otherwise. Only the number is checked, so an item changed afterwards needs its print
    // renewed.
    const bool printed = list.prints.size() == list.items.size();
    for (size_t k = 0; k < list.items.size(); ++k)
        h.add(printed ? list.prints[k] : fingerprint(list.items[k]));
    return h.value();
}

uint64_t fingerprint(const DrawItem& item) {
    Hasher h;
    addItem(h, item);
    return h.value();
}

void buildDrawList(DrawList& list) {
    list.width = Screen::width();
    list.height = Screen::height();
    atlasQuads.clear();
    {
        // The inner block ends the life of `slots` before the items are used below, since its
        // destructor gives the list its final length. The interface goes second so that it covers
        // the world.
        Found& scene = found();
        scene.walk();
        Slots slots(list);
        drawCameras(slots, scene);
        drawInterface(slots, list, scene);
    }
    for (const AtlasQuad& q : atlasQuads) {
        DrawItem& item = list.items[q.item];
        if (!q.cell->placed) {
            // Lost in a repack of a full atlas: drawn the long way this frame.
            item.vertices.clear();
            item.indices.clear();
            triangleItem(item, *q.mesh, item.texture, q.tint, q.placement);
            continue;
        }
        // The tint is already in the vertices, so just the texture and its coordinates change. The
        // coordinates follow the corner order of quadItem.
        item.texture = atlas().texture();
        Rect uv = atlas().uv(*q.cell);
        const Vec2 uvs[4] = {{uv.xMin(), uv.yMin()},
                             {uv.xMax(), uv.yMin()},
                             {uv.xMax(), uv.yMax()},
                             {uv.xMin(), uv.yMax()}};
        for (int i = 0; i < 4; ++i)
            item.vertices[size_t(i)].uv = uvs[i];
    }
    // Comes after the last read of a cell, and the prints come after the textures and coordinates
    // are final, as both are part of them.
    atlas().endFrame();
    list.prints.resize(list.items.size());
    for (size_t k = 0; k < list.items.size(); ++k)
        list.prints[k] = fingerprint(list.items[k]);
}

// Starts from an empty list, so no storage is reused; a caller drawing frame after frame gains by
// keeping its list and using the overload above.
DrawList buildDrawList() {
    DrawList list;
    buildDrawList(list);
    return list;
}

} // namespace eng
