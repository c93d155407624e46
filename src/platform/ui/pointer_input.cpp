/*
 * Collects raw input in a queue and, on each process() call, turns it into Input::state() and
 * calls on behaviours. The public event methods only append; process() resets the values that last
 * one frame and handles the events in the order they came. A press picks its target through
 * pointerTarget, the interface first and then the scene, and that target keeps the gesture until
 * release, leave or another press. The handlers share `held`, `target` and the last positions, so
 * their order of updates matters.
 */
#include "platform/ui/pointer_input.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/renderers.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/input.h"
#include "platform/ui/keyboard_focus.h"
#include "platform/ui/ui.h"

namespace eng {

namespace {

// A disabled behaviour does not count, so a press on a disabled control climbs on to its parents.
bool ownsPresses(const SceneObject& o) {
    for (Behaviour* b : o.getComponents<Behaviour>())
        if (!dynamic_cast<Graphic*>(b) && b->isActiveAndEnabled()) return true;
    return false;
}

// `blocked` reports that some element was hit even when no owner is found. pointerTarget needs
// this to tell a swallowed press from one over no interface at all.
SceneObject* interfaceTarget(Vec2 point, bool& blocked) {
    auto hits = raycastUi(point);
    blocked = !hits.empty();
    if (hits.empty()) return nullptr;
    for (SceneObject* o = hits.front(); o; o = o->parent())
        if (ownsPresses(*o)) return o;
    return nullptr;
}

struct Hit {
    SceneObject* object = nullptr;
    float z = 0;
};

// Every enabled hit area under a world point, in hierarchy order.
template <class F> void forEachCollider(F&& visit) {
    // The order of visits decides ties in worldTarget, where the later of two equal depths wins,
    // so this reversal also settles which scene wins.
    auto scenes = engine().liveScenes();
    std::reverse(scenes.begin(), scenes.end());
    // The lambda takes itself as a parameter because it has no name of its own to recurse by. Its
    // early return at an inactive object leaves out the children as well.
    auto walk = [&](auto& self, SceneObject& o) -> void {
        // An object on its way out takes no more presses.
        if (!o.activeSelf() || o.destroyRequested()) return;
        for (const auto& part : o.components()) {
            if (auto* box = dynamic_cast<BoxCollider*>(part.get()); box && box->enabled)
                visit(o, box->bounds());
            else if (auto* flat = dynamic_cast<BoxCollider2D*>(part.get()); flat && flat->enabled)
                visit(o, flat->bounds());
        }
        for (int i = 0; i < o.childCount(); ++i)
            self(self, *o.child(i));
    };
    for (Scene* s : scenes)
        for (int i = 0; i < s->rootCount(); ++i)
            walk(walk, *s->root(i));
}

SceneObject* worldTarget(Vec2 point) {
    std::vector<Camera*> cameras;
    for (Camera* c : engine().findObjectsOfType<Camera>())
        if (c->isActive() && c->orthographicSize > 0) cameras.push_back(c);
    // Topmost first; among equal depths the one drawn last.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    // Sorting upwards and then reversing puts the last found of equal cameras first: A, B, C with
    // depths 0, 1, 1 become C, B, A. A stable sort downwards would put B before C.
    std::reverse(cameras.begin(), cameras.end());
    for (Camera* camera : cameras) {
        Vec3 at = camera->screenToWorldPoint({point, 0});
        Hit best;
        // Only the x and y extent is tested, edges included, and the depth compared is that of the
        // box's centre, not its near face. Centres at z 2, 5 and 2, visited in that order, leave
        // the third as the winner.
        forEachCollider([&](SceneObject& o, const Bounds& b) {
            Vec3 lo = b.min(), hi = b.max();
            if (at.x < lo.x || at.x > hi.x || at.y < lo.y || at.y > hi.y) return;
            if (hi.z < at.z) return; // behind the camera
            // Ties go to the later object, which draws on top.
            if (!best.object || b.center.z <= best.z) best = {&o, b.center.z};
        });
        // The first camera with a hit ends the search, even if a lower camera would show something
        // with a smaller z.
        if (best.object) return best.object;
    }
    return nullptr;
}

// Return and Backspace edit the text field with the keyboard's text, unless the keyboard focus
// is shown on another control: there Return presses that control.
bool editsField(const KeyPress& press, TextField& field) {
    if (press.key != Key::Return && press.key != Key::Backspace) return false;
    const KeyboardFocus* focus = engine().findObjectOfType<KeyboardFocus>();
    // The field edits when there is no KeyboardFocus, when its focus is hidden or empty, or when
    // it is on this very field.
    return !focus || !focus->shown() || !focus->focused() ||
           focus->focused() == &field.gameObject();
}

} // namespace

SceneObject* pointerTarget(Vec2 point) {
    bool blocked = false;
    if (SceneObject* ui = interfaceTarget(point, blocked)) return ui;
    return blocked ? nullptr : worldTarget(point);
}

// The half pixel gives the pixel's centre. With a height of 960, row 0 becomes y 959.5 and row 959
// becomes y 0.5.
Vec2 fromWindowPixel(float x, float y) {
    return {x + 0.5f, static_cast<float>(Screen::height()) - y - 0.5f};
}

void PointerInput::press(Vec2 p) {
    queue.push_back({Kind::Press, p});
}
void PointerInput::move(Vec2 p) {
    queue.push_back({Kind::Move, p});
}
void PointerInput::release(Vec2 p) {
    queue.push_back({Kind::Release, p});
}
void PointerInput::leave() {
    queue.push_back({Kind::Leave, {}});
}
void PointerInput::key(const KeyPress& press) {
    queue.push_back({Kind::Key, {}, 0, press});
}

void PointerInput::wheel(Vec2 p, float notches) {
    queue.push_back({Kind::Wheel, p, notches});
}

void PointerInput::typeText(std::string text) {
    queue.push_back({Kind::Text, {}, 0, {}, std::move(text)});
}

void PointerInput::editText(TextEdit edit) {
    queue.push_back({Kind::Edit, {}, 0, {}, {}, edit});
}

void PointerInput::touchDown(long long id, Vec2 p) {
    // Event is filled by position, so the values before the id are only filler and the edit means
    // nothing for a touch. Reordering Event's fields would break these calls.
    queue.push_back({Kind::TouchDown, p, 0, {}, {}, TextEdit::Submit, id});
}
void PointerInput::touchMove(long long id, Vec2 p) {
    queue.push_back({Kind::TouchMove, p, 0, {}, {}, TextEdit::Submit, id});
}
void PointerInput::touchUp(long long id) {
    queue.push_back({Kind::TouchUp, {}, 0, {}, {}, TextEdit::Submit, id});
}

void PointerInput::install(Engine& engine) {
    engine.setInputStage([this] { process(); });
}

SceneObject* PointerInput::pressedObject() const {
    return target.get();
}

void PointerInput::process() {
    Input::State& state = Input::state();
    // Only the values of one frame are reset. `held`, `position` and `touches` carry over, because
    // no new event arrives for a button or finger that simply stays down.
    state.wentDown = state.wentUp = state.back = false;
    state.keys.clear();
    // Read before the events are handled, so a change of text focus made by this batch does not
    // show in it until the next call.
    state.typing = TextField::focusedField() != nullptr;
    state.wheel = 0;
    // The queue is emptied before any handler runs: an event queued from within a hook waits for
    // the next call instead of growing the list being walked.
    auto events = std::move(queue);
    queue.clear();
    state.anyEvent = !events.empty();
    for (const Event& e : events) {
        switch (e.kind) {
        case Kind::Press:
            state.position = e.position;
            // A press and a release in one batch leave both wentDown and wentUp set with `held`
            // false, so a quick tap is still seen.
            state.held = state.wentDown = true;
            onPress(e.position);
            break;
        case Kind::Move:
            state.position = e.position;
            onMove(e.position);
            break;
        case Kind::Release:
            state.position = e.position;
            state.held = false;
            state.wentUp = true;
            onRelease(e.position);
            break;
        case Kind::Leave:
            state.held = false;
            // The window lost the fingers too.
            state.touches.clear();
            onLeave();
            break;
        case Kind::Key:
            onKey(e.key);
            break;
        case Kind::Wheel:
            onWheel(e.position, e.notches);
            break;
        case Kind::Text:
            // Looked up anew for each event, since an earlier one in the batch may have moved the
            // text focus.
            if (TextField* field = TextField::focusedField())
                Engine::guarded(*field, "type", [&] { field->type(e.text); });
            break;
        case Kind::Edit:
            if (TextField* field = TextField::focusedField())
                Engine::guarded(*field, "edit", [&] { field->edit(e.edit); });
            break;
        case Kind::TouchDown:
        case Kind::TouchMove: {
            auto& fingers = state.touches;
            auto at = std::find_if(fingers.begin(), fingers.end(),
                                   [&](const Input::Touch& t) { return t.id == e.finger; });
            // A finger already listed is moved, even by a second TouchDown, so no id is listed
            // twice. A move of an unknown finger is ignored.
            if (at != fingers.end())
                at->position = e.position;
            else if (e.kind == Kind::TouchDown)
                fingers.push_back({e.finger, e.position});
            break;
        }
        case Kind::TouchUp:
            std::erase_if(state.touches, [&](const Input::Touch& t) { return t.id == e.finger; });
            break;
        }
    }
}

// Has a side effect: it moves lastDelivered, so call it once per event and pass the result to each
// hook. After a press at x 100, a move to 106 is under the threshold and not delivered; the next,
// to 112, reports a step of 12, so no motion is lost.
PointerEvent PointerInput::eventAt(Vec2 p) {
    PointerEvent e{p, pressAt, p - lastDelivered, isDragging};
    lastDelivered = p;
    return e;
}

template <class Hook> void PointerInput::deliver(const char* hookName, Hook&& hook) {
    SceneObject* o = target.get();
    if (!o || !o->activeInHierarchy()) return;
    // Handles are gathered before the first call because a hook may destroy or disable other
    // behaviours; each is checked again just before its turn.
    std::vector<Handle<Behaviour>> list;
    for (Behaviour* b : o->getComponents<Behaviour>())
        list.emplace_back(b);
    for (auto& b : list)
        if (b && b->isActiveAndEnabled()) Engine::guarded(*b, hookName, [&] { hook(*b); });
}

void PointerInput::onPress(Vec2 p) {
    if (held && target) onLeave(); // a press without a release: the old one is lost
    held = true;
    pressAt = lastAt = lastDelivered = p;
    isDragging = false;
    // The target is chosen before the probes run. With no target `held` still stays true, so later
    // moves go on running the probes.
    target = pointerTarget(p);
    engine().probePointer(p);
    if (!target) return;
    PointerEvent e = eventAt(p);
    deliver("onPointerDown", [&](Behaviour& b) { b.onPointerDown(e); });
}

void PointerInput::onMove(Vec2 p) {
    lastAt = p;
    if (!held) return;
    engine().probePointer(p);
    if (!target) return;
    // A distance of exactly dragThreshold is not yet a drag. Once begun, the drag goes on even if
    // the pointer returns to the press point.
    if (!isDragging && distance(p, pressAt) <= dragThreshold) return;
    isDragging = true;
    PointerEvent e = eventAt(p);
    deliver("onDrag", [&](Behaviour& b) { b.onDrag(e); });
}

void PointerInput::onRelease(Vec2 p) {
    // After onLeave the gesture is already over, so a release that follows it reaches no
    // behaviour.
    if (!held) return;
    // A release away from the last known position moved the pointer first.
    if (!(p == lastAt)) onMove(p);
    held = false;
    if (target) {
        // Built while isDragging still holds, so both hooks learn whether this was a drag; the
        // flag is cleared only after them.
        PointerEvent e = eventAt(p);
        deliver("onPointerUp", [&](Behaviour& b) { b.onPointerUp(e); });
        if (isDragging) deliver("onEndDrag", [&](Behaviour& b) { b.onEndDrag(e); });
    }
    target = nullptr;
    isDragging = false;
}

void PointerInput::onKey(const KeyPress& press) {
    if (press.repeat && !repeats(press.key)) return;
    if (TextField* field = TextField::focusedField(); field && editsField(press, *field)) {
        const TextEdit what = press.key == Key::Return ? TextEdit::Submit : TextEdit::Erase;
        Engine::guarded(*field, "edit", [&] { field->edit(what); });
        return;
    }
    Input::State& state = Input::state();
    // Modifiers are not looked at here: shift+Escape also counts as back. Neither Escape nor F11
    // enters `keys`.
    if (press.key == Key::Escape)
        state.back = true;
    else if (press.key == Key::F11)
        Screen::toggleFullscreen();
    else
        state.keys.push_back(press);
}

void PointerInput::onWheel(Vec2 p, float notches) {
    auto hits = raycastUi(p);
    if (hits.empty()) {
        // Turns add up within a frame, two events of 1 giving 2, while wheelAt keeps the last
        // position.
        Input::state().wheel += notches;
        Input::state().wheelAt = p;
        return;
    }
    if (ScrollRect* scroll = scrollRectAbove(*hits.front()))
        Engine::guarded(*scroll, "scrollWheel", [&] { scroll->scrollWheel(notches); });
}

void PointerInput::onLeave() {
    held = false;
    // Must come before `target` is cleared, since deliver reads it.
    if (target) deliver("onPointerCancel", [](Behaviour& b) { b.onPointerCancel(); });
    target = nullptr;
    isDragging = false;
}

} // namespace eng
