/*
 * Builds small scenes in a live engine, flattens them with buildDrawList and checks the items that
 * come out: what is drawn, in which order and at which screen pixel. The camera and sprite helpers
 * put named objects in a scene, and drawnNames turns a list back into those names so that an order
 * can be compared directly. The fixture fixes the screen at 540 x 960, and the helper camera's
 * default view is 10 units high, so the world tests that keep it count 960 / 10 = 96 pixels a
 * unit. The later tests cover the atlas texture, which outlives a single build, and the reuse of
 * one list from frame to frame.
 */
#include "platform/frame/draw_list.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/renderers.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/ui/ui.h"

using namespace eng;

namespace {

std::shared_ptr<Texture> texture(const char* name) {
    auto t = std::make_shared<Texture>(8, 8, Color::white());
    t->name = name;
    return t;
}

// The size is half the height of the view in units. The camera looks towards positive z, so an
// object with a larger z is further away and one whose z is below the camera's lies behind it.
SceneObject& camera(Scene& s, const char* name, Vec3 at, float depth = 0, float size = 5) {
    auto& o = s.create(name);
    o.transform().setLocalPosition(at);
    auto& c = o.addComponent<Camera>();
    c.orthographicSize = size;
    c.depth = depth;
    return o;
}

// Without a parent the object becomes a root of the scene; with one, the position is local to that
// parent. The pivot is the middle of the square, so it reaches half a unit, 48 pixels at the
// default view, to either side of its position.
SceneObject& sprite(Scene& s, const char* name, Vec3 at, int order = 0,
                    SceneObject* parent = nullptr) {
    auto& o = parent ? parent->addChild(name) : s.create(name);
    o.transform().setLocalPosition(at);
    auto& r = o.addComponent<SpriteRenderer>();
    r.sprite = Sprite::whole(texture(name), {0.5f, 0.5f}, 8); // one unit square
    r.sortingOrder = order;
    return o;
}

std::vector<std::string> drawnNames(const DrawList& list) {
    std::vector<std::string> out;
    // A clear item comes from no object, so the kind is tested before source is followed.
    for (const DrawItem& i : list.items)
        out.push_back(i.kind == DrawKind::Clear ? "<clear>" : i.source->name);
    return out;
}

// GoogleTest makes a new fixture for each test, so no scene carries over. The screen size is set
// before a scene is opened because the expected pixels follow from it. buildDrawList() takes no
// engine, so the member only has to be alive while it is called.
class DrawListTest : public ::testing::Test {
  protected:
    void SetUp() override { Screen::setSize(540, 960); }
    Engine engine;
};

using Names = std::vector<std::string>;

// Three keys decide the order, one after the other. Seen from z = -10, backdrop is 15 units away,
// the three at z = 0 are 10 away and piece is 9 away, so piece comes last although it was created
// first. Among the three, highOrder goes last for its order of 3; the two left are equal and keep
// the order of creation, which is why laterTie precedes firstTie.
TEST_F(DrawListTest, WorldBackToFrontThenSortingOrderThenHierarchy) {
    engine.openScene("S", [](Scene& s) {
        camera(s, "cam", {0, 0, -10});
        sprite(s, "piece", {0, 0, -1});
        sprite(s, "backdrop", {0, 0, 5});
        sprite(s, "laterTie", {0, 0, 0}, 0);
        sprite(s, "highOrder", {0, 0, 0}, 3);
        sprite(s, "firstTie", {0, 0, 0}, 0);
    });
    auto list = buildDrawList();
    EXPECT_EQ(drawnNames(list),
              (Names{"<clear>", "backdrop", "laterTie", "firstTie", "highOrder", "piece"}));
}

// Each object but the last has one reason of its own to be left out: an inactive parent, a
// disabled renderer, a colour with no alpha, a place behind the camera (z = -20 against -10), or a
// mesh filter without a mesh. The clear stays, since it belongs to the camera and not to what the
// camera sees.
TEST_F(DrawListTest, HiddenThingsDrawNothing) {
    engine.openScene("S", [](Scene& s) {
        camera(s, "cam", {0, 0, -10});
        auto& parent = s.create("parent");
        sprite(s, "child", {}, 0, &parent);
        parent.setActive(false);
        sprite(s, "disabled", {}).getComponent<SpriteRenderer>()->enabled = false;
        sprite(s, "transparent", {}).getComponent<SpriteRenderer>()->color.a = 0;
        sprite(s, "behind", {0, 0, -20});
        auto& noMesh = s.create("noMesh");
        noMesh.addComponent<MeshFilter>();
        noMesh.addComponent<MeshRenderer>();
        sprite(s, "shown", {});
    });
    EXPECT_EQ(drawnNames(buildDrawList()), (Names{"<clear>", "shown"}));
}

// The menu camera is created first but has depth 1, so the board camera at depth 0 draws before
// it. The menu camera does not clear, hence one clear and then the same piece twice, once for each
// camera.
TEST_F(DrawListTest, EachActiveCameraDrawsTheWorldInDepthOrder) {
    SceneObject* menuCam = nullptr;
    engine.openScene("S", [&](Scene& s) {
        menuCam = &camera(s, "menu", {100, 0, -10}, 1);
        menuCam->getComponent<Camera>()->clearColor = false;
        camera(s, "board", {0, 0, -10}, 0);
        sprite(s, "piece", {});
    });
    auto list = buildDrawList();
    // Items 1 and 2 are the same sprite seen by the board and then by the menu camera. The second
    // lies near x = -9378, far off the left edge, and is still listed: unlike interface images,
    // world sprites are not dropped for being off the screen sideways.
    ASSERT_EQ(drawnNames(list), (Names{"<clear>", "piece", "piece"}));
    // The board camera looks at the piece: it lands in the screen's middle.
    EXPECT_FLOAT_EQ(list.items[1].vertices[0].position.x, 270 - 48);
    EXPECT_FLOAT_EQ(list.items[1].vertices[0].position.y, 480 - 48);
    // The menu camera sits 100 units to the right.
    EXPECT_FLOAT_EQ(list.items[2].vertices[0].position.x, 270 - 48 - 100 * 96);

    menuCam->setActive(false);
    EXPECT_EQ(drawnNames(buildDrawList()), (Names{"<clear>", "piece"}));
    // The search passes over the camera on the inactive object and finds the board's. With that
    // one disabled too, nothing is left to draw the world or even to clear, so the list is empty.
    engine.findObjectOfType<Camera>()->enabled = false;
    EXPECT_TRUE(buildDrawList().items.empty());
}

// A mesh of three vertices is passed on as it is: its own texture, indices and uv, with the
// material's colour copied to the vertices and only the positions changed, from local units to
// screen pixels.
TEST_F(DrawListTest, MeshesCarryTextureUvAndPlacement) {
    auto picture = texture("picture");
    engine.openScene("S", [&](Scene& s) {
        camera(s, "cam", {0, 0, -10});
        auto& o = s.create("board");
        o.transform().setLocalPosition({1, 0, 0});
        o.transform().setLocalEulerAngles({0, 0, 90});
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        mesh->uv = {{0, 0}, {1, 0}, {0, 1}};
        mesh->triangles = {0, 1, 2};
        o.addComponent<MeshFilter>().mesh = mesh;
        auto material = std::make_shared<Material>();
        material->mainTexture = picture;
        material->color = {1, 0.5f, 1, 1};
        o.addComponent<MeshRenderer>().sharedMaterial = material;
    });
    auto list = buildDrawList();
    ASSERT_EQ(list.items.size(), 2u);
    const DrawItem& m = list.items[1];
    EXPECT_EQ(m.texture, picture);
    EXPECT_EQ(m.indices, (std::vector<int>{0, 1, 2}));
    // (1, 0) turned a quarter about the object's origin at x = 1 lands at (1, 1).
    EXPECT_NEAR(m.vertices[1].position.x, 270 + 96, 1e-3);
    // Screen y grows upwards, so one unit up is 480 + 96. The check allows a small error because a
    // quarter turn worked out in floats need not be exact.
    EXPECT_NEAR(m.vertices[1].position.y, 480 + 96, 1e-3);
    EXPECT_EQ(m.vertices[2].uv, Vec2(0, 1));
    EXPECT_EQ(m.vertices[0].color, (Color{1, 0.5f, 1, 1}));
}

// The interface covers the world whatever the depth, so piece comes before all images although it
// stands in front of the scene's origin. Canvases follow their sorting order and not their
// creation: topCanvas is made first but has order 5. Inside a canvas the walk goes parent before
// child and sibling by sibling, which puts label after second.
TEST_F(DrawListTest, InterfaceOverTheWorldCanvasesBySortingOrder) {
    engine.openScene("S", [](Scene& s) {
        camera(s, "cam", {0, 0, -10});
        auto& top = s.create("topCanvas");
        top.addComponent<Canvas>().sortingOrder = 5;
        auto& topImage = top.addChild("topImage");
        topImage.addComponent<RectTransform>();
        topImage.addComponent<Image>();
        auto& low = s.create("lowCanvas");
        low.addComponent<Canvas>();
        auto& first = low.addChild("first");
        first.addComponent<RectTransform>().fill();
        first.addComponent<Image>();
        auto& second = low.addChild("second");
        second.addComponent<RectTransform>();
        second.addComponent<Image>(); // drawn after its elder sibling
        auto& label = second.addChild("label");
        label.addComponent<RectTransform>();
        label.addComponent<Text>().text = "Play";
        sprite(s, "piece", {0, 0, -5});
    });
    EXPECT_EQ(drawnNames(buildDrawList()),
              (Names{"<clear>", "piece", "first", "second", "label", "topImage"}));
}

// This scene has no camera, so there is no clear item and the interface starts at index 0: bar,
// button, title, in the order they were added. The canvas halves all sizes, fonts included.
TEST_F(DrawListTest, ImagesShowFillPressAndTextSizes) {
    Button* button = nullptr;
    engine.openScene("S", [&](Scene& s) {
        auto& canvas = s.create("canvas");
        canvas.addComponent<Canvas>(); // 1080 x 1920 onto 540 x 960: half size
        auto& bar = canvas.addChild("bar");
        auto& rt = bar.addComponent<RectTransform>();
        // Anchors and pivot at the lower left corner put the bar's left edge at pixel 0, so the x
        // of its right edge is also its filled width.
        rt.anchorMin = rt.anchorMax = {0, 0};
        rt.pivot = {0, 0};
        rt.sizeDelta = {400, 40};
        auto& image = bar.addComponent<Image>();
        image.type = Image::Type::Filled;
        image.fillAmount = 0.25f;
        image.sprite = Sprite::whole(texture("bar"));
        auto& b = canvas.addChild("button");
        b.addComponent<RectTransform>();
        b.addComponent<Image>().color = {1, 1, 1, 1};
        button = &b.addComponent<Button>();
        auto& title = canvas.addChild("title");
        title.addComponent<RectTransform>().sizeDelta = {600, 100};
        auto& text = title.addComponent<Text>();
        text.text = "Jigsaw";
        text.fontSize = 80;
        text.alignment = TextAnchor::UpperLeft;
    });
    auto list = buildDrawList();
    ASSERT_EQ(list.items.size(), 3u);
    const DrawItem& bar = list.items[0];
    EXPECT_FLOAT_EQ(bar.vertices[1].position.x, 50); // a quarter of 200 px
    // The fill cuts the picture along with the quad. If uv still ran to 1, the whole picture would
    // be squeezed into the filled quarter.
    EXPECT_FLOAT_EQ(bar.vertices[1].uv.x, 0.25f);
    EXPECT_EQ(list.items[1].vertices[0].color, Color::white());
    const DrawItem& title = list.items[2];
    EXPECT_EQ(title.kind, DrawKind::Text);
    EXPECT_EQ(title.text, "Jigsaw");
    EXPECT_FLOAT_EQ(title.fontPixels, 40);
    EXPECT_FLOAT_EQ(title.wrapWidth, 300);
    EXPECT_EQ(title.alignment, TextAnchor::UpperLeft);
    // The title is centred on the screen: 600 x 100 becomes 300 x 50, so its left edge is 270 -
    // 150 = 120 and its lower edge 480 - 25 = 455.
    EXPECT_EQ(title.box, (Rect{120, 455, 300, 50}));

    // The press is visible only in a list built afterwards; the one above keeps the colours it was
    // built with. The button has no item of its own, its colour goes on the vertices of the image
    // beside it.
    button->onPointerDown({});
    EXPECT_EQ(buildDrawList().items[1].vertices[0].color, button->pressedColor);
}

// Tiles scrolled off the screen are not drawn, so their pictures need not be uploaded; one that
// shows a single row of pixels is.
TEST_F(DrawListTest, ImagesWhollyOffTheScreenDrawNothing) {
    engine.openScene("S", [&](Scene& s) {
        auto& canvas = s.create("canvas");
        canvas.addComponent<Canvas>(); // 1080 x 1920 onto 540 x 960: half size
        // The canvas reaches 540 units sideways and 960 up and down from its centre. The tile
        // called left ends at -590 + 50 = -540, so it only touches the border and is dropped. The
        // one called edge starts at 1008 - 50 = 958, which leaves 2 units, or one screen pixel, in
        // view.
        const struct {
            const char* name;
            Vec2 at; // the centre of a 100 x 100 tile, from the canvas's centre
        } tiles[] = {{"left", {-590, 0}},  {"right", {590, 0}}, {"below", {0, -1010}},
                     {"above", {0, 1010}}, {"edge", {0, 1008}}, {"middle", {0, 0}}};
        for (const auto& t : tiles) {
            auto& o = canvas.addChild(t.name);
            auto& rt = o.addComponent<RectTransform>();
            rt.sizeDelta = {100, 100};
            rt.anchoredPosition = t.at;
            o.addComponent<Image>().sprite = Sprite::whole(texture(t.name));
        }
    });
    EXPECT_EQ(drawnNames(buildDrawList()), (Names{"edge", "middle"}));
}

// A label's height in units is fontSize times characterSize, 50 x 0.01 = 0.5, which is 48 pixels
// at 96 a unit. Its box has no size, only the point where the object stands: 270 + 96 = 366 across
// and 480 up.
TEST_F(DrawListTest, WorldLabelsScaleWithTheCamera) {
    engine.openScene("S", [](Scene& s) {
        camera(s, "cam", {0, 0, -10});
        auto& o = s.create("label");
        o.transform().setLocalPosition({1, 0, 0});
        auto& t = o.addComponent<TextMesh>();
        t.text = "12";
        t.fontSize = 50;
        t.characterSize = 0.01f; // half a unit high
    });
    auto list = buildDrawList();
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[1].kind, DrawKind::Text);
    EXPECT_FLOAT_EQ(list.items[1].fontPixels, 48);
    EXPECT_EQ(list.items[1].box, (Rect{366, 480, 0, 0}));
}

} // namespace

namespace {

// A unit square of 5 x 5 vertices: enough of them to be drawn from the atlas.
std::shared_ptr<Mesh> gridMesh() {
    auto mesh = std::make_shared<Mesh>();
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i) {
            // Positions run from -0.5 to 0.5 around the origin while uv runs from 0 to 1, so the
            // whole picture covers the square exactly once.
            mesh->vertices.push_back({i / 4.f - 0.5f, j / 4.f - 0.5f, 0});
            mesh->uv.push_back({i / 4.f, j / 4.f});
        }
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            // Vertices lie in rows of five, so a + 1 is the neighbour to the right, a + 5 the one
            // above and a + 6 the one across. Cell 0 gives the triangles 0, 1, 6 and 0, 6, 5; the
            // last cell has a = 18 and reaches vertex 24.
            const uint16_t a = uint16_t(j * 5 + i);
            mesh->triangles.insert(mesh->triangles.end(), {a, uint16_t(a + 1), uint16_t(a + 6), a,
                                                           uint16_t(a + 6), uint16_t(a + 5)});
        }
    return mesh;
}

// Takes the pixel that holds the uv, without blending. The uv has to stay below 1, because 1
// itself gives an index one past the last pixel.
Color atlasPixel(const DrawItem& item, Vec2 uv) {
    const Texture& t = *item.texture;
    return t.pixel(int(uv.x * float(t.width())), int(uv.y * float(t.height())));
}

} // namespace

// Follows one piece through the life of its atlas cell: drawn once, kept while nothing changes,
// drawn again for new pixels, bypassed for a mirrored piece, and released when no mesh uses the
// atlas.
TEST_F(DrawListTest, ManyVertexMeshesAreOneQuadOfTheirPictureAtScreenScale) {
    auto picture = std::make_shared<Texture>(8, 8, Color{1, 0, 0, 1});
    for (int y = 0; y < 8; ++y)
        for (int x = 4; x < 8; ++x)
            picture->setPixel(x, y, {0, 0, 1, 1});
    SceneObject* piece = nullptr;
    engine.openScene("S", [&](Scene& s) {
        camera(s, "cam", {0, 0, -10});
        piece = &s.create("piece");
        piece->transform().setLocalPosition({1, 0, 0});
        piece->addComponent<MeshFilter>().mesh = gridMesh();
        auto material = std::make_shared<Material>();
        material->mainTexture = picture;
        material->color = {1, 1, 1, 0.5f};
        piece->addComponent<MeshRenderer>().sharedMaterial = material;
    });
    auto list = buildDrawList();
    ASSERT_EQ(list.items.size(), 2u);
    const DrawItem& quad = list.items[1];
    ASSERT_EQ(quad.vertices.size(), 4u);
    EXPECT_EQ(quad.indices, (std::vector<int>{0, 1, 2, 0, 2, 3}));
    ASSERT_TRUE(quad.texture);
    // A different texture shows that the quad samples the atlas and not the picture itself.
    EXPECT_NE(quad.texture, picture);
    EXPECT_EQ(quad.vertices[0].color, (Color{1, 1, 1, 0.5f})) << "the tint goes on the quad";
    // 96 pixels a unit: the square spans 318..414 x 432..528, with a pixel of margin.
    EXPECT_NEAR(quad.vertices[0].position.x, 317, 0.5);
    EXPECT_NEAR(quad.vertices[0].position.y, 431, 0.5);
    EXPECT_NEAR(quad.vertices[2].position.x, 415, 0.5);
    EXPECT_NEAR(quad.vertices[2].position.y, 529, 0.5);
    // The cell holds the picture: red on the left, blue on the right, clear round it.
    Vec2 lo = quad.vertices[0].uv, hi = quad.vertices[2].uv;
    // Here s and t go from 0 to 1 across the quad's cell, from the corner of vertex 0 to that of
    // vertex 2, so a sample does not depend on where in the atlas the cell lies.
    auto at = [&](float s, float t) {
        return atlasPixel(quad, lo + Vec2{(hi.x - lo.x) * s, (hi.y - lo.y) * t});
    };
    // A quarter and three quarters lie well inside the two halves, away from the line where the
    // colours meet. Alpha is 1 in the cell although the material has 0.5: with the tint in both
    // places it would be applied twice.
    EXPECT_EQ(at(0.25f, 0.5f), (Color{1, 0, 0, 1}));
    EXPECT_EQ(at(0.75f, 0.5f), (Color{0, 0, 1, 1}));
    // The cell is about 98 pixels wide with its margin, so 0.001 of it is a tenth of a pixel in,
    // still on the clear border.
    EXPECT_EQ(at(0.001f, 0.001f).a, 0);

    // The same frame again draws from the same cell; new pixels draw it again.
    uint64_t drawn = quad.texture->revision();
    EXPECT_EQ(buildDrawList().items[1].texture->revision(), drawn);
    // Only the picture's pixels change here, not the mesh, material or placement, so the atlas
    // must watch the texture itself.
    picture->setPixel(0, 0, Color::white());
    EXPECT_NE(buildDrawList().items[1].texture->revision(), drawn);

    // A mirrored placement is not a picture turned: it goes as triangles.
    piece->transform().setLocalScale({-1, 1, 1});
    // 25 is the vertex count of gridMesh, so the mesh itself was sent and not a quad of four.
    EXPECT_EQ(buildDrawList().items[1].vertices.size(), 25u);

    // With no mesh drawn from it, the atlas goes.
    std::weak_ptr<const Texture> atlas = list.items[1].texture;
    // The list from the first build shares ownership of the atlas and has to be emptied before the
    // texture can expire. The reference quad points into that list and must not be used after
    // this.
    list = {};
    piece->setActive(false);
    // The result is not needed, but the call is: the atlas is let go during a build that finds no
    // mesh for it.
    buildDrawList();
    EXPECT_TRUE(atlas.expired());
}

TEST_F(DrawListTest, MeshesTheAtlasHasNoRoomForGoAsTrianglesFrameAfterFrame) {
    // Close up, each unit square is 962 pixels a side: eight fill the atlas.
    engine.openScene("S", [&](Scene& s) {
        // A half height of 0.5 spreads one unit over all 960 pixels, and a pixel of margin on both
        // sides makes 962.
        camera(s, "cam", {0, 0, -10}, 0, 0.5f);
        auto material = std::make_shared<Material>();
        material->mainTexture = texture("picture");
        for (int i = 0; i < 10; ++i) {
            auto& o = s.create("piece" + std::to_string(i));
            o.transform().setLocalPosition({0, 0, float(i)});
            o.addComponent<MeshFilter>().mesh = gridMesh();
            o.addComponent<MeshRenderer>().sharedMaterial = material;
        }
    });
    // The vertex count tells which way a piece went: 4 for an atlas quad, 25 for plain triangles.
    // The clear item has no source and is skipped.
    auto counts = [] {
        std::vector<size_t> out;
        for (const DrawItem& item : buildDrawList().items)
            if (item.source) out.push_back(item.vertices.size());
        return out;
    };
    const std::vector<size_t> first = counts();
    ASSERT_EQ(first.size(), 10u);
    EXPECT_EQ(std::count(first.begin(), first.end(), 4u), 8);
    EXPECT_EQ(std::count(first.begin(), first.end(), 25u), 2);
    uint64_t atlasRevision = 0;
    for (const DrawItem& item : buildDrawList().items)
        if (item.source && item.vertices.size() == 4) atlasRevision = item.texture->revision();
    // The split has to stay the same. If the two pieces without room pushed others out, cells
    // would be drawn again in every frame, which the revision check below would notice.
    EXPECT_EQ(counts(), first);
    for (const DrawItem& item : buildDrawList().items) {
        if (item.source && item.vertices.size() == 4) {
            EXPECT_EQ(item.texture->revision(), atlasRevision) << "nothing drawn again";
        }
    }
}

namespace {

// Passing the previous list back in lets a build write over its items and keep their memory. The
// result must still equal a list built from nothing, or leftovers of the old frame would show.
TEST_F(DrawListTest, AFrameBuiltIntoTheListOfTheFrameBeforeReusesItsItems) {
    SceneObject* moving = nullptr;
    engine.openScene("S", [&](Scene& s) {
        camera(s, "cam", {0, 0, -10});
        sprite(s, "backdrop", {0, 0, 5});
        moving = &sprite(s, "piece", {0, 0, -1});
    });
    DrawList list;
    buildDrawList(list);
    ASSERT_EQ(drawnNames(list), (Names{"<clear>", "backdrop", "piece"}));
    // The address of the vertex storage is kept, not a copy of the vertices, so a new allocation
    // would be noticed even if the contents were right.
    const DrawVertex* storage = list.items[2].vertices.data();
    const uint64_t shown = fingerprint(list);
    moving->transform().setLocalPosition({1, 0, -1});
    buildDrawList(list);
    EXPECT_EQ(list.items[2].vertices.data(), storage) << "the vertices go where they were";
    EXPECT_NE(fingerprint(list), shown);
    // The list carries one print for each item at the same index. They must be renewed with the
    // items, since an old print would make a changed item look unchanged.
    ASSERT_EQ(list.prints.size(), list.items.size());
    for (size_t k = 0; k < list.items.size(); ++k)
        EXPECT_EQ(list.prints[k], fingerprint(list.items[k]));
    EXPECT_EQ(fingerprint(list), fingerprint(buildDrawList())) << "a list built anew is the same";
}

} // namespace
