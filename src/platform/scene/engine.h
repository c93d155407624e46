#pragma once
// The engine: scenes, the frame loop and clock, delayed calls, routines,
// messages, and the services the game reaches (settings store, host).
//
// One frame (step), in this order:
//   1. host messages queued since the last frame
//   2. start hooks of behaviours enabled since the last frame
//   3. the input stage (pointer and key events; the pointer probes run before
//      each press and drag step is delivered)
//   4. every-frame hooks (of the behaviours whose class has one)
//   5. routines waiting for the next frame or for seconds
//   6. delayed calls that are due, in the order they fell due
//   7. routines waiting for the end of the frame
//   8. deferred destruction and scene changes
//   9. the draw stage, except in a frame that changed scenes: a new scene is
//      first drawn in its first frame, after its start hooks
// Time is advanced by the caller: the desktop passes real frame times, tests
// and headless runs pass fixed steps, so a run repeats exactly.
//
// There is one engine at a time; constructing it makes it current.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/scene.h"

namespace eng {

class SettingsStore;
class HostActivity;
class Engine;

// Posts messages to the engine from threads that may outlive it (a program the game started
// and waits for): once the engine is gone, a post is dropped.
class MessagePoster {
  public:
    // False when the engine is gone.
    bool post(std::string objectName, std::string operation, std::string arg);

  private:
    friend class Engine;
    std::mutex lock;
    Engine* engine = nullptr;
};

// A scene being loaded in the background: built in its first frame, then
// its load steps (Scene::addLoadStep) run over the following frames. Its
// progress climbs to 0.9 as they are done, in equal shares; it is switched
// to once allowSceneActivation is true and every step has run, and then
// reads 1 with isDone set.
struct SceneLoad {
    std::string sceneName;
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
};

class Engine {
  public:
    using SceneBuilder = std::function<void(Scene&)>;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    static Engine& current();
    static bool exists();

    // --- scenes
    void registerScene(std::string name, SceneBuilder build);
    bool hasScene(std::string_view name) const;
    // Replaces every scene but the persistent one. Inside a frame the change
    // happens at its end; outside, at once.
    void loadScene(std::string_view name);
    std::shared_ptr<SceneLoad> loadSceneAsync(std::string_view name);
    // Wall-clock time a frame may give a background load's steps; at least
    // one step runs a frame. 0 (the default): exactly one step a frame, so a
    // run with a fixed clock repeats exactly.
    void setLoadBudget(double seconds) { loadBudget = seconds < 0 ? 0 : seconds; }
    // Builds a scene with `build` and makes it the active scene at once
    // (tests and tools: wiring is complete before any hook runs).
    Scene& openScene(std::string name, const SceneBuilder& build);
    Scene& activeScene() const;
    Scene& persistentScene() const { return *sceneList.front(); }
    std::vector<Scene*> liveScenes() const;
    // Moves the root of `object` into the scene that survives scene changes.
    void markPersistent(SceneObject& object);

    // --- objects
    // Deep copy of a template; handles inside it point at the copy's parts.
    SceneObject& instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    // Deferred to the end of the frame; a parent takes its subtree along.
    void destroy(SceneObject& object);
    void destroy(Component& component);
    // An active object by name in the live scenes, or a path from a root.
    SceneObject* find(std::string_view nameOrPath) const;
    template <class T> std::vector<T*> findObjectsOfType() const;
    template <class T> T* findObjectOfType() const;

    // --- frame loop and clock
    void step(double deltaSeconds);
    double time() const { return now; }
    double deltaTime() const { return dt; }
    // Game time runs at this rate of the caller's steps; 0 holds every timer,
    // delayed call and routine wait while the frames go on (an overlay that
    // pauses the game counts with the unscaled step).
    void setTimeScale(double scale) { timeScaleFactor = scale < 0 ? 0 : scale; }
    double timeScale() const { return timeScaleFactor; }
    double unscaledDeltaTime() const { return rawDt; }
    long long frameCount() const { return frame; }
    bool inFrame() const { return stepping; }
    void setInputStage(std::function<void()> stage) { inputStage = std::move(stage); }
    void setDrawStage(std::function<void()> stage) { drawStage = std::move(stage); }
    // The input stage calls this before it delivers a press or a drag step at `screenPoint`:
    // onPointerProbe of every started, active and enabled behaviour.
    void probePointer(Vec2 screenPoint);

    // --- idle waiting
    // How long a loop with nothing on screen changing may wait before the
    // next step has work, in seconds of the caller's clock, at most `limit`:
    // 0 while something runs every frame (a routine waiting for a frame, a
    // start hook, a message, a scene change or a load that is not held back
    // with all its steps done), else the time to the
    // first delayed call or routine wait that falls due, or to a frame asked
    // for with wakeWithin. Game time held by a time scale of 0 never falls due.
    double idleTime(double limit) const;
    // The last step ran work that fell due at its time: a delayed call, a
    // routine waiting for seconds, a frame asked for with wakeWithin.
    bool ranDueWork() const { return dueWorkRan; }
    // For changes an every-frame hook makes at a time of its own (a countdown
    // showing whole seconds): a frame comes within this many seconds of the
    // caller's clock, even in a loop that waits.
    void wakeWithin(double seconds);
    // Called when a message is posted, from the posting thread, so a waiting
    // loop wakes for it.
    void setWakeHook(std::function<void()> hook);

    // --- messages
    // Queued from any thread; delivered at the start of the next frame.
    void postMessage(std::string objectName, std::string operation, std::string arg);
    // The same for a thread that may still run when the engine has gone.
    std::shared_ptr<MessagePoster> poster() const { return threadPoster; }
    // Now: every behaviour on the active object of that name that has it.
    bool sendMessage(std::string_view objectName, std::string_view operation,
                     const OpArg& arg = {});

    // --- services
    SettingsStore& settings();
    void setSettings(std::unique_ptr<SettingsStore> store);
    HostActivity* host() const { return hostActivity.get(); }
    void setHost(std::unique_ptr<HostActivity> host);
    void quit() { quitAsked = true; }
    bool quitRequested() const { return quitAsked; }

    // Runs fn, logging instead of passing on an exception.
    template <class F> static void guarded(std::string_view what, F&& fn);
    // The same for a hook of a behaviour; the name "Type.hook" is only made
    // when there is something to log, as this runs for every call of a frame.
    template <class F> static void guarded(const Behaviour& b, std::string_view hook, F&& fn);

  private:
    friend class Behaviour;
    friend class SceneObject;
    friend class Scene;
    friend class RoutineHandle;

    struct DelayedCall {
        Handle<Behaviour> target;
        std::string operation;
        double due;
        double every;      // <= 0: once
        bool over = false; // fired once or cancelled; removed after the phase
    };
    struct PendingMessage {
        std::string objectName, operation, arg;
    };

    // Hooks of a subtree that became active, or stopped being active.
    void activated(SceneObject& root);
    void deactivated(SceneObject& root);
    void enableBehaviour(Behaviour& b);
    void disableBehaviour(Behaviour& b);
    void attachedToLive(Component& c);
    // A created behaviour, in the order of creation.
    void track(const Handle<Behaviour>& b);
    void teardown(SceneObject& object);
    void teardownBehaviour(Behaviour& b);
    bool hooksLive(const SceneObject& object) const;

    void addDelayedCall(Behaviour& b, std::string_view op, double delay, double every);
    void cancelDelayedCalls(const Behaviour& b, std::string_view op, bool all);
    bool hasDelayedCall(const Behaviour& b, std::string_view op) const;
    RoutineHandle start(Behaviour& b, Routine routine, std::string_view name);
    void resume(const std::shared_ptr<RoutineState>& r);
    void stopRoutines(const Behaviour& b);

    void deliverMessages();
    void runStarts();
    void runUpdates();
    void runRoutines(bool endOfFrame);
    void runDelayedCalls();
    void runDestruction();
    void advanceLoads();
    bool loadsAdvancing() const;
    void switchTo(std::unique_ptr<Scene> scene);
    std::unique_ptr<Scene> build(std::string_view name);
    // False once the scene has no steps left.
    bool runLoadStep(Scene& scene);
    void runAllLoadSteps(Scene& scene);
    SceneObject* cloneInto(const SceneObject& original, Scene& scene, SceneObject* parent,
                           CloneContext& ctx);

    std::vector<std::unique_ptr<Scene>> sceneList; // [0] is the persistent scene
    std::unordered_map<std::string, SceneBuilder> builders;
    std::string pendingScene;
    std::vector<std::shared_ptr<SceneLoad>> loads;
    std::unordered_map<SceneLoad*, std::unique_ptr<Scene>> loaded;
    std::unordered_map<SceneLoad*, size_t> loadShares;

    std::vector<Handle<Behaviour>> behaviours;
    std::vector<Handle<Behaviour>> updating; // the behaviours above that get onUpdate
    std::vector<Handle<Behaviour>> startQueue;
    std::vector<Handle<SceneObject>> doomedObjects;
    std::vector<Handle<Component>> doomedComponents;
    std::vector<DelayedCall> delayed;
    std::vector<std::shared_ptr<RoutineState>> routines;

    mutable std::mutex messageLock;
    std::vector<PendingMessage> messages;
    std::shared_ptr<MessagePoster> threadPoster = std::make_shared<MessagePoster>();

    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<HostActivity> hostActivity;
    std::function<void()> inputStage, drawStage, wakeHook;
    double now = 0, dt = 0, rawDt = 0;
    double unscaledNow = 0;
    double wakeAt = -1; // unscaled; < 0: none asked for
    double timeScaleFactor = 1;
    double loadBudget = 0;
    long long frame = 0;
    long long sceneSwitches = 0;
    int suppressHooks = 0;
    bool stepping = false;
    bool dueWorkRan = false;
    bool quitAsked = false;
};

// Shorthands for game code.
inline Engine& engine() {
    return Engine::current();
}
inline SceneObject* find(std::string_view nameOrPath) {
    return engine().find(nameOrPath);
}
inline SceneObject& instantiate(const SceneObject& original, SceneObject* parent = nullptr) {
    return engine().instantiate(original, parent);
}
inline void destroy(SceneObject& object) {
    engine().destroy(object);
}
inline void destroy(Component& component) {
    engine().destroy(component);
}
inline void markPersistent(SceneObject& object) {
    engine().markPersistent(object);
}
inline SettingsStore& settings() {
    return engine().settings();
}
inline HostActivity* host() {
    return engine().host();
}

// The game's frame step, as its routines read it.
struct Time {
    static float deltaTime() { return static_cast<float>(engine().deltaTime()); }
    static float unscaledDeltaTime() { return static_cast<float>(engine().unscaledDeltaTime()); }
    static float time() { return static_cast<float>(engine().time()); }
    static double timeAsDouble() { return engine().time(); }
    static long long frameCount() { return engine().frameCount(); }
};

void logException(std::string_view what, const char* message);

template <class F> void Engine::guarded(std::string_view what, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        logException(what, e.what());
    } catch (...) {
        logException(what, "unknown exception");
    }
}

template <class F> void Engine::guarded(const Behaviour& b, std::string_view hook, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        logException(std::string(b.typeName()) + "." + std::string(hook), e.what());
    } catch (...) {
        logException(std::string(b.typeName()) + "." + std::string(hook), "unknown exception");
    }
}

template <class T> std::vector<T*> Engine::findObjectsOfType() const {
    std::vector<T*> out;
    for (Scene* s : liveScenes())
        for (int i = 0; i < s->rootCount(); ++i) {
            auto part = s->root(i)->template getComponentsInChildren<T>();
            out.insert(out.end(), part.begin(), part.end());
        }
    return out;
}

template <class T> T* Engine::findObjectOfType() const {
    auto all = findObjectsOfType<T>();
    return all.empty() ? nullptr : all.front();
}

} // namespace eng
