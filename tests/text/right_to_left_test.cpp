// In Arabic the interface reads from the right: captions stand at the right of their rows, check
// boxes and switches change sides (a switch that is on has its knob at the left), paragraphs are
// aligned to the right, rows of buttons run the other way and the count slider fills from the
// right. Read from the drawn picture, against English.
#include <gtest/gtest.h>

#include <functional>

#include "every_panel.h"

namespace {

constexpr int english = 0, arabic = 15;

class RightToLeft : public EveryPanel {
  protected:
    eng::Rect rectOf(const std::string& path) const {
        return object(path).getComponent<eng::RectTransform>()->screenRect();
    }
    // The ink of the text on the object of that path.
    static eng::Rect inkOf(const Frame& frame, const eng::SceneObject& o) {
        for (const eng::DrawItem& item : frame.list.items)
            if (item.kind == eng::DrawKind::Text && item.source == &o) return frame.ink(item);
        return {};
    }
    static float centre(const eng::Rect& r) { return r.x + r.width / 2; }
    // Where across the rectangle the light knob of a switch is drawn: the middle of its pixels.
    static float knobCentre(const Frame& frame, const eng::Rect& r) {
        const int offset = frame.without->height() - frame.list.height;
        float sum = 0;
        int count = 0;
        for (int y = int(r.y); y < int(r.yMax()); ++y)
            for (int x = int(r.x); x < int(r.xMax()); ++x)
                if (frame.without->pixel(x, y + offset).b > 0.8f) {
                    sum += float(x);
                    ++count;
                }
        return count ? sum / float(count) : -1;
    }
};

TEST_F(RightToLeft, TheInterfaceIsMirroredInArabic) {
    const std::string settings = "MenuCanvas/settingsMenu/Card/settingsMain/";
    const std::string filters = "gameMenu/GameCanvas/playOptionsPanel/";
    const std::string help = "MenuCanvas/settingsMenu/Card/helpSettings";
    const std::string difficulty = "MenuCanvas/dificultPanel";
    const std::string topBar = "gameMenu/GameCanvas/TopBar/";
    // Each measure says whether what it looks at stands as it does in a left-to-right language.
    struct Case {
        const char* what;
        std::string panel;
        std::function<bool(const Frame&)> asLeftToRight;
    };
    const Case cases[] = {
        {"the music caption at the left of its row, the switch at the right",
         "MenuCanvas/settingsMenu",
         [&](const Frame& f) {
             const eng::Rect row = rectOf(settings + "SoundSwitch");
             const eng::Rect caption = inkOf(f, object(settings + "SoundSwitch/Label"));
             return caption.width > 0 && centre(caption) < centre(row) &&
                    centre(rectOf(settings + "SoundSwitch/Switch")) > centre(row);
         }},
        {"the switch that is on with its knob at the right", "MenuCanvas/settingsMenu",
         [&](const Frame& f) {
             const eng::Rect track = rectOf(settings + "EffectsSwitch/Switch");
             return knobCentre(f, track) > centre(track);
         }},
        {"the filter's check box at the left of its caption", filters,
         [&](const Frame& f) {
             const eng::Rect caption = inkOf(f, object(filters + "EdgesToggle/Label"));
             return caption.width > 0 && centre(rectOf(filters + "EdgesToggle/Box")) < caption.x;
         }},
        {"the help paragraphs aligned to the left", help,
         [&](const Frame& f) {
             const eng::Rect box = rectOf(help + "/HELP PICK");
             const eng::Rect ink = inkOf(f, object(help + "/HELP PICK"));
             return ink.width > 0 && ink.x - box.x < box.xMax() - ink.xMax();
         }},
        {"the round style first, at the left", difficulty,
         [&](const Frame&) {
             return centre(rectOf(difficulty + "/PuzzleLeft")) <
                    centre(rectOf(difficulty + "/PuzzleRight"));
         }},
        {"the slider filled from the left", difficulty,
         [&](const Frame&) {
             const eng::Rect track = rectOf(difficulty + "/Slider");
             return std::abs(rectOf(difficulty + "/Slider/Fill Area/Fill").x - track.x) < 1;
         }},
        {"the back button at the left of the top bar, the hint at the right",
         "gameMenu/GameCanvas/TopBar",
         [&](const Frame&) {
             return centre(rectOf(topBar + "backButton")) < centre(rectOf(topBar + "hintButton"));
         }},
    };
    open();
    for (int language : {english, arabic}) {
        speak(language);
        controllerOf(engine->activeScene()).choice.slider->SetSliderValue(132);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (language == arabic ? ", Arabic" : ", English"));
            visit(c.panel);
            EXPECT_EQ(c.asLeftToRight(drawFrame()), language == english);
        }
    }
}

} // namespace
