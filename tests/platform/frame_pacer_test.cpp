#include "platform/frame/frame_pacer.h"

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/renderers.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/routine.h"
#include "platform/ui/ui.h"

using namespace eng;

namespace {

constexpr double frame = 1.0 / 60;

class Ticker : public Behaviour {
  public:
    int ticks = 0;
    Text* clock = nullptr;      // shows the ticks, as the board's clock does
    bool animateOnTick = false; // each tick starts a routine running every frame
    void Tick() {
        ++ticks;
        if (clock) clock->text = std::to_string(ticks);
        if (animateOnTick) startRoutine(Flash(), "Flash");
    }
    Routine Flash() {
        for (int i = 0; i < 3; ++i) {
            transform().setLocalPosition({float(i), 0, 0});
            co_await nextFrame();
        }
    }
    Routine Wait(double s) { co_await seconds(s); }
    Routine Spin() {
        for (;;)
            co_await nextFrame();
    }
    const Operations& operations() const override {
        static const Operations ops{op("Tick", &Ticker::Tick)};
        return ops;
    }
    std::string_view typeName() const override { return "Ticker"; }
};

// A board-like scene: a camera, a textured sprite and a label on a canvas.
class FramePacerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Screen::setSize(540, 960);
        picture = std::make_shared<Texture>(8, 8, Color::white());
        engine.openScene("S", [&](Scene& s) {
            auto& cam = s.create("cam");
            cam.transform().setLocalPosition({0, 0, -10});
            cam.addComponent<Camera>().orthographicSize = 5;
            auto& piece = s.create("piece");
            piece.addComponent<SpriteRenderer>().sprite = Sprite::whole(picture, {0.5f, 0.5f}, 8);
            piece.addComponent<Ticker>();
            auto& canvas = s.create("canvas");
            canvas.addComponent<Canvas>();
            auto& label = canvas.addChild("label");
            label.addComponent<RectTransform>();
            label.addComponent<Text>().text = "00:00";
        });
        engine.setDrawStage([&] { pacer.needsDrawing(buildDrawList()); });
        ticker = find("piece")->getComponent<Ticker>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.step(frame);
    }
    Engine engine;
    FramePacer pacer;
    std::shared_ptr<Texture> picture;
    Ticker* ticker = nullptr;
};

} // namespace

TEST_F(FramePacerTest, AnIdleSceneIsDrawnOnceAndAgainOnlyWhenSomethingChanges) {
    frames(120);
    EXPECT_EQ(pacer.framesDrawn(), 1) << "nothing moved after the first frame";

    find("piece")->transform().setLocalPosition({1, 0, 0});
    frames(30);
    EXPECT_EQ(pacer.framesDrawn(), 2) << "a moved piece";

    picture->setPixel(0, 0, Color::black());
    frames(30);
    EXPECT_EQ(pacer.framesDrawn(), 3) << "new pixels in a texture on show";

    find("label")->getComponent<Text>()->text = "00:01";
    frames(30);
    EXPECT_EQ(pacer.framesDrawn(), 4) << "a new text";

    pacer.invalidate();
    frames(30);
    EXPECT_EQ(pacer.framesDrawn(), 5) << "the window lost its picture";
}

TEST_F(FramePacerTest, AnIdleLoopSleepsUntilTheNextWorkIsDue) {
    frames(1);
    EXPECT_EQ(pacer.idleWait(engine), 0) << "right after a drawn frame an animation may go on";
    frames(1);
    EXPECT_DOUBLE_EQ(pacer.idleWait(engine), FramePacer::maxIdle) << "nothing due at all";

    // The clock's tick once a second: the loop wakes for each one, on time.
    ticker->invokeRepeating("Tick", 1, 1);
    double wait = pacer.idleWait(engine);
    EXPECT_NEAR(wait, 1.0, 1e-9);
    engine.step(wait);
    EXPECT_EQ(ticker->ticks, 1);
    frames(1);
    EXPECT_NEAR(pacer.idleWait(engine), 1.0 - frame, 1e-9);

    // Game time at double speed comes due in half the time of the caller's
    // clock; held game time never falls due.
    engine.setTimeScale(2);
    EXPECT_NEAR(pacer.idleWait(engine), (1.0 - frame) / 2, 1e-9);
    engine.setTimeScale(0);
    EXPECT_DOUBLE_EQ(pacer.idleWait(engine), FramePacer::maxIdle);

    // A countdown shown while game time is held asks for its next whole second.
    engine.wakeWithin(0.3);
    EXPECT_NEAR(pacer.idleWait(engine), 0.3, 1e-9);
    engine.step(0.3);
    EXPECT_DOUBLE_EQ(pacer.idleWait(engine), FramePacer::maxIdle) << "the asked frame came";
    engine.setTimeScale(1);
    ticker->cancelInvoke();

    // A routine waiting for seconds wakes the loop then; one running every
    // frame keeps it awake.
    ticker->startRoutine(ticker->Wait(0.25), "Wait");
    EXPECT_NEAR(pacer.idleWait(engine), 0.25, 1e-9);
    RoutineHandle spin = ticker->startRoutine(ticker->Spin(), "Spin");
    EXPECT_EQ(pacer.idleWait(engine), 0);
    spin.stop();
    frames(1);
    EXPECT_GT(pacer.idleWait(engine), 0);

    // A message posted from elsewhere is delivered in the next frame, and
    // wakes a waiting loop.
    int wakes = 0;
    engine.setWakeHook([&] { ++wakes; });
    engine.postMessage("piece", "Tick", "");
    EXPECT_EQ(wakes, 1);
    EXPECT_EQ(pacer.idleWait(engine), 0);
}

// A loading screen that has built the next scene and waits for its Continue
// button: the load keeps the loop awake while it has steps to run, not while
// it is only held back; allowing it wakes the loop for the switch.
TEST_F(FramePacerTest, ALoadHeldBackWithItsStepsDoneLetsTheLoopSleep) {
    engine.registerScene("Next", [](Scene& s) {
        s.create("built");
        s.addLoadStep([] {});
    });
    auto load = engine.loadSceneAsync("Next");
    load->allowSceneActivation = false;
    EXPECT_EQ(pacer.idleWait(engine), 0) << "not built yet";
    frames(1);
    EXPECT_EQ(pacer.idleWait(engine), 0) << "a step still to run";
    frames(3);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_DOUBLE_EQ(pacer.idleWait(engine), FramePacer::maxIdle) << "held back, nothing to do";
    load->allowSceneActivation = true;
    EXPECT_EQ(pacer.idleWait(engine), 0);
    frames(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(engine.activeScene().name(), "Next");
}

TEST_F(FramePacerTest, AClockTickOnARestingScreenWakesTheLoopOnceASecond) {
    ticker->clock = find("label")->getComponent<Text>();
    ticker->invokeRepeating("Tick", 1, 1);
    frames(2);
    // Asleep to each tick; the tick's new text is drawn, and the loop sleeps
    // straight on to the next one without a frame to look for an animation.
    for (int tick = 1; tick <= 3; ++tick) {
        const long long drawnBefore = pacer.framesDrawn();
        engine.step(pacer.idleWait(engine));
        EXPECT_EQ(ticker->ticks, tick);
        EXPECT_EQ(pacer.framesDrawn(), drawnBefore + 1);
        EXPECT_NEAR(pacer.idleWait(engine), 1.0, 1e-9) << "tick " << tick;
    }

    // A tick that starts an animation keeps the loop stepping until it ends.
    ticker->animateOnTick = true;
    engine.step(pacer.idleWait(engine));
    EXPECT_EQ(pacer.idleWait(engine), 0);
    int steps = 0;
    while (pacer.idleWait(engine) == 0 && steps < 10) {
        engine.step(frame);
        ++steps;
    }
    EXPECT_EQ(steps, 3) << "two more frames of the flash and one that sees it over";

    // A tick while something else moves the picture (the frame before drew
    // too) is followed by a frame that looks for more.
    ticker->animateOnTick = false;
    find("piece")->transform().setLocalPosition({5, 0, 0});
    engine.step(frame);
    engine.step(engine.idleTime(FramePacer::maxIdle));
    EXPECT_EQ(ticker->ticks, 5);
    EXPECT_EQ(pacer.idleWait(engine), 0);
}
