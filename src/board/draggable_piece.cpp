#include "board/draggable_piece.h"

#include <cmath>

#include "platform/render/renderers.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"

namespace {

// The snap moves a piece at most this far per frame.
constexpr float snapStep = 1;

} // namespace

std::string_view DraggablePiece::typeName() const {
    return board ? board->pieceTypeName() : "DraggablePiece";
}

void DraggablePiece::startUnturned() {
    turn = 0;
    transform().setLocalEulerAngles({0, 0, 0});
}

void DraggablePiece::turnFromAngle(float angle) {
    turn = int(std::lround(angle / 90)) % int(rotations.size());
}

bool DraggablePiece::unturned() const {
    return transform().eulerAngles() == eng::Vec3{0, 0, 0};
}

void DraggablePiece::switchOffHitArea() {
    if (auto* box = getComponent<eng::BoxCollider>()) box->enabled = false;
    if (auto* box = getComponent<eng::BoxCollider2D>()) box->enabled = false;
}

void DraggablePiece::switchOnHitArea() {
    if (auto* box = getComponent<eng::BoxCollider>()) box->enabled = true;
    if (auto* box = getComponent<eng::BoxCollider2D>()) box->enabled = true;
}

PiecePose DraggablePiece::pose() const {
    const eng::Transform& t = transform();
    return {t.position(), t.eulerAngles().z, inPlace};
}

// A piece snapping or flying home lies on its place, upright, once the move ends.
PiecePose DraggablePiece::restingPose() const {
    if (isSnapping || isFlying) return {home, 0, true};
    return pose();
}

// A move of another piece still in hand (the keys chose this one meanwhile) ends where that
// piece lies.
void DraggablePiece::startMove() {
    MoveHistory& history = board->pieceTable().history;
    if (const PieceMove* other = history.inHand(); other && other->piece != index) {
        const auto& all = board->pieces();
        const auto at = size_t(other->piece);
        if (at < all.size() && all[at]) history.end(all[at]->restingPose());
    }
    history.begin(index, pose());
}

// The keys may carry or turn a piece again after its drop, without a new lift.
void DraggablePiece::keepMoveInHand() {
    const PieceMove* inHand = board->pieceTable().history.inHand();
    if (!inHand || inHand->piece != index) startMove();
}

void DraggablePiece::endMove() {
    MoveHistory& history = board->pieceTable().history;
    if (const PieceMove* inHand = history.inHand(); inHand && inHand->piece == index)
        history.end(restingPose());
}

void DraggablePiece::carry(eng::Vec2 delta) {
    eng::Transform& t = transform();
    t.setPosition(t.position() + eng::Vec3{delta, 0});
    lastOutside = lastOutside + eng::Vec3{delta, 0};
}

bool DraggablePiece::movable() const {
    return board && board->takesPointer(*this);
}

void DraggablePiece::lift() {
    startMove();
    board->piecePressed();
    PieceTable& table = board->pieceTable();
    eng::Transform& t = transform();
    table.lastZ -= pressDepthStep;
    t.setPosition({t.position().xy(), table.lastZ});
    // A drag whose first step already lies over the interface keeps the piece here.
    lastOutside = t.position();
    table.selected = this;
}

void DraggablePiece::carryTo(eng::Vec2 target) {
    keepMoveInHand();
    eng::Transform& t = transform();
    lastOutside = t.position();
    t.setPosition({target, board->pieceTable().lastZ});
}

void DraggablePiece::tap() {
    keepMoveInHand();
    if (board->pieceTable().rotate) {
        turn = (turn + 1) % int(rotations.size());
        transform().setLocalEulerAngles(rotations[size_t(turn)]);
        board->pieceTurned();
    }
    drop();
}

void DraggablePiece::drop() {
    board->pieceDropped(*this);
    endMove();
}

void DraggablePiece::onPointerDown(const eng::PointerEvent& e) {
    if (!movable()) return;
    dragged = false;
    offset = transform().position() - board->pointerInWorld(e.position);
    lift();
    board->pieceTable().held = this;
}

// Over the interface the piece goes back to where it was before the latest step that followed
// the pointer, so a dragged piece never slides under a button.
void DraggablePiece::onDrag(const eng::PointerEvent& e) {
    if (!movable()) return;
    dragged = true;
    PieceTable& table = board->pieceTable();
    table.selected = nullptr;
    table.dragged = this;
    if (board->pointerOverInterface())
        transform().setPosition(lastOutside);
    else
        carryTo((board->pointerInWorld(e.position) + offset).xy());
}

void DraggablePiece::onEndDrag(const eng::PointerEvent&) {
    if (board && board->pieceTable().dragged.get() == this) board->pieceTable().dragged = nullptr;
    if (movable()) drop();
}

// A tap is a release with no drag since the press.
void DraggablePiece::onPointerUp(const eng::PointerEvent&) {
    if (board && board->pieceTable().held.get() == this) board->pieceTable().held = nullptr;
    if (dragged || !movable()) return;
    PieceTable& table = board->pieceTable();
    if (table.selected.get() != this) {
        table.selected = this;
        return;
    }
    tap();
}

// The pointer left the window: the piece stays where the drag had it, and that is the move.
void DraggablePiece::onPointerCancel() {
    if (!board) return;
    PieceTable& table = board->pieceTable();
    if (table.dragged.get() == this) table.dragged = nullptr;
    if (table.held.get() == this) table.held = nullptr;
    endMove();
}

void DraggablePiece::snapHome(eng::Vec3 place) {
    moveRoutine = startRoutine(snapRoutine(place), "MoveInPlace");
}

eng::Routine DraggablePiece::snapRoutine(eng::Vec3 place) {
    isSnapping = true;
    board->pieceTable().snapClock = 0;
    eng::Transform& t = transform();
    while (board && board->pieceTable().snapClock < snapSeconds) {
        board->pieceTable().snapClock += float(eng::engine().deltaTime());
        t.setPosition(eng::moveTowards(t.position(), place, snapStep));
        co_await eng::endOfFrame();
    }
    if (board) endSnap();
}

void DraggablePiece::endSnap() {
    isSnapping = false;
    board->snapEnded(*this);
}

void DraggablePiece::flyHome(const Flight& flight) {
    if (!gameObject().activeInHierarchy()) return;
    moveRoutine = startRoutine(flightRoutine(flight), "FlyHome");
}

// Both speeds make the flight and the turn last about a second: the speed is the distance, the
// turn speed the angle (a piece at 270 degrees turns back through 270, not 90).
eng::Routine DraggablePiece::flightRoutine(Flight flight) {
    isFlying = true;
    // A flying piece takes no presses: grabbed on its way it would be counted twice.
    switchOffHitArea();
    eng::Transform& t = transform();
    const float lastZ = board->pieceTable().lastZ;
    if (flight.grownScale > 0) t.setLocalScale(eng::Vec3::one() * flight.grownScale);
    t.setPosition({t.position().xy(), lastZ});
    const eng::Vec3 target{home.x, home.y, lastZ};
    const float speed = eng::distance(t.position(), target);
    float angle = t.eulerAngles().z;
    const float turnSpeed = angle;
    while ((t.position() - target).sqrMagnitude() >= flight.arrivalSqrDistance) {
        const auto dt = float(eng::engine().deltaTime());
        t.setPosition(eng::moveTowards(t.position(), target, speed * dt));
        if (flight.grownScale > 0)
            t.setLocalScale(eng::moveTowards(t.localScale(), eng::Vec3::one() * flight.restScale,
                                             flight.shrinkSpeed * dt));
        angle = eng::moveTowards(angle, 0, turnSpeed * dt);
        t.setLocalEulerAngles({0, 0, angle});
        co_await eng::endOfFrame();
    }
    if (board) endFlight();
}

void DraggablePiece::endFlight() {
    isFlying = false;
    board->flightEnded(*this);
}

void DraggablePiece::finishMove() {
    if (!isSnapping && !isFlying) return;
    moveRoutine.stop();
    if (!board) {
        isSnapping = isFlying = false;
        return;
    }
    if (isSnapping) endSnap();
    if (isFlying) endFlight();
}

void DraggablePiece::onDisable() {
    if (!board) {
        // Its board went first (the scene ends): nothing is left to tell.
        isSnapping = isFlying = false;
        return;
    }
    if (isSnapping) endSnap();
    if (isFlying) endFlight();
}
