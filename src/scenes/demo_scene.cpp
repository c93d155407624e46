/*
 * Builds a complete scene in code, with textures and a mesh computed on the spot, so it loads no
 * picture files. Pointer events on the picture move or turn it directly, while the button and
 * slider reach DemoPanel through operations looked up by name. The panel then updates its labels
 * and scales the picture. buildDemoScene() creates the picture before the panel, because the panel
 * needs a handle to it.
 */
#include "scenes/demo_scene.h"

#include <cmath>
#include <memory>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/format.h"
#include "platform/renderers.h"
#include "platform/scene_object.h"
#include "platform/ui.h"

namespace {

using namespace eng;

constexpr int pictureSide = 256;
constexpr int gridSide = 10; // 10 x 10 vertices
constexpr float boardSize = 4;

// A picture to put on the mesh: a warm-to-cool gradient under a checker
// board, with a ring, so rotation and texture coordinates are easy to read.
std::shared_ptr<Texture> makePicture() {
    // Squares of 32 texels make an 8 by 8 checker board on the 256-texel side.
    auto t = std::make_shared<Texture>(pictureSide, pictureSide);
    t->name = "demo_picture";
    for (int y = 0; y < pictureSide; ++y)
        for (int x = 0; x < pictureSide; ++x) {
            // Sampled at texel centres, so the pattern is symmetric about the middle: x = 0 gives
            // u = 0.5 / 256 and x = 255 gives 255.5 / 256.
            float u = (x + 0.5f) / pictureSide, v = (y + 0.5f) / pictureSide;
            bool dark = ((x / 32) + (y / 32)) % 2 == 0;
            float shade = dark ? 0.75f : 1.f;
            float dx = u - 0.5f, dy = v - 0.5f;
            float r = std::sqrt(dx * dx + dy * dy);
            Color c{(0.95f - 0.6f * v) * shade, (0.45f + 0.3f * u) * shade,
                    (0.25f + 0.7f * v) * shade, 1};
            // Radii are fractions of the side: the ring covers 0.27 to 0.33, about 15 texels wide.
            if (std::fabs(r - 0.3f) < 0.03f) c = {1, 1, 1, 1};
            // A marker in the bottom-left corner shows which way up it is.
            if (u < 0.15f && v < 0.15f) c = {0.1f, 0.1f, 0.1f, 1};
            t->setPixel(x, y, c);
        }
    return t;
}

std::shared_ptr<Texture> makeStar() {
    constexpr int side = 128;
    auto t = std::make_shared<Texture>(side, side);
    t->name = "demo_star";
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            float dx = (x + 0.5f) / side - 0.5f, dy = (y + 0.5f) / side - 0.5f;
            float r = std::sqrt(dx * dx + dy * dy);
            float a = std::atan2(dy, dx);
            // The cosine peaks five times in a full turn, which gives five points. The outline
            // runs from 0.11 in the notches to 0.45 at the tips, inside the 0.5 where the texture
            // ends.
            float edge = 0.28f + 0.17f * std::cos(5 * a);
            // Softens the outline over two texels: the factor is 64, so alpha reaches 1 once a
            // texel lies 1/64 of the side inside the edge, and is 0 on or beyond it.
            float alpha = clamp((edge - r) * side * 0.5f, 0, 1);
            t->setPixel(x, y, {1, 0.85f, 0.2f, alpha});
        }
    return t;
}

std::shared_ptr<Texture> makeWhite() {
    auto t = std::make_shared<Texture>(4, 4, Color::white());
    t->name = "demo_white";
    return t;
}

// A flat square grid with texture coordinates over the whole picture.
std::shared_ptr<Mesh> makeBoardMesh() {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "demo_board";
    for (int j = 0; j < gridSide; ++j)
        for (int i = 0; i < gridSide; ++i) {
            // Divided by gridSide - 1, not gridSide, so the last row and column reach exactly 1.
            // The mesh then spans -2 to 2 on both axes and the picture fills it to the border.
            float u = static_cast<float>(i) / (gridSide - 1),
                  v = static_cast<float>(j) / (gridSide - 1);
            mesh->vertices.push_back({(u - 0.5f) * boardSize, (v - 0.5f) * boardSize, 0});
            mesh->uv.push_back({u, v});
        }
    // Stops one short of the last row and column, since each cell uses the vertices after it: 9 x
    // 9 cells, 162 triangles.
    for (int j = 0; j + 1 < gridSide; ++j)
        for (int i = 0; i + 1 < gridSide; ++i) {
            // The first cell has a = 0, b = 1, c = 10, d = 11 and gives triangles 0, 1, 11 and 0,
            // 11, 10. Both run the same way round, so the whole board faces one side.
            int a = j * gridSide + i, b = a + 1, c = a + gridSide, d = c + 1;
            mesh->triangles.insert(mesh->triangles.end(), {a, b, d, a, d, c});
        }
    return mesh;
}

} // namespace

// Dragged about by the pointer; a tap turns it a quarter.
class DemoPicture : public eng::Behaviour {
  public:
    float scale = 1;

    void onDrag(const eng::PointerEvent& e) override {
        eng::Camera* camera = eng::Camera::main();
        if (!camera) return;
        // Moves by the difference of two world points, so the picture keeps its offset from the
        // pointer instead of jumping its centre there. The added z is 0, which keeps its depth.
        eng::Vec3 now = camera->screenToWorldPoint({e.position, 0});
        eng::Vec3 before = camera->screenToWorldPoint({e.position - e.delta, 0});
        transform().setPosition(transform().position() + eng::Vec3(now.xy() - before.xy(), 0));
    }
    void onPointerUp(const eng::PointerEvent& e) override {
        // The release that ends a drag must not count as a tap, or each move would also turn the
        // picture.
        if (!e.dragging) transform().rotate({0, 0, 90});
    }
    void setScale(float s) {
        scale = s;
        transform().setLocalScale({s, s, 1});
    }
    std::string_view typeName() const override { return "DemoPicture"; }
};

class DemoSpin : public eng::Behaviour {
  public:
    float degreesPerSecond = 60;
    void onUpdate() override {
        // Scaled by the frame time, so the speed does not depend on the frame rate: at 60 degrees
        // per second a full turn takes 6 seconds.
        transform().rotate({0, 0, -degreesPerSecond * eng::Time::deltaTime()});
    }
    std::string_view typeName() const override { return "DemoSpin"; }
};

// The panel's button counts taps; its slider scales the picture.
class DemoPanel : public eng::Behaviour {
  public:
    eng::Handle<eng::Text> counter;
    eng::Handle<eng::Text> sizeLabel;
    eng::Handle<eng::Slider> slider;
    eng::Handle<DemoPicture> picture;
    int taps = 0;

    void CountTap() {
        ++taps;
        if (counter) counter->text = "Taps: " + std::to_string(taps);
    }
    void Resize() {
        // Without the slider or the picture there is nothing to do, while a missing label only
        // skips the text.
        if (!slider || !picture) return;
        picture->setScale(slider->value());
        if (sizeLabel) sizeLabel->text = "Size " + eng::formatFixed1(slider->value());
    }
    // The names here must match the strings given to onClick and onValueChanged in
    // buildDemoScene(). The table is static, so it is built once and shared by all panels.
    const eng::Operations& operations() const override {
        static const eng::Operations ops{
            eng::op("CountTap", &DemoPanel::CountTap),
            eng::op("Resize", &DemoPanel::Resize),
        };
        return ops;
    }
    std::string_view typeName() const override { return "DemoPanel"; }
};

namespace {

// With equal anchors the size is the rectangle's own; with anchors apart it is added to the
// stretch between them, so the title's -80 leaves it 80 narrower than the canvas.
RectTransform& rect(SceneObject& o, Vec2 anchorMin, Vec2 anchorMax, Vec2 position, Vec2 size) {
    auto& rt = o.addComponent<RectTransform>();
    rt.anchorMin = anchorMin;
    rt.anchorMax = anchorMax;
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return rt;
}

Text& label(SceneObject& o, std::string text, int fontSize, Color color = Color::white()) {
    auto& t = o.addComponent<Text>();
    t.text = std::move(text);
    t.fontSize = fontSize;
    t.color = color;
    return t;
}

} // namespace

void buildDemoScene(eng::Scene& scene) {
    // One white sprite serves the button, track, fill and handle; each Image tints it with its own
    // colour.
    auto white = Sprite::whole(makeWhite());

    auto& cameraObject = scene.create("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().setLocalPosition({0, 0, -10});
    auto& camera = cameraObject.addComponent<Camera>();
    camera.orthographicSize = 5;
    camera.backgroundColor = {0.12f, 0.16f, 0.22f, 1};

    auto& board = scene.create("Picture");
    board.transform().setLocalPosition({0, 0.3f, 0});
    board.addComponent<MeshFilter>().mesh = makeBoardMesh();
    auto material = std::make_shared<Material>();
    material->mainTexture = makePicture();
    board.addComponent<MeshRenderer>().sharedMaterial = material;
    // Same size as the mesh, so the area that takes the pointer matches the picture drawn.
    board.addComponent<BoxCollider2D>().size = {boardSize, boardSize};
    auto& picture = board.addComponent<DemoPicture>();

    auto& hint = scene.create("Hint");
    hint.transform().setLocalPosition({0, -2.3f, 0});
    auto& hintText = hint.addComponent<TextMesh>();
    hintText.text = "Drag or tap the picture";
    hintText.fontSize = 30;
    hintText.characterSize = 0.012f;
    hintText.color = {0.85f, 0.9f, 1, 1};

    auto& star = scene.create("Star");
    // At z -1 the star lies between the camera at -10 and the picture at 0, so it is in front
    // where they overlap.
    star.transform().setLocalPosition({1.6f, 2.6f, -1});
    auto& starRenderer = star.addComponent<SpriteRenderer>();
    // At 100 texels per unit the 128-texel star is 1.28 units wide.
    starRenderer.sprite = Sprite::whole(makeStar(), {0.5f, 0.5f}, 100);
    star.addComponent<DemoSpin>();

    auto& canvasObject = scene.create("Canvas");
    canvasObject.addComponent<Canvas>();
    auto& panel = canvasObject.addComponent<DemoPanel>();
    panel.picture = &picture;

    auto& title = canvasObject.addChild("Title");
    rect(title, {0, 1}, {1, 1}, {0, -110}, {-80, 120});
    label(title, "Demo", 72);

    auto& button = canvasObject.addChild("CountButton");
    rect(button, {0.5f, 0}, {0.5f, 0}, {0, 370}, {520, 130});
    auto& buttonImage = button.addComponent<Image>();
    buttonImage.sprite = white;
    buttonImage.color = {0.2f, 0.55f, 0.9f, 1};
    auto& tap = button.addComponent<Button>();
    tap.onClick.push_back({&panel, "CountTap", {}});
    auto& buttonText = button.addChild("Label");
    rect(buttonText, {0, 0}, {1, 1}, {}, {});
    // The text must agree with the panel's starting count of 0, as CountTap() rewrites it only on
    // the first tap.
    panel.counter = &label(buttonText, "Taps: 0", 54);

    auto& sliderObject = canvasObject.addChild("SizeSlider");
    rect(sliderObject, {0.5f, 0}, {0.5f, 0}, {0, 180}, {800, 40});
    auto& track = sliderObject.addComponent<Image>();
    track.sprite = white;
    track.color = {0.3f, 0.33f, 0.4f, 1};
    auto& slider = sliderObject.addComponent<Slider>();
    slider.minValue = 0.5f;
    slider.maxValue = 1.5f;
    auto& fill = sliderObject.addChild("Fill");
    // Half filled to match the start value: 1 is midway between 0.5 and 1.5.
    rect(fill, {0, 0}, {0.5f, 1}, {}, {});
    auto& fillImage = fill.addComponent<Image>();
    fillImage.sprite = white;
    fillImage.color = {0.95f, 0.7f, 0.2f, 1};
    // Lets presses on the filled part through to the track behind it.
    fillImage.raycastTarget = false;
    auto& handle = sliderObject.addChild("Handle");
    rect(handle, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {70, 70});
    auto& handleImage = handle.addComponent<Image>();
    handleImage.sprite = white;
    handleImage.color = {1, 1, 1, 1};
    slider.handle = &handle;
    slider.fill = &fill;
    // The picture already has scale 1 and the label is created as "Size 1.0", so no notice is
    // needed. A new start value would have to be applied to both.
    slider.setValueWithoutNotify(1);
    slider.onValueChanged.push_back({&panel, "Resize", {}});
    panel.slider = &slider;

    auto& sizeText = canvasObject.addChild("SizeLabel");
    rect(sizeText, {0.5f, 0}, {0.5f, 0}, {0, 250}, {600, 70});
    panel.sizeLabel = &label(sizeText, "Size 1.0", 44, {0.85f, 0.9f, 1, 1});
}
