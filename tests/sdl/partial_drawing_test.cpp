// Drawing only what changed, on a screen that keeps its pixels: the OpenGL renderer (headless,
// frames never swapped) and SDL's software renderer on a surface of its own. Each frame drawn
// in part must come out as the same frame drawn whole.
#include <SDL.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "platform/frame/draw_list.h"
#include "platform/render/texture.h"
#include "platform/sdl/presenter.h"
#include "platform/sdl/quad_copy.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/window.h"

using namespace eng;

namespace {

// Draws the same lists through sdl::Renderer on two kinds of screen, picked by the test parameter,
// and reads the pixels back. The central test compares a frame drawn over its predecessor with the
// same frame drawn after invalidate(), so the order of draws matters: changed() tells what the
// latest draw touched, given the one before. The helpers build lists with y counted upwards from
// the bottom of the screen. The last two tests need no screen and check quadCopy and
// isSoftwareRasteriser directly.
constexpr int width = 540, height = 960;

// Four flat quadrants: red bottom-left, green bottom-right, blue top-left, white top-right.
std::shared_ptr<Texture> quadrants(int side = 16) {
    auto t = std::make_shared<Texture>(side, side);
    // Row 0 is the bottom one: with side 16 the halves meet at 8, so texel (3, 3) is red and (12,
    // 12) is white.
    const int half = side / 2;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            t->setPixel(x, y,
                        y < half ? (x < half ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1})
                                 : (x < half ? Color{0, 0, 1, 1} : Color::white()));
    return t;
}

// Vertices at the corners bottom-left, bottom-right, top-right, top-left of `r`, starting at
// corner `first` and going round anticlockwise, or clockwise when mirrored.
DrawItem quad(Rect r, std::shared_ptr<const Texture> texture, Color color = Color::white(),
              int first = 0, bool mirrored = false) {
    const Vec2 corners[4] = {
        {r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    DrawItem item;
    item.texture = std::move(texture);
    // The uvs keep their order while the corners rotate, so the picture turns and the rectangle
    // stays put. With first = 1 and mirrored, vertices 0 to 3 take corners 1, 0, 3, 2; the added 4
    // keeps the index from going negative.
    for (int i = 0; i < 4; ++i)
        item.vertices.push_back({corners[(first + (mirrored ? 4 - i : i)) % 4], uvs[i], color});
    item.indices = {0, 1, 2, 0, 2, 3};
    return item;
}

DrawItem text(std::string s, Rect box) {
    DrawItem t;
    t.kind = DrawKind::Text;
    t.text = std::move(s);
    t.fontPixels = 40;
    t.box = box;
    return t;
}

// A screen the renderer draws on, and reads back.
class Target {
  public:
    // The fixture deletes its screen through a Target pointer, so without a virtual destructor the
    // derived screen's SDL objects would not be released properly.
    virtual ~Target() = default;
    virtual sdl::Renderer& renderer() = 0;
};

class GlScreen : public Target {
  public:
    sdl::Renderer& renderer() override { return drawing; }

  private:
    // Must stay declared before drawing, which borrows its SDL renderer: members are built in this
    // order and destroyed in reverse.
    sdl::Window window{{width, height, true}};
    sdl::Renderer drawing{window.renderer()};
};

// Draws into a surface in memory instead of a window. The renderer is optional so that it can be
// built once SDL's renderer is set up, and destroyed before it.
class SoftwareScreen : public Target {
  public:
    SoftwareScreen()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
          sdl(SDL_CreateSoftwareRenderer(surface)) {
        // SDL's fills overwrite by default; with this set, translucent ones mix with what lies
        // below.
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        drawing.emplace(sdl);
    }
    ~SoftwareScreen() override {
        // Users go before what they use. Left to the implicit member destruction, drawing would
        // outlive the SDL renderer it holds.
        drawing.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    sdl::Renderer& renderer() override { return *drawing; }

  private:
    // Declared before sdl, whose initialiser reads it; in the other order SDL would be handed an
    // uninitialised pointer.
    SDL_Surface* surface;
    SDL_Renderer* sdl;
    std::optional<sdl::Renderer> drawing;
};

// The parameter "opengl" selects the window; any other value selects the surface. Every test gets
// a new screen, so its first draw has no earlier frame to build on.
class PartialDrawing : public ::testing::TestWithParam<std::string> {
  protected:
    // SDL stays up for the whole suite, while a screen dies with its fixture object and so before
    // SDL_Quit.
    static void SetUpTestSuite() { SDL_Init(0); }
    static void TearDownTestSuite() { SDL_Quit(); }
    void SetUp() override {
        if (GetParam() == "opengl")
            screen = std::make_unique<GlScreen>();
        else
            screen = std::make_unique<SoftwareScreen>();
        screen->renderer().keepScreen(true);
    }
    sdl::Renderer& renderer() { return screen->renderer(); }

    // The frame drawn whole, for comparison.
    std::shared_ptr<Texture> drawnWhole(const DrawList& l) {
        // Without this an unchanged list would draw nothing, and the read-back would return the
        // very pixels being checked. Afterwards the screen holds this frame, so the next draw is
        // compared with it.
        renderer().invalidate();
        renderer().draw(l);
        return renderer().readPixels();
    }

    std::unique_ptr<Target> screen;
};

// The items are the clear (0), the backdrop (1), twelve pieces (2 to 13), the clock (14), the
// badge if asked for (15), and last the moving piece.
DrawList board(float moving, std::string clock, bool swapped = false, bool withBadge = true) {
    // Static, so boards from separate calls share the same texture objects and differ only where
    // their arguments do.
    static const auto picture = quadrants();
    // Larger than the screen, as a backdrop is: too large for the software renderer's
    // triangles in one piece.
    static const auto backdrop = quadrants(1024);
    DrawList l;
    l.width = width;
    l.height = height;
    DrawItem clear;
    clear.kind = DrawKind::Clear;
    clear.color = {0.1f, 0.2f, 0.3f, 1};
    l.items.push_back(clear);
    // Hangs over the screen by 40 pixels at the sides and 60 above and below. Being translucent,
    // it would show if it were blended twice over the same pixels.
    l.items.push_back(quad({-40, -60, 620, 1080}, backdrop, {1, 1, 1, 0.6f}));
    // Four columns and three rows, 120 pixels apart. Piece 5 lands at (130, 220), turned by one
    // corner, with alpha 0.67.
    for (int i = 0; i < 12; ++i)
        l.items.push_back(quad({10 + float(i % 4) * 120, 100 + float(i / 4) * 120, 100, 100},
                               picture, {1, 1, 1, 0.5f + float(i) / 30}, i % 4, i % 3 == 0));
    // Swaps the order in the list, not the rectangles: items 3 and 4 are pieces 1 and 2, at x 130
    // and 250.
    if (swapped) std::swap(l.items[3], l.items[4]);
    l.items.push_back(text(clock, {0, 850, 540, 100}));
    // Without the badge the moving piece becomes item 15 instead of 16, so an item changes its
    // index without changing itself.
    if (withBadge) l.items.push_back(quad({400, 40, 16, 16}, picture));
    // Spans y 420.5 to 510.5: its edges fall between pixel rows, and it overlaps the top row of
    // pieces, which ends at 440.
    l.items.push_back(quad({moving, 420.5f, 90, 90}, picture, {1, 1, 1, 0.9f}, 1));
    return l;
}

TEST_P(PartialDrawing, EachFrameComesOutAsTheSameFrameDrawnWhole) {
    renderer().draw(board(30, "00:01"));
    ASSERT_EQ(renderer().changed().size(), 1u) << "the first frame is drawn whole";
    EXPECT_EQ(renderer().changed()[0].w, width);

    struct Step {
        const char* what;
        DrawList frame;
    };
    // The order matters: each frame is drawn over the one before it, and the label names what
    // differs between the two.
    const Step steps[] = {
        {"a piece dragged", board(60, "00:01")},
        {"the clock ticks", board(60, "00:02")},
        {"two pieces change places", board(60, "00:02", true)},
        {"a badge goes", board(60, "00:02", true, false)},
        {"a piece dragged across others, the clock ticking", board(250, "00:03")},
    };
    for (const Step& step : steps) {
        renderer().draw(step.frame);
        ASSERT_FALSE(renderer().changed().empty()) << step.what;
        long long area = 0;
        for (const SDL_Rect& r : renderer().changed())
            area += static_cast<long long>(r.w) * r.h;
        // A third of 540 x 960 is 172,800 pixels. Areas are added up one by one, so overlapping
        // rectangles count twice.
        EXPECT_LT(area, width * height / 3) << step.what << ": only part of the screen";
        // Read before drawnWhole, which draws over the same screen.
        const auto partly = renderer().readPixels();
        const auto whole = drawnWhole(step.frame);
        ASSERT_TRUE(partly && whole);
        // Compared exactly, byte for byte. EXPECT_TRUE keeps some two million bytes out of the
        // message on failure.
        EXPECT_TRUE(partly->pixels() == whole->pixels()) << step.what;
    }
}

TEST_P(PartialDrawing, AnUnchangedFrameDrawsNothingAndALostScreenIsDrawnWhole) {
    renderer().draw(board(30, "00:01"));
    // A separately built list with equal contents, so it is the contents that must be compared,
    // not the list's address.
    renderer().draw(board(30, "00:01"));
    EXPECT_TRUE(renderer().changed().empty());
    renderer().invalidate();
    renderer().draw(board(30, "00:01"));
    ASSERT_EQ(renderer().changed().size(), 1u);
    EXPECT_EQ(renderer().changed()[0].w, width);
    EXPECT_EQ(renderer().changed()[0].h, height);
}

TEST_P(PartialDrawing, QuadsLandTheRightWayRoundTurnedAndMirrored) {
    // Texel for pixel: the software renderer draws the upright ones as copies.
    const auto picture = quadrants();
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, white = Color::white();
    // The colour at each screen corner, bottom-left first anticlockwise, is the quadrant of
    // the texture corner that lands there.
    const Color byTextureCorner[4] = {red, green, white, blue};
    DrawList l;
    l.width = width;
    l.height = height;
    for (int first = 0; first < 4; ++first)
        for (bool mirrored : {false, true})
            l.items.push_back(quad({float(40 + first * 40), float(100 + mirrored * 40), 16, 16},
                                   picture, white, first, mirrored));
    renderer().draw(l);
    const auto pixels = renderer().readPixels();
    ASSERT_TRUE(pixels);
    // Offsets 3 and 12 lie well inside the 8-pixel quadrants, clear of the outer edges and of the
    // seam in the middle.
    const int inset[4][2] = {{3, 3}, {12, 3}, {12, 12}, {3, 12}};
    for (int first = 0; first < 4; ++first)
        for (bool mirrored : {false, true})
            for (int corner = 0; corner < 4; ++corner) {
                // Vertex i sits at screen corner (first ± i) mod 4.
                const int vertex = mirrored ? (first - corner + 4) % 4 : (corner - first + 4) % 4;
                const Color want = byTextureCorner[vertex];
                const Color got = pixels->pixel(40 + first * 40 + inset[corner][0],
                                                100 + mirrored * 40 + inset[corner][1]);
                EXPECT_NEAR(got.r, want.r, 0.01f) << first << mirrored << corner;
                EXPECT_NEAR(got.g, want.g, 0.01f) << first << mirrored << corner;
                EXPECT_NEAR(got.b, want.b, 0.01f) << first << mirrored << corner;
            }
}

TEST_P(PartialDrawing, AQuadLargerThanTheSoftwareRendererTakesInOneLandsWhole) {
    // 500 x 900 pixels of a 1,024-texel picture: cut smaller for the software renderer.
    const auto picture = quadrants(1024);
    const Color byTextureCorner[4] = {{1, 0, 0, 1}, {0, 1, 0, 1}, Color::white(), {0, 0, 1, 1}};
    // The quad's centre is (270, 470), so each probe falls in a different quadrant, far from the
    // seams.
    const int probe[4][2] = {{100, 100}, {420, 100}, {420, 820}, {100, 820}};
    for (int first = 0; first < 4; ++first) {
        DrawList l;
        l.width = width;
        l.height = height;
        l.items.push_back(quad({20, 20, 500, 900}, picture, Color::white(), first));
        // Makes each turn a whole draw, independent of the picture the previous turn left.
        renderer().invalidate();
        renderer().draw(l);
        const auto pixels = renderer().readPixels();
        ASSERT_TRUE(pixels);
        for (int corner = 0; corner < 4; ++corner) {
            const Color want = byTextureCorner[(corner - first + 4) % 4];
            const Color got = pixels->pixel(probe[corner][0], probe[corner][1]);
            // Folds a colour into one number: red 1, green 2, blue 4, white 7, so the four
            // quadrants cannot be mistaken for one another.
            EXPECT_NEAR(got.r + 2 * got.g + 4 * got.b, want.r + 2 * want.g + 4 * want.b, 0.05f)
                << "turned " << first << ", corner " << corner;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Renderers, PartialDrawing, ::testing::Values("opengl", "software"),
                         [](const auto& info) { return info.param; });

TEST(QuadCopy, OnlyUprightRectanglesTexelForPixelOnWholePixelsGoAsCopies) {
    auto picture = quadrants();
    DrawItem tinted = quad({10, 10, 16, 16}, picture, {1, 0.5f, 0.5f, 0.5f});
    DrawItem uneven = quad({10, 10, 16, 16}, picture);
    uneven.vertices[2].color = {1, 0, 0, 1};
    DrawItem slanted = quad({10, 10, 16, 16}, picture);
    // Moves the top-right corner from (26, 26) to (29, 26), leaving the other three in place.
    slanted.vertices[2].position.x += 3;
    struct Case {
        const char* what;
        DrawItem item;
        // The first says how the texture's rows are stored, the second whether quadCopy should
        // return a value.
        bool topRowFirst, copied;
    };
    const Case cases[] = {
        {"upright, kept top row first", quad({10, 20, 16, 16}, picture), true, true},
        {"the same kept bottom row first: upside down", quad({10, 20, 16, 16}, picture), false,
         false},
        {"tinted", tinted, true, true},
        {"turned", quad({10, 20, 16, 16}, picture, Color::white(), 1), true, false},
        {"mirrored", quad({10, 20, 16, 16}, picture, Color::white(), 0, true), true, false},
        {"stretched", quad({10, 20, 32, 16}, picture), true, false},
        {"between pixels", quad({10.5f, 20, 16, 16}, picture), true, false},
        {"of two colours", uneven, true, false},
        {"not a rectangle", slanted, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sdl::quadCopy(c.item, 16, 16, height, c.topRowFirst).has_value(), c.copied)
            << c.what;
    const auto copy = sdl::quadCopy(tinted, 16, 16, height, true);
    ASSERT_TRUE(copy);
    // Half of 255 is 127.5, rounded up to 128.
    EXPECT_EQ(copy->color.g, 128);
    EXPECT_EQ(copy->color.a, 128);
    // The quad's top edge is at 10 + 16 = 26 from the bottom, hence 960 - 26 = 934 from the top.
    EXPECT_EQ(copy->target.y, height - 26) << "rows counted from the top";
}

TEST(Presenter, KnowsTheSoftwareRasterisersByName) {
    for (const char* name : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Google SwiftShader"})
        EXPECT_TRUE(sdl::isSoftwareRasteriser(name)) << name;
    // An empty name must not count as software either.
    for (const char* name : {"AMD Radeon RX 6600 (radeonsi, navi23)", "Mesa Intel(R) UHD 620", ""})
        EXPECT_FALSE(sdl::isSoftwareRasteriser(name)) << name;
}

} // namespace
