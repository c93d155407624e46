/*
 * Feeds pointer and key events to PointerInput, steps the engine, and compares what the scene's
 * objects were told with an expected list. Recorder components turn each hook call into a line of
 * a shared journal, so one comparison covers the receiver, the order, the position and the
 * movement. Other tests ask pointerTarget directly which object a pixel belongs to, or read the
 * state in Input after a frame. Positions are in pixels from the bottom left of a 540 by 960
 * screen.
 */
#include "platform/ui/pointer_input.h"

#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/renderers.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/ui/input.h"
#include "platform/ui/ui.h"

using namespace eng;

namespace {

// Shared by all behaviours and outlives a single test, so the fixture empties it before each one.
std::vector<std::string> journal;

// Gives lines such as "p.drag(281,480 d11,0 dragging)". Rounding to whole pixels keeps tiny float
// differences out of the comparison.
std::string describe(const char* hook, const SceneObject& o, const PointerEvent& e) {
    auto n = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
    return o.name + "." + hook + "(" + n(e.position.x) + "," + n(e.position.y) + " d" +
           n(e.delta.x) + "," + n(e.delta.y) + (e.dragging ? " dragging" : "") + ")";
}

class Recorder : public Behaviour {
  public:
    void onPointerDown(const PointerEvent& e) override { add("down", e); }
    void onDrag(const PointerEvent& e) override { add("drag", e); }
    void onPointerUp(const PointerEvent& e) override { add("up", e); }
    void onEndDrag(const PointerEvent& e) override { add("endDrag", e); }
    // A cancel carries no event, so its line has only the object's name.
    void onPointerCancel() override { journal.push_back(gameObject().name + ".cancel"); }
    std::string_view typeName() const override { return "Recorder"; }

  private:
    void add(const char* hook, const PointerEvent& e) {
        journal.push_back(describe(hook, gameObject(), e));
    }
};

// Notes where the pointer is before each event is delivered.
class Probe : public Behaviour {
  public:
    void onPointerProbe(Vec2 at) override {
        journal.push_back("probe(" + std::to_string(std::lround(at.x)) + "," +
                          std::to_string(std::lround(at.y)) + ")");
    }
    std::string_view typeName() const override { return "Probe"; }
};

// Stands between two recorders to show that an exception in one hook does not keep the event from
// the next component.
class Thrower : public Behaviour {
  public:
    void onPointerDown(const PointerEvent&) override { throw std::runtime_error("no"); }
    std::string_view typeName() const override { return "Thrower"; }
};

// One world unit is 96 pixels; the world origin is the screen's centre (270, 480).
SceneObject& piece(Scene& s, const char* name, Vec3 at, bool flat = true) {
    auto& o = s.create(name);
    o.transform().setLocalPosition(at);
    if (flat)
        o.addComponent<BoxCollider2D>();
    else
        o.addComponent<BoxCollider>();
    o.addComponent<Recorder>();
    return o;
}

SceneObject& cameraAt(Scene& s, const char* name, Vec3 at, float depth) {
    auto& o = s.create(name);
    o.transform().setLocalPosition(at);
    // The camera with the higher depth is asked first for what lies under the pointer.
    o.addComponent<Camera>().depth = depth;
    return o;
}

// The input is installed into the engine and declared after it, so it is destroyed first.
class PointerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        journal.clear();
        Screen::setSize(540, 960);
        input.install(engine);
    }
    void frame() { engine.step(1.0 / 60); }
    void open(const std::function<void(Scene&)>& build) {
        engine.openScene("S", [&](Scene& s) {
            // Every scene opened here gets this camera, 10 units in front of the origin. A test
            // that adds its own has two.
            cameraAt(s, "cam", {0, 0, -10}, 0);
            build(s);
        });
    }
    Engine engine;
    PointerInput input;
};

using Lines = std::vector<std::string>;

TEST_F(PointerTest, ATapPressesAndReleasesTheObjectUnderThePointer) {
    open([](Scene& s) { piece(s, "p", {}); });
    input.press({280, 490});
    frame();
    // The down and up flags last for the frame of their event, while the held flag stays set until
    // the release.
    EXPECT_TRUE(Input::pointerWentDown());
    EXPECT_TRUE(Input::pointerHeld());
    EXPECT_EQ(Input::pointerPosition(), Vec2(280, 490));
    input.release({280, 490});
    frame();
    EXPECT_FALSE(Input::pointerWentDown());
    EXPECT_TRUE(Input::pointerWentUp());
    EXPECT_FALSE(Input::pointerHeld());
    EXPECT_EQ(journal, (Lines{"p.down(280,490 d0,0)", "p.up(280,490 d0,0)"}));
    frame();
    EXPECT_FALSE(Input::pointerWentUp());
}

TEST_F(PointerTest, DragStepsStartPastTheThresholdAndEndAfterTheRelease) {
    open([](Scene& s) { piece(s, "p", {}); });
    input.press({270, 480});
    input.move({276, 488}); // 10 px: not yet
    frame();
    EXPECT_EQ(journal, (Lines{"p.down(270,480 d0,0)"}));
    // 11 px from the press, so the drag begins. Its first delta counts from the press at (270,
    // 480), giving (11, 0), and not from the small move before it, which was never delivered.
    input.move({281, 480});
    input.move({291, 470});
    input.release({300, 470}); // moved since the last step: one more drag step first
    frame();
    // The up comes before the end of the drag, and both are still marked as dragging.
    EXPECT_EQ(journal, (Lines{"p.down(270,480 d0,0)", "p.drag(281,480 d11,0 dragging)",
                              "p.drag(291,470 d10,-10 dragging)", "p.drag(300,470 d9,0 dragging)",
                              "p.up(300,470 d0,0 dragging)", "p.endDrag(300,470 d0,0 dragging)"}));
}

TEST_F(PointerTest, ThePressedObjectKeepsTheGestureWhereverItEnds) {
    open([](Scene& s) {
        piece(s, "a", {});
        piece(s, "b", {2, 0, 0});
    });
    input.press({270, 480});
    // Two units of 96 px to the right of the centre: 270 + 192 = 462.
    input.move({462, 480}); // over b
    input.release({462, 480});
    frame();
    // Down, one drag step, up and end of drag. The release is where the last move ended, so it
    // adds no further step.
    ASSERT_EQ(journal.size(), 4u);
    for (const auto& line : journal)
        EXPECT_EQ(line.substr(0, 2), "a.");
}

TEST_F(PointerTest, TheNearestEnabledHitAreaWins) {
    SceneObject* nearest = nullptr;
    open([&](Scene& s) {
        // The camera looks along positive z, so the lowest z is nearest. The nearest is made
        // between the others, so creation order cannot decide, and it has the other kind of
        // collider, so both kinds must be ranked together.
        piece(s, "far", {0, 0, 2});
        nearest = &piece(s, "near", {0, 0, -1}, false);
        piece(s, "middle", {0, 0, 0});
    });
    EXPECT_EQ(pointerTarget({270, 480}), nearest);
    // Only the component is switched off: the object stays active, but its area no longer counts.
    nearest->getComponent<BoxCollider>()->enabled = false;
    EXPECT_EQ(pointerTarget({270, 480})->name, "middle");
    EXPECT_EQ(pointerTarget({100, 100}), nullptr);
}

TEST_F(PointerTest, TheInterfaceIsHitFirstAndPassesThePressUp) {
    open([](Scene& s) {
        piece(s, "piece", {0.8f, 0, 0});   // 299 to 395 px across
        piece(s, "hidden", {0, 2.08f, 0}); // under the panel
        auto& canvas = s.create("canvas");
        canvas.addComponent<Canvas>();
        auto& button = canvas.addChild("button");
        button.addComponent<RectTransform>().sizeDelta = {200, 200}; // 100 px at this size
        button.addComponent<Image>();
        button.addComponent<Recorder>();
        // The icon has no component that handles the pointer, so a hit on it goes to its parent,
        // the button.
        auto& icon = button.addChild("icon");
        icon.addComponent<RectTransform>().sizeDelta = {100, 100};
        icon.addComponent<Image>();
        auto& panel = canvas.addChild("panel");
        auto& rt = panel.addComponent<RectTransform>();
        // Two canvas units make one pixel here, so the panel's centre is 200 px above the middle,
        // at y = 680. It covers "hidden", whose centre is at 480 + 2.08 * 96, also about 680.
        rt.anchoredPosition = {0, 400};
        rt.sizeDelta = {400, 100};
        // The panel draws an image but neither it nor its parent handles the pointer. The hit
        // still stops here, so the answer is null and not the piece behind.
        panel.addComponent<Image>();
    });
    EXPECT_EQ(pointerTarget({270, 480})->name, "button"); // through the icon
    EXPECT_EQ(pointerTarget({270, 680}), nullptr);        // the panel swallows it
    EXPECT_EQ(pointerTarget({340, 480})->name, "piece");  // beside the button
}

TEST_F(PointerTest, CamerasAreAskedTopmostFirst) {
    open([](Scene& s) {
        // Each camera has an object at its own centre, so both objects lie under the same pixel
        // and only the depth decides.
        cameraAt(s, "menuCam", {50, 0, -10}, 2);
        piece(s, "board", {});
        piece(s, "menu", {50, 0, 0});
    });
    EXPECT_EQ(pointerTarget({270, 480})->name, "menu");
    engine.find("menuCam")->setActive(false);
    EXPECT_EQ(pointerTarget({270, 480})->name, "board");
}

TEST_F(PointerTest, LeavingTheWindowCancelsThePress) {
    open([](Scene& s) { piece(s, "p", {}); });
    input.press({270, 480});
    input.move({300, 480});
    // Leaving ends the gesture with a cancel alone. The release after it finds no press and brings
    // neither an up nor an end of drag.
    input.leave();
    input.release({300, 480});
    frame();
    EXPECT_EQ(journal,
              (Lines{"p.down(270,480 d0,0)", "p.drag(300,480 d30,0 dragging)", "p.cancel"}));
    EXPECT_FALSE(Input::pointerHeld());
}

TEST_F(PointerTest, TheBackKeyIsDownForOneFrame) {
    open([](Scene&) {});
    input.backKey();
    frame();
    EXPECT_TRUE(Input::backKeyDown());
    frame();
    EXPECT_FALSE(Input::backKeyDown());
}

// Escape and F11 are the input stage's own; the other keys are the frame's, and a held key's
// repeats count only for the keys that repeat.
TEST_F(PointerTest, KeysAreDownForTheirFrameAndOnlyMovingKeysRepeat) {
    open([](Scene&) {});
    const bool fullscreen = Screen::fullscreen();
    input.key({Key::Tab, true});
    // The last flag marks a repeat. Right keeps its repeat, Return loses it.
    input.key({Key::Right, false, false, false, true});
    input.key({Key::Return, false, false, false, true});
    input.key({Key::F11});
    input.key({Key::Escape, false, false, false, true});
    frame();
    EXPECT_EQ(Input::keysDown(), (std::vector<KeyPress>{{Key::Tab, true}, {Key::Right}}));
    EXPECT_FALSE(Input::backKeyDown()) << "a held Escape goes back once";
    EXPECT_NE(Screen::fullscreen(), fullscreen);
    // The full screen state belongs to Screen and not to the fixture, so it is put back for later
    // tests.
    Screen::setFullscreen(fullscreen);
    frame();
    EXPECT_TRUE(Input::keysDown().empty());
}

TEST_F(PointerTest, AFailingHookEndsOnlyItself) {
    open([](Scene& s) {
        auto& o = piece(s, "p", {});
        // With the recorder from piece() the order is recorder, thrower, recorder. Two equal lines
        // in the journal mean that the last one was still reached.
        o.addComponent<Thrower>();
        o.addComponent<Recorder>();
    });
    LogCapture capture;
    input.press({270, 480});
    frame();
    EXPECT_EQ(journal, (Lines{"p.down(270,480 d0,0)", "p.down(270,480 d0,0)"}));
    EXPECT_TRUE(capture.contains("Thrower.onPointerDown"));
}

TEST_F(PointerTest, AnInactiveObjectGetsNothing) {
    SceneObject* p = nullptr;
    open([&](Scene& s) { p = &piece(s, "p", {}); });
    input.press({270, 480});
    frame();
    // Switched off between press and release, the object gets neither an up nor a cancel.
    p->setActive(false);
    input.release({270, 480});
    frame();
    EXPECT_EQ(journal, (Lines{"p.down(270,480 d0,0)"}));
    EXPECT_EQ(pointerTarget({270, 480}), nullptr);
}

TEST(WindowPixel, TopLeftPixelsMapToTheirCentres) {
    Screen::setSize(540, 960);
    // Window rows count down from the top and screen rows up from the bottom. Half a pixel leads
    // to the centre: 960 - 0 - 0.5 = 959.5, and for the last row 960 - 959 - 0.5 = 0.5.
    EXPECT_EQ(fromWindowPixel(0, 0), Vec2(0.5f, 959.5f));
    EXPECT_EQ(fromWindowPixel(539, 959), Vec2(539.5f, 0.5f));
}

} // namespace

TEST_F(PointerTest, ProbesSeeEveryPressAndMoveBeforeItIsDelivered) {
    open([](Scene& s) {
        piece(s, "p", {});
        // The probe sits on an object of its own without a collider, so it hears of events that
        // are not aimed at it.
        s.create("probe").addComponent<Probe>();
    });
    frame();
    input.press({270, 480});
    input.move({275, 480}); // within the drag threshold: probed, not delivered
    input.move({300, 480});
    input.release({300, 480});
    input.move({320, 480}); // not held: not probed
    input.press({10, 10});  // nothing there: probed all the same
    frame();
    EXPECT_EQ(journal,
              (Lines{"probe(270,480)", "p.down(270,480 d0,0)", "probe(275,480)", "probe(300,480)",
                     "p.drag(300,480 d30,0 dragging)", "p.up(300,480 d0,0 dragging)",
                     "p.endDrag(300,480 d0,0 dragging)", "probe(10,10)"}));
}
