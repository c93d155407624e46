#include "platform/sdl/renderer.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/window.h"
#include "platform/temp_folder.h"
#include "platform/ui/input.h"
#include "platform/ui/pointer_input.h"

using namespace eng;

namespace {

// A texture in four flat quadrants: red bottom-left, green bottom-right,
// blue top-left, white top-right.
std::shared_ptr<Texture> quadrants() {
    auto t = std::make_shared<Texture>(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            t->setPixel(x, y,
                        y < 8 ? (x < 8 ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1})
                              : (x < 8 ? Color{0, 0, 1, 1} : Color::white()));
    return t;
}

DrawItem quad(Rect r, std::shared_ptr<const Texture> texture, Color color = Color::white()) {
    DrawItem item;
    item.texture = std::move(texture);
    item.vertices = {{{r.xMin(), r.yMin()}, {0, 0}, color},
                     {{r.xMax(), r.yMin()}, {1, 0}, color},
                     {{r.xMax(), r.yMax()}, {1, 1}, color},
                     {{r.xMin(), r.yMax()}, {0, 1}, color}};
    item.indices = {0, 1, 2, 0, 2, 3};
    return item;
}

// A red picture painted on demand, counting its paintings.
std::shared_ptr<Texture> paintedRed(int& paintings) {
    return Texture::painted(16, 16, [&paintings](uint8_t* rgba) {
        ++paintings;
        for (int i = 0; i < 16 * 16 * 4; i += 4)
            rgba[i] = rgba[i + 3] = 255;
    });
}

DrawItem clear(Color c) {
    DrawItem item;
    item.kind = DrawKind::Clear;
    item.color = c;
    return item;
}

struct Rgb {
    int r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

Rgb at(const Texture& t, int x, int y) {
    Color c = t.pixel(x, y);
    return {int(std::lround(c.r * 255)), int(std::lround(c.g * 255)), int(std::lround(c.b * 255))};
}

class RendererTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { SDL_Init(0); }
    static void TearDownTestSuite() { SDL_Quit(); }
    DrawList list() {
        DrawList l;
        l.width = 540;
        l.height = 960;
        return l;
    }
    sdl::Window window{{540, 960, true}};
    sdl::Renderer renderer{window.renderer()};
};

TEST_F(RendererTest, UsesOpenGlWithoutADisplay) {
    EXPECT_EQ(window.rendererName(), "opengl");
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
}

TEST_F(RendererTest, TexturesLandTheRightWayUpAtTheirScreenPlace) {
    auto l = list();
    l.items.push_back(clear({0, 0, 0.5f, 1}));
    l.items.push_back(quad({100, 200, 160, 160}, quadrants()));
    DrawItem plain = quad({400, 10, 20, 20}, nullptr, {1, 1, 0, 1});
    l.items.push_back(plain);
    renderer.draw(l);
    auto pixels = renderer.readPixels();
    ASSERT_TRUE(pixels);
    ASSERT_EQ(pixels->width(), 540);
    EXPECT_EQ(at(*pixels, 140, 240), (Rgb{255, 0, 0}));     // bottom-left quadrant
    EXPECT_EQ(at(*pixels, 220, 240), (Rgb{0, 255, 0}));     // bottom-right
    EXPECT_EQ(at(*pixels, 140, 320), (Rgb{0, 0, 255}));     // top-left
    EXPECT_EQ(at(*pixels, 220, 320), (Rgb{255, 255, 255})); // top-right
    EXPECT_EQ(at(*pixels, 410, 20), (Rgb{255, 255, 0}));
    EXPECT_EQ(at(*pixels, 50, 900), (Rgb{0, 0, 128})); // the clear colour
}

TEST_F(RendererTest, ATextureIsUploadedAgainOnlyWhenItChanges) {
    auto t = std::make_shared<Texture>(4, 4, Color{1, 0, 0, 1});
    auto l = list();
    l.items.push_back(quad({0, 0, 100, 100}, t));
    l.items.push_back(quad({200, 0, 100, 100}, t));
    renderer.draw(l);
    EXPECT_EQ(renderer.cachedTextures(), 1u);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            t->setPixel(x, y, {0, 1, 0, 1});
    renderer.draw(l);
    EXPECT_EQ(at(*renderer.readPixels(), 50, 50), (Rgb{0, 255, 0}));
    l.items.clear();
    t.reset();
    renderer.draw(l);
    EXPECT_EQ(renderer.cachedTextures(), 0u);
}

TEST_F(RendererTest, ADrawOnlyTextureGivesItsPixelsUpOnceUploaded) {
    auto kept = quadrants();
    auto drawn = quadrants();
    drawn->setDrawOnly();
    auto l = list();
    l.items.push_back(quad({0, 0, 160, 160}, kept));
    l.items.push_back(quad({200, 0, 160, 160}, drawn));
    renderer.draw(l);
    EXPECT_EQ(kept->pixels().size(), 16u * 16 * 4) << "an ordinary texture may be read again";
    EXPECT_TRUE(drawn->pixelsReleased());
    EXPECT_EQ(drawn->width(), 16);
    EXPECT_THROW(drawn->pixel(0, 0), std::logic_error);

    // Still drawn from the renderer's copy, frame after frame.
    renderer.draw(l);
    EXPECT_EQ(at(*renderer.readPixels(), 240, 40), (Rgb{255, 0, 0}));

    // New pixels go up again, and are let go again.
    std::vector<uint8_t> green(16 * 16 * 4);
    for (size_t i = 0; i < green.size(); i += 4)
        green[i + 1] = green[i + 3] = 255;
    drawn->setPixels(std::move(green));
    renderer.draw(l);
    EXPECT_EQ(at(*renderer.readPixels(), 240, 40), (Rgb{0, 255, 0}));
    EXPECT_TRUE(drawn->pixelsReleased());
}

// The mesh atlas's way: a picture painted on demand, held only by the renderer, and changed a part
// at a time. The renderer copies the parts and does not paint it again.
TEST_F(RendererTest, APatchedTextureIsBroughtUpToDateByItsPatchesAlone) {
    int paintings = 0;
    auto atlas = paintedRed(paintings);
    auto l = list();
    l.items.push_back(quad({0, 0, 160, 160}, atlas));
    renderer.draw(l);

    // Green at the top-right quarter, blue on the bottom rows of the bottom-left one.
    std::vector<uint8_t> green(8 * 8 * 4), blue(8 * 3 * 4);
    for (size_t i = 0; i < green.size(); i += 4)
        green[i + 1] = green[i + 3] = 255;
    for (size_t i = 0; i < blue.size(); i += 4)
        blue[i + 2] = blue[i + 3] = 255;
    atlas->patch({8, 8, 8, 8, green});
    atlas->patch({0, 0, 8, 3, blue});
    renderer.draw(l);
    EXPECT_EQ(paintings, 1) << "only the patches went up";
    EXPECT_TRUE(atlas->patches().empty()) << "taken by the renderer";
    auto pixels = renderer.readPixels();
    EXPECT_EQ(at(*pixels, 120, 120), (Rgb{0, 255, 0}));
    EXPECT_EQ(at(*pixels, 40, 10), (Rgb{0, 0, 255}));
    EXPECT_EQ(at(*pixels, 40, 60), (Rgb{255, 0, 0}));
    EXPECT_EQ(at(*pixels, 120, 40), (Rgb{255, 0, 0}));

    // A part outside the picture, or of the wrong size, is refused and changes nothing.
    EXPECT_THROW(atlas->patch({12, 12, 8, 8, green}), std::invalid_argument);
    EXPECT_THROW(atlas->patch({0, 0, 4, 4, green}), std::invalid_argument);
    EXPECT_TRUE(atlas->patches().empty());
}

// A gallery scrolled through keeps on the GPU only the pictures it showed lately: one that can
// be had again leaves after 120 frames without being drawn, and comes back when it is drawn.
TEST_F(RendererTest, ATextureNotDrawnForAWhileLeavesWhenItCanComeBack) {
    int paintings = 0;
    auto icon = paintedRed(paintings);
    auto kept = quadrants();
    auto gone = quadrants();
    gone->setDrawOnly(); // its pixels go with the upload and cannot come back
    auto shown = list();
    shown.items.push_back(quad({0, 0, 160, 160}, icon));
    shown.items.push_back(quad({200, 0, 160, 160}, kept));
    shown.items.push_back(quad({0, 200, 160, 160}, gone));
    renderer.draw(shown);
    EXPECT_EQ(renderer.cachedTextures(), 3u);
    for (int f = 0; f < 120; ++f)
        renderer.draw(list());
    EXPECT_EQ(renderer.cachedTextures(), 3u) << "kept through 120 frames";
    renderer.draw(list());
    EXPECT_EQ(renderer.cachedTextures(), 1u) << "only the one that could not come back stays";

    renderer.draw(shown);
    EXPECT_EQ(paintings, 2);
    auto pixels = renderer.readPixels();
    EXPECT_EQ(at(*pixels, 80, 80), (Rgb{255, 0, 0}));
    EXPECT_EQ(at(*pixels, 240, 40), (Rgb{255, 0, 0}));
    EXPECT_EQ(at(*pixels, 40, 240), (Rgb{255, 0, 0}));
}

// A frame where only the last items moved (the clock ticking, a piece dragged) draws the rest
// from the picture kept of them, and looks as the frame drawn whole does, half-pixel edges and
// texts included.
TEST_F(RendererTest, ItemsUnchangedSinceTheLastFrameAreKeptAndLookTheSame) {
    const auto picture = quadrants();
    auto board = [&](float moving) {
        auto l = list();
        l.items.push_back(clear({0.1f, 0.2f, 0.3f, 1}));
        for (int i = 0; i < 24; ++i)
            l.items.push_back(quad({10.5f + float(i % 6) * 85, 100.5f + float(i / 6) * 85, 70, 70},
                                   i % 2 ? picture : nullptr, {1, 1, 1, 0.5f + float(i) / 50}));
        DrawItem label;
        label.kind = DrawKind::Text;
        label.text = "00:01";
        label.fontPixels = 40;
        label.box = {0, 800, 540, 100};
        l.items.push_back(label);
        l.items.push_back(quad({moving, 600.5f, 80, 80}, picture));
        return l;
    };
    auto near = [](const Texture& a, const Texture& b) {
        int worst = 0;
        for (size_t i = 0; i < a.pixels().size(); ++i)
            worst = std::max(worst, std::abs(int(a.pixels()[i]) - int(b.pixels()[i])));
        return worst;
    };
    renderer.draw(board(10));
    EXPECT_EQ(renderer.keptItemsDrawn(), 0u) << "nothing to compare with yet";
    renderer.draw(board(20));
    EXPECT_EQ(renderer.keptItemsDrawn(), 26u);
    renderer.draw(board(30.5f));
    EXPECT_EQ(renderer.keptItemsDrawn(), 26u) << "the kept picture again";
    auto kept = renderer.readPixels();

    auto other = board(30.5f);
    other.items[1].vertices[0].color = {1, 0, 0, 1}; // an early item changes: drawn whole
    renderer.draw(other);
    EXPECT_EQ(renderer.keptItemsDrawn(), 0u);
    renderer.draw(board(30.5f));
    EXPECT_EQ(renderer.keptItemsDrawn(), 0u);
    auto whole = renderer.readPixels();
    ASSERT_TRUE(kept && whole);
    EXPECT_LE(near(*kept, *whole), 1) << "at most one level apart, from interpolation";
}

TEST_F(RendererTest, TextsAreDrawnInsideTheirBox) {
    auto l = list();
    auto text = [&](std::string s, Rect box, TextAnchor a) {
        DrawItem t;
        t.kind = DrawKind::Text;
        t.text = std::move(s);
        t.fontPixels = 40;
        t.color = Color::white();
        t.alignment = a;
        t.box = box;
        l.items.push_back(t);
    };
    text("Jigsaw", {0, 800, 540, 100}, TextAnchor::MiddleLeft);
    text("拼图游戏", {0, 100, 540, 100}, TextAnchor::LowerRight);
    renderer.draw(l);
    auto pixels = renderer.readPixels();
    auto lit = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += pixels->pixel(x, y).r > 0.5f;
        return n;
    };
    EXPECT_GT(lit(0, 800, 200, 900), 100); // at the left of its box
    EXPECT_EQ(lit(300, 800, 540, 900), 0);
    EXPECT_EQ(lit(0, 0, 540, 100), 0);       // nothing below its box
    EXPECT_GT(lit(340, 100, 540, 150), 100); // CJK glyphs, at the lower right
    EXPECT_EQ(lit(0, 100, 200, 200), 0);
    EXPECT_EQ(renderer.texts().cachedStrings(), 2u);
}

// Broken UTF-8 (an overlong slash, a surrogate) is drawn as the replacement characters the rest
// of the game reads in its place, never as the characters it would spell if decoded loosely.
TEST_F(RendererTest, BrokenUtf8IsDrawnAsReplacementCharacters) {
    auto frameOf = [&](std::string s) {
        auto l = list();
        DrawItem t;
        t.kind = DrawKind::Text;
        t.text = std::move(s);
        t.fontPixels = 60;
        t.color = Color::white();
        t.alignment = TextAnchor::MiddleCenter;
        t.box = {0, 400, 540, 160};
        l.items.push_back(t);
        renderer.draw(l);
        return renderer.readPixels()->pixels();
    };
    const auto broken = frameOf("a\xC0\xAF\xED\xA0\x80"
                                "b");
    EXPECT_EQ(broken, frameOf("a\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDb"));
    EXPECT_NE(broken, frameOf("a/b"));
}

TEST_F(RendererTest, ScreenshotsArePngFilesOfTheFrame) {
    TempFolder folder;
    auto l = list();
    l.items.push_back(clear({0, 1, 0, 1}));
    ASSERT_TRUE(sdl::saveScreenshot(renderer, l, folder / "shot.png"));
    auto loaded = loadImageFile(folder / "shot.png");
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(loaded.texture->width(), 540);
    EXPECT_EQ(loaded.texture->height(), 960);
    EXPECT_EQ(at(*loaded.texture, 10, 10), (Rgb{0, 255, 0}));
    EXPECT_FALSE(sdl::saveScreenshot(renderer, l, folder / "missing" / "shot.png"));
}

TEST_F(RendererTest, WindowEventsBecomePointerEvents) {
    PointerInput input;
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 20;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    EXPECT_FALSE(window.pumpEvents(input));
    Engine engine;
    input.process();
    EXPECT_EQ(Input::pointerPosition(), Vec2(10.5f, 939.5f));
    EXPECT_TRUE(Input::pointerWentDown());
}

} // namespace
