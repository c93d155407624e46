#include "board/jigsaw/peice_script.h"

#include <cmath>

#include "board/board_host.h"
#include "board/jigsaw/graphic_raycaster_raycaster_example.h"
#include "board/jigsaw/piece_generator.h"
#include "host/ad_manager.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "progress/flush_together.h"
#include "shell/audio_manager.h"

eng::Handle<PeiceScript> PeiceScript::selectedPiece;
eng::Handle<eng::Camera> PeiceScript::mainCam;
int PeiceScript::piecesInPlace = 0;
int PeiceScript::totalPieces = 0;
eng::Vec2 PeiceScript::botLeft;
eng::Vec2 PeiceScript::topRight;
bool PeiceScript::useRotation = false;
float PeiceScript::lastZ = -1;
float PeiceScript::upY = 0;
float PeiceScript::downY = 0;
float PeiceScript::startYpos = 0;
bool PeiceScript::wasDrag = false;
int PeiceScript::clicks = 0;
double PeiceScript::timer = 0;

namespace {

// From this slider value up (144 pieces and more) the snap distances are wider.
constexpr float bigBoardSliderValue = 132;
constexpr float snapTolerance = 0.5f, bigBoardSnapTolerance = 0.7f;
constexpr float restoreTolerance = 0.7f, bigBoardRestoreTolerance = 1.5f;
// Every so many presses the game asks the host whether a rewarded video is ready.
constexpr int pressesPerVideoCheck = 10;
constexpr float pressDepthStep = 0.001f;
constexpr float scatterDepth = -1;
// The snap moves a piece at most this far per frame.
constexpr float snapStep = 1;
// The completion effect and the completion menu follow the last snap by these.
constexpr double completionEffectDelay = 1, completionMenuDelay = 2;

// The difficulty slider's value; without a slider in the scene the small-board distances hold.
float sliderValue() {
    BoardHost* host = BoardHost::current();
    return host ? host->snapSliderValue() : 0;
}

bool unrotated(const eng::Transform& t) {
    return t.eulerAngles() == eng::Vec3{0, 0, 0};
}

void saveProgress() {
    if (BoardHost* host = BoardHost::current()) host->SaveProgres();
    flushSettings();
}

AudioManager* audioManager() {
    return AudioManager::Instance.get();
}

} // namespace

void PeiceScript::Init() {
    useRotation = BoardHost::useRot;
    mainCam = PieceGenerator::GetGameCam();
    const auto w = float(eng::Screen::width()), h = float(eng::Screen::height());
    botLeft = mainCam->screenToWorldPoint({0, 0, 0}).xy();
    topRight = mainCam->screenToWorldPoint({w, h, 0}).xy();
    upY = botLeft.y * 0.75f;
    downY = topRight.y * 0.75f;
    lastZ = -1;
    piecesInPlace = 0;
}

void PeiceScript::InitPiece() {
    eng::Transform& t = transform();
    defaultPos = t.position().xy();
    isInPlace = false;
    if (useRotation) {
        myRotation = eng::Random::range(0, int(rotations.size()));
        t.setLocalEulerAngles(rotations[size_t(myRotation)]);
    } else {
        t.setLocalEulerAngles({0, 0, 0});
    }
    Scatter();
}

void PeiceScript::InitPieceLoose(eng::Vec2 _defaultPos, float angle) {
    defaultPos = _defaultPos;
    isInPlace = false;
    transform().setLocalEulerAngles({0, 0, angle});
    myRotation = int(std::lround(transform().eulerAngles().z / 90)) % int(rotations.size());
    Scatter();
}

bool PeiceScript::InView(eng::Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && p.x >= botLeft.x && p.x <= topRight.x &&
           p.y >= botLeft.y && p.y <= topRight.y;
}

void PeiceScript::Scatter() {
    eng::Transform& t = transform();
    startYpos = eng::Random::range(0, 2) == 0 ? upY : downY;
    float x = eng::Random::range(botLeft.x + 1, topRight.x - 1);
    float y = startYpos * eng::Random::range(0.8f, 0.9f);
    t.setPosition({x, y, scatterDepth});
}

void PeiceScript::InitPieceForContinue(eng::Vec2 _defaultPos) {
    isInPlace = false;
    defaultPos = _defaultPos;
    // The next tap turns a restored piece a quarter on from its saved angle.
    const float angle = transform().eulerAngles().z;
    myRotation = int(std::lround(angle / 90)) % int(rotations.size());
    if (!unrotated(transform())) return;
    const float tolerance =
        sliderValue() < bigBoardSliderValue ? restoreTolerance : bigBoardRestoreTolerance;
    if (eng::distance(transform().position().xy(), place().xy()) < tolerance) ContinueCheckPlace();
}

void PeiceScript::ContinueCheckPlace() {
    transform().setPosition(place());
    switchOffHitArea();
    isInPlace = true;
    if (countedInPlace) return;
    countedInPlace = true;
    piecesInPlace += 1;
    if (piecesInPlace == totalPieces) eng::log("puzzleDone");
}

void PeiceScript::CheckIfInPlace() {
    if (unrotated(transform())) {
        const float tolerance =
            sliderValue() < bigBoardSliderValue ? snapTolerance : bigBoardSnapTolerance;
        if (eng::distance(transform().position().xy(), place().xy()) < tolerance) CheckPlace();
    }
    eng::log("CheckIfInPlace");
}

void PeiceScript::CheckPlace() {
    hinItsOn = false;
    if (countedInPlace) return;
    // A piece hidden or on its way out is put on its place at once.
    const bool live = gameObject().activeInHierarchy();
    if (live)
        startRoutine(MoveInPlace(), "MoveInPlace");
    else
        settle();
    switchOffHitArea();
    countedInPlace = true;
    piecesInPlace += 1;
    isInPlace = true;
    // A board being removed writes no record: the player may just have declined to keep it.
    const bool leaving = gameObject().destroyRequested();
    if (!leaving) saveProgress();
    if (piecesInPlace == totalPieces && !leaving) {
        eng::log("puzzleDone");
        if (AudioManager* audio = audioManager()) audio->PlayPuzzleDonneSound();
        // On the host: leaving the board within these 2 s must not lose the completion.
        BoardHost::invokeOnHost("ShowPuzzleDoneEffect", completionEffectDelay);
        BoardHost::invokeOnHost("ShowPuzzleDoneMenu", completionMenuDelay);
    }
}

eng::Routine PeiceScript::MoveInPlace() {
    timer = 0;
    snapping = true;
    eng::Transform& t = transform();
    while (timer < animLenght) {
        timer += eng::engine().deltaTime();
        t.setPosition(eng::moveTowards(t.position(), place(), snapStep));
        co_await eng::endOfFrame();
    }
    finishSnap();
}

void PeiceScript::finishSnap() {
    snapping = false;
    settle();
    isInPlace = true;
    // A board being removed writes no record: the player may just have declined to keep it.
    if (gameObject().destroyRequested()) return;
    saveProgress();
    if (AudioManager* audio = audioManager()) audio->PlayPuzzleInPlaceSound();
}

void PeiceScript::settle() {
    transform().setPosition(place());
    transform().setLocalScale(eng::Vec3::one() * PieceGenerator::pomozi);
}

// The piece was counted when it snapped; only its end state is left to set.
void PeiceScript::onDisable() {
    if (snapping) finishSnap();
}

void PeiceScript::onPointerDown(const eng::PointerEvent& e) {
    // A piece on its way home belongs to the hint.
    if (hinItsOn) return;
    clicks += 1;
    if (clicks > pressesPerVideoCheck) {
        clicks = 0;
        if (!AdManager::isVideoAvailable) AdManager::CheckIfVideoAvailable();
    }
    wasDrag = false;
    eng::Transform& t = transform();
    offset = t.position() - pointerInWorld(e);
    lastZ -= pressDepthStep;
    eng::Vec3 p = t.position();
    t.setPosition({p.x, p.y, lastZ});
    // A drag whose first step already lies over the interface keeps the piece here.
    OldPosition = t.position();
    selectedPiece = this;
}

void PeiceScript::onDrag(const eng::PointerEvent& e) {
    if (hinItsOn) return;
    wasDrag = true;
    const eng::Vec3 target = pointerInWorld(e) + offset;
    selectedPiece = nullptr;
    eng::Transform& t = transform();
    if (GraphicRaycasterRaycasterExample::OverUi) {
        t.setPosition(OldPosition);
    } else {
        OldPosition = t.position();
        t.setPosition({target.x, target.y, lastZ});
    }
}

void PeiceScript::onEndDrag(const eng::PointerEvent&) {
    if (hinItsOn) return;
    CheckIfInPlace();
}

void PeiceScript::onPointerUp(const eng::PointerEvent&) {
    if (wasDrag || hinItsOn) return;
    if (selectedPiece.get() != this) {
        selectedPiece = this;
        return;
    }
    if (useRotation) {
        myRotation = (myRotation + 1) % int(rotations.size());
        transform().setLocalEulerAngles(rotations[size_t(myRotation)]);
        if (AudioManager* audio = audioManager()) audio->PlayPuzzleSelectedSound();
    }
    CheckIfInPlace();
}

eng::Vec3 PeiceScript::place() const {
    const eng::Vec2 at = defaultPos * PieceGenerator::pomozi;
    return {at.x, at.y, 0};
}

eng::Vec3 PeiceScript::pointerInWorld(const eng::PointerEvent& e) const {
    return mainCam->screenToWorldPoint({e.position, 0});
}

void PeiceScript::switchOffHitArea() {
    if (auto* box = getComponent<eng::BoxCollider>()) box->enabled = false;
}
