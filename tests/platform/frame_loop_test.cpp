/*
 * Drives FrameLoop over a real Engine without a window and counts the frames stepped, pictures
 * shown and rests taken. The policy given to the loop decides whether to go on, how long a frame
 * lasts and whether to draw: here a hand-steered one, a FixedStep with limits, or a ScriptedRun
 * around a FixedStep. The callback given to the loop takes the place of the screen and raises
 * `shown`.
 */
#include "platform/frame/frame_loop.h"

#include <gtest/gtest.h>

#include "platform/frame/draw_list.h"
#include "platform/frame/fixed_step.h"
#include "platform/frame/scripted_run.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/ui/pointer_input.h"

using namespace eng;

namespace {

constexpr double frame = 1.0 / 60;

// A policy the test steers: fixed frames, none while `standingStill`, pictures drawn only when
// `drawing`, and a count of what the loop asked.
class Steered : public FramePolicy {
  public:
    bool going = true, standingStill = false, drawing = true;
    int rests = 0;
    bool goOn(Engine&, const FramesRun&) override { return going; }
    // No value means no frame this turn: the loop neither steps nor rests, yet its frame() still
    // returns true.
    std::optional<double> frameTime() override {
        if (standingStill) return std::nullopt;
        return frame;
    }
    bool wantsDrawing(const DrawList&) override { return drawing; }
    void rest(const Engine&) override { ++rests; }
};

class FrameLoopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Screen::setSize(540, 960);
        engine.openScene("S", [](Scene&) {});
    }
    Engine engine;
    int shown = 0;
};

} // namespace

TEST_F(FrameLoopTest, OneTurnStepsDrawsAndRestsOnceAndTheGameOrThePolicyEndsTheRun) {
    Steered policy;
    FrameLoop loop(engine, policy, [this](const DrawList&) { ++shown; });
    EXPECT_TRUE(loop.frame());
    EXPECT_EQ(engine.frameCount(), 1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(policy.rests, 1);

    // A turn with no frame (a minimised window) steps nothing and goes on.
    policy.standingStill = true;
    EXPECT_TRUE(loop.frame());
    EXPECT_EQ(engine.frameCount(), 1);
    EXPECT_EQ(policy.rests, 1);
    // A picture the policy keeps is stepped but not shown.
    policy.standingStill = false;
    policy.drawing = false;
    EXPECT_TRUE(loop.frame());
    EXPECT_EQ(engine.frameCount(), 2);
    EXPECT_EQ(shown, 1);
    // Counts what was stepped, shown or not, and leaves out the turn that stood still.
    EXPECT_EQ(loop.stepped().frames, 2);
    EXPECT_DOUBLE_EQ(loop.stepped().seconds, 2 * frame);

    // The quit is noticed before the next step, so the engine stays at two frames.
    engine.quit();
    EXPECT_FALSE(loop.frame());
    EXPECT_EQ(engine.frameCount(), 2);
    policy.going = false;
    EXPECT_FALSE(loop.frame());
}

TEST_F(FrameLoopTest, AFixedStepRunStopsAtTheFirstLimitItReaches) {
    // Each limit is a frame count and a time in seconds, and either may be empty. A run ends once
    // a limit is reached, so 2.5 frames of time take 3 whole frames. With {10, 0.05} the time
    // wins, as 0.05 s is 3 frames; with {2, 1.0} the count wins. A count of 0 steps nothing.
    const struct {
        FrameLimits limits;
        long long frames;
    } cases[] = {
        {{3, {}}, 3},           {{0, {}}, 0},
        {{{}, 0.1}, 6}, // six steps of 1/60 s make 0.1 s, rounding and all
        {{{}, 2.5 * frame}, 3}, {{10, 0.05}, 3},
        {{2, 1.0}, 2},
    };
    for (const auto& c : cases) {
        FixedStep policy(frame, c.limits);
        // All cases share one engine, so frames and time are measured from where the last case
        // stopped.
        const long long before = engine.frameCount();
        const double startTime = engine.time();
        FrameLoop loop(engine, policy, [this](const DrawList&) { ++shown; });
        loop.run();
        EXPECT_EQ(engine.frameCount() - before, c.frames);
        EXPECT_EQ(loop.stepped().frames, c.frames);
        EXPECT_NEAR(engine.time() - startTime, double(c.frames) * frame, 1e-9);
    }
}

TEST_F(FrameLoopTest, AFrameSteppedBeforeTheLoopCountsAsItsFirst) {
    engine.step(frame); // as a window opens
    const DrawList list = buildDrawList();
    FixedStep policy(frame, {3, {}});
    FrameLoop loop(engine, policy, [this](const DrawList&) { ++shown; });
    // Shows the list at once and counts its frame against the limit of 3, so run() steps only two
    // more.
    loop.adopt(frame, &list);
    EXPECT_EQ(shown, 1);
    loop.run();
    EXPECT_EQ(engine.frameCount(), 3);
    EXPECT_EQ(shown, 3);
}

TEST_F(FrameLoopTest, AHeadlessScriptEndsWithItsLastCommandAndAWindowGoesOn) {
    PointerInput input;
    input.install(engine);
    std::vector<long long> shots;
    // Makes a runner whose screenshot callback ignores the path and notes the engine's frame.
    auto runner = [&](const char* text) {
        return ScriptRunner(Script::parse(text), input,
                            {[&](const std::filesystem::path&) {
                                 shots.push_back(engine.frameCount());
                                 return true;
                             },
                             {}});
    };
    // Has no limit, so a run over it must be ended by its script.
    FixedStep frames(frame, {});
    {
        // With true the run ends with the script: 0.5 s is 30 frames, and the screenshot falls on
        // the last.
        ScriptedRun scripted(runner("wait 0.5\nscreenshot end.png"), frames, true);
        FrameLoop loop(engine, scripted, [this](const DrawList&) { ++shown; });
        loop.run();
        EXPECT_EQ(loop.stepped().frames, 30);
        EXPECT_EQ(shots, std::vector<long long>{30});
    }
    {
        // Run over a limit of its own, the script's end does not end the run; its quit does.
        FixedStep limited(frame, {100, {}});
        ScriptedRun scripted(runner("wait 0.1"), limited, false);
        FrameLoop loop(engine, scripted, [this](const DrawList&) { ++shown; });
        loop.run();
        EXPECT_EQ(loop.stepped().frames, 100);
        // The quit comes after 0.1 s, which is 6 frames; had the last wait run too, it would be
        // 66.
        ScriptedRun quitting(runner("wait 0.1\nquit\nwait 1"), frames, false);
        FrameLoop again(engine, quitting, [this](const DrawList&) { ++shown; });
        again.run();
        EXPECT_EQ(again.stepped().frames, 6);
    }
    // The scene is empty, so the click finds no target, and the error has to leave run() as an
    // exception.
    ScriptedRun failing(runner("wait 0.1\nclick Nothing"), frames, true);
    FrameLoop loop(engine, failing, [this](const DrawList&) { ++shown; });
    EXPECT_THROW(loop.run(), ScriptError);
}
