#include "platform/ui/keyboard_focus.h"

#include <algorithm>
#include <cmath>

#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/input.h"
#include "platform/ui/text_field.h"
#include "platform/ui/ui.h"

namespace eng {

namespace {

// A slider without stops moves this share of its range a key.
constexpr float sliderStepShare = 1.f / 20;
// The arrows weigh a control's distance across the way they point this much more than along it,
// so a grid moves along its rows and columns.
constexpr float acrossWeight = 2;
// A page key moves at least this share of the list's window.
constexpr float pageShare = 0.9f;

const Canvas* canvasOf(const SceneObject& o) {
    for (const SceneObject* at = &o; at; at = at->parent())
        if (auto* c = at->getComponent<Canvas>()) return c;
    return nullptr;
}

bool onEnabledCanvas(const SceneObject& o) {
    for (const SceneObject* at = &o; at; at = at->parent())
        if (auto* c = at->getComponent<Canvas>(); c && !c->enabled) return false;
    return canvasOf(o) != nullptr;
}

Rect screenArea() {
    return {0, 0, float(Screen::width()), float(Screen::height())};
}

// The stop an object makes, if any.
bool stopOf(SceneObject& o, KeyboardFocus::Stop& stop) {
    stop = {};
    stop.object = &o;
    for (Behaviour* b : o.getComponents<Behaviour>()) {
        if (!b->isActiveAndEnabled()) continue;
        if (auto* target = dynamic_cast<FocusTarget*>(b); target && target->takesFocus()) {
            stop.target = target;
            stop.area = target->focusArea();
            return stop.area.width > 0 && stop.area.height > 0;
        }
        if (auto* button = dynamic_cast<Button*>(b); button && button->interactable)
            stop.button = button;
        else if (auto* slider = dynamic_cast<Slider*>(b); slider && slider->interactable)
            stop.slider = slider;
        else if (auto* field = dynamic_cast<TextField*>(b))
            stop.field = field;
    }
    if (!stop.button && !stop.slider && !stop.field) return false;
    auto* rect = o.getComponent<RectTransform>();
    if (!rect || !onEnabledCanvas(o)) return false;
    stop.area = rect->screenRect();
    if (stop.area.width <= 0 || stop.area.height <= 0) return false;
    // Off the screen only inside a list, which scrolls it into view.
    return stop.area.overlaps(screenArea()) || scrollRectAbove(o);
}

void collect(SceneObject& o, std::vector<KeyboardFocus::Stop>& out) {
    if (!o.activeInHierarchy() || o.destroyRequested()) return;
    KeyboardFocus::Stop stop;
    if (stopOf(o, stop)) out.push_back(stop);
    for (int i = 0; i < o.childCount(); ++i)
        collect(*o.child(i), out);
}

// Rows from the top, each from the left: a place starts a new row unless its middle and that of
// the row's first place each lie within the other's height.
template <class T, class AreaOf> void readingOrder(std::vector<T>& items, AreaOf areaOf) {
    std::stable_sort(items.begin(), items.end(), [&](const T& a, const T& b) {
        return areaOf(a).center().y > areaOf(b).center().y;
    });
    auto sameRow = [](const Rect& a, const Rect& b) {
        const float ay = a.center().y, by = b.center().y;
        return ay >= b.y && ay <= b.yMax() && by >= a.y && by <= a.yMax();
    };
    for (size_t first = 0; first < items.size();) {
        size_t end = first + 1;
        while (end < items.size() && sameRow(areaOf(items[first]), areaOf(items[end])))
            ++end;
        std::stable_sort(
            items.begin() + long(first), items.begin() + long(end),
            [&](const T& a, const T& b) { return areaOf(a).center().x < areaOf(b).center().x; });
        first = end;
    }
}

// A list reads as one place, its window, among the others, and its controls in their own order
// there: all of them, however far they are scrolled, come before what lies below the list.
void readingOrder(std::vector<KeyboardFocus::Stop>& stops) {
    struct Block {
        const ScrollRect* list;
        Rect area;
        std::vector<KeyboardFocus::Stop> stops;
    };
    std::vector<Block> blocks;
    for (const KeyboardFocus::Stop& s : stops) {
        const ScrollRect* list = scrollRectAbove(*s.object);
        auto in = std::find_if(blocks.begin(), blocks.end(),
                               [&](const Block& b) { return list && b.list == list; });
        if (in == blocks.end()) {
            const auto* window = list ? list->getComponent<RectTransform>() : nullptr;
            blocks.push_back({list, window ? window->screenRect() : s.area, {}});
            in = blocks.end() - 1;
        }
        in->stops.push_back(s);
    }
    readingOrder(blocks, [](const Block& b) { return b.area; });
    stops.clear();
    for (Block& b : blocks) {
        readingOrder(b.stops, [](const KeyboardFocus::Stop& s) { return s.area; });
        stops.insert(stops.end(), b.stops.begin(), b.stops.end());
    }
}

// How far apart two ranges lie; 0 when they overlap.
float gap(float lo1, float hi1, float lo2, float hi2) {
    return std::max({0.f, lo2 - hi1, lo1 - hi2});
}

// Cuts `r` down to its part inside `window`; false when nothing is left.
bool intersect(Rect& r, const Rect& window) {
    const float x0 = std::max(r.x, window.x), y0 = std::max(r.y, window.y);
    const float x1 = std::min(r.xMax(), window.xMax()), y1 = std::min(r.yMax(), window.yMax());
    if (x1 <= x0 || y1 <= y0) return false;
    r = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

bool isArrow(Key k) {
    return k == Key::Left || k == Key::Right || k == Key::Up || k == Key::Down;
}

// The keys the focus answers; the others (letters, digits, function keys) go only to a stop of
// the game's own that has it.
bool moves(Key k) {
    switch (k) {
    case Key::Tab:
    case Key::Return:
    case Key::Space:
    case Key::Home:
    case Key::End:
    case Key::PageUp:
    case Key::PageDown:
        return true;
    default:
        return isArrow(k);
    }
}

Vec2 arrowDirection(Key k) {
    switch (k) {
    case Key::Left:
        return {-1, 0};
    case Key::Right:
        return {1, 0};
    case Key::Up:
        return {0, 1};
    default:
        return {0, -1};
    }
}

FocusTarget* targetOf(const Handle<Behaviour>& b) {
    return b ? dynamic_cast<FocusTarget*>(b.get()) : nullptr;
}

Behaviour* behaviourOf(const KeyboardFocus::Stop& stop) {
    for (Behaviour* b : stop.object->getComponents<Behaviour>())
        if (dynamic_cast<FocusTarget*>(b) == stop.target) return b;
    return nullptr;
}

} // namespace

float steppedValue(const Slider& slider, int direction) {
    const float v = slider.value(), lo = slider.minValue, hi = slider.maxValue;
    if (slider.stops.empty()) {
        float step = (hi - lo) * sliderStepShare;
        if (slider.wholeNumbers) step = std::max(1.f, std::round(step));
        return clamp(v + float(direction) * step, lo, hi);
    }
    const std::vector<float> starts = slider.runStarts();
    if (direction > 0) {
        auto next = std::upper_bound(starts.begin(), starts.end(), v);
        return next == starts.end() ? v : *next;
    }
    // The start of the value's own run, then the one before it.
    auto own = std::upper_bound(starts.begin(), starts.end(), v);
    if (own == starts.begin()) return lo;
    --own;
    return own == starts.begin() ? lo : *(own - 1);
}

SceneObject* KeyboardFocus::scopeNow() const {
    return scope ? scope() : nullptr;
}

std::vector<KeyboardFocus::Stop> KeyboardFocus::stops() const {
    std::vector<Stop> out;
    if (SceneObject* root = scopeNow()) {
        collect(*root, out);
    } else {
        for (Scene* s : engine().liveScenes())
            for (int i = 0; i < s->rootCount(); ++i)
                collect(*s->root(i), out);
    }
    readingOrder(out);
    return out;
}

const KeyboardFocus::Stop* KeyboardFocus::find(const std::vector<Stop>& list,
                                               const SceneObject* object) const {
    for (const Stop& s : list)
        if (s.object == object) return &s;
    return nullptr;
}

bool KeyboardFocus::reachable(SceneObject& control) const {
    for (const SceneObject* at = &control; at; at = at->parent())
        if (!at->activeSelf() || at->destroyRequested()) return false;
    if (SceneObject* root = scopeNow()) {
        const SceneObject* at = &control;
        while (at && at != root)
            at = at->parent();
        if (!at) return false;
    }
    Stop stop;
    return stopOf(control, stop);
}

bool KeyboardFocus::focus(SceneObject& control) {
    const auto list = stops();
    if (!find(list, &control)) return false;
    moveTo(&control, 0);
    return true;
}

void KeyboardFocus::moveTo(SceneObject* next, int direction) {
    if (current.get() == next) return;
    if (FocusTarget* was = targetOf(currentTarget)) was->focusLeft();
    current = next;
    currentTarget = nullptr;
    if (!next) return;
    const auto list = stops();
    const Stop* stop = find(list, next);
    if (stop && stop->target) {
        currentTarget = behaviourOf(*stop);
        stop->target->focusEntered(direction);
    }
    // The keyboard's text goes where the focus is.
    if (stop && stop->field) stop->field->focus();
    // A control of a list is scrolled into its window.
    if (ScrollRect* scroll = scrollRectAbove(*next)) scroll->scrollIntoView(*next);
}

// The stop the focus lands on with nothing focused: the scope's DefaultFocus, else the first
// (or, going back, the last).
void KeyboardFocus::firstFocus(int direction) {
    const auto list = stops();
    if (list.empty()) return;
    for (const Stop& s : list)
        if (s.object->getComponent<DefaultFocus>()) return moveTo(s.object, direction);
    moveTo(direction < 0 ? list.back().object : list.front().object, direction);
}

void KeyboardFocus::followScope() {
    SceneObject* root = scopeNow();
    const bool everyCanvas = root == nullptr;
    const bool same =
        scopeKnown && everyCanvas == scopeEveryCanvas && (everyCanvas || scopeRoot.get() == root);
    if (!same) {
        // The focus of the scope left is kept for its return.
        if (scopeKnown) {
            std::erase_if(remembered, [&](const Remembered& r) {
                return r.everyCanvas == scopeEveryCanvas &&
                       (scopeEveryCanvas || r.scopeRoot == scopeRoot || !r.scopeRoot);
            });
            remembered.push_back({scopeEveryCanvas, scopeRoot, current});
        }
        scopeKnown = true;
        scopeEveryCanvas = everyCanvas;
        scopeRoot = root;
        SceneObject* back = nullptr;
        for (const Remembered& r : remembered)
            if (r.everyCanvas == everyCanvas && (everyCanvas || r.scopeRoot.get() == root))
                back = r.focus.get();
        moveTo(nullptr, 0);
        if (back && find(stops(), back)) moveTo(back, 0);
    }
    // A control that went (hidden, no longer interactable, out of the scope) keeps no focus.
    if (current && !reachable(*current)) moveTo(nullptr, 0);
    if (visible && !current) firstFocus(0);
}

void KeyboardFocus::onUpdate() {
    if (Input::pointerWentDown()) visible = false;
    const std::vector<KeyPress>& keys = Input::keysDown();
    // Unseen and untouched, the focus waits for the next key to look at the scope.
    if (!visible && keys.empty()) {
        tellShown();
        placeRing();
        return;
    }
    followScope();
    for (const KeyPress& press : keys) {
        take(press);
        followScope();
    }
    tellShown();
    placeRing();
}

void KeyboardFocus::onDisable() {
    visible = false;
    tellShown();
    if (ring) ring->setActive(false);
    dressedFor = nullptr;
}

void KeyboardFocus::take(const KeyPress& press) {
    if (!moves(press.key) && !(visible && currentTarget)) return;
    // A space is typed into the field with the keyboard's text, unless the focus shows elsewhere.
    if (TextField* typing = TextField::focusedField();
        typing && press.key == Key::Space && (!visible || current.get() == &typing->gameObject()))
        return;
    // A key after the pointer only shows where the focus is.
    if (!visible) {
        visible = true;
        if (!current) firstFocus(press.key == Key::Tab && press.shift ? -1 : 1);
        return;
    }
    if (!current) firstFocus(0);
    const auto list = stops();
    const Stop* stop = find(list, current.get());
    if (!stop) return;
    if (stop->target && stop->target->focusKey(press)) return;
    const Key k = press.key;
    // A field takes what is typed; the focus leaves it by Tab and the arrows across it.
    if (stop->field && k != Key::Tab && k != Key::Up && k != Key::Down) return;
    if (k == Key::Tab) return moveBy(press.shift ? -1 : 1);
    if (k == Key::Return || k == Key::Space) return pressStop(*stop);
    if (stop->slider) {
        const bool up = k == Key::Right;
        const bool down = k == Key::Left;
        if (up || down) {
            stop->slider->setValue(steppedValue(*stop->slider, up ? 1 : -1));
            return;
        }
    }
    if (isArrow(k)) return moveTowards(arrowDirection(k));
    if (k == Key::Home || k == Key::End) return moveToEnd(k == Key::End);
    if (k == Key::PageUp || k == Key::PageDown) return movePage(k == Key::PageUp ? 1 : -1);
}

void KeyboardFocus::pressStop(const Stop& stop) {
    if (stop.button) stop.button->click();
}

void KeyboardFocus::moveBy(int step) {
    const auto list = stops();
    if (list.empty()) return;
    const Stop* at = find(list, current.get());
    const long n = long(list.size());
    const long from = at ? long(at - list.data()) : (step > 0 ? -1 : n);
    const long next = ((from + step) % n + n) % n;
    moveTo(list[size_t(next)].object, step);
}

namespace {

// The nearest stop of `list` whose middle lies that way from `at`, those in line with it
// (overlapping it across the way) first: its distance along the way plus its distance across
// weighed more. A control of a list is seen from outside the list only as far as it shows in
// the list's window.
const KeyboardFocus::Stop* nearestTowards(const std::vector<KeyboardFocus::Stop>& list,
                                          const KeyboardFocus::Stop& at, Vec2 direction) {
    const Rect& a = at.area;
    const Vec2 from = a.center();
    const ScrollRect* ownList = scrollRectAbove(*at.object);
    const KeyboardFocus::Stop* best = nullptr;
    float bestScore = 0;
    bool bestInLine = false;
    for (const KeyboardFocus::Stop& s : list) {
        if (&s == &at) continue;
        Rect b = s.area;
        if (const ScrollRect* other = scrollRectAbove(*s.object); other && other != ownList) {
            const auto* window = other->getComponent<RectTransform>();
            if (!window || !intersect(b, window->screenRect())) continue;
        }
        const Vec2 d = b.center() - from;
        const float along = d.x * direction.x + d.y * direction.y;
        if (along < 1) continue;
        const float across = direction.x != 0 ? gap(a.y, a.yMax(), b.y, b.yMax())
                                              : gap(a.x, a.xMax(), b.x, b.xMax());
        const float score = along + acrossWeight * across;
        // One in line (overlapping across) beats any out of line, however near.
        const bool inLine = across == 0;
        if (!best || inLine > bestInLine || (inLine == bestInLine && score < bestScore)) {
            best = &s;
            bestScore = score;
            bestInLine = inLine;
        }
    }
    return best;
}

} // namespace

void KeyboardFocus::moveTowards(Vec2 direction) {
    const auto list = stops();
    const Stop* at = find(list, current.get());
    if (!at) return;
    if (const Stop* next = nearestTowards(list, *at, direction)) moveTo(next->object, 0);
}

// Down (or up) the rows, as they lie now, until about a window's height is passed or there is no
// row more.
void KeyboardFocus::movePage(int direction) {
    const auto list = stops();
    const Stop* at = find(list, current.get());
    if (!at) return;
    const ScrollRect* scroll = scrollRectAbove(*at->object);
    const auto* window = scroll ? scroll->getComponent<RectTransform>() : nullptr;
    const float page = (window ? window->screenRect().height : float(Screen::height())) * pageShare;
    const float start = at->area.center().y;
    const Stop* to = at;
    while (std::abs(to->area.center().y - start) < page) {
        const Stop* next = nearestTowards(list, *to, {0, float(direction)});
        if (!next) break;
        to = next;
    }
    moveTo(to->object, 0);
}

void KeyboardFocus::moveToEnd(bool last) {
    auto list = stops();
    // Within the focused control's list, when it is in one.
    if (const ScrollRect* scroll = current ? scrollRectAbove(*current) : nullptr)
        std::erase_if(list,
                      [scroll](const Stop& s) { return scrollRectAbove(*s.object) != scroll; });
    if (list.empty()) return;
    moveTo(last ? list.back().object : list.front().object, 0);
}

void KeyboardFocus::tellShown() {
    Behaviour* now = visible && targetOf(currentTarget) ? currentTarget.get() : nullptr;
    if (shownTarget.get() == now) return;
    if (FocusTarget* was = targetOf(shownTarget)) was->showFocus(false);
    shownTarget = now;
    if (FocusTarget* is = targetOf(shownTarget)) is->showFocus(true);
}

void KeyboardFocus::placeRing() {
    if (!ring) return;
    SceneObject* control = visible && !currentTarget ? current.get() : nullptr;
    auto* rect = control ? control->getComponent<RectTransform>() : nullptr;
    const Canvas* canvas = canvasOf(*ring);
    auto* ringRect = ring->getComponent<RectTransform>();
    if (!rect || !canvas || !ringRect) {
        ring->setActive(false);
        return;
    }
    const float scale = canvas->scaleFactor();
    const Rect area = rect->screenRect();
    const Vec2 size{area.width / scale + 2 * ringMargin, area.height / scale + 2 * ringMargin};
    ringRect->anchorMin = ringRect->anchorMax = ringRect->pivot = {0, 0};
    ringRect->anchoredPosition = {area.x / scale - ringMargin, area.y / scale - ringMargin};
    ringRect->sizeDelta = size;
    if (dressRing && (dressedFor.get() != control || !(dressedSize == size))) {
        dressRing(*ring, *control, size);
        dressedFor = control;
        dressedSize = size;
    }
    ring->setActive(true);
}

} // namespace eng
