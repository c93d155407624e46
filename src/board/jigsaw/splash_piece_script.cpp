#include "board/jigsaw/splash_piece_script.h"

#include <cmath>

#include "platform/base/random.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace {

constexpr float stepLength = 2;
constexpr float shortestStep = 1e-5f;
constexpr float widestTurn = 270;
constexpr float slowestTurn = 10, fastestTurn = 50;
constexpr float timerRate = 0.025f;
// The outward step was made to look right frame by frame at this rate; it is
// applied per second, so the burst looks the same at any frame rate.
constexpr float tunedFrameRate = 60;
// A piece this many half-views from the view's centre is gone for good.
constexpr float farViews = 4;

} // namespace

void SplashPieceScript::StartAnim() {
    doAnimate = true;
}

void SplashPieceScript::onStart() {
    eng::Vec3 away = transform().position();
    away.z = 0;
    const float length = away.magnitude();
    moveVector = length > shortestStep ? away / length * stepLength : eng::Vec3{};
    targetRot = {0, 0, eng::Random::range(0.f, widestTurn)};
    rotSpeed = eng::Random::range(slowestTurn, fastestTurn);
}

void SplashPieceScript::onUpdate() {
    if (!doAnimate) return;
    const float dt = eng::Time::deltaTime();
    eng::Transform& t = transform();
    t.setLocalEulerAngles(eng::moveTowards(t.localEulerAngles(), targetRot, rotSpeed * dt));
    timer += dt * timerRate;
    t.setPosition(t.position() + moveVector * timer * dt * tunedFrameRate);
    // Gone from view for good: put away, so a loading screen left waiting for its go-ahead
    // stops changing and the window can rest.
    if (moveVector != eng::Vec3{} && farOutOfView()) gameObject().setActive(false);
}

bool SplashPieceScript::farOutOfView() const {
    const eng::Camera* view = eng::Camera::main();
    if (!view) return false;
    const eng::Vec3 away = transform().position() - view->transform().position();
    // Several views away: no piece of the burst is that big, whatever the screen's shape.
    const float halfHeight = view->orthographicSize, halfWidth = halfHeight * view->aspect();
    return std::abs(away.x) > farViews * halfWidth || std::abs(away.y) > farViews * halfHeight;
}

const eng::Operations& SplashPieceScript::operations() const {
    static const eng::Operations ops{eng::op("StartAnim", &SplashPieceScript::StartAnim)};
    return ops;
}
