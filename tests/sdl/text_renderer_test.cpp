// Texts as the desktop draws them: fitted to their box, labels shrunk and paragraphs broken into
// lines, and in the glyph forms of their language; read back from the drawn picture.
#include "platform/sdl/text_renderer.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include "platform/frame/draw_list.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/window.h"

using namespace eng;

namespace {

class TextRendererTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { SDL_Init(0); }
    static void TearDownTestSuite() { SDL_Quit(); }

    // A paragraph wraps at its box's width; a label does not.
    static DrawItem text(std::string shown, Rect box, float pixels, float smallest = 0,
                         bool wraps = true) {
        DrawItem t;
        t.kind = DrawKind::Text;
        t.text = std::move(shown);
        t.fontPixels = pixels;
        t.minFontPixels = smallest;
        t.color = Color::white();
        t.box = box;
        t.wrapWidth = wraps ? box.width : 0;
        return t;
    }

    std::shared_ptr<Texture> drawn(const DrawItem& item) {
        DrawList l;
        l.width = 540;
        l.height = 960;
        DrawItem clear;
        clear.kind = DrawKind::Clear;
        clear.color = Color{0, 0, 0, 1};
        l.items = {clear, item};
        renderer.draw(l);
        return renderer.readPixels();
    }

    // The smallest rectangle holding every lit pixel.
    static Rect ink(const Texture& t) {
        int left = t.width(), right = -1, bottom = t.height(), top = -1;
        for (int y = 0; y < t.height(); ++y)
            for (int x = 0; x < t.width(); ++x)
                if (t.pixel(x, y).r > 0.1f) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    bottom = std::min(bottom, y);
                    top = std::max(top, y);
                }
        if (right < 0) return {};
        return {float(left), float(bottom), float(right - left + 1), float(top - bottom + 1)};
    }

    sdl::Window window{{540, 960, true}};
    sdl::Renderer renderer{window.renderer()};
};

TEST_F(TextRendererTest, ATextTooLargeForItsBoxShrinksOrBreaksIntoLines) {
    struct Case {
        const char* name;
        const char* shown;
        Rect box;
        float smallest;
        bool wraps, shrinks, broken;
    };
    // clang-format off
    const Case cases[] = {
        {"a label that fits", "Hint", {100, 400, 200, 60}, 20, false, false, false},
        {"a label of one word, shrunk", "Подсказка", {100, 400, 120, 60}, 14, false, true, false},
        {"a label of two words, shrunk onto its line, in a box of room for two",
         "Ласточкин хвост", {100, 400, 240, 120}, 12, false, true, false},
        {"a label that fits its line at no size allowed: broken at the smallest",
         "Ласточкин хвост", {100, 400, 240, 120}, 36, false, true, true},
        {"a paragraph, broken at its size", "Перетащите каждую часть на её место",
         {100, 300, 300, 300}, 20, true, false, true},
        {"a paragraph too large for its box: shrunk and broken", "Политика конфиденциальности",
         {100, 400, 340, 200}, 30, true, true, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawItem item = text(c.shown, c.box, 40, c.smallest, c.wraps);
        const sdl::TextRenderer::Layout shown = renderer.texts().layout(item);
        EXPECT_EQ(shown.pixels < 40, c.shrinks);
        EXPECT_GE(shown.pixels, int(c.smallest));
        EXPECT_EQ(shown.lines > 1, c.broken);
        const Rect lit = ink(*drawn(item));
        ASSERT_GT(lit.width, 0);
        EXPECT_GE(lit.x, c.box.x - 2); // a glyph may reach a pixel or two past its advance
        EXPECT_LE(lit.xMax(), c.box.xMax() + 2);
        EXPECT_GE(lit.y, c.box.y - 2);
        EXPECT_LE(lit.yMax(), c.box.yMax() + 2);
    }
    // Too large even at the smallest size and broken into lines, it is drawn at that size.
    const DrawItem huge = text("Политика конфиденциальности", {100, 400, 150, 200}, 40, 30);
    EXPECT_EQ(renderer.texts().layout(huge).pixels, 30);
    EXPECT_GT(renderer.texts().layout(huge).lines, 1);
    // A text that may not shrink keeps its size and runs past its box.
    const DrawItem fixed = text("Подсказка", {100, 400, 120, 60}, 40, 0, false);
    EXPECT_EQ(renderer.texts().layout(fixed).pixels, 40);
    EXPECT_GT(ink(*drawn(fixed)).width, 120);
}

// 直 is drawn one way in Chinese and another in Japanese; a text of another language draws the
// Japanese one.
// A row of buttons keeps one size of type: its captions shrink by the share of the one that
// shrinks most, a larger one of the group to the same share of its size.
TEST_F(TextRendererTest, TheTextsOfAGroupShrinkTogether) {
    DrawItem longest = text("Einstellungen", {20, 400, 200, 60}, 40, 16, false);
    DrawItem shorter = text("Teilen", {300, 400, 200, 60}, 40, 16, false);
    DrawItem larger = text("Titel", {20, 600, 400, 80}, 60, 30, false);
    auto inkHeight = [&](const DrawList& list, const Rect& box) {
        renderer.draw(list);
        const auto picture = renderer.readPixels();
        int low = int(box.yMax()), high = int(box.y) - 1;
        for (int y = int(box.y); y < int(box.yMax()); ++y)
            for (int x = int(box.x); x < int(box.xMax()); ++x)
                if (picture->pixel(x, y).r > 0.1f) {
                    low = std::min(low, y);
                    high = std::max(high, y);
                }
        return high - low + 1;
    };
    DrawList list;
    list.width = 540;
    list.height = 960;
    DrawItem clear;
    clear.kind = DrawKind::Clear;
    clear.color = Color{0, 0, 0, 1};
    list.items = {clear, shorter};
    const int alone = inkHeight(list, shorter.box);
    EXPECT_EQ(renderer.texts().layout(shorter).pixels, 40);

    for (DrawItem* t : {&longest, &shorter, &larger})
        t->fitGroup = "row";
    list.items = {clear, longest, shorter, larger};
    const int together = inkHeight(list, shorter.box);
    sdl::TextRenderer& texts = renderer.texts();
    const int shrunk = texts.layout(longest).pixels;
    EXPECT_LT(shrunk, 40);
    EXPECT_EQ(texts.layout(shorter).pixels, shrunk);
    EXPECT_NEAR(texts.layout(larger).pixels, 60.0 * shrunk / 40, 1);
    EXPECT_LT(together, alone);
    // Another group, or none, is not held back by it.
    larger.fitGroup = "title";
    list.items = {clear, longest, shorter, larger};
    renderer.draw(list);
    EXPECT_EQ(texts.layout(larger).pixels, 60);
}

TEST_F(TextRendererTest, ChineseTextsTakeTheSimplifiedChineseForms) {
    auto picture = [&](const char* language) {
        DrawItem item = text("\u76f4\u9aa8", {170, 380, 200, 200}, 120);
        item.language = language;
        auto shown = drawn(item);
        std::vector<float> reds;
        for (int y = 380; y < 580; ++y)
            for (int x = 170; x < 370; ++x)
                reds.push_back(shown->pixel(x, y).r);
        return reds;
    };
    const auto chinese = picture("zh"), japanese = picture("ja");
    EXPECT_NE(chinese, japanese);
    EXPECT_EQ(picture("en"), japanese);
}

} // namespace
