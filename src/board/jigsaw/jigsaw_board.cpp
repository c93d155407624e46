#include "board/jigsaw/jigsaw_board.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "board/jigsaw/board_scale.h"
#include "board/piece_list.h"
#include "board/spread.h"
#include "board/stacking.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/ui/input.h"

namespace {

constexpr const char* untagged = "Untagged";
constexpr const char* edgeTag = "Edge";
// A piece is made at this depth, behind the placed pieces at 0; a loose piece lies in front of
// them, from scatterDepth nearer.
constexpr float createdDepth = 1, scatterDepth = -1;
// A picture sprite is 10.24 units wide (1024 pixels at 100 a unit); this makes it one unit a cell.
constexpr float backdropScalePerCell = 0.09765f;
constexpr eng::Vec3 backdropPosition{0, 0.02f, 464.54f};
// From this slider value up (144 pieces and more) the snap distances are wider.
constexpr float bigBoardSliderValue = 132;
constexpr float snapTolerance = 0.5f, bigBoardSnapTolerance = 0.7f;
constexpr float restoreTolerance = 0.7f, bigBoardRestoreTolerance = 1.5f;
// An arrow key carries a piece a quarter of a cell: a piece is then at most 0.18 of a cell (half
// a step each way) from its place, within the snap distance for every screen's scale.
constexpr float keyStepShare = 0.25f;
// A hint's piece is shown this much larger, and shrinks back at this speed (scale a second).
constexpr float hintScale = 1.5f, hintShrinkSpeed = 1.25f;
// Random picks before the hint walks the list for a loose piece.
constexpr int hintDraws = 3;
// The completion effect and the completion menu follow the last snap by these.
constexpr CompletionDelays completionDelays{1, 2};
constexpr int titleSide = 10;
constexpr const char* titlePrefix = "splash";
// A loose piece's slot on the table: its body and room for the tabs to overlap a little.
constexpr float slotShare = 1.12f;
// The middle of the start strips, as a share of the board camera's size.
constexpr float stripMiddle = 0.75f * 0.85f;

// The faint picture under the pieces shows a 1024-pixel picture at about 530 pixels on a
// 540 x 960 screen: it gets a copy halved as long as the copy keeps nine pixels for every ten
// shown (then smoother than the whole picture squeezed), and only the renderer keeps that copy.
// The pieces still cut the whole picture.
std::shared_ptr<eng::Sprite> guideAtShownSize(const std::shared_ptr<eng::Sprite>& picture,
                                              float shownPixels) {
    const eng::Texture& full = *picture->texture;
    int w = full.width(), h = full.height();
    while (w % 2 == 0 && h % 2 == 0 && float(std::max(w, h) / 2) >= 0.9f * shownPixels) {
        w /= 2;
        h /= 2;
    }
    if (w == full.width() || full.pixelsReleased()) return picture;
    auto copy = eng::resized(full, w, h);
    copy->setDrawOnly();
    const float f = float(w) / float(full.width());
    const eng::Rect& r = picture->rect;
    auto guide = eng::Sprite::create(std::move(copy), {r.x * f, r.y * f, r.width * f, r.height * f},
                                     picture->pivot, picture->pixelsPerUnit * f);
    guide->name = picture->name;
    return guide;
}

void checkBuildable(const BoardSetup& setup, const std::shared_ptr<eng::Sprite>& picture) {
    if (setup.side < 1) throw std::invalid_argument("A board needs at least one piece a side");
    if (!picture || !picture->texture) throw std::invalid_argument("A board needs a picture");
}

} // namespace

eng::Camera& JigsawBoard::camera() const {
    auto* camera = getComponent<eng::Camera>();
    if (!camera) throw std::logic_error("The board's object has no camera");
    return *camera;
}

eng::RandomSource& JigsawBoard::randomFor(const BoardSetup& s) {
    if (!s.seed) return eng::Random::shared();
    seededStream.seed(*s.seed);
    return seededStream;
}

const EdgeMeshes& JigsawBoard::edgeMeshes() {
    if (!edges) edges = std::make_unique<EdgeMeshes>();
    return *edges;
}

// Checked before anything is removed, so a bad call leaves the board as it was.
void JigsawBoard::startNew(const BoardSetup& newSpec, std::shared_ptr<eng::Sprite> newPicture) {
    checkBuildable(newSpec, newPicture);
    camera();
    clear();
    setUp(newSpec, std::move(newPicture), newSpec.pieceCount());
    shared.total = setup.pieceCount();
    eng::RandomSource& random = randomFor(setup);
    // The cut draws the strips' start points between the seams as it always has, so a seeded
    // board keeps its letters and turns; the table then gives each piece a slot of its own.
    std::vector<CutPiece> cut = cutNewBoard(setup, edgeMeshes(), random, &view);
    const std::vector<eng::Vec2> starts =
        scatterOnTable(tableShape, tablePlan, int(cut.size()), random);
    pieceList.reserve(cut.size());
    for (size_t i = 0; i < cut.size(); ++i) {
        CutPiece& c = cut[i];
        DraggablePiece& piece = makePiece(c);
        if (setup.rotate) {
            piece.turn = c.turn;
            piece.transform().setLocalEulerAngles(DraggablePiece::rotations[size_t(c.turn)]);
        } else {
            piece.startUnturned();
        }
        piece.transform().setPosition({i < starts.size() ? starts[i] : c.start, scatterDepth});
    }
}

void JigsawBoard::restore(const BoardSetup& savedSpec, std::shared_ptr<eng::Sprite> newPicture,
                          const std::vector<SavedPiece>& saved) {
    checkBuildable(savedSpec, newPicture);
    camera();
    clear();
    setUp(savedSpec, std::move(newPicture), int(saved.size()));
    shared.total = int(saved.size());
    std::vector<CutPiece> cut = cutSavedBoard(setup, edgeMeshes(), saved);
    eng::RandomSource& random = randomFor(setup);
    // Slots for the pieces that cannot stay where the record has them.
    const std::vector<eng::Vec2> spare =
        scatterOnTable(tableShape, tablePlan, int(saved.size()), random);
    std::size_t outOfView = 0;
    std::vector<SavedDepth> loose;
    pieceList.reserve(cut.size());
    for (size_t i = 0; i < cut.size(); ++i) {
        const SavedPiece& entry = saved[i];
        DraggablePiece& piece = makePiece(cut[i]);
        eng::Transform& t = piece.transform();
        if (entry.readable && table().holds(entry.position.xy())) {
            t.setPosition({entry.position.x, entry.position.y, scatterDepth});
            t.setLocalEulerAngles({0, 0, entry.rotation});
            // The next tap turns a restored piece a quarter on from its saved angle.
            piece.turnFromAngle(t.eulerAngles().z);
            const float tolerance = listener().difficultyValue() < bigBoardSliderValue
                                        ? restoreTolerance
                                        : bigBoardRestoreTolerance;
            if (piece.unturned() && eng::distance(t.position().xy(), piece.home.xy()) < tolerance) {
                t.setPosition(piece.home);
                piece.switchOffHitArea();
                piece.inPlace = true;
                piece.counted = true;
                shared.placed += 1;
                if (shared.placed == shared.total) eng::log("puzzleDone");
            } else {
                loose.push_back({&piece, entry.position.z});
            }
        } else {
            // Saved off the table (a damaged number): it could never be dragged home from
            // there, so it starts loose like a piece of a new board.
            if (entry.readable) ++outOfView;
            t.setLocalEulerAngles({0, 0, entry.readable ? entry.rotation : 0});
            piece.turnFromAngle(t.eulerAngles().z);
            t.setPosition({i < spare.size() ? spare[i] : eng::Vec2{}, scatterDepth});
            loose.push_back({&piece, scatterDepth});
        }
    }
    // Loose pieces lie over the placed ones, stacked as they were saved.
    shared.lastZ = restackLoose(std::move(loose), scatterDepth);
    if (outOfView > 0)
        eng::logWarning("Saved record: " + std::to_string(outOfView) + " of " +
                        std::to_string(saved.size()) +
                        " pieces were saved off the table; those pieces start loose");
}

void JigsawBoard::setUp(const BoardSetup& newSpec, std::shared_ptr<eng::Sprite> newPicture,
                        int count) {
    setup = newSpec;
    picture = std::move(newPicture);
    eng::Camera& cam = camera();
    const eng::Camera* shown = eng::Camera::main();
    boardScaleFor(double((shown ? shown : &cam)->aspect()), boardScale);
    if (sourceMat) sourceMat->mainTexture = picture->texture;
    cam.orthographicSize = float(setup.side) * 0.5f * 2;
    if (bgRend) {
        const float s = boardScale * backdropScalePerCell * float(setup.side);
        bgRend->transform().setLocalScale({s, s, 1});
        bgRend->transform().setLocalPosition(backdropPosition);
        const float pixelsPerUnit = float(eng::Screen::height()) / (2 * cam.orthographicSize);
        bgRend->sprite = guideAtShownSize(picture, s * picture->size().y * pixelsPerUnit);
    }
    listener().viewSized(cam.orthographicSize);
    shared.rotate = setup.rotate;
    shared.lastZ = -1;
    shared.placed = 0;
    shared.history.clear();
    const auto w = float(eng::Screen::width()), h = float(eng::Screen::height());
    // The board's own view, as a camera at the middle of the board sees it.
    const eng::Vec2 halfView{cam.orthographicSize * w / h, cam.orthographicSize};
    view.botLeft = halfView * -1.f;
    view.topRight = halfView;

    tableShape.boardHalf = eng::Vec2{1, 1} * (float(setup.side) / 2 * boardScale);
    tableShape.pieceSize = boardScale;
    tableShape.slotSize = boardScale * slotShare;
    tableShape.viewHalfHeight = cam.orthographicSize;
    tableShape.aspect = w / h;
    tableShape.topBar = topBarShare;
    tableShape.bottomBar = bottomBarShare;
    tableShape.stripHeight = cam.orthographicSize * stripMiddle;
    tablePlan = planTable(tableShape, count);
}

BoardTable JigsawBoard::table() const {
    return {{tablePlan.halfHeight * tableShape.aspect, tablePlan.halfHeight}, boardScale};
}

void JigsawBoard::spread() {
    std::vector<DraggablePiece*> loose;
    for (const auto& piece : pieceList)
        if (piece && !piece->counted && !piece->flying()) loose.push_back(piece.get());
    std::vector<PiecePose> before;
    before.reserve(loose.size());
    for (const DraggablePiece* piece : loose)
        before.push_back(piece->pose());
    spreadOnTable(loose, tablePlan, scatterDepth);
    recordStepOfMany(*this, loose, before);
    if (!loose.empty()) listener().progressMade();
}

bool JigsawBoard::canUndo() {
    return canStepHistory(*this, HistoryWay::Back);
}

bool JigsawBoard::canRedo() {
    return canStepHistory(*this, HistoryWay::Forward);
}

bool JigsawBoard::undo() {
    return stepThrough(HistoryWay::Back);
}

bool JigsawBoard::redo() {
    return stepThrough(HistoryWay::Forward);
}

bool JigsawBoard::stepThrough(HistoryWay way) {
    if (!stepHistory(*this, way)) return false;
    progressMade();
    return true;
}

// A piece put on its place or taken off it by a step of the history: at once, no snap.
void JigsawBoard::setPlaced(DraggablePiece& piece, bool placed) {
    if (piece.counted == placed) return;
    piece.counted = piece.inPlace = placed;
    if (placed) {
        settle(piece);
        piece.switchOffHitArea();
        shared.placed += 1;
    } else {
        piece.switchOnHitArea();
        shared.placed -= 1;
    }
}

void JigsawBoard::carryDragged(eng::Vec2 delta) {
    if (shared.dragged) shared.dragged->carry(delta);
}

DraggablePiece& JigsawBoard::makePiece(CutPiece& cut) {
    if (!piecePrefab) throw std::logic_error("The board has no piece template");
    eng::SceneObject& clone = eng::instantiate(*piecePrefab, piecePrefab->parent());
    clone.name = cut.code;
    clone.tag = cut.border ? edgeTag : untagged;
    clone.setActive(true);
    auto* piece = clone.getComponent<DraggablePiece>();
    auto* filter = clone.getComponent<eng::MeshFilter>();
    if (!piece || !filter) throw std::logic_error("The piece template lacks its parts");
    piece->board = this;
    piece->index = int(pieceList.size());
    const eng::Vec2 cell = cellPosition(setup.side, cut.x, cut.y);
    piece->home = {cell * boardScale, 0};
    clone.transform().setPosition({cell, createdDepth});
    filter->mesh = std::make_shared<eng::Mesh>(std::move(cut.mesh));
    clone.transform().setLocalScale(eng::Vec3::one() * boardScale);
    pieceList.emplace_back(piece);
    return *piece;
}

// Hidden at once, so no press or drawing reaches a piece before it is gone at the frame's end.
// Marked for removal first: a flight or a snap cut short by the hiding then writes no record.
// The counters keep the board's figures until the next board.
void JigsawBoard::clear() {
    for (const eng::Handle<DraggablePiece>& piece : pieceList) {
        if (!piece) continue;
        eng::destroy(piece->gameObject());
        piece->gameObject().setActive(false);
    }
    pieceList.clear();
    shared.history.clear();
}

std::string JigsawBoard::record() const {
    return recordOf(pieceList);
}

eng::Vec3 JigsawBoard::pointerInWorld(eng::Vec2 screenPoint) const {
    return camera().screenToWorldPoint({screenPoint, 0});
}

eng::Vec2 JigsawBoard::screenPointOf(eng::Vec3 world) const {
    return camera().worldToScreenPoint(world).xy();
}

float JigsawBoard::keyStep() const {
    return boardScale * keyStepShare;
}

bool JigsawBoard::pointerOverInterface() const {
    return hoverProbe && hoverProbe->overInterface;
}

void JigsawBoard::testPlace(DraggablePiece& piece) {
    if (piece.unturned()) {
        const float tolerance = listener().difficultyValue() < bigBoardSliderValue
                                    ? snapTolerance
                                    : bigBoardSnapTolerance;
        if (eng::distance(piece.transform().position().xy(), piece.home.xy()) < tolerance)
            place(piece);
    }
    eng::log("CheckIfInPlace");
}

// The snap: counted at once, saved, and on the last piece the completion follows. A piece hidden
// or on its way out is put on its place at once.
void JigsawBoard::place(DraggablePiece& piece) {
    if (piece.counted) return;
    if (piece.gameObject().activeInHierarchy())
        piece.snapHome(piece.home);
    else
        settle(piece);
    piece.switchOffHitArea();
    piece.counted = true;
    shared.placed += 1;
    piece.inPlace = true;
    // A board being removed writes no record: the player may just have declined to keep it.
    const bool leaving = piece.gameObject().destroyRequested();
    if (leaving) return;
    progressMade();
}

void JigsawBoard::progressMade() {
    listener().progressMade();
    if (shared.placed == shared.total) {
        eng::log("puzzleDone");
        listener().playSound(BoardSound::BoardDone);
        listener().boardCompleted(completionDelays);
    }
}

void JigsawBoard::snapEnded(DraggablePiece& piece) {
    settle(piece);
    piece.inPlace = true;
    if (piece.gameObject().destroyRequested()) return;
    listener().progressMade();
    listener().playSound(BoardSound::PieceInPlace);
}

void JigsawBoard::settle(DraggablePiece& piece) {
    piece.transform().setPosition(piece.home);
    piece.transform().setLocalScale(eng::Vec3::one() * boardScale);
}

// The end of a hint's flight, reached or cut short: on the place, upright, full size; the turn
// may end a hair short of upright, and upright it is, so the piece always snaps.
void JigsawBoard::flightEnded(DraggablePiece& piece) {
    settle(piece);
    piece.startUnturned();
    testPlace(piece);
}

void JigsawBoard::useHint() {
    if (pieceList.empty()) return;
    // Neither placed nor already flying, so presses in a row fly different pieces.
    auto loose = [](const eng::Handle<DraggablePiece>& p) {
        return p && !p->inPlace && !p->flying();
    };
    const int count = int(pieceList.size());
    DraggablePiece* chosen = nullptr;
    for (int draw = 0; draw < hintDraws && !chosen; ++draw) {
        const auto& piece = pieceList[size_t(eng::Random::range(0, count))];
        if (loose(piece)) chosen = piece.get();
    }
    if (!chosen) {
        // Three placed pieces in a row: walk the list from one end or the other.
        const bool fromTheTop = eng::Random::range(0, 2) == 1;
        for (int k = 0; k < count && !chosen; ++k) {
            const auto& piece = pieceList[size_t(fromTheTop ? count - 1 - k : k)];
            if (loose(piece)) chosen = piece.get();
        }
    }
    if (!chosen) return;
    // A hidden piece (filtered out) is shown to fly.
    chosen->gameObject().setActive(true);
    if (chosen->flying() || chosen->counted || !chosen->gameObject().activeInHierarchy()) return;
    chosen->inPlace = false;
    listener().hintUsed();
    chosen->flyHome(
        Flight{boardScale * hintScale, boardScale, hintShrinkSpeed, Flight{}.arrivalSqrDistance});
}

void JigsawBoard::showOnlyEdges() {
    for (const auto& piece : pieceList)
        if (piece && piece->gameObject().tag != edgeTag) piece->gameObject().setActive(false);
}

void JigsawBoard::showOnlyCorners() {
    if (pieceList.empty()) return;
    for (const auto& piece : pieceList)
        if (piece) piece->gameObject().setActive(false);
    // Bottom-left, bottom-right, top-left, top-right of the list's bottom-first order.
    const size_t count = pieceList.size(), side = size_t(setup.side);
    for (size_t corner : {size_t(0), side - 1, count - side, count - 1})
        if (corner < count && pieceList[corner]) pieceList[corner]->gameObject().setActive(true);
}

void JigsawBoard::showAllPieces() {
    for (const auto& piece : pieceList)
        if (piece) piece->gameObject().setActive(true);
}

void JigsawBoard::onUpdate() {
    if (eng::Input::backKeyDown()) listener().backKey();
}

void JigsawBoard::GenerateSplash() {
    if (!splashPiecePrefab || !splashParent)
        throw std::logic_error("The title puzzle needs its piece template and parent");
    float titleScale = 1;
    if (const eng::Camera* shown = eng::Camera::main())
        boardScaleFor(double(shown->aspect()), titleScale);
    BoardSetup title;
    title.side = titleSide;
    for (CutPiece& c : cutNewBoard(title, edgeMeshes(), eng::Random::shared(), nullptr)) {
        eng::SceneObject& piece = eng::instantiate(*splashPiecePrefab, splashParent.get());
        piece.name = titlePrefix + c.code;
        // Where a board of this screen would put it, in the world: the pieces fly apart from the
        // world's origin.
        piece.transform().setPosition({c.start * titleScale, createdDepth});
        auto* holder = piece.getComponentInChildren<eng::MeshFilter>(true);
        if (!holder) throw std::logic_error("The title piece template has no mesh holder");
        holder->mesh = std::make_shared<eng::Mesh>(std::move(c.mesh));
        holder->transform().setLocalScale(eng::Vec3::one() * titleScale);
        piece.setActive(true);
        eng::log("newSplashPiece.transform.localPosition : " +
                 eng::formatVec3(piece.transform().localPosition()));
    }
}

// The hint button names UseGeneralHint; the loading screen's set-up may name GenerateSplash.
const eng::Operations& JigsawBoard::operations() const {
    static const eng::Operations ops{
        eng::op("UseGeneralHint", &JigsawBoard::UseGeneralHint),
        eng::op("GenerateSplash", &JigsawBoard::GenerateSplash),
    };
    return ops;
}
