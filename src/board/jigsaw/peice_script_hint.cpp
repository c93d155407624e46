// The hint's flight: a loose piece grows, comes to the front, flies home in one second while it
// turns upright and shrinks back, and snaps like a piece the player dropped.
#include "board/jigsaw/peice_script.h"
#include "board/jigsaw/piece_generator.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"

namespace {

// A flying piece is shown this much larger than the board's scale.
constexpr float hintScale = 1.5f;
// How fast the enlarged piece shrinks back, in scale units a second.
constexpr float shrinkSpeed = 1.25f;

} // namespace

void PeiceScript::UseHint() {
    if (hinItsOn || countedInPlace) return;
    // A hidden piece (or a hidden board) does not fly.
    if (!gameObject().activeInHierarchy()) return;
    startRoutine(MoveInPlaceHint(), "MoveInPlaceHint");
}

eng::Routine PeiceScript::MoveInPlaceHint() {
    isInPlace = false;
    hinItsOn = true;
    // While it flies the player cannot take it.
    switchOffHitArea();
    // Stopped on the way (the play screen hidden, the piece filtered out), it lands at once.
    eng::StopGuard onStop([this] { LandHint(); });

    eng::Transform& t = transform();
    const float boardScale = PieceGenerator::pomozi;
    t.setLocalScale(eng::Vec3::one() * boardScale * hintScale);
    const eng::Vec3 from = t.position();
    t.setPosition({from.x, from.y, lastZ});
    const eng::Vec3 home = place();
    const eng::Vec3 target{home.x, home.y, lastZ};
    // Both speeds make the flight and the turn last one second. The turn goes back through the
    // whole angle: a piece at 270 degrees turns 270 degrees, not 90.
    const float speed = eng::distance(t.position(), target);
    float angle = t.eulerAngles().z;
    const float turnSpeed = angle;
    while (!(t.position() == target)) {
        const float dt = eng::Time::deltaTime();
        t.setPosition(eng::moveTowards(t.position(), target, speed * dt));
        t.setLocalScale(
            eng::moveTowards(t.localScale(), eng::Vec3::one() * boardScale, shrinkSpeed * dt));
        angle = eng::moveTowards(angle, 0, turnSpeed * dt);
        t.setLocalEulerAngles({0, 0, angle});
        co_await eng::endOfFrame();
    }
    onStop.dismiss();
    LandHint();
}

void PeiceScript::LandHint() {
    settle();
    // The turn may end a hair short of upright; upright it is, so the piece always snaps.
    transform().setLocalEulerAngles({0, 0, 0});
    myRotation = 0;
    CheckIfInPlace();
    hinItsOn = false;
}
