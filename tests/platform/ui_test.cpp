/*
 * Builds small scenes in code and checks canvas scaling, hit testing, buttons, scrolling, sliders
 * and point conversion. The pointer tests share a fixture that fixes the window at 540 by 960,
 * where one canvas unit is half a pixel: layouts are written in canvas units, pointer positions in
 * pixels. Such a test presses, moves or releases, steps a frame, then reads the components or the
 * Counter that their listeners call. Screen size is set through static calls, not on an engine, so
 * each test starts from its own.
 */
#include "platform/ui/ui.h"

#include <gtest/gtest.h>

#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/ui/pointer_input.h"

using namespace eng;

namespace {

// Receives the UI events. Listeners name their target by string, so "Click" and "Changed" must
// match what the tests push into onClick and onValueChanged. Changed gets no argument and reads
// the value back through slider, so that handle must be set before the first change arrives.
class Counter : public Behaviour {
  public:
    int clicks = 0;
    std::vector<float> values;
    Handle<Slider> slider;
    void Click() { ++clicks; }
    void Changed() { values.push_back(slider->value()); }
    const Operations& operations() const override {
        static const Operations ops{op("Click", &Counter::Click), op("Changed", &Counter::Changed)};
        return ops;
    }
    std::string_view typeName() const override { return "Counter"; }
};

// Adds a child with a rectangle in canvas units and an Image for hit testing to find. Anchors and
// pivot keep their defaults, which centre it on the parent when the offset is zero.
SceneObject& element(SceneObject& parent, const char* name, Vec2 at, Vec2 size) {
    auto& o = parent.addChild(name);
    auto& rt = o.addComponent<RectTransform>();
    rt.anchoredPosition = at;
    rt.sizeDelta = size;
    o.addComponent<Image>();
    return o;
}

TEST(CanvasScale, FollowsTheWindowFromThePortraitReference) {
    Engine engine;
    Canvas* canvas = nullptr;
    RectTransform* corner = nullptr;
    engine.openScene("S", [&](Scene& s) {
        auto& o = s.create("canvas");
        canvas = &o.addComponent<Canvas>();
        auto& c = o.addChild("corner");
        corner = &c.addComponent<RectTransform>();
        corner->anchorMin = corner->anchorMax = {1, 1};
        corner->pivot = {1, 1};
        corner->anchoredPosition = {-20, -40};
        corner->sizeDelta = {200, 100};
    });
    // Width alone gives w / 1080 and height alone h / 1920; match blends from the first at 0 to
    // the second at 1. For 720 x 1920 these are 2/3 and 1.
    struct Case {
        int w, h;
        float match, scale;
    } cases[] = {
        {540, 960, 0.5f, 0.5f},    {1080, 1920, 0.5f, 1}, {720, 1920, 0, 2.f / 3}, // by width
        {720, 1920, 1, 1},                                                         // by height
        {1080, 1080, 0.5f, 0.75f}, // halfway in log space: sqrt(1 * 0.5625)
    };
    for (const Case& c : cases) {
        Screen::setSize(c.w, c.h);
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5) << c.w << "x" << c.h;
    }
    Screen::setSize(540, 960);
    canvas->matchWidthOrHeight = 0.5f;
    // At scale 0.5 the offset is (-10, -20) pixels, so the top right corner is at (530, 940);
    // taking off 100 by 50 leaves (430, 890), with y running upwards.
    EXPECT_EQ(corner->screenRect(), (Rect{430, 890, 100, 50}));
}

class UiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Screen::setSize(540, 960);
        input.install(engine);
    }
    void frame() { engine.step(1.0 / 60); }
    // Declared before input, so that input, which is installed on it, is destroyed first.
    Engine engine;
    PointerInput input;
};

TEST_F(UiTest, HitTestingFindsTheTopmostElementFirst) {
    engine.openScene("S", [&](Scene& s) {
        auto& low = s.create("low");
        low.addComponent<Canvas>().sortingOrder = 0;
        auto& back = element(low, "back", {}, {400, 400});
        element(back, "child", {}, {100, 100});
        element(low, "later", {100, 0}, {200, 200});
        // This element and the next cover back and come after it, so they would head the list if a
        // cleared raycastTarget or zero alpha did not exclude them.
        element(low, "clicksThrough", {}, {400, 400}).getComponent<Image>()->raycastTarget = false;
        element(low, "invisible", {}, {400, 400}).getComponent<Image>()->color.a = 0;
        auto& high = s.create("high");
        high.addComponent<Canvas>().sortingOrder = 1;
        element(high, "overlay", {0, 150}, {100, 100});
        // Spans 500 pixels, enough to cover the first three probes, so its absence there shows
        // that inactive objects are skipped.
        auto& hidden = element(high, "hidden", {}, {1000, 1000});
        hidden.setActive(false);
    });
    auto names = [](Vec2 p) {
        std::vector<std::string> out;
        for (SceneObject* o : raycastUi(p))
            out.push_back(o->name);
        return out;
    };
    using Names = std::vector<std::string>;
    // In pixels, back spans x 170 to 370, child 245 to 295 and later 270 to 370. So 260 meets
    // child but not later, and 310 the reverse.
    EXPECT_EQ(names({260, 480}), (Names{"child", "back"}));
    EXPECT_EQ(names({310, 480}), (Names{"later", "back"}));
    // overlay spans y 530 to 580 and wins by its canvas's higher sortingOrder, although back
    // belongs to another canvas.
    EXPECT_EQ(names({270, 555}), (Names{"overlay", "back"}));
    EXPECT_TRUE(names({10, 10}).empty());
}

TEST_F(UiTest, AButtonClicksOnlyWhenReleasedOverIt) {
    Counter* counter = nullptr;
    Button* button = nullptr;
    engine.openScene("S", [&](Scene& s) {
        auto& canvas = s.create("canvas");
        canvas.addComponent<Canvas>();
        counter = &canvas.addComponent<Counter>();
        auto& b = element(canvas, "button", {}, {200, 100}); // 100 x 50 px at the centre
        button = &b.addComponent<Button>();
        button->onClick.push_back({counter, "Click", {}, {}});
    });
    // The button covers x 220 to 320 and y 455 to 505, so press and release may differ within it
    // and still make one click.
    input.press({270, 480});
    frame();
    EXPECT_TRUE(button->pressed());
    input.release({300, 490});
    frame();
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_FALSE(button->pressed());

    input.press({270, 480});
    input.move({270, 700}); // dragged off before letting go
    input.release({270, 700});
    frame();
    EXPECT_EQ(counter->clicks, 1);

    button->interactable = false;
    input.press({270, 480});
    input.release({270, 480});
    frame();
    EXPECT_EQ(counter->clicks, 1);
}

// A list of one tall button in a window half its height: drags scroll it, a fling glides on
// and stops at the end, and a press that scrolled is not a tap.
TEST_F(UiTest, AScrollRectFollowsDragsGlidesAndKeepsScrollsFromClicking) {
    Counter* counter = nullptr;
    ScrollRect* scroll = nullptr;
    engine.openScene("S", [&](Scene& s) {
        auto& canvas = s.create("canvas");
        canvas.addComponent<Canvas>();
        counter = &canvas.addComponent<Counter>();
        auto& window = element(canvas, "window", {}, {1080, 1000}); // 500 px high
        scroll = &window.addComponent<ScrollRect>();
        auto& list = element(window, "list", {}, {1080, 2000});
        auto& rt = *list.getComponent<RectTransform>();
        // Hung from the top edge, the list meets the window's top at scroll 0 and overflows below
        // by 2000 - 1000 = 1000 units, the expected maxScroll.
        rt.anchorMin = rt.anchorMax = rt.pivot = {0.5f, 1};
        list.addComponent<Button>().onClick.push_back({counter, "Click", {}, {}});
        scroll->content = &list;
    });
    EXPECT_FLOAT_EQ(scroll->maxScroll(), 1000);

    input.press({270, 400});
    frame();
    input.move({270, 405}); // within the drag threshold: still a tap
    input.release({270, 405});
    frame();
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(scroll->scrollPosition(), 0);

    input.press({270, 300});
    frame();
    // A frame after each step keeps the pointer moving at 20 pixels a frame up to the release,
    // which gives the fling its speed.
    for (int i = 1; i <= 5; ++i) {
        input.move({270, 300 + float(i) * 20});
        frame();
    }
    EXPECT_FLOAT_EQ(scroll->scrollPosition(), 200) << "100 px at half scale";
    input.release({270, 400});
    frame();
    EXPECT_EQ(counter->clicks, 1) << "the press scrolled";
    const float released = scroll->scrollPosition();
    for (int i = 0; i < 600; ++i)
        frame();
    EXPECT_GT(scroll->scrollPosition(), released) << "it glides on";
    EXPECT_LE(scroll->scrollPosition(), 1000);

    // Held still, a drag stops under the finger.
    scroll->setScrollPosition(0);
    input.press({270, 300});
    frame();
    input.move({270, 340});
    frame();
    // Ten frames without movement let the drag speed die away, so the release starts no glide and
    // 40 pixels stay exactly 80 units.
    for (int i = 0; i < 10; ++i)
        frame();
    input.release({270, 340});
    frame();
    for (int i = 0; i < 60; ++i)
        frame();
    EXPECT_FLOAT_EQ(scroll->scrollPosition(), 80);
}

TEST_F(UiTest, ASliderFollowsThePointerAndReportsChanges) {
    Counter* counter = nullptr;
    Slider* slider = nullptr;
    RectTransform* handle = nullptr;
    engine.openScene("S", [&](Scene& s) {
        auto& canvas = s.create("canvas");
        canvas.addComponent<Canvas>();
        counter = &canvas.addComponent<Counter>();
        // 400 px wide, from x = 70 to 470.
        auto& track = element(canvas, "slider", {}, {800, 60});
        slider = &track.addComponent<Slider>();
        slider->minValue = 0;
        slider->maxValue = 8;
        slider->wholeNumbers = true;
        auto& h = element(track, "handle", {}, {40, 40});
        handle = h.getComponent<RectTransform>();
        slider->handle = &h;
        slider->onValueChanged.push_back({counter, "Changed", {}, {}});
        counter->slider = slider;
    });
    input.press({270, 480}); // on the handle, which passes the press to the slider
    frame();
    EXPECT_EQ(slider->value(), 4);
    input.move({290, 480}); // 0.4 more: stays 4 once rounded
    input.move({330, 480}); // 5.2 -> 5
    input.move({900, 480}); // past the end
    input.release({900, 480});
    frame();
    // The value is (x - 70) / 400 * 8, rounded and clamped: 270 gives 4, 330 gives 5 and 900 gives
    // 8. A move that rounds to the current value sends nothing, nor does the release. The moves
    // share one frame yet report separately, so they are not merged.
    EXPECT_EQ(counter->values, (std::vector<float>{4, 5, 8}));
    // The handle is placed by its anchor, as a fraction of the range: 8 of 8 is 1.
    EXPECT_FLOAT_EQ(handle->anchorMin.x, 1);

    slider->setValueWithoutNotify(2.6f);
    EXPECT_EQ(slider->value(), 3);
    EXPECT_EQ(counter->values.size(), 3u);
}

} // namespace

TEST(CanvasPoints, ScreenPointsMapIntoARectanglesSpaceAndBack) {
    Engine engine;
    RectTransform* canvasRect = nullptr;
    RectTransform* panel = nullptr;
    RectTransform* outside = nullptr;
    engine.openScene("S", [&](Scene& s) {
        outside = &s.create("no canvas").addComponent<RectTransform>();
        auto& o = s.create("canvas");
        o.addComponent<Canvas>();
        canvasRect = &o.addComponent<RectTransform>();
        canvasRect->fill();
        auto& p = o.addChild("panel");
        panel = &p.addComponent<RectTransform>();
        panel->anchorMin = panel->anchorMax = {0, 0};
        panel->anchoredPosition = {200, 300};
        // Scaling works about the pivot, so canvas distances are halved on the way into local
        // units and doubled on the way back.
        p.transform().setLocalScale({2, 2, 1});
    });
    for (Vec2 screen : {Vec2{540, 960}, Vec2{1080, 1920}, Vec2{720, 1280}}) {
        Screen::setSize(int(screen.x), int(screen.y));
        const float perUnit = screen.x / 1080; // these keep the reference shape
        Vec2 local;
        ASSERT_TRUE(screenPointToLocalPointInRectangle(*canvasRect, {100, 50}, local));
        EXPECT_EQ(canvasRect->localToCanvasPoint(local), (Vec2{100 / perUnit, 50 / perUnit}));
        ASSERT_TRUE(screenPointToLocalPointInRectangle(*panel, Vec2{260, 320} * perUnit, local));
        // 60 and 20 canvas units from the pivot, at twice the size.
        EXPECT_EQ(local, (Vec2{30, 10}));
        EXPECT_EQ(panel->localToCanvasPoint(local), (Vec2{260, 320}));
    }
    // With the anchor at the canvas's bottom left corner, canvas position and anchoredPosition are
    // the same numbers.
    panel->setCanvasPosition({-50, 80});
    EXPECT_EQ(panel->anchoredPosition, (Vec2{-50, 80}));
    Screen::setSize(540, 960);
    // Recognisable values show that a failed conversion leaves its output argument alone.
    Vec2 untouched{7, 7};
    EXPECT_FALSE(screenPointToLocalPointInRectangle(*outside, {1, 1}, untouched));
    EXPECT_EQ(untouched, (Vec2{7, 7}));
}
