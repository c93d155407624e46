/*
 * Drives keyboard focus through a whole engine. The fixture builds one scene: buttons, a scrolling
 * list, a slider, and a hidden panel with a text field. Each key goes into the PointerInput and
 * one engine step follows, after which a test reads where the focus stands, whether the ring shows
 * and what was pressed. Button clicks and the field's submit append to one shared record, so its
 * order is the order of the presses. Opening a panel takes two changes, making it active and
 * naming it as the scope, before the next frame.
 */
#include "platform/ui/keyboard_focus.h"

#include <gtest/gtest.h>

#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/text_field.h"
#include "platform/ui/ui.h"

using namespace eng;

namespace {

// Buttons append their own names here and the text field appends "submit", so one comparison
// checks both what was pressed and in which order.
class Clicks : public Behaviour {
  public:
    std::vector<std::string> clicked;
    std::string_view typeName() const override { return "Clicks"; }
};

// A stop of its own: it takes Left and Right, and lets Tab pass once it has had two.
class Board : public Behaviour, public FocusTarget {
  public:
    std::vector<std::string> heard;
    // Counted from the latest entry: focusEntered sets it back to zero, so each visit takes two
    // Tabs again.
    int tabs = 0;
    bool shows = false;
    bool takesFocus() const override { return true; }
    Rect focusArea() const override { return {100, 300, 340, 200}; }
    void focusEntered(int direction) override {
        heard.push_back("entered " + std::to_string(direction));
        tabs = 0;
    }
    void focusLeft() override { heard.push_back("left"); }
    void showFocus(bool shown) override { shows = shown; }
    bool focusKey(const KeyPress& press) override {
        // True means the key is used up here. The first two Tabs count 1 and 2 and stay; the third
        // counts 3, gives false and moves the focus on.
        if (press.key == Key::Tab) return ++tabs <= 2;
        // Return is among the keys refused here, and it is refused before anything is recorded, so
        // it leaves no trace in heard.
        if (press.key != Key::Left && press.key != Key::Right) return false;
        heard.push_back(describe(press));
        return true;
    }
    std::string_view typeName() const override { return "Board"; }
};

// The canvas is 1080 x 1920 on a 540 x 960 screen: half a pixel a unit, its centre at (270, 480).
class FocusTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Screen::setSize(540, 960);
        input.install(engine);
        engine.openScene("S", [&](Scene& s) { build(s); });
    }
    void frame() { engine.step(1.0 / 60); }
    // A frame follows the press at once, so a test can read the focus, the ring and the clicks
    // straight after the call.
    void key(KeyPress press) {
        input.key(press);
        frame();
    }
    std::string focused() const { return focus->focused() ? focus->focused()->name : "none"; }
    // The names the focus stops at, Tab after Tab.
    std::vector<std::string> tabs(int n, bool back = false) {
        std::vector<std::string> seen;
        for (int i = 0; i < n; ++i) {
            // The second value of a KeyPress is shift, so back turns this into shift+Tab.
            key({Key::Tab, back});
            seen.push_back(focused());
        }
        return seen;
    }
    // Needs clicks to be set already, because the binding copies that pointer while the button is
    // being built.
    SceneObject& button(SceneObject& parent, std::string name, Vec2 at, Vec2 size = {200, 120}) {
        SceneObject& o = parent.addChild(name);
        auto& r = o.addComponent<RectTransform>();
        r.anchoredPosition = at;
        r.sizeDelta = size;
        o.addComponent<Image>();
        OpBinding click;
        click.target = clicks;
        // The name is captured by value: the parameter is gone by the time the button is pressed.
        // The cast holds because the binding's target is the Clicks object.
        click.call = [name](Behaviour& b) { static_cast<Clicks&>(b).clicked.push_back(name); };
        o.addComponent<Button>().onClick.push_back(click);
        return o;
    }

    Engine engine;
    PointerInput input;
    // These pointers are filled by build and belong to the scene it last ran for; opening a second
    // scene with build points them at the new objects.
    KeyboardFocus* focus = nullptr;
    Clicks* clicks = nullptr;
    SceneObject* canvas = nullptr;
    SceneObject* ring = nullptr;
    SceneObject* panel = nullptr;
    ScrollRect* list = nullptr;
    Slider* slider = nullptr;
    TextField* field = nullptr;
    // Null while no panel is open. Tests set it to the panel to keep the focus inside, and back to
    // null when they close it.
    SceneObject* scopeRoot = nullptr;

    void build(Scene& s) {
        // Made before the first button, since button() stores this pointer in each click binding.
        clicks = &s.create("Clicks").addComponent<Clicks>();
        canvas = &s.create("Canvas");
        canvas->addComponent<Canvas>();
        canvas->addComponent<RectTransform>().fill();
        button(*canvas, "A", {-300, 820});
        button(*canvas, "B", {300, 820});
        // Neither this button nor the next may be a stop. This one has its centre at 270 + 2000 /
        // 2 = 1270 pixels on a screen 540 wide; "Dead" is on screen between A and B but cannot be
        // pressed.
        button(*canvas, "Off", {2000, 0});
        button(*canvas, "Dead", {0, 820}).getComponent<Button>()->interactable = false;

        // A window two rows high onto a list of four rows of three.
        SceneObject& window = canvas->addChild("List");
        auto& w = window.addComponent<RectTransform>();
        w.anchoredPosition = {0, 300};
        w.sizeDelta = {1000, 600};
        window.addComponent<Image>();
        list = &window.addComponent<ScrollRect>();
        SceneObject& content = window.addChild("Content");
        auto& c = content.addComponent<RectTransform>();
        // Hung from the middle of the window's top edge. At 1200 units high in a window of 600,
        // half of the content is out of view at a time.
        c.anchorMin = c.anchorMax = c.pivot = {0.5f, 1};
        c.sizeDelta = {1000, 1200};
        list->content = &content;
        for (int i = 0; i < 12; ++i) {
            // Places tile i by column i % 3 and row i / 3, a whole-number division. Tile 7 gets x
            // = 0 and y = -150 - 2 * 300 = -750, below the first 600 units, so reaching it means
            // scrolling.
            SceneObject& tile =
                button(content, std::to_string(i),
                       {float(i % 3 - 1) * 320, -150 - float(i / 3) * 300}, {280, 280});
            auto& r = *tile.getComponent<RectTransform>();
            // The tiles are anchored to the content's top edge, so that their negative y counts
            // down from there.
            r.anchorMin = r.anchorMax = {0.5f, 1};
        }

        SceneObject& track = canvas->addChild("Count");
        auto& t = track.addComponent<RectTransform>();
        t.anchoredPosition = {0, -500};
        t.sizeDelta = {800, 60};
        track.addComponent<Image>();
        slider = &track.addComponent<Slider>();
        slider->minValue = 9;
        slider->maxValue = 256;
        slider->wholeNumbers = true;
        // The stops cover only the low end of the range 9 to 256, and the starting value 9 lies
        // below the first of them. The tests use both gaps.
        slider->stops = {12, 20, 30};
        slider->setValueWithoutNotify(9);
        button(*canvas, "Bottom", {0, -820});

        panel = &canvas->addChild("Panel");
        panel->addComponent<RectTransform>().fill();
        button(*panel, "Cancel", {0, -100});
        // The panel's first control in reading order is the field above, so landing on OK when the
        // panel opens shows that DefaultFocus wins over the order.
        button(*panel, "OK", {0, 100}).addComponent<DefaultFocus>();
        SceneObject& box = panel->addChild("Field");
        auto& b = box.addComponent<RectTransform>();
        b.anchoredPosition = {0, 400};
        b.sizeDelta = {700, 120};
        box.addComponent<Image>();
        field = &box.addComponent<TextField>();
        field->shown = &box.addChild("Text").addComponent<Text>();
        OpBinding submitted;
        submitted.target = clicks;
        submitted.call = [](Behaviour& c) { static_cast<Clicks&>(c).clicked.push_back("submit"); };
        field->onSubmit.push_back(submitted);
        // Starts closed, so its three controls stay out of the walk over the canvas.
        panel->setActive(false);

        SceneObject& top = s.create("FocusCanvas");
        // A canvas of its own with a higher sorting order puts the ring over the controls it
        // surrounds.
        top.addComponent<Canvas>().sortingOrder = 10;
        top.addComponent<RectTransform>().fill();
        ring = &top.addChild("Ring");
        ring->addComponent<RectTransform>();
        // The ring must not catch pointer presses meant for the control beneath it.
        ring->addComponent<Image>().raycastTarget = false;
        ring->setActive(false);
        focus = &top.addComponent<KeyboardFocus>();
        focus->ring = ring;
        focus->ringMargin = 10;
        // Reads the member at each call, so a test changes the scope by assigning scopeRoot alone.
        focus->scope = [this] { return scopeRoot; };
    }
};

using Names = std::vector<std::string>;

// A list reads as one place: all its controls, scrolled out or not, before what lies below it.
TEST_F(FocusTest, TabWalksTheControlsInReadingOrderRoundBothEnds) {
    frame();
    EXPECT_FALSE(focus->shown());
    EXPECT_FALSE(ring->activeSelf());
    // The first key only shows where the focus is.
    key({Key::Tab});
    EXPECT_EQ(focused(), "A");
    EXPECT_TRUE(focus->shown());
    // Sixteen steps from A make exactly one round: B, twelve tiles, Count, Bottom and A again.
    // "Off" and "Dead" are passed over.
    EXPECT_EQ(tabs(16), (Names{"B", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11",
                               "Count", "Bottom", "A"}));
    EXPECT_EQ(tabs(2, true), (Names{"Bottom", "Count"}));

    // The ring lies round the control, ten units (five pixels) out.
    key({Key::Tab, true});
    ASSERT_EQ(focused(), "11");
    const Rect tile = focus->focused()->getComponent<RectTransform>()->screenRect();
    const Rect around = ring->getComponent<RectTransform>()->screenRect();
    EXPECT_TRUE(ring->activeSelf());
    EXPECT_NEAR(around.x, tile.x - 5, 1e-3);
    EXPECT_NEAR(around.width, tile.width + 10, 1e-3);
    // Scrolled into the list's window.
    const Rect view = list->getComponent<RectTransform>()->screenRect();
    // Tile 11 spans 910 to 1190 units below the content's top, so it fits in the window of 600
    // only once the list has scrolled by at least 590.
    EXPECT_GE(tile.y, view.y - 1e-3);
    EXPECT_LE(tile.yMax(), view.yMax() + 1e-3);
}

TEST_F(FocusTest, ReturnPressesAndAPointerPressHidesTheFocusUntilTheNextKey) {
    frame();
    key({Key::Return});
    EXPECT_TRUE(clicks->clicked.empty()) << "the first key only shows the focus";
    key({Key::Return});
    key({Key::Space});
    EXPECT_EQ(clicks->clicked, (Names{"A", "A"}));

    // No control reaches this corner: the leftmost, the list's window, begins at x = 20. The focus
    // is hidden by the press itself, not by a click on something.
    input.press({5, 5});
    frame();
    input.release({5, 5});
    frame();
    EXPECT_FALSE(focus->shown());
    EXPECT_FALSE(ring->activeSelf());
    key({Key::Tab});
    EXPECT_EQ(focused(), "A") << "shown again where it was";
    key({Key::Tab});
    key({Key::Return});
    EXPECT_EQ(clicks->clicked, (Names{"A", "A", "B"}));
}

TEST_F(FocusTest, ArrowsMoveByRowsAndColumnsAndTheListScrollsAlong) {
    frame();
    key({Key::Tab});
    ASSERT_TRUE(focus->focus(*engine.find("Canvas/List/Content/1")));
    // The steps run on from one another, starting at tile 1. Right at a row's end stays on 8, End
    // and Home keep to the list, and Right from A skips "Dead". PageDown goes two rows, the height
    // of the window: 600 / 300.
    struct Step {
        Key key;
        const char* lands;
    } steps[] = {
        {Key::Down, "4"},  {Key::Down, "7"}, {Key::Right, "8"},    {Key::Right, "8"},
        {Key::Left, "7"},  {Key::End, "11"}, {Key::Home, "0"},     {Key::Up, "A"},
        {Key::Right, "B"}, {Key::Down, "2"}, {Key::PageDown, "8"}, {Key::PageUp, "2"},
        {Key::Down, "5"},  {Key::Down, "8"}, {Key::Down, "11"},    {Key::Down, "Count"},
    };
    for (const Step& s : steps) {
        key({s.key});
        EXPECT_EQ(focused(), s.lands) << keyName(s.key);
        const Rect r = focus->focused()->getComponent<RectTransform>()->screenRect();
        // Null for a control outside the list, such as A or Count, which has no window to be
        // inside.
        if (scrollRectAbove(*focus->focused())) {
            const Rect view = list->getComponent<RectTransform>()->screenRect();
            EXPECT_TRUE(r.y >= view.y - 1e-3 && r.yMax() <= view.yMax() + 1e-3) << s.lands;
        }
    }
}

// The count slider moves a piece count a key; a slider of no stops a twentieth of its range.
TEST_F(FocusTest, ASliderStepsFromStopToStop) {
    frame();
    key({Key::Tab});
    ASSERT_TRUE(focus->focus(slider->gameObject()));
    std::vector<float> values;
    // Right climbs from 9 over the stops and stays at 30, although the maximum is 256. Left comes
    // back down and ends at the minimum, 9, below the first stop.
    for (Key k : {Key::Right, Key::Right, Key::Right, Key::Right, Key::Left, Key::Left, Key::Left,
                  Key::Left}) {
        key({k});
        values.push_back(slider->value());
    }
    EXPECT_EQ(values, (std::vector<float>{12, 20, 30, 30, 20, 12, 9, 9}));

    // A value between stops counts as the stop below it. So 25 counts as 20 and goes to 12 or 30,
    // and 200 counts as 30 and goes down to 20. With no stop below, 11 goes up to 12 or down to
    // the minimum.
    struct Case {
        float from;
        int direction;
        float to;
    } cases[] = {{25, -1, 12}, {25, 1, 30}, {11, 1, 12}, {11, -1, 9}, {200, -1, 20}};
    for (const Case& c : cases) {
        slider->setValueWithoutNotify(c.from);
        EXPECT_EQ(steppedValue(*slider, c.direction), c.to) << c.from << " " << c.direction;
    }
    slider->stops.clear();
    slider->setValueWithoutNotify(100);
    // A twentieth of the range is 247 / 20 = 12.35, and 112.35 becomes 112 because the slider
    // keeps whole numbers.
    EXPECT_EQ(steppedValue(*slider, 1), 112);
    slider->wholeNumbers = false;
    slider->minValue = 0;
    slider->maxValue = 1;
    slider->setValueWithoutNotify(0.99f);
    // 0.99 + 0.05 is held at the maximum. The next line still starts from 0.99, as steppedValue
    // works out a value without moving the slider.
    EXPECT_EQ(steppedValue(*slider, 1), 1);
    EXPECT_NEAR(steppedValue(*slider, -1), 0.94f, 1e-6);
}

TEST_F(FocusTest, APanelKeepsTheKeysAndTheFocusComesBackWhenItCloses) {
    frame();
    key({Key::Tab});
    ASSERT_TRUE(focus->focus(*engine.find("Canvas/List/Content/4")));
    panel->setActive(true);
    scopeRoot = panel;
    frame();
    EXPECT_EQ(focused(), "OK") << "the panel's main button";
    EXPECT_EQ(tabs(3), (Names{"Cancel", "Field", "OK"}));
    key({Key::Up});
    EXPECT_EQ(focused(), "Field");
    panel->setActive(false);
    scopeRoot = nullptr;
    frame();
    EXPECT_EQ(focused(), "4");

    // A control that goes keeps no focus; the next key lands on the first.
    engine.find("Canvas/List/Content/4")->setActive(false);
    frame();
    EXPECT_EQ(focused(), "A");
}

// The field with the keyboard's text takes Return and Backspace, unless the ring shows on
// another control: Return presses that one.
TEST_F(FocusTest, ATextFieldTakesTheTypingAndTheRingTakesReturnElsewhere) {
    panel->setActive(true);
    scopeRoot = panel;
    frame();
    field->setValue("ab");
    // Gives the field the typing directly, with no focus key pressed, so the ring is still hidden
    // when Return arrives.
    field->focus();
    key({Key::Return});
    EXPECT_EQ(clicks->clicked, (Names{"submit"})) << "no ring yet: the field's";
    key({Key::A});
    key({Key::Space, true});
    EXPECT_FALSE(focus->shown()) << "typing is no moving";

    key({Key::Tab});
    ASSERT_EQ(focused(), "OK");
    key({Key::Return});
    EXPECT_EQ(clicks->clicked, (Names{"submit", "OK"}));
    EXPECT_EQ(field->value(), "ab");

    key({Key::Up});
    ASSERT_EQ(focused(), "Field");
    // Moving the ring onto the field also gives it the typing, which is why Backspace then
    // shortens "ab" to "a".
    EXPECT_TRUE(field->focused());
    key({Key::Backspace});
    key({Key::Space});
    key({Key::Return});
    EXPECT_EQ(field->value(), "a");
    EXPECT_EQ(clicks->clicked, (Names{"submit", "OK", "submit"}));
}

TEST_F(FocusTest, AStopOfItsOwnSeesTheKeysFirstAndShowsItsOwnFocus) {
    Board* board = nullptr;
    // Runs build again for the new scene, so focus, list and the other pointers now refer to the
    // scene that holds the board.
    engine.openScene("T", [&](Scene& s) {
        build(s);
        board = &s.create("Board").addComponent<Board>();
    });
    frame();
    key({Key::Tab});
    // In reading order after the list, whose window lies above its middle.
    focus->focus(*engine.find("Canvas/List/Content/11"));
    key({Key::Tab});
    ASSERT_EQ(focused(), "Board");
    EXPECT_TRUE(board->shows);
    EXPECT_FALSE(ring->activeSelf()) << "it shows its focus itself";
    // Left is recorded with its shift, Return is refused and presses no button, and the two Tabs
    // after it are used up by the board. Only the third Tab reaches Count.
    key({Key::Left, true});
    key({Key::Return});
    key({Key::Tab});
    key({Key::Tab});
    EXPECT_EQ(focused(), "Board");
    key({Key::Tab});
    EXPECT_EQ(focused(), "Count");
    EXPECT_FALSE(board->shows);
    EXPECT_EQ(board->heard, (Names{"entered 1", "shift+Left", "left"}));
    EXPECT_TRUE(clicks->clicked.empty());
    // Coming back from below passes -1 as the direction, where the forward Tab passed 1.
    key({Key::Tab, true});
    EXPECT_EQ(board->heard.back(), "entered -1");
}

} // namespace
