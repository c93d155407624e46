/*
 * Runs a game's scenes frame by frame: it builds and switches scenes, calls the hooks of their
 * behaviours, and resumes timed work. step() is the spine; it advances the clocks, then runs its
 * phases over shared lists (start queue, updating behaviours, delayed calls, routines, doomed
 * objects) that hooks may extend while a phase is going. For that reason phases work on a batch
 * taken beforehand, on indices up to a fixed count, or on handles checked again before use.
 * Messages can arrive from other threads, so their queue and the wake hook sit behind messageLock.
 */
#include "platform/scene/engine.h"

#include <algorithm>
#include <chrono>

#include "platform/base/log.h"
#include "platform/files/settings_store.h"
#include "platform/system/host.h"

namespace eng {

namespace {
Engine* currentEngine = nullptr;
// Waits compare times with this slack, so 0.2 s of 1/60 s steps ends on the
// twelfth frame and not a frame late.
constexpr double timeSlack = 1e-6;
} // namespace

void logException(std::string_view what, const char* message) {
    logError("Exception in " + std::string(what) + ": " + message);
}

Engine::Engine() {
    // Thrown before anything is registered, so a failed second construction leaves the running
    // engine current.
    if (currentEngine) throw std::logic_error("only one engine may exist at a time");
    currentEngine = this;
    threadPoster->engine = this;
    // The persistent scene takes index 0 and is live from the start. Until another scene is opened
    // it is also the active scene, as activeScene() returns the last entry.
    sceneList.push_back(std::make_unique<Scene>("DontDestroyOnLoad"));
    sceneList.front()->isLive = true;
}

Engine::~Engine() {
    {
        // A post in progress holds this lock, so destruction waits for it to finish; later posts
        // find a null engine and return false.
        std::lock_guard lock(threadPoster->lock);
        threadPoster->engine = nullptr;
    }
    // Teardown runs the closing hooks while the objects still exist, newest scene first. Memory is
    // released later by clearing sceneList, and currentEngine is reset last so that code run on
    // the way can still reach the engine.
    for (auto it = sceneList.rbegin(); it != sceneList.rend(); ++it)
        for (int i = (*it)->rootCount() - 1; i >= 0; --i)
            teardown(*(*it)->root(i));
    routines.clear();
    delayed.clear();
    sceneList.clear();
    loaded.clear();
    loadShares.clear();
    hostActivity.reset();
    store.reset();
    currentEngine = nullptr;
}

Engine& Engine::current() {
    if (!currentEngine) throw std::logic_error("no engine is running");
    return *currentEngine;
}

bool Engine::exists() {
    return currentEngine != nullptr;
}

// ---------------------------------------------------------------- scenes

void Engine::registerScene(std::string name, SceneBuilder build) {
    builders[std::move(name)] = std::move(build);
}

bool Engine::hasScene(std::string_view name) const {
    return builders.count(std::string(name));
}

std::unique_ptr<Scene> Engine::build(std::string_view name) {
    auto it = builders.find(std::string(name));
    if (it == builders.end()) {
        logWarning("Scene " + std::string(name) + " is not known");
        return nullptr;
    }
    auto scene = std::make_unique<Scene>(std::string(name));
    // A builder that throws is logged and the scene is still returned with whatever it had built
    // by then; null means an unknown name.
    guarded("building scene " + std::string(name), [&] { it->second(*scene); });
    return scene;
}

void Engine::loadScene(std::string_view name) {
    if (!hasScene(name)) {
        logWarning("Scene " + std::string(name) + " is not known");
        return;
    }
    // Within a frame just the name is kept, since a switch would destroy objects whose hooks may
    // be running. A second request in the same frame replaces the first.
    if (stepping) {
        pendingScene = std::string(name);
        return;
    }
    if (auto scene = build(name)) {
        runAllLoadSteps(*scene);
        switchTo(std::move(scene));
    }
}

bool Engine::runLoadStep(Scene& scene) {
    if (scene.loadSteps.empty()) return false;
    // The step leaves the queue before it runs, so one that throws is logged and not repeated.
    std::function<void()> step = std::move(scene.loadSteps.front());
    scene.loadSteps.pop_front();
    guarded("loading scene " + scene.name(), step);
    return !scene.loadSteps.empty();
}

void Engine::runAllLoadSteps(Scene& scene) {
    while (runLoadStep(scene)) {
    }
}

std::shared_ptr<SceneLoad> Engine::loadSceneAsync(std::string_view name) {
    auto load = std::make_shared<SceneLoad>();
    load->sceneName = std::string(name);
    if (!hasScene(name)) {
        logWarning("Scene " + std::string(name) + " is not known");
        // An unknown scene yields a load that is already done, with progress 0, so a caller
        // waiting for isDone does not wait forever.
        load->isDone = true;
        return load;
    }
    loads.push_back(load);
    return load;
}

Scene& Engine::openScene(std::string name, const SceneBuilder& buildFn) {
    auto scene = std::make_unique<Scene>(std::move(name));
    // Not guarded, unlike build(): an exception reaches the caller before the switch, and the
    // current scenes stay as they were.
    buildFn(*scene);
    runAllLoadSteps(*scene);
    Scene& s = *scene;
    switchTo(std::move(scene));
    return s;
}

Scene& Engine::activeScene() const {
    return *sceneList.back();
}

std::vector<Scene*> Engine::liveScenes() const {
    std::vector<Scene*> out;
    // The active scene first, so a look-up by name prefers its objects.
    for (auto it = sceneList.rbegin(); it != sceneList.rend(); ++it)
        out.push_back(it->get());
    return out;
}

// Tears down and drops the scenes above the persistent one, then makes the new scene live and
// activates its roots. The raised counter tells step() to skip drawing in this frame.
void Engine::switchTo(std::unique_ptr<Scene> scene) {
    ++sceneSwitches;
    while (sceneList.size() > 1) {
        Scene& old = *sceneList.back();
        for (int i = old.rootCount() - 1; i >= 0; --i)
            teardown(*old.root(i));
        sceneList.pop_back();
    }
    sceneList.push_back(std::move(scene));
    Scene& s = *sceneList.back();
    // Must precede activation, because hooksLive() refuses hooks for a scene that is not live.
    s.isLive = true;
    // Hooks may move or remove roots while the loop below runs, so it goes over handles taken
    // beforehand instead of indices.
    std::vector<Handle<SceneObject>> roots;
    for (int i = 0; i < s.rootCount(); ++i)
        roots.emplace_back(s.root(i));
    for (auto& r : roots)
        if (r && r->activeSelf()) activated(*r);
}

void Engine::markPersistent(SceneObject& object) {
    // Scenes own whole trees, so the object's topmost ancestor moves, with everything under it.
    SceneObject* root = &object;
    while (root->parent())
        root = root->parent();
    Scene* from = root->scene();
    Scene& to = persistentScene();
    if (from == &to) return;
    to.adopt(from->release(*root));
}

// Takes each background load one stage further: build it, then run its steps, then switch to it.
// The maps are keyed by the address of the SceneLoad, which stays valid because `loads` shares
// ownership until the entry is erased.
void Engine::advanceLoads() {
    using Clock = std::chrono::steady_clock;
    // Shares of the held-back load: the build itself, then one a step.
    constexpr float heldBack = 0.9f;
    for (auto it = loads.begin(); it != loads.end();) {
        SceneLoad& l = **it;
        auto found = loaded.find(&l);
        if (found == loaded.end()) {
            std::unique_ptr<Scene> scene = build(l.sceneName);
            if (!scene) {
                l.isDone = true;
                it = loads.erase(it);
                continue;
            }
            // The build counts as one share. With 3 steps there are 4 shares, so progress reads
            // 0.225 after the build, then 0.45, 0.675 and 0.9 as the steps finish.
            loadShares[&l] = scene->pendingLoadSteps() + 1;
            l.progress = heldBack / float(loadShares[&l]);
            loaded[&l] = std::move(scene);
            ++it; // its steps start, and it is switched to, no sooner than the next frame
            continue;
        }
        Scene& scene = *found->second;
        if (scene.pendingLoadSteps() > 0) {
            const auto until = Clock::now() + std::chrono::duration<double>(loadBudget);
            // The step comes first in the condition, so at least one runs whatever the budget. A
            // budget of 0 ends the loop right after it, without looking at the clock.
            while (runLoadStep(scene) && loadBudget > 0 && Clock::now() < until) {
            }
            const size_t shares = loadShares[&l];
            // The share done first, so the last step reads the held-back progress exactly.
            l.progress = heldBack * (float(shares - scene.pendingLoadSteps()) / float(shares));
            ++it; // the last step's frame shows the full bar before the switch
            continue;
        }
        if (l.allowSceneActivation && pendingScene.empty()) {
            auto ready = std::move(found->second);
            loaded.erase(found);
            loadShares.erase(&l);
            switchTo(std::move(ready));
            l.progress = 1;
            l.isDone = true;
            it = loads.erase(it);
            continue;
        }
        ++it;
    }
}

// ---------------------------------------------------------------- objects

bool Engine::hooksLive(const SceneObject& object) const {
    // suppressHooks is above 0 while a clone is being put together, which keeps hooks from seeing
    // half-wired objects.
    return suppressHooks == 0 && object.scene() && object.scene()->live();
}

// Handles a component added to an object that is already running: onCreate and, if enabled,
// onEnable come at once. On an inactive object nothing happens here; activated() creates the
// behaviour when the object becomes active.
void Engine::attachedToLive(Component& c) {
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (!b || !hooksLive(c.gameObject()) || !c.gameObject().activeInHierarchy()) return;
    Handle<Behaviour> h(b);
    track(h);
    b->created = true;
    guarded(*b, "onCreate", [&] { b->onCreate(); });
    if (h && b->isActiveAndEnabled()) enableBehaviour(*b);
}

void Engine::track(const Handle<Behaviour>& b) {
    behaviours.push_back(b);
    if (b->everyFrame) updating.push_back(b);
}

void Engine::activated(SceneObject& root) {
    // Depth first, each object's behaviours in the order they were added.
    std::vector<Handle<SceneObject>> order;
    // The subtree is listed before any hook runs, since hooks may change it. An inactive object is
    // left out with its whole branch, and the loop below checks each entry again when its turn
    // comes.
    auto walk = [&](auto& self, SceneObject& o) -> void {
        if (!o.activeSelf()) return;
        order.emplace_back(&o);
        for (int i = 0; i < o.childCount(); ++i)
            self(self, *o.child(i));
    };
    walk(walk, root);
    for (auto& o : order) {
        if (!o || !o->activeInHierarchy()) continue;
        std::vector<Handle<Behaviour>> list;
        for (auto* b : o->getComponents<Behaviour>())
            list.emplace_back(b);
        for (auto& b : list) {
            if (!b || !o->activeInHierarchy()) continue;
            if (!b->created) {
                b->created = true;
                track(b);
                // One behaviour gets onCreate and onEnable back to back, before the next one's
                // onCreate. A hook therefore cannot count on later behaviours of the subtree
                // having been created.
                guarded(*b, "onCreate", [&] { b->onCreate(); });
            }
            // onCreate may itself have led to the behaviour being enabled; enabledCalled prevents
            // a second onEnable.
            if (b && b->isActiveAndEnabled() && !b->enabledCalled) enableBehaviour(*b);
        }
    }
}

void Engine::deactivated(SceneObject& root) {
    std::vector<Handle<Behaviour>> list;
    // Unlike activated(), this walk enters inactive children too; they are harmless here because
    // enabledCalled is false for behaviours that were not running.
    auto walk = [&](auto& self, SceneObject& o) -> void {
        for (auto* b : o.getComponents<Behaviour>())
            list.emplace_back(b);
        for (int i = 0; i < o.childCount(); ++i)
            self(self, *o.child(i));
    };
    walk(walk, root);
    for (auto& b : list) {
        if (!b) continue;
        // Routines end with deactivation, while delayed calls are left in place and go on.
        stopRoutines(*b);
        if (b->enabledCalled) disableBehaviour(*b);
    }
}

void Engine::enableBehaviour(Behaviour& b) {
    b.enabledCalled = true;
    // startQueued stays set after onStart, so enabling again does not queue a second start.
    // runStarts() clears it only for a behaviour found inactive at its turn.
    if (!b.startQueued) {
        b.startQueued = true;
        startQueue.emplace_back(&b);
    }
    guarded(b, "onEnable", [&] { b.onEnable(); });
}

void Engine::disableBehaviour(Behaviour& b) {
    b.enabledCalled = false;
    guarded(b, "onDisable", [&] { b.onDisable(); });
}

SceneObject* Engine::cloneInto(const SceneObject& original, Scene& scene, SceneObject* parent,
                               CloneContext& ctx) {
    SceneObject* copy = parent ? &parent->addChild(original.name) : &scene.create(original.name);
    copy->tag = original.tag;
    copy->active = original.active;
    copy->place.copyPlacement(original.place);
    // Each original is paired with its copy, so that ctx.finish() can work once the whole tree
    // exists, including references to parts cloned later.
    ctx.mapped(&original, copy);
    ctx.mapped(&original.place, &copy->place);
    for (const auto& part : original.parts) {
        if (!part->cloner) {
            logWarning("A component of " + original.name +
                       " cannot be copied; the clone goes without it");
            continue;
        }
        Component& c = copy->attach(part->cloner(*part));
        // The copy constructor of Component does not carry the cloner over; without this line a
        // clone could not be cloned in turn.
        c.cloner = part->cloner;
        ctx.mapped(part.get(), &c);
    }
    for (const auto& child : original.children)
        cloneInto(*child, scene, copy, ctx);
    return copy;
}

SceneObject& Engine::instantiate(const SceneObject& original, SceneObject* parent) {
    Scene& scene = parent ? *parent->scene() : activeScene();
    SceneObject* copy;
    {
        // Hooks are held back until the tree is complete and finish() has run; activated() then
        // delivers them in the usual order.
        ++suppressHooks;
        CloneContext ctx;
        copy = cloneInto(original, scene, parent, ctx);
        ctx.finish();
        --suppressHooks;
    }
    if (hooksLive(*copy) && copy->activeInHierarchy()) activated(*copy);
    return *copy;
}

void Engine::destroy(SceneObject& object) {
    // A repeated call is ignored. The flag is also what runDestruction() goes by when it removes
    // objects from their parent or scene.
    if (object.doomed) return;
    object.doomed = true;
    doomedObjects.emplace_back(&object);
}

void Engine::destroy(Component& component) {
    // No flag is needed for duplicates: the first entry erases the component, and the second finds
    // its handle empty.
    doomedComponents.emplace_back(&component);
}

void Engine::teardownBehaviour(Behaviour& b) {
    if (b.destroyed) return;
    Handle<Behaviour> h(&b);
    stopRoutines(b);
    cancelDelayedCalls(b, {}, true);
    if (b.enabledCalled) disableBehaviour(b);
    // A behaviour whose object was never active got no onCreate, and so gets no onDestroy either.
    if (h && b.created) guarded(b, "onDestroy", [&] { b.onDestroy(); });
    if (h) {
        b.destroyed = true;
        // onDisable and onDestroy may have started routines or delayed calls, so both are cleared
        // again. From here `destroyed` makes start() refuse new routines.
        stopRoutines(b);
        cancelDelayedCalls(b, {}, true);
    }
}

// Runs the closing hooks of a subtree, children before their parent and the last child first. It
// frees nothing; the caller removes the objects afterwards.
void Engine::teardown(SceneObject& object) {
    Handle<SceneObject> self(&object);
    for (int i = object.childCount() - 1; i >= 0; --i)
        if (SceneObject* c = object.child(i)) teardown(*c);
    if (!self) return;
    std::vector<Handle<Behaviour>> list;
    for (auto* b : object.getComponents<Behaviour>())
        list.emplace_back(b);
    for (auto& b : list)
        if (b) teardownBehaviour(*b);
}

void Engine::runDestruction() {
    // Hooks run in here may doom more, so passes repeat until both lists are empty.
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        auto parts = std::move(doomedComponents);
        doomedComponents.clear();
        for (auto& c : parts) {
            if (!c) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) teardownBehaviour(*b);
            if (!c) continue;
            auto& list = c->gameObject().parts;
            auto it =
                std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c.get(); });
            if (it != list.end()) list.erase(it);
        }
        auto objects = std::move(doomedObjects);
        doomedObjects.clear();
        // The hooks of the whole batch run before any of its objects is freed, so one doomed
        // object can still reach another in its hooks.
        for (auto& o : objects)
            if (o) teardown(*o);
        // Each list of children loses all its doomed members in one pass, so
        // ending a board of 256 pieces is not quadratic.
        std::vector<SceneObject*> parentList;
        std::vector<Scene*> scenes;
        for (auto& o : objects) {
            if (!o) continue;
            if (SceneObject* p = o->parent())
                parentList.push_back(p);
            else
                scenes.push_back(o->scene());
        }
        auto once = [](auto& v) {
            std::sort(v.begin(), v.end());
            v.erase(std::unique(v.begin(), v.end()), v.end());
        };
        once(parentList);
        once(scenes);
        // A parent may itself go with an earlier one of the list.
        std::vector<Handle<SceneObject>> parents(parentList.begin(), parentList.end());
        auto doomed = [](const std::unique_ptr<SceneObject>& c) { return c->doomed; };
        for (auto& p : parents)
            if (p) std::erase_if(p->children, doomed);
        for (Scene* sc : scenes)
            std::erase_if(sc->roots, doomed);
    }
    std::erase_if(behaviours, [](const Handle<Behaviour>& b) { return !b; });
    std::erase_if(updating, [](const Handle<Behaviour>& b) { return !b; });
}

SceneObject* Engine::find(std::string_view nameOrPath) const {
    // A slash makes the text a path, so an object whose own name contains one cannot be found by
    // that name. A path that leads to an inactive object in one scene is still tried in the next.
    if (nameOrPath.find('/') != std::string_view::npos) {
        for (Scene* s : liveScenes()) {
            std::string_view path = nameOrPath;
            if (path.front() == '/') path.remove_prefix(1);
            SceneObject* o = s->find(path);
            if (o && o->activeInHierarchy()) return o;
        }
        return nullptr;
    }
    SceneObject* found = nullptr;
    auto walk = [&](auto& self, SceneObject& o) -> void {
        if (found || !o.activeSelf()) return;
        if (o.name == nameOrPath) {
            found = &o;
            return;
        }
        for (int i = 0; i < o.childCount() && !found; ++i)
            self(self, *o.child(i));
    };
    for (Scene* s : liveScenes())
        for (int i = 0; i < s->rootCount() && !found; ++i)
            walk(walk, *s->root(i));
    return found;
}

// ---------------------------------------------------------------- frame

void Engine::step(double deltaSeconds) {
    stepping = true;
    rawDt = deltaSeconds;
    // A step of 0.02 s at a time scale of 0.5 advances game time by 0.01 s and unscaled time by
    // the full 0.02 s.
    dt = deltaSeconds * timeScaleFactor;
    now += dt;
    unscaledNow += rawDt;
    dueWorkRan = wakeAt >= 0 && unscaledNow + timeSlack >= wakeAt;
    if (dueWorkRan) wakeAt = -1;
    // Raised before the phases, so a routine wait begun in the previous frame has `since` below
    // `frame` and can end in this one.
    ++frame;
    deliverMessages();
    runStarts();
    if (inputStage) guarded("input", inputStage);
    runUpdates();
    runRoutines(false);
    runDelayedCalls();
    runRoutines(true);
    runDestruction();
    // From here loadScene() switches at once instead of leaving a name behind.
    stepping = false;
    const long long switchesBefore = sceneSwitches;
    if (!pendingScene.empty()) {
        std::string name = std::move(pendingScene);
        // A moved-from string has unspecified contents; clearing it makes the empty() checks
        // reliable.
        pendingScene.clear();
        if (auto scene = build(name)) {
            runAllLoadSteps(*scene);
            switchTo(std::move(scene));
        }
    }
    advanceLoads();
    // A second pass for what scene hooks and load steps have doomed since the first.
    runDestruction();
    // A new scene is first drawn once its behaviours have started, so panels that its start
    // hides never flash; until then the screen keeps the old scene's last picture.
    if (drawStage && sceneSwitches == switchesBefore) guarded("draw", drawStage);
}

void Engine::runStarts() {
    // Behaviours enabled by an onStart go into the fresh queue and start in the next frame.
    auto queue = std::move(startQueue);
    startQueue.clear();
    for (auto& b : queue) {
        if (!b || b->started) continue;
        if (!b->isActiveAndEnabled()) {
            b->startQueued = false; // queued again when next enabled
            continue;
        }
        b->started = true;
        guarded(*b, "onStart", [&] { b->onStart(); });
    }
}

void Engine::runUpdates() {
    // Hooks may append to the list and so move its storage, hence the index and the count fixed
    // beforehand. Entries are not removed until runDestruction().
    size_t count = updating.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = updating[i].get();
        if (!b || !b->started || !b->isActiveAndEnabled()) continue;
        guarded(*b, "onUpdate", [&] { b->onUpdate(); });
    }
}

void Engine::probePointer(Vec2 screenPoint) {
    size_t count = behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours[i].get();
        if (!b || !b->started || !b->isActiveAndEnabled()) continue;
        guarded(*b, "onPointerProbe", [&] { b->onPointerProbe(screenPoint); });
    }
}

// ---------------------------------------------------------------- idle waiting

double Engine::idleTime(double limit) const {
    {
        std::lock_guard lock(messageLock);
        if (!messages.empty()) return 0;
    }
    if (!startQueue.empty() || !pendingScene.empty() || loadsAdvancing() ||
        !doomedObjects.empty() || !doomedComponents.empty())
        return 0;
    double wait = limit;
    // Game time to the caller's clock: held game time never comes due.
    auto after = [&](double gameSeconds) {
        // At a scale of 0.5, a call due in 1 game second is 2 s away for the caller.
        if (timeScaleFactor > 0) wait = std::min(wait, gameSeconds / timeScaleFactor);
    };
    for (const auto& r : routines) {
        if (r->stopped || r->finished || !r->handle) continue;
        // A wait for a frame, or for its end, needs the next step right away; a wait for seconds
        // merely shortens the idle time.
        if (r->wait == Wait::Seconds)
            after(r->until - now);
        else
            return 0;
    }
    for (const DelayedCall& c : delayed)
        if (!c.over && c.target) after(c.due - now);
    if (wakeAt >= 0) wait = std::min(wait, wakeAt - unscaledNow);
    return std::max(0.0, wait);
}

// A load built to its last step and held back from its switch has nothing to do until
// something allows it, which an event or a due call does in a step of its own.
bool Engine::loadsAdvancing() const {
    return std::any_of(loads.begin(), loads.end(), [&](const std::shared_ptr<SceneLoad>& l) {
        auto found = loaded.find(l.get());
        return found == loaded.end() || found->second->pendingLoadSteps() > 0 ||
               l->allowSceneActivation;
    });
}

void Engine::wakeWithin(double seconds) {
    double at = unscaledNow + std::max(0.0, seconds);
    // The earliest request wins: at 10.0, asking for 1 s and then 0.5 s gives 10.5, and a later
    // request for 2 s changes nothing.
    if (wakeAt < 0 || at < wakeAt) wakeAt = at;
}

void Engine::setWakeHook(std::function<void()> hook) {
    std::lock_guard lock(messageLock);
    wakeHook = std::move(hook);
}

// ---------------------------------------------------------------- messages

void Engine::postMessage(std::string objectName, std::string operation, std::string arg) {
    std::function<void()> wake;
    {
        std::lock_guard lock(messageLock);
        messages.push_back({std::move(objectName), std::move(operation), std::move(arg)});
        // Copied under the lock but called outside it, so the hook may itself call idleTime() or
        // post a message without deadlock.
        wake = wakeHook;
    }
    if (wake) wake();
}

bool MessagePoster::post(std::string objectName, std::string operation, std::string arg) {
    // Held through the whole post so the engine cannot be destroyed midway. The wake hook runs
    // under this lock too, so it must not post through the same poster.
    std::lock_guard guard(lock);
    if (!engine) return false;
    engine->postMessage(std::move(objectName), std::move(operation), std::move(arg));
    return true;
}

void Engine::deliverMessages() {
    std::vector<PendingMessage> batch;
    {
        std::lock_guard lock(messageLock);
        // Operations run without the lock, and what they post waits for the next frame.
        batch.swap(messages);
    }
    for (auto& m : batch)
        sendMessage(m.objectName, m.operation, m.arg);
}

bool Engine::sendMessage(std::string_view objectName, std::string_view operation,
                         const OpArg& arg) {
    SceneObject* o = find(objectName);
    if (!o) {
        logWarning("SendMessage " + std::string(operation) + ": no active object named " +
                   std::string(objectName));
        return false;
    }
    return o->sendMessage(operation, arg);
}

// ---------------------------------------------------------------- delayed calls

void Engine::addDelayedCall(Behaviour& b, std::string_view op, double delay, double every) {
    if (!b.operations().find(op)) {
        unknownOperation(op, std::string(b.typeName()) + " on " + b.gameObject().name,
                         "Delayed call");
        return;
    }
    // Due times are in game time, so a time scale of 0 holds them. A negative delay counts as 0.
    delayed.push_back({Handle<Behaviour>(&b), std::string(op), now + std::max(0.0, delay), every});
}

void Engine::cancelDelayedCalls(const Behaviour& b, std::string_view op, bool all) {
    for (DelayedCall& c : delayed)
        if (c.target.get() == &b && (all || c.operation == op)) c.over = true;
}

bool Engine::hasDelayedCall(const Behaviour& b, std::string_view op) const {
    return std::any_of(delayed.begin(), delayed.end(), [&](const DelayedCall& c) {
        return !c.over && c.target.get() == &b && c.operation == op;
    });
}

void Engine::runDelayedCalls() {
    // Indices stay valid while the calls run: new calls are only appended,
    // and cancelled ones are only marked until the phase is over.
    std::vector<std::pair<double, size_t>> due;
    for (size_t i = 0; i < delayed.size(); ++i)
        if (!delayed[i].over && delayed[i].due <= now + timeSlack)
            due.emplace_back(delayed[i].due, i);
    // Sorted by due time and then by index, so calls due at the same moment run in the order they
    // were added.
    std::sort(due.begin(), due.end());
    if (!due.empty()) dueWorkRan = true;
    for (auto [when, i] : due) {
        if (delayed[i].over) continue; // cancelled by an earlier call
        // Copied because the call may add delayed calls, which can move the storage of `delayed`.
        Handle<Behaviour> target = delayed[i].target;
        std::string op = delayed[i].operation;
        if (delayed[i].every > 0)
            delayed[i].due += delayed[i].every;
        else
            delayed[i].over = true;
        if (target && !target->destroyed) target->call(op);
    }
    std::erase_if(delayed, [](const DelayedCall& c) { return c.over || !c.target; });
}

// ---------------------------------------------------------------- routines

RoutineHandle Engine::start(Behaviour& b, Routine routine, std::string_view name) {
    auto state = routine.state();
    if (!state || !state->handle) return {};
    if (!b.gameObject().activeInHierarchy() || b.destroyed) {
        logWarning("Routine " + std::string(name) + " of " + b.gameObject().name +
                   " cannot start: the object is inactive");
        return {};
    }
    state->owner = &b;
    state->name = std::string(b.typeName()) + "." + std::string(name);
    // Listed before the first resume, as resume() takes a routine that finishes at once off the
    // list again.
    routines.push_back(state);
    RoutineHandle handle{std::weak_ptr<RoutineState>(state)};
    // The body runs up to its first wait within this call, not in the next frame.
    resume(state);
    return handle;
}

void Engine::resume(const std::shared_ptr<RoutineState>& r) {
    if (r->stopped || r->finished || !r->handle) return;
    r->wait = Wait::None;
    // While this is set, stopRoutines() leaves the routine listed. A coroutine frame must not be
    // destroyed while it executes, so one that stops its own behaviour is destroyed below, once
    // control is back.
    r->running = true;
    guarded(r->name, [&] { r->handle.resume(); });
    r->running = false;
    if (r->handle && r->handle.done()) r->finished = true;
    if (r->finished || r->stopped) {
        if (r->handle) r->handle.destroy();
        r->handle = nullptr;
        // Callers pass a pointer of their own, not an element of `routines`: erasing shifts the
        // elements while they are compared with r.
        std::erase(routines, r);
    }
}

void Engine::stopRoutines(const Behaviour& b) {
    for (auto& r : std::vector(routines)) {
        if (r->owner != &b) continue;
        RoutineHandle(std::weak_ptr<RoutineState>(r)).stop();
        if (!r->running) std::erase(routines, r);
    }
}

void Engine::runRoutines(bool endOfFrame) {
    // Routines stopped through their handles leave here: they never resume.
    std::erase_if(routines, [](const auto& r) { return r->stopped && !r->running; });
    // Collected first because resuming changes `routines`. A routine that asks for the end of the
    // frame again while running here therefore waits for the next frame's end.
    std::vector<std::shared_ptr<RoutineState>> ready;
    for (auto& r : routines) {
        bool go = false;
        if (endOfFrame)
            go = r->wait == Wait::EndOfFrame;
        else if (r->wait == Wait::NextFrame)
            go = r->since < frame;
        else if (r->wait == Wait::Seconds && r->since < frame && now + timeSlack >= r->until)
            go = dueWorkRan = true;
        if (go) ready.push_back(r);
    }
    for (auto& r : ready)
        resume(r);
}

// ---------------------------------------------------------------- services

SettingsStore& Engine::settings() {
    // Without a store set beforehand, the first use opens one in memory.
    if (!store) store = SettingsStore::openInMemory();
    return *store;
}

void Engine::setSettings(std::unique_ptr<SettingsStore> s) {
    // The previous store is destroyed here, so references taken from settings() earlier must not
    // be used afterwards.
    store = std::move(s);
}

void Engine::setHost(std::unique_ptr<HostActivity> h) {
    hostActivity = std::move(h);
}

} // namespace eng
