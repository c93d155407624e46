// No two controls of a panel lie over each other, at the window sizes the game meets: a press
// always reaches the one it looks meant for.
#include <gtest/gtest.h>

#include <sstream>

#include "every_panel.h"

namespace {

class ControlsApart : public EveryPanel {
  protected:
    static bool inside(const eng::SceneObject& o, const eng::SceneObject& above) {
        for (const eng::SceneObject* at = &o; at; at = at->parent())
            if (at == &above) return true;
        return false;
    }
};

TEST_F(ControlsApart, OnEveryPanel) {
    std::ostringstream over;
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{720, 1280}}) {
        open(width, height);
        for (const std::string& panel : panels()) {
            visit(panel);
            std::vector<const eng::Button*> buttons;
            for (const eng::Button* b : engine->findObjectsOfType<eng::Button>())
                // A list's items scroll under the bars around it.
                if (!eng::scrollRectAbove(b->gameObject())) buttons.push_back(b);
            for (size_t i = 0; i < buttons.size(); ++i)
                for (size_t j = i + 1; j < buttons.size(); ++j) {
                    const eng::SceneObject &a = buttons[i]->gameObject(),
                                           &b = buttons[j]->gameObject();
                    if (inside(a, b) || inside(b, a)) continue;
                    const eng::Rect ra = a.getComponent<eng::RectTransform>()->screenRect();
                    const eng::Rect rb = b.getComponent<eng::RectTransform>()->screenRect();
                    const float w = std::min(ra.xMax(), rb.xMax()) - std::max(ra.x, rb.x);
                    const float h = std::min(ra.yMax(), rb.yMax()) - std::max(ra.y, rb.y);
                    if (w > 1 && h > 1)
                        over << width << "x" << height << " " << panel << ": " << a.name << " and "
                             << b.name << "\n";
                }
        }
    }
    EXPECT_EQ(over.str(), "");
}

} // namespace
