// A long run through every language and every panel, the window's size changing as it goes:
// each label that has a text leaves ink in the frame the game draws, however many fonts, sizes
// and kept textures came and went before it.
#include <SDL.h>
#include <malloc.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <vector>

#include "every_panel.h"
#include "localisation/languages.h"

namespace {

class LabelsKeepTheirInk : public EveryPanel {
  protected:
    // Freed memory is written over at once, as a long run's heap reuses it: whatever still
    // reads a font that was closed reads nonsense, not the numbers it had.
    static void SetUpTestSuite() {
        EveryPanel::SetUpTestSuite();
        mallopt(M_PERTURB, 0x5a);
    }

    std::shared_ptr<eng::Texture> drawn(const eng::DrawList& list) {
        renderer.draw(list);
        return renderer.readPixels();
    }

    // Whether any pixel inside the box differs between the two pictures (both of the window,
    // the list's screen in its top-left corner).
    static bool differsIn(const eng::Rect& box, const eng::Texture& with,
                          const eng::Texture& without, int screenHeight) {
        const int offset = with.height() - screenHeight; // rows below the screen
        const int left = std::max(0, int(std::floor(box.x)));
        const int right = std::min(with.width(), int(std::ceil(box.xMax())));
        const int bottom = std::max(0, int(std::floor(box.y)));
        const int top = std::min(screenHeight, int(std::ceil(box.yMax())));
        for (int y = bottom; y < top; ++y)
            for (int x = left; x < right; ++x)
                if (with.pixel(x, y + offset) != without.pixel(x, y + offset)) return true;
        return false;
    }

    static bool overlapsAnother(const eng::DrawItem& item,
                                const std::vector<const eng::DrawItem*>& all) {
        for (const eng::DrawItem* other : all)
            if (other != &item && other->box.overlaps(item.box)) return true;
        return false;
    }
};

TEST_F(LabelsKeepTheirInk, EveryLabelOfEveryPanelInEveryLanguageOverALongRun) {
    struct Size {
        int width, height;
    };
    // Each size brings sizes of type of its own, so the fonts open at many sizes.
    const Size sizes[] = {{540, 960}, {720, 1280}, {480, 854}};
    open();
    const std::vector<std::string> shown = panels();
    std::ostringstream blank;
    int checked = 0, turn = 0;
    for (const Language& language : languages) {
        speak(language.index);
        for (const std::string& panel : shown) {
            const Size size = sizes[turn++ % 3];
            eng::Screen::setSize(size.width, size.height);
            visit(panel);
            const eng::DrawList list = eng::buildDrawList();
            eng::DrawList bare = list;
            std::erase_if(bare.items,
                          [](const eng::DrawItem& i) { return i.kind == eng::DrawKind::Text; });
            const auto with = drawn(list), without = drawn(bare);
            ASSERT_TRUE(with && without);
            const auto labels = texts(list);
            for (const eng::DrawItem* item : labels) {
                // Another text's ink there would hide a blank one; one off the screen shows none.
                const eng::Rect screen{0, 0, float(list.width), float(list.height)};
                if (overlapsAnother(*item, labels) || !screen.overlaps(item->box)) continue;
                ++checked;
                if (!differsIn(item->box, *with, *without, list.height))
                    blank << language.code << " at " << size.width << "x" << size.height << ": "
                          << describe(*item) << "\n";
            }
        }
    }
    EXPECT_EQ(blank.str(), "");
    EXPECT_GT(checked, 2000);
}

} // namespace
