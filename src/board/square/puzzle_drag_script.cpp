#include "board/square/puzzle_drag_script.h"

#include <cmath>
#include <stdexcept>

#include "board/board_host.h"
#include "board/jigsaw/graphic_raycaster_raycaster_example.h"
#include "board/square/puzzle_generator_quad.h"
#include "host/ad_manager.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/renderers.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "shell/audio_manager.h"

eng::Handle<PuzzleDragScript> PuzzleDragScript::selectedPiece;
eng::Handle<eng::Camera> PuzzleDragScript::mainCam;
eng::Vec2 PuzzleDragScript::botLeft;
eng::Vec2 PuzzleDragScript::topRight;
float PuzzleDragScript::upY = 0;
float PuzzleDragScript::downY = 0;
float PuzzleDragScript::startYpos = 0;
float PuzzleDragScript::lastZ = -1;
int PuzzleDragScript::piecesInPlace = 0;
int PuzzleDragScript::totalPieces = 0;
bool PuzzleDragScript::isPuzzleDone = false;
bool PuzzleDragScript::useQuadRotation = false;
eng::Vec3 PuzzleDragScript::offset;
int PuzzleDragScript::clicks = 0;
bool PuzzleDragScript::usingHint = false;

namespace {

// The screen corners are taken this much inside, and the bands this far from the centre.
constexpr float cornerShare = 0.8f, bandShare = 0.75f;
constexpr float scatterMin = 1.17f, scatterMax = 1.3f;
// Placed pieces lie behind all others; loose ones in front of them; a pressed piece comes
// nearer than every loose one (the camera looks towards increasing depth).
constexpr float placedDepth = 99, looseDepth = -1;
constexpr float pressDepthStep = 0.001f;
constexpr int placedSortingOrder = 28;
// From this slider value up (144 pieces and more) the distances change.
constexpr float bigBoardSliderValue = 132;
constexpr float placeTolerance = 0.5f, bigBoardPlaceTolerance = 0.4f;
constexpr float continueTolerance = 0.7f, bigBoardContinueTolerance = 1.5f;
// The eleventh press asks whether a rewarded video is ready.
constexpr int pressesPerVideoCheck = 11;
// A flight ends once it is this close (squared) to its target.
constexpr float landingSqrDistance = 0.5f;
constexpr double completionDelay = 1;

float sliderValue() {
    BoardHost* host = BoardHost::current();
    return host ? host->snapSliderValue() : 0;
}

bool unturned(const eng::Transform& t) {
    return t.eulerAngles() == eng::Vec3{0, 0, 0};
}

AudioManager* audio() {
    return AudioManager::Instance.get();
}

} // namespace

void PuzzleDragScript::InitScript(int _totalPices) {
    useQuadRotation = BoardHost::useRot;
    totalPieces = _totalPices;
    mainCam =
        PuzzleGeneratorQuad::instance ? PuzzleGeneratorQuad::instance->gameCam.get() : nullptr;
    if (!mainCam) throw std::logic_error("The square board has no camera");
    const auto w = float(eng::Screen::width()), h = float(eng::Screen::height());
    botLeft = mainCam->screenToWorldPoint({0, 0, 0}).xy() * cornerShare;
    topRight = mainCam->screenToWorldPoint({w, h, 0}).xy() * cornerShare;
    upY = bandShare * botLeft.y;
    downY = bandShare * topRight.y;
    lastZ = looseDepth;
    isPuzzleDone = false;
    piecesInPlace = 0;
    usingHint = false;
    selectedPiece = nullptr;
}

void PuzzleDragScript::InitPiece() {
    eng::Transform& t = transform();
    defaultPos = {t.position().xy(), placedDepth};
    isinPlaceQ = false;
    if (useQuadRotation) {
        myRotation = eng::Random::range(0, int(quadRotations.size()));
        t.setLocalEulerAngles(quadRotations[size_t(myRotation)]);
    } else {
        myRotation = 0;
        t.setLocalEulerAngles({0, 0, 0});
    }
    startYpos = eng::Random::range(0, 2) == 1 ? downY : upY;
    const float x = eng::Random::range(botLeft.x + 1, topRight.x - 1);
    float y = startYpos * eng::Random::range(scatterMin, scatterMax);
    // A big piece drawn far out in its band would lie half under the screen's bars: it is kept
    // whole inside the corners.
    const auto* sprite = getComponent<eng::SpriteRenderer>();
    const float half = sprite && sprite->sprite ? sprite->sprite->size().y / 2 : 0;
    y = eng::clamp(y, botLeft.y + half, topRight.y - half);
    t.setPosition({x, y, looseDepth});
}

void PuzzleDragScript::InitPieceForContinue(eng::Vec2 _defaultPos) {
    isinPlaceQ = false;
    defaultPos = {_defaultPos, placedDepth};
    eng::Transform& t = transform();
    t.setPosition({t.position().xy(), looseDepth});
    // The next tap turns a restored piece a quarter on from its saved turn.
    myRotation = int(std::lround(t.eulerAngles().z / 90)) % int(quadRotations.size());
    if (!unturned(t)) return;
    const float tolerance =
        sliderValue() < bigBoardSliderValue ? continueTolerance : bigBoardContinueTolerance;
    if (eng::distance(t.position().xy(), defaultPos.xy()) < tolerance) ContinueQuadCheck();
}

void PuzzleDragScript::ContinueQuadCheck() {
    transform().setPosition(defaultPos);
    switchOffHitArea();
    piecesInPlace += 1;
    isinPlaceQ = true;
    if (auto* sprite = getComponent<eng::SpriteRenderer>())
        sprite->sortingOrder = placedSortingOrder;
    if (piecesInPlace == totalPieces) eng::log("puzzleDone");
}

bool PuzzleDragScript::InView(eng::Vec2 p) {
    if (!mainCam || !std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    const auto w = float(eng::Screen::width()), h = float(eng::Screen::height());
    const eng::Vec2 low = mainCam->screenToWorldPoint({0, 0, 0}).xy();
    const eng::Vec2 high = mainCam->screenToWorldPoint({w, h, 0}).xy();
    return p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y;
}

void PuzzleDragScript::onPointerDown(const eng::PointerEvent& e) {
    if (usingHint || inFlight) return;
    clicks += 1;
    if (clicks >= pressesPerVideoCheck) {
        clicks = 0;
        if (!AdManager::isVideoAvailable) AdManager::CheckIfVideoAvailable();
    }
    eng::Transform& t = transform();
    offset = t.position() - pointerInWorld(e);
    lastZ -= pressDepthStep;
    t.setPosition({t.position().xy(), lastZ});
    // A drag whose first step already lies over the interface keeps the piece here.
    OldPosition = t.position();
    selectedPiece = this;
}

void PuzzleDragScript::onDrag(const eng::PointerEvent& e) {
    if (usingHint || inFlight) return;
    const eng::Vec3 target = pointerInWorld(e) + offset;
    selectedPiece = nullptr;
    eng::Transform& t = transform();
    // Over the interface the piece stays where the pointer last was outside it (the probe
    // answers for this very step, so the step's own target is that place).
    if (GraphicRaycasterRaycasterExample::OverUi) {
        t.setPosition(OldPosition);
    } else {
        t.setPosition({target.x, target.y, lastZ});
        OldPosition = t.position();
    }
}

void PuzzleDragScript::onEndDrag(const eng::PointerEvent&) {
    if (usingHint || inFlight) return;
    CheckIfInPlace(false);
}

void PuzzleDragScript::onPointerUp(const eng::PointerEvent&) {
    if (usingHint || inFlight) return;
    if (selectedPiece.get() != this) {
        selectedPiece = this;
        return;
    }
    if (useQuadRotation) {
        myRotation = (myRotation + 1) % int(quadRotations.size());
        transform().setLocalEulerAngles(quadRotations[size_t(myRotation)]);
        if (AudioManager* a = audio()) a->PlayPuzzleSelectedSound();
    }
    CheckIfInPlace(false);
}

void PuzzleDragScript::CheckIfInPlace(bool isHint) {
    if (!unturned(transform())) return;
    const float tolerance =
        sliderValue() < bigBoardSliderValue ? placeTolerance : bigBoardPlaceTolerance;
    const eng::Vec2 d = transform().position().xy() - defaultPos.xy();
    if (std::abs(d.x) < tolerance && std::abs(d.y) < tolerance) QuadCheckInPlace(isHint);
}

void PuzzleDragScript::QuadCheckInPlace(bool isHint) {
    transform().setPosition(defaultPos);
    if (!isHint && !usingHint) {
        // The flight lands by coming back here as a hint.
        startFlight();
        return;
    }
    switchOffHitArea();
    piecesInPlace += 1;
    isinPlaceQ = true;
    PuzzleGeneratorQuad::SavePicess();
    if (auto* sprite = getComponent<eng::SpriteRenderer>())
        sprite->sortingOrder = placedSortingOrder;
    if (AudioManager* a = audio()) a->PlayPuzzleInPlaceSound();
    if (piecesInPlace == totalPieces) {
        eng::log("puzzleDone");
        if (AudioManager* a = audio()) a->PlayPuzzleDonneSound();
        // Kept by the game, so the completion outlives the pieces the finish removes.
        BoardHost::invokeOnHost("ShowPuzzleDoneEffect", completionDelay);
        BoardHost::invokeOnHost("ShowPuzzleDoneMenu", completionDelay);
    }
}

void PuzzleDragScript::UseHint() {
    if (!gameObject().activeInHierarchy()) return;
    usingHint = true;
    isinPlaceQ = false;
    AdManager::FlurrySingle("UsedPuzzle");
    startFlight();
}

void PuzzleDragScript::DoFinishAnim() {
    startFlight();
}

void PuzzleDragScript::ShowGameMenu() {
    isPuzzleDone = true;
}

void PuzzleDragScript::startFlight() {
    if (!gameObject().activeInHierarchy()) return;
    startRoutine(FlyHome(), "FlyHome");
}

eng::Routine PuzzleDragScript::FlyHome() {
    inFlight = true;
    // A flying piece takes no presses: grabbed on its way it would be counted twice.
    switchOffHitArea();
    isinPlaceQ = true;
    eng::Transform& t = transform();
    t.setPosition({t.position().xy(), lastZ});
    const eng::Vec3 target{defaultPos.x, defaultPos.y, lastZ};
    const float speed = eng::distance(t.position(), target);
    const float turnSpeed = t.eulerAngles().z;
    while ((t.position() - target).sqrMagnitude() >= landingSqrDistance) {
        const auto dt = float(eng::engine().deltaTime());
        t.setPosition(eng::moveTowards(t.position(), target, speed * dt));
        t.setLocalEulerAngles(
            eng::moveTowards(t.eulerAngles(), eng::Vec3{0, 0, 0}, turnSpeed * dt));
        co_await eng::endOfFrame();
    }
    land();
}

void PuzzleDragScript::land() {
    inFlight = false;
    eng::Transform& t = transform();
    t.setPosition({defaultPos.x, defaultPos.y, lastZ});
    t.setLocalScale({1, 1, 1});
    t.setLocalEulerAngles({0, 0, 0});
    CheckIfInPlace(true);
    usingHint = false;
}

void PuzzleDragScript::onDisable() {
    if (inFlight) land();
}

eng::Vec3 PuzzleDragScript::pointerInWorld(const eng::PointerEvent& e) const {
    return mainCam->screenToWorldPoint({e.position, 0});
}

void PuzzleDragScript::switchOffHitArea() {
    if (auto* box = getComponent<eng::BoxCollider2D>()) box->enabled = false;
}
