/*
 * Drives an engine by hand in steps of 1/60 s and checks when things happen: calls by name,
 * delayed calls, routines, cloning, updates and scene loads. Small Behaviour classes note what
 * they do in the shared journal or in fields of their own, with the frame number where timing
 * matters, and the tests compare those notes with exact sequences. Delayed calls and posted
 * messages only wait in a queue until a step reaches them, so a test asks first, then runs frames,
 * then looks.
 */
#include "platform/scene/engine.h"

#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/render/renderers.h"

using namespace eng;

namespace {

// One list for all objects, so that the order between objects can be seen. It outlives a test,
// which is why SetUp empties it.
std::vector<std::string> journal;

// Offers one operation of each kind the tests need: without argument, with a float, throwing, and
// static. Only those listed in operations() can be called by name.
class Clock : public Behaviour {
  public:
    int ticks = 0;
    float lastFloat = 0;
    void Tick() {
        ++ticks;
        journal.push_back(gameObject().name + ".Tick@" + std::to_string(engine().frameCount()));
    }
    void Other() { journal.push_back(gameObject().name + ".Other"); }
    void SetSpeed(float f) { lastFloat = f; }
    void Fail() { throw std::runtime_error("boom"); }
    // Belongs to the class and is not cleared by SetUp, so a further test that calls Reset has to
    // count from what is already there.
    static inline int resets = 0;
    static void Reset() { ++resets; }
    void onUpdate() override { journal.push_back("update"); }
    const Operations& operations() const override {
        // The table is built at the first call and then shared by all Clocks, which works because
        // it holds member pointers and no object.
        static const Operations ops{
            op("Tick", &Clock::Tick), op("Other", &Clock::Other), op("SetSpeed", &Clock::SetSpeed),
            op("Fail", &Clock::Fail), op("Reset", &Clock::Reset),
        };
        return ops;
    }
    std::string_view typeName() const override { return "Clock"; }
};

class EngineTest : public ::testing::Test {
  protected:
    // The journal is emptied before the scene opens. Both pointers refer to components the scene
    // owns, so a test that destroys an object or replaces the scene must not use them afterwards.
    void SetUp() override {
        journal.clear();
        engine.openScene("S", [](Scene& s) {
            s.create("a").addComponent<Clock>();
            s.create("b").addComponent<Clock>();
        });
        a = find("a")->getComponent<Clock>();
        b = find("b")->getComponent<Clock>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.step(1.0 / 60);
    }
    // Drops only the "update" entries that Clocks write in each frame. Everything else passes,
    // including the notes of routines.
    std::vector<std::string> ticksOnly() const {
        std::vector<std::string> out;
        for (auto& j : journal)
            if (j != "update") out.push_back(j);
        return out;
    }
    Engine engine;
    Clock* a = nullptr;
    Clock* b = nullptr;
};

} // namespace

// The queue goes by due time first and by the order of asking second. The call for a.Tick was made
// first but is due last, and at frame 15 b.Tick runs before a.Other because it was asked earlier.
TEST_F(EngineTest, DelayedCallsFireInTheFirstFrameThatReachesThemInDueOrder) {
    a->invoke("Tick", 0.5);   // due at 0.5 s: frame 30
    b->invoke("Tick", 0.25);  // due at 0.25 s: frame 15
    a->invoke("Other", 0.25); // same due time, asked later
    frames(30);
    EXPECT_EQ(ticksOnly(), (std::vector<std::string>{"b.Tick@15", "a.Other", "a.Tick@30"}));
}

// A delay of zero does not mean at once: the call waits for the next step and runs there after the
// updates of both Clocks.
TEST_F(EngineTest, DelayedCallsRunAfterTheUpdatesOfTheirFrame) {
    a->invoke("Tick", 0);
    frames(1);
    ASSERT_GE(journal.size(), 3u);
    EXPECT_EQ(journal[0], "update");
    EXPECT_EQ(journal[1], "update");
    EXPECT_EQ(journal[2], "a.Tick@1");
}

// The first call comes after one second and the next ones a second apart, so 180 frames give
// three, at 1, 2 and 3 s. Cancelling by name and cancelling everything must both hold for the two
// seconds that follow.
TEST_F(EngineTest, RepeatedCallsAndCancelling) {
    a->invokeRepeating("Tick", 1, 1);
    b->invokeRepeating("Tick", 1, 1);
    frames(60 * 3);
    EXPECT_EQ(a->ticks, 3);
    a->cancelInvoke("Tick");
    EXPECT_FALSE(a->isInvoking("Tick"));
    b->cancelInvoke();
    frames(60 * 2);
    EXPECT_EQ(a->ticks, 3);
    EXPECT_EQ(b->ticks, 3);
}

// 0.1 s is six frames. The object of b is gone before then, so the journal and not b->ticks shows
// that its call never came.
TEST_F(EngineTest, DelayedCallsGoOnWhileInactiveAndEndWithTheObject) {
    a->invoke("Tick", 0.1);
    b->invoke("Tick", 0.1);
    a->gameObject().setActive(false);
    destroy(b->gameObject());
    frames(10);
    EXPECT_EQ(a->ticks, 1);
    EXPECT_EQ(ticksOnly(), (std::vector<std::string>{"a.Tick@6"}));
}

// A name that is not an operation of its target is a mistake in the game's wiring: tests (and
// debug builds) stop at once with the name and the target.
TEST_F(EngineTest, AnUnknownOperationNameStopsATestRunWithTheNameAndTheTarget) {
    // In this style the test program is started again for each death check, and the failing call
    // runs in that child process. The test itself therefore goes on to the next check.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(a->invoke("Nope", 0.1), "Delayed call: Clock on a has no operation \"Nope\"");
    EXPECT_DEATH(engine.sendMessage("a", "Nope"), "SendMessage: a has no operation \"Nope\"");
    EXPECT_DEATH(a->call("Nope"), "Call: Clock on a has no operation \"Nope\"");
}

// A release build logs the same mistakes and goes on, as it does after a failing operation.
TEST_F(EngineTest, UnknownNamesAndFailingOperationsAreLoggedNotFatalInARelease) {
    setUnknownOperationsFatal(false);
    LogCapture log;
    // An unknown name is turned down when it is asked for, so nothing is queued under it.
    a->invoke("Nope", 0.1);
    EXPECT_FALSE(a->isInvoking("Nope"));
    EXPECT_FALSE(engine.sendMessage("a", "Nope"));
    EXPECT_FALSE(engine.sendMessage("nobody", "Tick"));
    // Both calls are due in the same frame and Fail was asked first, so it throws before Tick has
    // run. An exception that left the step would keep ticks at 0.
    a->invoke("Fail", 0);
    a->invoke("Tick", 0);
    frames(1);
    EXPECT_TRUE(log.contains("Delayed call: Clock on a has no operation \"Nope\""));
    EXPECT_TRUE(log.contains("SendMessage: a has no operation \"Nope\""));
    EXPECT_TRUE(log.contains("nobody"));
    EXPECT_TRUE(log.contains("Exception in Clock.Fail: boom"));
    EXPECT_EQ(a->ticks, 1) << "the frame goes on after a failing call";
}

// The return value says that an operation was found, not that it ran. The text "fast" is no
// number, so SetSpeed is not called and the earlier 2.5 stays, yet the answer is still true.
TEST_F(EngineTest, MessagesParseTheirStringForTheOperationsArgument) {
    EXPECT_TRUE(engine.sendMessage("a", "SetSpeed", std::string("2.5")));
    EXPECT_EQ(a->lastFloat, 2.5f);
    LogCapture log;
    EXPECT_TRUE(engine.sendMessage("a", "SetSpeed", std::string("fast")));
    EXPECT_EQ(a->lastFloat, 2.5f);
    EXPECT_TRUE(log.contains("does not fit"));
}

// A static operation still needs an object whose component lists it. The two calls counted are the
// message, which runs at once, and the delayed call.
TEST_F(EngineTest, StaticOperationsAreReachedByNameToo) {
    EXPECT_TRUE(engine.sendMessage("a", "Reset"));
    a->invoke("Reset", 0);
    frames(1);
    EXPECT_EQ(Clock::resets, 2);
}

// A posted message waits for the next step and is handled before any update, so it heads the
// journal. The frame number has already gone up to 1 by then.
TEST_F(EngineTest, HostMessagesArriveAtTheStartOfTheNextFrame) {
    engine.postMessage("b", "Tick", "");
    EXPECT_EQ(b->ticks, 0);
    frames(1);
    EXPECT_EQ(journal.front(), "b.Tick@1");
}

namespace {

class Walker : public Behaviour {
  public:
    std::vector<std::string> steps;
    // Notes the frame in which each part runs, with one wait of each kind between the parts.
    Routine Walk() {
        steps.push_back("first@" + std::to_string(engine().frameCount()));
        co_await nextFrame();
        steps.push_back("next@" + std::to_string(engine().frameCount()));
        co_await seconds(0.2);
        steps.push_back("after0.2@" + std::to_string(engine().frameCount()));
        co_await endOfFrame();
        steps.push_back("end@" + std::to_string(engine().frameCount()));
    }
    // Counts once when it is started and once in each later frame, so n frames after the start
    // give n + 1.
    Routine Forever() {
        for (;;) {
            ++loops;
            co_await nextFrame();
        }
    }
    // Counts its frames; its end state is "landed", whether it ends or is stopped.
    Routine Lands(int frameCount) {
        // A local of a coroutine is destroyed with it, so this function runs when the routine is
        // stopped in the middle of a wait.
        StopGuard onStop([] { journal.push_back("landed when stopped"); });
        for (int i = 0; i < frameCount; ++i)
            co_await nextFrame();
        // Without this, a routine that ends by itself would leave both notes.
        onStop.dismiss();
        journal.push_back("landed");
    }
    // Stops itself while it is running. The body still goes on to its next wait, but it is not
    // resumed from there.
    Routine StopsItself() {
        steps.push_back("before");
        stopAllRoutines();
        co_await nextFrame();
        steps.push_back("never");
    }
    int loops = 0;
};

} // namespace

TEST_F(EngineTest, RoutinesStepThroughFramesAndSeconds) {
    Walker& w = find("a")->addComponent<Walker>();
    frames(2); // frame 2
    // Starting runs the routine up to its first wait at once, in frame 2. The twelve frames of 0.2
    // s count from frame 3 and lead to 15, and the end of that same frame resumes it once more, so
    // the last two notes share a number.
    w.startRoutine(w.Walk(), "Walk");
    EXPECT_EQ(w.steps, (std::vector<std::string>{"first@2"}));
    frames(1);
    EXPECT_EQ(w.steps.back(), "next@3");
    frames(11);
    EXPECT_EQ(w.steps.back(), "next@3") << "0.2 s is twelve frames of 1/60 s";
    frames(1);
    EXPECT_EQ(w.steps, (std::vector<std::string>{"first@2", "next@3", "after0.2@15", "end@15"}));
}

// Stopping, deactivating and destroying all end a routine for good; activating the object again
// does not bring it back. The handle can still be asked once the routine and its object are gone,
// while w cannot be used after the destroy.
TEST_F(EngineTest, RoutinesStopWhenAskedDeactivatedOrDestroyed) {
    Walker& w = find("a")->addComponent<Walker>();
    RoutineHandle h = w.startRoutine(w.Forever());
    frames(3);
    EXPECT_EQ(w.loops, 4);
    h.stop();
    EXPECT_FALSE(h.running());
    frames(2);
    EXPECT_EQ(w.loops, 4);

    h = w.startRoutine(w.Forever());
    w.gameObject().setActive(false);
    frames(2);
    EXPECT_EQ(w.loops, 5);
    EXPECT_FALSE(h.running());

    w.gameObject().setActive(true);
    h = w.startRoutine(w.Forever());
    destroy(w.gameObject());
    frames(3);
    EXPECT_FALSE(h.running());

    Walker& v = find("b")->addComponent<Walker>();
    v.startRoutine(v.StopsItself());
    frames(2);
    EXPECT_EQ(v.steps, (std::vector<std::string>{"before"}));
}

TEST_F(EngineTest, AStoppedRoutineSetsItsEndStateOnceAndAFinishedOneDoesNot) {
    Walker& w = find("a")->addComponent<Walker>();
    w.startRoutine(w.Lands(2));
    frames(3);
    EXPECT_EQ(ticksOnly(), (std::vector<std::string>{"landed"}));
    journal.clear();
    RoutineHandle h = w.startRoutine(w.Lands(5));
    // Deactivating stops the routine immediately, so its end state is there without another frame.
    // The later stop() finds nothing to do and adds no second note.
    w.gameObject().setActive(false);
    EXPECT_EQ(ticksOnly(), (std::vector<std::string>{"landed when stopped"}));
    h.stop();
    w.gameObject().setActive(true);
    frames(6);
    w.startRoutine(w.Lands(5));
    // Destroying takes effect in the frame that follows, and the routine's end state comes with
    // it. The journal was last cleared before the previous routine, so two notes are expected.
    destroy(w.gameObject());
    frames(1);
    EXPECT_EQ(ticksOnly(),
              (std::vector<std::string>{"landed when stopped", "landed when stopped"}));
}

// Each routine counts once at its start and once in each of ten frames, which makes 11.
TEST_F(EngineTest, ManyRoutinesRunTogether) {
    Walker& w = find("a")->addComponent<Walker>();
    for (int i = 0; i < 500; ++i)
        w.startRoutine(w.Forever());
    frames(10);
    EXPECT_EQ(w.loops, 500 * 11);
}

namespace {

// Holds one reference of each kind a clone has to tell apart. The class itself lists them nowhere
// for the engine.
class Linked : public Behaviour {
  public:
    Handle<MeshFilter> own;      // inside the template
    Handle<SceneObject> outside; // elsewhere in the scene
    Handle<SceneObject> child;   // inside the template
};

} // namespace

// A clone that copied handles as they are would work on the template's parts. References to
// something inside the template must move to the matching part of the copy, while one that leads
// outside has no counterpart and stays.
TEST_F(EngineTest, ClonesRepointInnerReferencesAndKeepOuterOnes) {
    SceneObject& tmpl = engine.activeScene().create("template");
    auto& link = tmpl.addComponent<Linked>();
    link.own = &tmpl.addComponent<MeshFilter>();
    link.child = &tmpl.addChild("part");
    link.outside = find("b");
    tmpl.setActive(false);

    SceneObject& copy = instantiate(tmpl);
    copy.setActive(true);
    auto* l = copy.getComponent<Linked>();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->own.get(), copy.getComponent<MeshFilter>());
    EXPECT_EQ(l->child.get(), copy.child(0));
    EXPECT_EQ(l->outside.get(), find("b"));
    EXPECT_EQ(link.own.get(), tmpl.getComponent<MeshFilter>()) << "the template is untouched";
}

namespace {

// Notes its object's name each frame; a class below it that adds no update of its own keeps it.
class Named : public Behaviour {
  public:
    void onUpdate() override { journal.push_back(gameObject().name); }
};
class NamedToo : public Named {
  public:
    void onStart() override {}
};
class Quiet : public Behaviour {
  public:
    void onStart() override {}
};
// The trait is settled at compile time. An inherited override counts, as in NamedToo, but the
// onUpdate of Behaviour itself does not, so classes like Quiet are never put among those called
// each frame.
static_assert(updatesEveryFrame<Clock> && updatesEveryFrame<Named> && updatesEveryFrame<NamedToo>);
static_assert(!updatesEveryFrame<Quiet> && !updatesEveryFrame<Behaviour>);

} // namespace

// The order follows the creation of the components, not the place of their objects: quiet is the
// first object of the scene, but its Named is added last and so runs last. In the second part
// clone is updated once more before it is removed, which gives named, clone, quiet and then named,
// quiet.
TEST_F(EngineTest, EveryFrameCallsGoOnlyToClassesWithAnUpdateInTheOrderOfCreation) {
    engine.openScene("T", [](Scene& s) {
        s.create("quiet").addComponent<Quiet>();
        s.create("named").addComponent<Named>();
        s.create("inherited").addComponent<NamedToo>();
    });
    instantiate(*find("named")).name = "clone";
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"named", "inherited", "clone"}));

    journal.clear();
    find("inherited")->getComponent<NamedToo>()->setEnabled(false);
    destroy(*find("clone"));              // at the end of the next frame
    find("quiet")->addComponent<Named>(); // updated from its first frame, after the others
    frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"named", "clone", "quiet", "named", "quiet"}));
}

namespace {

class Keeper : public Behaviour {
  public:
    static Handle<Keeper> Instance;
    // A later instance has to leave before the assignment below, or it would take the place of the
    // first and then be destroyed. Only the first is marked to outlive its scene.
    void onCreate() override {
        if (Instance && Instance.get() != this) {
            destroy(gameObject());
            return;
        }
        Instance = this;
        markPersistent(gameObject());
    }
};
Handle<Keeper> Keeper::Instance;

} // namespace

TEST_F(EngineTest, TheFirstSingleInstanceSurvivesSceneChangesAndLaterOnesRemoveThemselves) {
    engine.registerScene("Next", [](Scene& s) {
        s.create("keeper").addComponent<Keeper>();
        s.create("plain");
    });
    // Outside a frame the scene is loaded at once, so the instance can be read on the next line.
    engine.loadScene("Next");
    Handle<Keeper> first = Keeper::Instance;
    ASSERT_TRUE(first);
    engine.loadScene("Next");
    // The second keeper has only asked to be destroyed; it takes a frame until it is gone and the
    // count is back to one.
    frames(1);
    EXPECT_EQ(Keeper::Instance, first);
    EXPECT_EQ(engine.findObjectsOfType<Keeper>().size(), 1u);
    EXPECT_NE(find("plain"), nullptr);
    EXPECT_EQ(find("a"), nullptr) << "the old scene is gone";
}

// While activation is held back, progress stops at 0.9, isDone stays false and the old scene
// remains in use. The frame after permission completes the switch.
TEST_F(EngineTest, BackgroundLoadHoldsActivationUntilAllowed) {
    engine.registerScene("Big", [](Scene& s) { s.create("big"); });
    auto load = engine.loadSceneAsync("Big");
    load->allowSceneActivation = false;
    frames(3);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_NE(find("a"), nullptr);
    load->allowSceneActivation = true;
    frames(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(engine.activeScene().name(), "Big");
    EXPECT_EQ(find("a"), nullptr);
    EXPECT_NE(find("big"), nullptr);
}

TEST_F(EngineTest, ALoadAskedInsideAFrameHappensAtItsEnd) {
    engine.registerScene("Next", [](Scene& s) { s.create("n"); });
    struct Loader : Behaviour {
        // Loading right here would remove this component while its own function is running. The
        // qualifier reaches the function of the namespace, since the fixture around this local
        // class has a member of the same name.
        void onUpdate() override { eng::engine().loadScene("Next"); }
    };
    find("a")->addComponent<Loader>();
    frames(2);
    EXPECT_EQ(engine.activeScene().name(), "Next");
}
