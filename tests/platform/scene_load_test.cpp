/*
 * These tests step an Engine frame by frame and check when a scene load moves its progress, runs
 * its steps, switches scenes, fires hooks and draws. The fixture registers two scenes that both
 * hold a Survivor and starts in "Loading". A test then calls loadSceneAsync, may hold the switch
 * back through allowSceneActivation, and advances with frame(). The creation counter and
 * Survivor::Instance are static state shared by the tests, and SetUp resets just the counter.
 */
#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/scene/engine.h"

#include <stdexcept>
#include <vector>

using namespace eng;

namespace {

// Counts onCreate calls, including that of a duplicate which then destroys itself, so it can read
// 2 while one Survivor is alive.
int creations = 0;

// Keeps a single instance across scene changes. The first one created stores itself in Instance
// and marks its object persistent; a later one finds Instance taken, destroys its own object and
// returns before it can overwrite the handle.
class Survivor : public Behaviour {
  public:
    static Handle<Survivor> Instance;
    void onCreate() override {
        ++creations;
        if (Instance && Instance.get() != this) {
            destroy(gameObject());
            return;
        }
        Instance = this;
        markPersistent(gameObject());
    }
    std::string_view typeName() const override { return "Survivor"; }
};
Handle<Survivor> Survivor::Instance;

class SceneLoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        creations = 0;
        // Both scenes hold the survivor, as every scene that needs it does.
        engine.registerScene("Loading", [](Scene& s) {
            s.create("manager").addComponent<Survivor>();
            s.create("spinner");
        });
        engine.registerScene("HomeWork", [](Scene& s) {
            s.create("manager").addComponent<Survivor>();
            s.create("menu");
        });
        // loadScene acts at once, so a test begins with a live manager and creations at 1.
        engine.loadScene("Loading");
    }
    void frame() { engine.step(1.0 / 60); }
    Engine engine;
};

TEST_F(SceneLoadTest, HeldBackLoadReportsProgressThenReplacesTheScene) {
    auto load = engine.loadSceneAsync("HomeWork");
    // Cleared before the first frame, since a load that is allowed to activate switches scenes by
    // itself once it is ready.
    load->allowSceneActivation = false;
    EXPECT_FLOAT_EQ(load->progress, 0);
    for (int i = 0; i < 5; ++i)
        frame();
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_EQ(engine.activeScene().name(), "Loading");
    // Built but not live: its behaviours have not been created yet.
    EXPECT_EQ(creations, 1);

    load->allowSceneActivation = true;
    frame();
    EXPECT_TRUE(load->isDone);
    EXPECT_FLOAT_EQ(load->progress, 1);
    EXPECT_EQ(engine.activeScene().name(), "HomeWork");
    EXPECT_EQ(find("spinner"), nullptr);
    EXPECT_NE(find("menu"), nullptr);
    // destroy() is deferred, so the duplicate manager needs a frame to go before the survivors are
    // counted.
    frame();
    // The first manager lived on; the new scene's copy removed itself.
    EXPECT_EQ(creations, 2);
    EXPECT_EQ(engine.findObjectsOfType<Survivor>().size(), 1u);
    // markPersistent moved the object out of "Loading", which is why replacing that scene did not
    // take it along.
    EXPECT_EQ(Survivor::Instance->gameObject().scene(), &engine.persistentScene());
}

// A build with four steps: the wiring frame and each step are a fifth of the held-back 0.9.
TEST_F(SceneLoadTest, LoadStepsRunOneAFrameAndMoveTheProgress) {
    std::vector<int> ran;
    engine.registerScene("Stepped", [&ran](Scene& s) {
        s.create("wired");
        // The steps run frames after this loop has ended, so each one copies its k and shares only
        // the list.
        for (int k = 0; k < 4; ++k)
            s.addLoadStep([&ran, k] {
                ran.push_back(k);
                if (k == 2) throw std::runtime_error("a picture is damaged");
            });
    });
    LogCapture capture;
    auto load = engine.loadSceneAsync("Stepped");
    std::vector<float> seen;
    // Frame 0 wires the scene (0.18), frames 1 to 4 run the steps (0.36 to 0.9), and frame 5 shows
    // the load waiting at 0.9. Activation is allowed after frame 5, so frame 6 reads 1.
    for (int i = 0; i < 7; ++i) {
        frame();
        seen.push_back(load->progress);
        if (i == 5) load->allowSceneActivation = true;
        if (i < 5) load->allowSceneActivation = false;
    }
    const std::vector<float> expected{0.18f, 0.36f, 0.54f, 0.72f, 0.9f, 0.9f, 1};
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t k = 0; k < seen.size(); ++k)
        EXPECT_NEAR(seen[k], expected[k], 1e-5) << "frame " << k;
    // A failing step is logged; the others still run, in order.
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(capture.contains("a picture is damaged"));
    EXPECT_EQ(engine.activeScene().name(), "Stepped");
}

// Whatever the number of steps, once they are done the held-back load reads 0.9 exactly: a
// loading screen that waits for that number must see it (0.9 * 2 / 3 rounds short of 0.9).
TEST_F(SceneLoadTest, EveryNumberOfStepsEndsAtTheHeldBackProgressExactly) {
    for (int steps = 0; steps <= 40; ++steps) {
        engine.registerScene("Steps", [steps](Scene& s) {
            for (int k = 0; k < steps; ++k)
                s.addLoadStep([] {});
        });
        auto load = engine.loadSceneAsync("Steps");
        load->allowSceneActivation = false;
        // Runs steps + 2 frames: one for wiring, one for each step and one spare. With 4 steps
        // that is 6 frames.
        for (int i = 0; i <= steps + 1; ++i)
            frame();
        // The comparison is exact on purpose; a tolerance would hide the rounding this test is
        // about.
        EXPECT_EQ(load->progress, 0.9f) << steps << " steps";
        load->allowSceneActivation = true;
        frame();
        EXPECT_TRUE(load->isDone) << steps << " steps";
    }
}

TEST_F(SceneLoadTest, ASceneLoadedAtOnceRunsItsStepsBeforeItsHooks) {
    // The pointers are filled in while the scene is built, which is before onCreate reads through
    // them.
    struct Reader : Behaviour {
        int* seenAtCreate = nullptr;
        int* value = nullptr;
        void onCreate() override { *seenAtCreate = *value; }
    };
    // The three outcomes differ: -1 means the hook never ran, 0 that it ran before the step, and 7
    // that it ran after it.
    int value = 0, seenAtCreate = -1;
    engine.registerScene("Stepped", [&](Scene& s) {
        auto& r = s.create("reader").addComponent<Reader>();
        r.seenAtCreate = &seenAtCreate;
        r.value = &value;
        s.addLoadStep([&value] { value = 7; });
    });
    engine.loadScene("Stepped");
    EXPECT_EQ(seenAtCreate, 7);
}

// The main scene's start hides its panels: drawing it before then would flash them.
TEST_F(SceneLoadTest, ANewSceneIsFirstDrawnAfterItsStartHooks) {
    struct Starter : Behaviour {
        bool* started = nullptr;
        void onStart() override { *started = true; }
    };
    bool started = false;
    std::vector<bool> drawnAfterStart;
    engine.registerScene("Next", [&started](Scene& s) {
        s.create("starter").addComponent<Starter>().started = &started;
    });
    // The flag is noted at the moment of drawing, so an early draw would leave false as the first
    // entry.
    engine.setDrawStage([&] {
        if (engine.activeScene().name() == "Next") drawnAfterStart.push_back(started);
    });
    engine.loadSceneAsync("Next");
    for (int i = 0; i < 4; ++i)
        frame();
    // This has to be an ASSERT because front() on an empty vector is undefined.
    ASSERT_FALSE(drawnAfterStart.empty());
    EXPECT_EQ(drawnAfterStart.front(), true);
    // Of the four frames, the second switches scenes without drawing the new one, and the third
    // and fourth draw it.
    EXPECT_EQ(drawnAfterStart.size(), 2u) << "the frame that switched drew nothing";
}

// The caller still gets a load object, already done, so code that waits on isDone does not hang.
// The current scene stays active.
TEST_F(SceneLoadTest, AnUnknownSceneIsDoneAtOnceAndSaysSo) {
    LogCapture capture;
    auto load = engine.loadSceneAsync("Nowhere");
    EXPECT_TRUE(load->isDone);
    EXPECT_TRUE(capture.contains("Nowhere"));
    frame();
    EXPECT_EQ(engine.activeScene().name(), "Loading");
}

} // namespace
