#include "board/board_view.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/base/format.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/ui/input.h"

namespace {

// The nearest view shows this many pieces across the screen.
constexpr float piecesAcrossWhenNear = 3;
// A wheel notch comes this much nearer; a key or button press this much.
constexpr float wheelZoom = 1.15f;
constexpr float keyZoom = 1.4f;
// A dragged piece this near the screen's edge (a share of the screen's smaller side, inside the
// bars) scrolls the view, at up to this share of the view's height a second.
constexpr float edgeShare = 0.07f;
constexpr float edgeScrollSpeed = 1.2f;

} // namespace

float BoardView::halfHeight() const {
    return camera ? camera->orthographicSize : 0;
}

eng::Vec2 BoardView::centre() const {
    return camera ? camera->transform().position().xy() : eng::Vec2{};
}

eng::Vec2 BoardView::screenCentre() const {
    return {float(eng::Screen::width()) / 2, float(eng::Screen::height()) / 2};
}

float BoardView::worldPerPixel() const {
    return 2 * halfHeight() / float(std::max(1, eng::Screen::height()));
}

float BoardView::wholeTableHalfHeight() const {
    const Board* b = board();
    if (!b || !camera) return halfHeight();
    const BoardTable t = b->table();
    return std::max(t.half.y, t.half.x / camera->aspect());
}

float BoardView::nearestHalfHeight() const {
    const Board* b = board();
    if (!b || !camera) return halfHeight();
    const float near = piecesAcrossWhenNear / 2 * b->table().pieceSize / camera->aspect();
    return std::min(near, wholeTableHalfHeight());
}

void BoardView::apply(eng::Vec2 middle, float half) {
    const Board* b = board();
    if (!b || !camera) return;
    half = std::clamp(half, nearestHalfHeight(), wholeTableHalfHeight());
    const BoardTable t = b->table();
    const eng::Vec2 room{std::max(0.f, t.half.x - half * camera->aspect()),
                         std::max(0.f, t.half.y - half)};
    middle = {std::clamp(middle.x, -room.x, room.x), std::clamp(middle.y, -room.y, room.y)};
    // Only a real change touches the scene, so a still view costs no frame.
    if (camera->orthographicSize != half) camera->orthographicSize = half;
    eng::Transform& at = camera->transform();
    if (!(at.position().xy() == middle)) {
        at.setPosition({middle, at.position().z});
        if (world) world->setLocalPosition({middle * -1.f, world->localPosition().z});
    }
}

void BoardView::zoomAbout(eng::Vec2 screenPoint, float factor) {
    if (!camera) return;
    const eng::Vec2 under = camera->screenToWorldPoint({screenPoint, 0}).xy();
    const float before = halfHeight();
    const float after = std::clamp(before * factor, nearestHalfHeight(), wholeTableHalfHeight());
    if (before <= 0) return;
    apply(under + (centre() - under) * (after / before), after);
}

void BoardView::panBy(eng::Vec2 delta) {
    apply(centre() + delta, halfHeight());
}

void BoardView::centreOn(eng::Vec2 middle) {
    apply(middle, halfHeight());
}

eng::Rect BoardView::playArea() const {
    if (!camera) return {};
    const float half = halfHeight(), halfWidth = half * camera->aspect();
    const eng::Vec2 c = centre();
    const float bottom = c.y - half + 2 * half * bottomBarShare;
    const float top = c.y + half - 2 * half * topBarShare;
    return {c.x - halfWidth, bottom, 2 * halfWidth, std::max(0.f, top - bottom)};
}

// The play area's middle lies off the view's by the bars' difference.
eng::Vec2 BoardView::middleShowing(eng::Vec2 point) const {
    return point - eng::Vec2{0, (bottomBarShare - topBarShare) * halfHeight()};
}

void BoardView::ZoomIn() {
    zoomAbout(screenCentre(), 1 / keyZoom);
}

void BoardView::ZoomOut() {
    zoomAbout(screenCentre(), keyZoom);
}

void BoardView::FitView() {
    const float whole = wholeTableHalfHeight();
    apply({0, 0}, whole);
    if (tableSized && board()) tableSized(whole);
}

void BoardView::Spread() {
    Board* b = board();
    if (!b) return;
    b->spread();
    FitView();
}

std::string BoardView::saved() const {
    const eng::Vec2 c = centre();
    return eng::formatGeneral(halfHeight()) + " " + eng::formatGeneral(c.x) + " " +
           eng::formatGeneral(c.y);
}

void BoardView::show(std::string_view savedView) {
    FitView();
    std::istringstream words{std::string(savedView)};
    std::string half, x, y;
    float h = 0, cx = 0, cy = 0;
    if (!(words >> half >> x >> y) || !eng::parseFloat(half, h) || !eng::parseFloat(x, cx) ||
        !eng::parseFloat(y, cy) || !std::isfinite(h) || !std::isfinite(cx) || !std::isfinite(cy))
        return;
    apply({cx, cy}, h);
}

void BoardView::onUpdate() {
    Board* b = board();
    if (!b || !camera) {
        pinching = false;
        return;
    }
    if (const float notches = eng::Input::wheelNotches(); notches != 0)
        zoomAbout(eng::Input::wheelPosition(), std::pow(wheelZoom, -notches));
    if (eng::Input::keyDown('+')) ZoomIn();
    if (eng::Input::keyDown('-')) ZoomOut();
    if (eng::Input::keyDown('0')) FitView();
    if (eng::Input::keyDown('s')) Spread();

    const auto& fingers = eng::Input::touches();
    if (fingers.size() >= 2) {
        const eng::Vec2 a = fingers[0].position, c = fingers[1].position;
        const eng::Vec2 middle = (a + c) * 0.5f;
        const float span = eng::distance(a, c);
        if (pinching && span > 0) {
            panBy((pinchMiddle - middle) * worldPerPixel());
            zoomAbout(middle, pinchSpan / span);
        }
        pinching = span > 0;
        pinchMiddle = middle;
        pinchSpan = span;
    } else {
        pinching = false;
    }

    if (b->pieceDragged() && eng::Input::pointerHeld()) scrollUnderDraggedPiece(*b);
    // The window may have changed shape under the view.
    apply(centre(), halfHeight());
}

// Near an edge of the screen (inside the bars) the view moves that way, faster the nearer, and
// the piece goes along, staying under the pointer.
void BoardView::scrollUnderDraggedPiece(Board& b) {
    const auto w = float(eng::Screen::width()), h = float(eng::Screen::height());
    const float zone = edgeShare * std::min(w, h);
    const float low = h * bottomBarShare + zone, high = h * (1 - topBarShare) - zone;
    const eng::Vec2 p = eng::Input::pointerPosition();
    auto depth = [zone](float into) { return std::clamp(into / zone, 0.f, 1.f); };
    const eng::Vec2 direction{depth(p.x - (w - zone)) - depth(zone - p.x),
                              depth(p.y - high) - depth(low - p.y)};
    if (direction == eng::Vec2{}) return;
    const float step = edgeScrollSpeed * halfHeight() * float(eng::engine().deltaTime());
    const eng::Vec2 before = centre();
    panBy(direction * step);
    const eng::Vec2 moved = centre() - before;
    if (moved == eng::Vec2{}) return;
    b.carryDragged(moved);
    // The pointer may rest there: the view goes on scrolling in the frames that follow.
    eng::engine().wakeWithin(0);
}

// A drag on the empty table moves the table with the pointer; a pinch does that instead.
void BoardView::onDrag(const eng::PointerEvent& e) {
    if (eng::Input::touches().size() >= 2) return;
    panBy(e.delta * -worldPerPixel());
}

const eng::Operations& BoardView::operations() const {
    static const eng::Operations ops{
        eng::op("ZoomIn", &BoardView::ZoomIn),
        eng::op("ZoomOut", &BoardView::ZoomOut),
        eng::op("FitView", &BoardView::FitView),
        eng::op("Spread", &BoardView::Spread),
    };
    return ops;
}
