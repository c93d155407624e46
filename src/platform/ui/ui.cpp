/*
 * Works out rectangles from anchors, pivots and sizes, finds what lies under a pointer, and runs
 * buttons, scroll lists and sliders on top of that. No rectangle is stored: a query climbs the
 * parents to the canvas and works back down in canvas units, and the canvas's scale turns the
 * result into pixels. raycastUi tests those pixel rectangles, and a button asks it again on
 * release. Scroll lists and sliders move their parts by writing anchors or anchored positions,
 * which the next query picks up.
 */
#include "platform/ui/ui.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/input.h"
#include "platform/ui/interface_language.h"

namespace eng {

// The blend is done on logarithms so that opposite stretches cancel. A window twice as wide and
// half as tall as the reference gives 1 and -1, which blend at 0.5 to 0, a scale of 1; averaging
// the plain ratios would give 1.25.
float Canvas::scaleFactor() const {
    float w = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
    float h = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
    return std::exp2(lerp(w, h, matchWidthOrHeight));
}

namespace {

// A glide slower than this many canvas units a second has stopped.
constexpr float minGlideSpeed = 20;

// The nearest canvas counts, the object's own included, whether or not it is enabled.
Canvas* canvasOf(const SceneObject& o) {
    for (const SceneObject* at = &o; at; at = at->parent())
        if (auto* c = at->getComponent<Canvas>()) return c;
    return nullptr;
}

bool mirrors(const Canvas* c) {
    return c && c->followsReadingDirection && interfaceLanguage().rightToLeft;
}

// Where a rectangle stands in its parent: as its numbers say, or in the mirror of that.
struct Placement {
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition;
};
Placement placementOf(const RectTransform& rt, bool mirror) {
    if (!mirror || !rt.followsReadingDirection)
        return {rt.anchorMin, rt.anchorMax, rt.pivot, rt.anchoredPosition};
    // The two anchors trade places as they flip, so the minimum stays the smaller one: 0 to 0.25
    // across becomes 0.75 to 1.
    return {{1 - rt.anchorMax.x, rt.anchorMin.y},
            {1 - rt.anchorMin.x, rt.anchorMax.y},
            {1 - rt.pivot.x, rt.pivot.y},
            {-rt.anchoredPosition.x, rt.anchoredPosition.y}};
}

// The rectangle of an object in canvas units, origin at the canvas's
// bottom-left corner. Objects without a RectTransform take their parent's.
Rect canvasRect(const SceneObject& o, float scale, bool mirror) {
    // The recursion ends here. A canvas covers the whole window whatever its own RectTransform
    // says, and a nested one starts afresh from the window too.
    if (o.getComponent<Canvas>() || !o.parent())
        return {0, 0, static_cast<float>(Screen::width()) / scale,
                static_cast<float>(Screen::height()) / scale};
    Rect parent = canvasRect(*o.parent(), scale, mirror);
    auto* rt = o.getComponent<RectTransform>();
    if (!rt) return parent;
    const Placement p = placementOf(*rt, mirror);
    Vec2 lo{parent.x + parent.width * p.anchorMin.x, parent.y + parent.height * p.anchorMin.y};
    Vec2 hi{parent.x + parent.width * p.anchorMax.x, parent.y + parent.height * p.anchorMax.y};
    // sizeDelta is added to the span between the anchors: with anchors 0 and 1 in a parent 1000
    // wide, -40 gives 960, while with equal anchors it is the size itself.
    Vec2 size = hi - lo + rt->sizeDelta;
    Vec2 ref{lerp(lo.x, hi.x, p.pivot.x), lerp(lo.y, hi.y, p.pivot.y)};
    Vec2 pivotAt = ref + p.anchoredPosition;
    Vec3 s = o.transform().localScale();
    Vec2 scaled{size.x * s.x, size.y * s.y};
    // The scale works about the pivot, which stays put: a width of 100 at scale 2 with its pivot
    // of 0.5 at x = 300 runs from 200 to 400.
    return {pivotAt.x - scaled.x * p.pivot.x, pivotAt.y - scaled.y * p.pivot.y, scaled.x, scaled.y};
}

Rect canvasRect(const SceneObject& o) {
    Canvas* c = canvasOf(o);
    return canvasRect(o, c ? c->scaleFactor() : 1, mirrors(c));
}

} // namespace

Rect RectTransform::screenRect() const {
    Canvas* c = canvasOf(gameObject());
    float scale = c ? c->scaleFactor() : 1;
    Rect r = canvasRect(gameObject(), scale, mirrors(c));
    return {r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

// canvasRect has the object's own scale in it, so it is divided out again; an axis scaled to 0
// reports 0 instead of dividing by zero.
Vec2 RectTransform::size() const {
    Rect r = canvasRect(gameObject());
    Vec3 s = transform().localScale();
    return {s.x != 0 ? r.width / s.x : 0, s.y != 0 ? r.height / s.y : 0};
}

bool RectTransform::mirrored() const {
    return followsReadingDirection && mirrors(canvasOf(gameObject()));
}

Vec2 RectTransform::canvasPosition() const {
    Rect r = canvasRect(gameObject());
    // The rectangle is already the mirrored one, so the pivot must be flipped to match: a pivot of
    // 0 is found at the right edge.
    const float pivotX = mirrored() ? 1 - pivot.x : pivot.x;
    return {r.x + r.width * pivotX, r.y + r.height * pivot.y};
}

void RectTransform::setCanvasPosition(Vec2 position) {
    // The pivot's place is the anchor reference plus the anchored position, whatever the scales;
    // on a mirrored canvas the anchored position runs the other way across.
    Vec2 by = position - canvasPosition();
    if (mirrored()) by.x = -by.x;
    anchoredPosition += by;
}

Vec2 RectTransform::localToCanvasPoint(Vec2 local) const {
    Vec3 s = transform().localScale();
    return canvasPosition() + Vec2{local.x * s.x, local.y * s.y};
}

bool onMirroredCanvas(const SceneObject& o) {
    return mirrors(canvasOf(o));
}

TextAnchor Text::shownAlignment() const {
    if (!onMirroredCanvas(gameObject())) return alignment;
    // Relies on TextAnchor listing its values in rows of three, left to right: MiddleLeft is 3, so
    // row 1 and column 0, and becomes 1 * 3 + 2 = 5, MiddleRight.
    const int across = static_cast<int>(alignment) % 3, down = static_cast<int>(alignment) / 3;
    return static_cast<TextAnchor>(down * 3 + (2 - across));
}

bool screenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                        Vec2& localPoint) {
    Canvas* c = canvasOf(rect.gameObject());
    if (!c) return false;
    Vec2 inCanvas = screenPoint / c->scaleFactor();
    Vec2 from = inCanvas - rect.canvasPosition();
    Vec3 s = rect.transform().localScale();
    localPoint = {s.x != 0 ? from.x / s.x : 0, s.y != 0 ? from.y / s.y : 0};
    return true;
}

namespace {

// The enabled canvases of the active objects that no canvas holds, in one walk that goes no
// deeper than a canvas: nested canvases belong to the canvas above them. It runs for every
// pointer step over every object (a board's pieces too), so the class is matched exactly
// rather than cast for each part.
void outerCanvases(const SceneObject& o, std::vector<Canvas*>& out) {
    // Looking at the object's own flag is enough, since the walk starts at the roots and never
    // goes below an inactive object.
    if (!o.activeSelf()) return;
    for (const auto& part : o.components())
        if (const Component& c = *part; typeid(c) == typeid(Canvas)) {
            auto* canvas = static_cast<Canvas*>(part.get());
            if (canvas->enabled) out.push_back(canvas);
            // Leaves even when the canvas is disabled, so canvases nested in a disabled one are
            // not collected either.
            return;
        }
    for (int i = 0; i < o.childCount(); ++i)
        outerCanvases(*o.child(i), out);
}

} // namespace

std::vector<SceneObject*> raycastUi(Vec2 point) {
    std::vector<Canvas*> canvases;
    for (Scene* s : engine().liveScenes())
        for (int i = 0; i < s->rootCount(); ++i)
            outerCanvases(*s->root(i), canvases);
    // The highest order comes first; the sort is stable, so canvases of equal order stay as the
    // walk found them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder > b->sortingOrder; });
    std::vector<SceneObject*> hits;
    for (Canvas* c : canvases) {
        std::vector<SceneObject*> inCanvas;
        for (Graphic* g : c->gameObject().getComponentsInChildren<Graphic>()) {
            if (!g->enabled() || !g->raycastTarget || g->color.a <= 0) continue;
            auto* rt = g->getComponent<RectTransform>();
            if (!rt || !rt->screenRect().contains(point)) continue;
            // Only the last object added is compared, which lists an object with several graphics
            // once as long as they come in a row.
            if (inCanvas.empty() || inCanvas.back() != &g->gameObject())
                inCanvas.push_back(&g->gameObject());
        }
        // Turned round within each canvas only: hits a, b in drawing order become b, a, and still
        // come before those of a canvas with a lower order.
        hits.insert(hits.end(), inCanvas.rbegin(), inCanvas.rend());
    }
    return hits;
}

void OpBinding::invoke() const {
    if (!target) return;
    // A call bound in code wins over a named operation.
    if (call)
        call(*target);
    else
        target->call(operation, arg);
}

void Button::click() {
    if (!interactable) return;
    // Copied: an operation may rebind the button.
    auto bound = onClick;
    for (const OpBinding& b : bound)
        b.invoke();
}

void Button::onPointerDown(const PointerEvent&) {
    // A press on a button that is not interactable leaves this false, so its release cannot click.
    isPressed = interactable;
}

void Button::onDrag(const PointerEvent& e) {
    ScrollRect* scroll = scrollRectAbove(gameObject());
    if (!scroll) return;
    // The press became a scroll: the button no longer looks pressed.
    isPressed = false;
    scroll->onDrag(e);
}

void Button::onPointerUp(const PointerEvent& e) {
    bool was = isPressed;
    // Cleared before any return and before the click, so the bound operations already see the
    // button released.
    isPressed = false;
    // A drag that scrolled the list was not meant as a tap on it.
    if (e.dragging && scrollRectAbove(gameObject())) return;
    if (was && releasedInside(e.position)) click();
}

void Button::onPointerCancel() {
    isPressed = false;
}

bool Button::releasedInside(Vec2 point) const {
    auto hits = raycastUi(point);
    if (hits.empty()) return false;
    // Only the topmost hit counts, so something lying over the button prevents the click. The
    // climb is needed because that hit may be a label or picture below the button.
    for (const SceneObject* o = hits.front(); o; o = o->parent())
        if (o == &gameObject()) return true;
    return false;
}

ScrollRect* scrollRectAbove(const SceneObject& object) {
    // A disabled or inactive ScrollRect is passed over and the search goes on above it.
    for (const SceneObject* at = &object; at; at = at->parent())
        if (auto* scroll = at->getComponent<ScrollRect>(); scroll && scroll->isActiveAndEnabled())
            return scroll;
    return nullptr;
}

float ScrollRect::canvasScale() const {
    Canvas* c = canvasOf(gameObject());
    return c ? c->scaleFactor() : 1;
}

float ScrollRect::maxScroll() const {
    auto* window = getComponent<RectTransform>();
    auto* list = content ? content->getComponent<RectTransform>() : nullptr;
    if (!window || !list) return 0;
    // sizeDelta.y is the list's height only while its upper and lower anchors are equal. A list of
    // 1000 in a window of 600 scrolls 400; one shorter than the window scrolls 0.
    return std::max(0.f, list->sizeDelta.y - window->size().y);
}

float ScrollRect::scrollPosition() const {
    auto* list = content ? content->getComponent<RectTransform>() : nullptr;
    return list ? list->anchoredPosition.y : 0;
}

void ScrollRect::setScrollPosition(float position) {
    // Callers that want a glide must set velocity after this call, as onDrag and onUpdate do.
    velocity = 0;
    if (auto* list = content ? content->getComponent<RectTransform>() : nullptr)
        list->anchoredPosition.y = clamp(position, 0, maxScroll());
}

void ScrollRect::scrollWheel(float notches) {
    setScrollPosition(scrollPosition() - notches * wheelStep);
}

void ScrollRect::scrollIntoView(const SceneObject& item) {
    auto* window = getComponent<RectTransform>();
    auto* rect = item.getComponent<RectTransform>();
    if (!window || !rect) return;
    const Rect view = window->screenRect(), shown = rect->screenRect();
    const float scale = canvasScale();
    // Screen y grows upwards and a larger position moves the list up. An item 30 pixels below the
    // window at a scale of 1.5 adds 30 / 1.5 = 20 canvas units. The lower edge is tested first, so
    // it wins for an item that sticks out both ways.
    if (shown.y < view.y)
        setScrollPosition(scrollPosition() + (view.y - shown.y) / scale);
    else if (shown.y + shown.height > view.y + view.height)
        setScrollPosition(scrollPosition() -
                          (shown.y + shown.height - view.y - view.height) / scale);
}

void ScrollRect::onDrag(const PointerEvent& e) {
    const float step = e.delta.y / canvasScale();
    const double dt = engine().unscaledDeltaTime();
    setScrollPosition(scrollPosition() + step);
    // The speed of the last steps carries on as a glide after the release.
    if (dt > 0) velocity = float(step / dt);
    // Lets onUpdate tell a finger that moved in this frame from one held still.
    dragFrame = engine().frameCount();
}

void ScrollRect::onUpdate() {
    if (velocity == 0) return;
    // Held still, the list stops under the finger.
    if (Input::pointerHeld()) {
        if (dragFrame != engine().frameCount()) velocity = 0;
        return;
    }
    const float dt = float(engine().unscaledDeltaTime());
    // Raising the rate to the elapsed time makes the slowing independent of the frame rate: at
    // 0.135, a speed of 1000 is 135 after one second, however many steps it took.
    const float speed = velocity * std::pow(decelerationRate, dt);
    const float before = scrollPosition();
    setScrollPosition(before + speed * dt);
    // A position that did not change means the clamp stopped the list at an end, so the glide
    // finishes there. Otherwise the speed is put back, since setScrollPosition cleared it.
    velocity = std::abs(speed) < minGlideSpeed || scrollPosition() == before ? 0 : speed;
}

float Slider::fitted(float v) const {
    v = clamp(v, minValue, maxValue);
    return wholeNumbers ? std::round(v) : v;
}

std::vector<float> Slider::runStarts() const {
    // minValue always goes in, so the result is never empty. With a range of 0 to 10, stops of 3,
    // 7 and 12 give 0, 3, 7.
    std::vector<float> starts{minValue};
    for (float s : stops)
        if (s > minValue && s <= maxValue) starts.push_back(s);
    std::sort(starts.begin(), starts.end());
    return starts;
}

float Slider::normalizedValue() const {
    if (!stops.empty()) {
        const std::vector<float> starts = runStarts();
        if (starts.size() < 2) return 0;
        size_t run = 0;
        // Finds the last run that begins at or below the value: with starts 0, 3, 7 a value of 5
        // is in run 1 of 0 to 2, shown at 0.5.
        while (run + 1 < starts.size() && starts[run + 1] <= current)
            ++run;
        return static_cast<float>(run) / static_cast<float>(starts.size() - 1);
    }
    return maxValue > minValue ? (current - minValue) / (maxValue - minValue) : 0;
}

void Slider::setValueWithoutNotify(float v) {
    current = fitted(v);
    // Places the parts even when the value is the same, unlike setValue, which returns early.
    placeParts();
}

void Slider::setValue(float v) {
    float next = fitted(v);
    if (next == current) return;
    current = next;
    // The parts are placed before the operations run, and the operations run from a copy, so one
    // may change the list.
    placeParts();
    auto bound = onValueChanged;
    for (const OpBinding& b : bound)
        b.invoke();
}

void Slider::placeParts() {
    float t = normalizedValue();
    if (handle)
        if (auto* rt = handle->getComponent<RectTransform>()) {
            // Both anchors move together, so the handle keeps its width. Nothing is flipped here,
            // because the layout mirrors the anchors itself.
            rt->anchorMin.x = t;
            rt->anchorMax.x = t;
        }
    if (fill)
        if (auto* rt = fill->getComponent<RectTransform>()) rt->anchorMax.x = t;
}

void Slider::valueFromPointer(Vec2 point) {
    if (!interactable) return;
    auto* rt = getComponent<RectTransform>();
    if (!rt) return;
    Rect r = rt->screenRect();
    if (r.width <= 0) return;
    float t = clamp((point.x - r.x) / r.width, 0, 1);
    if (rt->mirrored()) t = 1 - t;
    if (stops.empty()) {
        setValue(lerp(minValue, maxValue, t));
        return;
    }
    const std::vector<float> starts = runStarts();
    // Each run gets an equal share of the track: with three runs, t = 0.5 gives 1.5, cut to run 1.
    // At t = 1 the product is 3, past the last run, hence the cap.
    const size_t share = std::min(starts.size() - 1, static_cast<size_t>(t * float(starts.size())));
    setValue(starts[share]);
}

void Slider::onPointerDown(const PointerEvent& e) {
    valueFromPointer(e.position);
}

void Slider::onDrag(const PointerEvent& e) {
    valueFromPointer(e.position);
}

} // namespace eng
