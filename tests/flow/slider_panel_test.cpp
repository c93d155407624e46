// The difficulty slider as the game builds it, with the generated pattern pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

#include "flow/picked_picture.h"
#include "flow/puzzle_choices.h"
#include "flow/slider_script.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/ui.h"
#include "scenes/home_work/panels.h"

namespace {

constexpr double frame = 1.0 / 60;

// Builds the real slider panel on a 540 x 960 screen and drives it through the pointer or its
// script. The script reports back through choices, so tests read the chosen count there rather
// than from a return value.
class SliderPanelTest : public ::testing::Test {
  protected:
    eng::Engine engine;
    eng::PointerInput input;
    PuzzleChoices choices;
    PickedPicture picked;
    DifficultySlider panel;

    void SetUp() override {
        eng::Screen::setSize(540, 960);
        // Round pieces give pattern names starting pattern_quad_, Dovetail ones pattern_classic_.
        choices.style = PieceStyle::Round;
        input.install(engine);
        engine.openScene("Panel", [&](eng::Scene& scene) {
            eng::SceneObject& canvas = scene.create("Canvas");
            canvas.addComponent<eng::Canvas>();
            canvas.addComponent<eng::RectTransform>().fill();
            eng::SceneObject& dificultPanel = canvas.addChild("dificultPanel");
            dificultPanel.addComponent<eng::RectTransform>().fill();
            panel = buildDifficultySlider(dificultPanel, choices, picked);
        });
        engine.step(frame);
    }

    // Share runs from 0 at the slider's left edge to 1 at its right edge, at half its height.
    // Press and release each get their own frame, so the engine sees them as two events.
    void tapAt(float share) {
        const eng::Rect r = panel.slider->getComponent<eng::RectTransform>()->screenRect();
        const eng::Vec2 at{r.x + r.width * share, r.y + r.height / 2};
        input.press(at);
        engine.step(frame);
        input.release(at);
        engine.step(frame);
    }
};

TEST_F(SliderPanelTest, EverySliderValueShowsItsCountAndPattern) {
    // A count's index here is also the number that ends its pattern's name: 49 stands at 3, so it
    // shows pattern_quad_3.
    const int counts[] = {9, 16, 25, 49, 81, 121, 144, 196, 256};
    std::set<int> reached;
    for (int value = int(difficultyMinimum); value <= int(difficultyMaximum); ++value) {
        SCOPED_TRACE(value);
        panel.script->SetSliderValue(value);
        const int pieces = choices.pieces;
        reached.insert(pieces);
        // A count that is not in the table gives 9, which the next check stops on before a pattern
        // name is built from it.
        const int row = int(std::find(std::begin(counts), std::end(counts), pieces) - counts);
        ASSERT_LT(row, 9);
        EXPECT_EQ(panel.count->text, std::to_string(pieces));
        EXPECT_EQ(panel.puzzleMask->sprite->name, "pattern_quad_" + std::to_string(row));
    }
    // Every count was found in the table, so nine different ones mean that none is out of reach.
    EXPECT_EQ(reached.size(), 9u);

    // The loop left the slider at its maximum, 256 pieces, hence the 8 in the name. Setting the
    // style alone redraws nothing until OnValueChange runs.
    choices.style = PieceStyle::Dovetail;
    panel.script->OnValueChange();
    EXPECT_EQ(panel.puzzleMask->sprite->name, "pattern_classic_8");
    EXPECT_EQ(panel.lineColour->sprite->name, "line_4");
}

// The nine counts share the track equally: a press anywhere in a count's ninth chooses it, and
// the handle stands at even steps from one end to the other.
TEST_F(SliderPanelTest, EachCountHasAnEqualShareOfTheTrack) {
    const int counts[] = {9, 16, 25, 49, 81, 121, 144, 196, 256};
    const eng::Rect track = panel.slider->getComponent<eng::RectTransform>()->screenRect();
    panel.script->SetSliderValue(12); // as the panel opens
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(counts[i]);
        for (float within : {0.1f, 0.5f, 0.9f}) {
            // For i = 4 the three presses fall at about 0.46, 0.5 and 0.54 of the track, and all
            // must choose 81.
            tapAt((float(i) + within) / 9);
            EXPECT_EQ(choices.pieces, counts[i]);
        }
        const eng::Rect handle =
            panel.slider->handle->getComponent<eng::RectTransform>()->screenRect();
        // Nine stops leave eight gaps, so i = 4 stands at exactly half. The last press was at
        // 0.54, so the handle has to snap to its stop instead of staying under the pointer.
        EXPECT_NEAR(handle.x + handle.width / 2, track.x + track.width * float(i) / 8, 0.5f);
    }
    EXPECT_EQ(panel.slider->value(), difficultyMaximum - 46); // 210, the lowest value of 256
    // The values the panel sets keep their counts: 12 still chooses 16, at the second stop.
    panel.script->SetSliderValue(12);
    EXPECT_EQ(choices.pieces, 16);
    const eng::Rect handle = panel.slider->handle->getComponent<eng::RectTransform>()->screenRect();
    EXPECT_NEAR(handle.x + handle.width / 2, track.x + track.width / 8, 0.5f);
}

} // namespace
