#include "flow/sliding_preview_control.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "progress/stored_keys.h"

namespace {

// Where a panel with no stored place appears, on each axis on its own.
constexpr float defaultPlace = 200;
// Show and hide travel their way in a fifth of a second, and the scale runs 5 a second.
constexpr float moveRate = 5;
constexpr float scaleRate = 5;

} // namespace

void SlidingPreviewControl::Init() {
    if (!previewRect) previewRect = getComponent<eng::RectTransform>();
    if (!previewRect) throw std::logic_error("SlidingPreviewControl: the panel has no rectangle");
}

void SlidingPreviewControl::OnSliderChange() {
    if (!previewRect || !previewSlider) return;
    const float side = defaultPreviewSize * previewSlider->value();
    previewRect->sizeDelta = {side, side};
    keepInside();
}

void SlidingPreviewControl::keepInside() {
    const eng::SceneObject* parent = gameObject().parent();
    const auto* bounds = parent ? parent->getComponent<eng::RectTransform>() : nullptr;
    const eng::Canvas* canvasOfPanel = nullptr;
    for (const eng::SceneObject* o = parent; o && !canvasOfPanel; o = o->parent())
        canvasOfPanel = o->getComponent<eng::Canvas>();
    if (!previewRect || !bounds || !canvasOfPanel) return;
    const eng::Rect area = bounds->screenRect();
    // The panel and everything on it that shows.
    eng::Rect whole = previewRect->screenRect();
    for (const eng::RectTransform* part :
         gameObject().getComponentsInChildren<eng::RectTransform>()) {
        if (!part->gameObject().activeInHierarchy()) continue;
        const eng::Rect r = part->screenRect();
        const float x0 = std::min(whole.x, r.x), y0 = std::min(whole.y, r.y);
        whole = {x0, y0, std::max(whole.xMax(), r.xMax()) - x0,
                 std::max(whole.yMax(), r.yMax()) - y0};
    }
    // By as little as keeps it in; where it cannot fit, its left and top edges (the close
    // button's corner) stay in sight.
    auto shift = [](float lo, float hi, float areaLo, float areaHi, bool keepHigh) {
        if (hi - lo > areaHi - areaLo) return keepHigh ? areaHi - hi : areaLo - lo;
        if (lo < areaLo) return areaLo - lo;
        if (hi > areaHi) return areaHi - hi;
        return 0.f;
    };
    const eng::Vec2 by{shift(whole.x, whole.xMax(), area.x, area.xMax(), false),
                       shift(whole.y, whole.yMax(), area.y, area.yMax(), true)};
    if (by == eng::Vec2{0, 0}) return;
    previewRect->setCanvasPosition(previewRect->canvasPosition() +
                                   by / canvasOfPanel->scaleFactor());
}

eng::Vec2 SlidingPreviewControl::insideFrom(eng::Vec2 wanted) {
    if (!previewRect) return wanted;
    eng::Transform& t = transform();
    const eng::Vec3 scaleBefore = t.localScale();
    const eng::Vec2 placeBefore = previewRect->anchoredPosition;
    t.setLocalScale(eng::Vec3::one());
    previewRect->anchoredPosition = wanted;
    keepInside();
    const eng::Vec2 inside = previewRect->anchoredPosition;
    t.setLocalScale(scaleBefore);
    previewRect->anchoredPosition = placeBefore;
    return inside;
}

void SlidingPreviewControl::onUpdate() {
    // Only while it stands still at full size: the window may have changed under it.
    if (shown && !animation.running() && transform().localScale() == eng::Vec3::one()) keepInside();
}

eng::Vec2 SlidingPreviewControl::pointerWorldPoint(eng::Vec2 screenPoint) const {
    if (!canvas) throw std::logic_error("SlidingPreviewControl: canvas is not set");
    eng::Vec2 local;
    if (!eng::screenPointToLocalPointInRectangle(*canvas, screenPoint, local))
        throw std::logic_error("SlidingPreviewControl: canvas lies on no canvas");
    return canvas->localToCanvasPoint(local);
}

void SlidingPreviewControl::onPointerDown(const eng::PointerEvent& e) {
    if (!previewRect) return;
    // Keeps the grabbed spot under the pointer: pressed at x 500 with the panel at 450, the offset
    // is 50, and a drag to 520 puts the panel at 470.
    offset = eng::Vec3{pointerWorldPoint(e.position) - previewRect->canvasPosition(), 0};
}

void SlidingPreviewControl::onDrag(const eng::PointerEvent& e) {
    if (!previewRect) return;
    // It follows the finger up to the edges of the play area.
    previewRect->setCanvasPosition(pointerWorldPoint(e.position) - offset.xy());
    keepInside();
    draggedWhileShowing = true;
}

void SlidingPreviewControl::ShowPanel(bool animate) {
    xPos = StoredValue(keys::slidingPreviewX).getFloat();
    yPos = StoredValue(keys::slidingPreviewY).getFloat();
    // 0 on an axis means nothing was stored for it.
    if (xPos == 0) xPos = defaultPlace;
    if (yPos == 0) yPos = defaultPlace;
    shown = true;
    if (animate) play(Show(), "Show");
}

void SlidingPreviewControl::HidePanel() {
    if (!previewRect) return;
    // Stored before Hide starts, since Hide moves the panel into the marker and the player's place
    // would be lost.
    StoredValue(keys::slidingPreviewX).setFloat(previewRect->anchoredPosition.x);
    StoredValue(keys::slidingPreviewY).setFloat(previewRect->anchoredPosition.y);
    shown = false;
    play(Hide(), "Hide");
}

void SlidingPreviewControl::TogglePanel() {
    // The object is asked too: a panel still marked as shown but switched off is opened, not
    // hidden.
    if (shown && gameObject().activeSelf()) {
        HidePanel();
        return;
    }
    gameObject().setActive(true);
    // Must precede ShowPanel, because Show dereferences previewRect without a check.
    Init();
    ShowPanel(true);
}

void SlidingPreviewControl::play(eng::Routine routine, std::string_view name) {
    // The routine taking over sets the panel's state itself.
    handingOver = true;
    // Stopping fires the running routine's guard. Without handingOver, a hide cut short by a new
    // show would switch off the panel that TogglePanel has just switched on.
    animation.stop();
    handingOver = false;
    animation = startRoutine(std::move(routine), name);
}

eng::Routine SlidingPreviewControl::Show() {
    eng::RectTransform& rect = *previewRect;
    eng::Transform& t = transform();
    // A place stored for a larger window, or before the panel grew, is shown inside this one.
    const eng::Vec2 target = insideFrom({xPos, yPos});
    // Cut short (hidden with the play screen, or hidden again), it is shown in full.
    eng::StopGuard onStop([&] {
        if (handingOver) return;
        t.setLocalScale(eng::Vec3::one());
        if (!draggedWhileShowing) rect.anchoredPosition = target;
    });
    draggedWhileShowing = false;
    rect.anchoredPosition = hidePosRectT ? hidePosRectT->anchoredPosition : target;
    t.setLocalScale({0, 0, 0});
    const float speed = moveRate * eng::distance(rect.anchoredPosition, target);
    for (;;) {
        const bool placed = draggedWhileShowing || rect.anchoredPosition == target;
        if (t.localScale() == eng::Vec3::one() && placed) break;
        const float dt = eng::Time::deltaTime();
        t.setLocalScale(eng::moveTowards(t.localScale(), eng::Vec3::one(), scaleRate * dt));
        if (!placed)
            rect.anchoredPosition = eng::moveTowards(rect.anchoredPosition, target, speed * dt);
        co_await eng::nextFrame();
    }
    onStop.dismiss();
}

eng::Routine SlidingPreviewControl::Hide() {
    eng::RectTransform& rect = *previewRect;
    eng::Transform& t = transform();
    const eng::Vec2 marker = hidePosRectT ? hidePosRectT->anchoredPosition : rect.anchoredPosition;
    // Cut short, it ends as a finished hide does: in the marker, at no size, switched off.
    eng::StopGuard onStop([&] {
        if (handingOver) return;
        t.setLocalScale({0, 0, 0});
        rect.anchoredPosition = marker;
        gameObject().setActive(false);
    });
    // Starts at full size even when it cuts a show short, but from wherever the panel is by then.
    t.setLocalScale(eng::Vec3::one());
    const float speed = moveRate * eng::distance(rect.anchoredPosition, marker);
    while (!(t.localScale() == eng::Vec3{0, 0, 0} && rect.anchoredPosition == marker)) {
        const float dt = eng::Time::deltaTime();
        t.setLocalScale(eng::moveTowards(t.localScale(), {0, 0, 0}, scaleRate * dt));
        rect.anchoredPosition = eng::moveTowards(rect.anchoredPosition, marker, speed * dt);
        co_await eng::nextFrame();
    }
    onStop.dismiss();
    gameObject().setActive(false);
}

const eng::Operations& SlidingPreviewControl::operations() const {
    static const eng::Operations ops{
        eng::op("Init", &SlidingPreviewControl::Init),
        eng::op("OnSliderChange", &SlidingPreviewControl::OnSliderChange),
        eng::op("ShowPanel", &SlidingPreviewControl::ShowPanel),
        eng::op("HidePanel", &SlidingPreviewControl::HidePanel),
        eng::op("TogglePanel", &SlidingPreviewControl::TogglePanel),
    };
    return ops;
}
