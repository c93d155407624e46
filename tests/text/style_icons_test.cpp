// The piece-style icons keep their thin lines at every window size: drawn small, the pattern's
// lines still hold together, not broken into dots where the picture was sampled down.
#include <gtest/gtest.h>

#include "every_panel.h"

namespace {

class StyleIcons : public EveryPanel {
  protected:
    // The pieces the pattern's lines fall into in the drawn frame: the lit pixels that touch.
    int lineParts(const std::string& icon) {
        visit("MenuCanvas/dificultPanel");
        const Frame frame = drawFrame();
        const eng::Rect r = object(icon).getComponent<eng::RectTransform>()->screenRect();
        const int offset = frame.with->height() - frame.list.height;
        const int x0 = int(r.x) + 1, y0 = int(r.y) + 1;
        const int w = int(r.width) - 2, h = int(r.height) - 2;
        // The tile under the lines is blue; a line lifts its red.
        std::vector<char> lit(size_t(w * h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                lit[size_t(y * w + x)] = frame.with->pixel(x0 + x, y0 + y + offset).r > 0.5f;
        int parts = 0;
        std::vector<int> todo;
        for (int start = 0; start < w * h; ++start) {
            if (!lit[size_t(start)]) continue;
            ++parts;
            lit[size_t(start)] = 0;
            todo.push_back(start);
            while (!todo.empty()) {
                const int at = todo.back();
                todo.pop_back();
                const int x = at % w, y = at / w;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        if (lit[size_t(ny * w + nx)]) {
                            lit[size_t(ny * w + nx)] = 0;
                            todo.push_back(ny * w + nx);
                        }
                    }
            }
        }
        return parts;
    }
};

TEST_F(StyleIcons, TheirLinesHoldTogetherAtEveryWindowSize) {
    for (const char* icon : {"MenuCanvas/dificultPanel/PuzzleLeft/Icon/Pattern",
                             "MenuCanvas/dificultPanel/PuzzleRight/Icon/Pattern"})
        for (const auto& [width, height] :
             {std::pair{720, 1280}, std::pair{540, 960}, std::pair{400, 711}}) {
            SCOPED_TRACE(testing::Message() << icon << " at " << width << "x" << height);
            open(width, height);
            const int parts = lineParts(icon);
            EXPECT_GE(parts, 1);
            EXPECT_LE(parts, 4);
        }
}

} // namespace
