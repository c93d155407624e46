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
    // The second round goes back through the languages the other way, each one's texts laid
    // out again after their textures were given back and their fonts closed.
    std::vector<const Language*> order;
    for (const Language& language : languages)
        order.push_back(&language);
    for (auto it = languages.rbegin(); it != languages.rend(); ++it)
        order.push_back(&*it);
    for (const Language* each : order) {
        const Language& language = *each;
        speak(language.index);
        for (const std::string& panel : shown) {
            const Size size = sizes[turn++ % 3];
            eng::Screen::setSize(size.width, size.height);
            visit(panel);
            const Frame frame = drawFrame();
            ASSERT_TRUE(frame.with && frame.without);
            const eng::DrawList& list = frame.list;
            const auto labels = texts(list);
            for (const eng::DrawItem* item : labels) {
                // Another text's ink there would hide a blank one; one off the screen shows none.
                const eng::Rect screen{0, 0, float(list.width), float(list.height)};
                if (overlapsAnother(*item, labels) || !screen.overlaps(item->box)) continue;
                ++checked;
                if (frame.ink(*item).width <= 0)
                    blank << language.code << " at " << size.width << "x" << size.height << ": "
                          << describe(*item) << "\n";
            }
        }
    }
    EXPECT_EQ(blank.str(), "");
    EXPECT_GT(checked, 4000);
}

} // namespace
