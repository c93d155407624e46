#include "board/square/square_board.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "board/piece_list.h"
#include "board/spread.h"
#include "board/stacking.h"
#include "platform/base/log.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"

namespace {

constexpr float pixelsPerUnit = 100;
constexpr float boardCameraSize = 12;
constexpr const char* edgeTag = "Edge";
// The screen's corners are taken this much inside for the scatter.
constexpr float cornerShare = 0.8f;
// Placed pieces lie behind all others, loose ones in front of them; a pressed piece comes nearer
// than every loose one (the camera looks towards increasing depth).
constexpr float placedDepth = 99, looseDepth = -1;
constexpr int placedSortingOrder = 28;
// From this slider value up (144 pieces and more) the distances change.
constexpr float bigBoardSliderValue = 132;
constexpr float placeTolerance = 0.5f, bigBoardPlaceTolerance = 0.4f;
constexpr float continueTolerance = 0.7f, bigBoardContinueTolerance = 1.5f;
// The square board's pieces shrink with the count on a picture of one size: past 16 x 16 the
// distances shrink with them, so a drop still has to be near its own cell.
constexpr int largestDesignSide = 16;

float toleranceScale(int side) {
    return side > largestDesignSide ? float(largestDesignSide) / float(side) : 1;
}
// A loose piece's slot on the table: its body and a little room around it.
constexpr float slotShare = 1.08f;
// The middle of the start strips, as a share of the board camera's size.
constexpr float stripMiddle = 0.75f * cornerShare * (1.17f + 1.3f) / 2;
// An arrow key carries a piece a quarter of a cell: half a step is below either place distance
// for every count the game offers (a 3 x 3 cell is 3.4 units, a 12 x 12 one 0.85).
constexpr float keyStepShare = 0.25f;
// A flight ends once it is this close (squared) to its target.
constexpr Flight flight{0, 1, 0, 0.5f};
// Pieces start one tenth of a second apart in the finish, which ends a second after the last.
constexpr double finishStagger = 0.1, finishEnd = 1;
// At most this many random draws look for a loose piece before the hint walks the list.
constexpr int hintDraws = 3;
// The completion effect comes a second after the last placement and shows for a second before
// the completion menu.
constexpr CompletionDelays completionDelays{1, 2};

// The ground's scale for the screen's shape: the first row that holds wins.
struct AspectScale {
    double above;
    bool includeAbove;
    double upTo;
    bool includeUpTo;
    float scale;
};
constexpr AspectScale groundScales[] = {
    {0.55, false, 0.7, true, 1.3f},
    {0.7, false, 0.77, false, 1.74f},
    {0.49, false, 0.55, true, 1.16f},
    {0.45, false, 0.49, true, 1.13f},
};

bool scaleFor(double a, float& scale) {
    for (const AspectScale& row : groundScales) {
        const bool low = row.includeAbove ? a >= row.above : a > row.above;
        const bool high = row.includeUpTo ? a <= row.upTo : a < row.upTo;
        if (low && high) {
            scale = row.scale;
            return true;
        }
    }
    return false;
}

} // namespace

void SquareBoard::onEnable() {
    const eng::Camera* shown = eng::Camera::main();
    if (!shown) shown = gameCam.get();
    const double a = shown ? double(shown->aspect()) : 0;
    // A screen shape the table does not know keeps the last scale; before any, the picture's own
    // size (a ground of no size would hide the board's ground).
    if (!scaleFor(a, groundScale) && groundScale == 0) groundScale = 1;
    if (bgRend) bgRend->transform().setLocalScale(eng::Vec3::one() * groundScale);
    showControls(true);
}

void SquareBoard::onDisable() {
    showControls(false);
}

void SquareBoard::showControls(bool on) {
    for (const auto& o : controls)
        if (o) o->setActive(on);
    for (const auto& o : otherControls)
        if (o) o->setActive(!on);
}

eng::RandomSource& SquareBoard::randomFor(const BoardSetup& s) {
    if (!s.seed) return eng::Random::shared();
    seededStream.seed(*s.seed);
    return seededStream;
}

eng::SpriteRenderer& SquareBoard::previewRenderer() const {
    auto* shown = preview ? preview->gameObject().getComponent<eng::SpriteRenderer>() : nullptr;
    if (!shown) throw std::logic_error("The square board's preview has no sprite renderer");
    return *shown;
}

// Checked before anything is removed, so a bad call leaves the board as it was.
std::vector<SquareCell> SquareBoard::setUp(const BoardSetup& newSpec,
                                           std::shared_ptr<eng::Sprite> picture) {
    if (newSpec.side < 1) throw std::invalid_argument("A board needs a piece a side");
    if (!picture || !picture->texture) throw std::invalid_argument("A board needs a picture");
    if (!piecePrefab || !preview || !gameCam)
        throw std::logic_error("The square board lacks its template, preview or camera");
    const std::shared_ptr<eng::Texture>& tex = picture->texture;
    const int side = newSpec.side;
    const int g = tex->width() / side, m = tex->height() / side;
    if (g < 1 || m < 1) throw std::invalid_argument("The picture is smaller than the board");

    clear();
    setup = newSpec;
    texture = tex;
    eng::SpriteRenderer& shown = previewRenderer();
    // The guide's faintness is the scene's; a finished board showed the picture whole.
    if (!previewTint) previewTint = shown.color;
    shown.color = *previewTint;
    shown.sprite = eng::Sprite::create(texture, {0, 0, float(side * g), float(side * m)},
                                       {0.5f, 0.5f}, pixelsPerUnit);
    // The scatter follows the board's camera, so the camera is sized first; what is drawn
    // behind the board (the chosen backdrop) follows it.
    gameCam->orthographicSize = boardCameraSize;
    listener().viewSized(boardCameraSize);
    shared.rotate = setup.rotate;
    shared.total = setup.pieceCount();
    shared.lastZ = looseDepth;
    shared.placed = 0;
    shared.selected = nullptr;
    shared.history.clear();
    hintFlying = false;
    finishing = false;
    finishDone = false;
    choose(Filter::AllPieces);
    const auto w = float(eng::Screen::width()), h = float(eng::Screen::height());
    // The board's own view, as a camera at the middle of the board sees it.
    const eng::Vec2 halfView{boardCameraSize * w / h, boardCameraSize};
    area.botLeft = halfView * -cornerShare;
    area.topRight = halfView * cornerShare;
    const eng::Vec2 low = shown.bounds().min().xy();
    std::vector<SquareCell> cells =
        cutSquareBoard(side, {float(tex->width()), float(tex->height())}, low);
    tableShape.boardHalf = {std::fabs(low.x), std::fabs(low.y)};
    tableShape.pieceSize = 2 * std::fabs(low.x) / float(side);
    tableShape.slotSize = tableShape.pieceSize * slotShare;
    tableShape.viewHalfHeight = boardCameraSize;
    tableShape.aspect = w / h;
    tableShape.topBar = topBarShare;
    tableShape.bottomBar = bottomBarShare;
    tableShape.stripHeight = boardCameraSize * stripMiddle;
    tablePlan = planTable(tableShape, int(cells.size()));
    return cells;
}

BoardTable SquareBoard::table() const {
    return {{tablePlan.halfHeight * tableShape.aspect, tablePlan.halfHeight}, tableShape.pieceSize};
}

void SquareBoard::spread() {
    std::vector<DraggablePiece*> loose;
    for (const auto& piece : pieceList)
        if (piece && !piece->inPlace && !piece->flying()) loose.push_back(piece.get());
    std::vector<PiecePose> before;
    before.reserve(loose.size());
    for (const DraggablePiece* piece : loose)
        before.push_back(piece->pose());
    spreadOnTable(loose, tablePlan, looseDepth);
    recordStepOfMany(*this, loose, before);
    if (!loose.empty()) listener().progressMade();
}

bool SquareBoard::canUndo() {
    return !finishing && canStepHistory(*this, HistoryWay::Back);
}

bool SquareBoard::canRedo() {
    return !finishing && canStepHistory(*this, HistoryWay::Forward);
}

bool SquareBoard::undo() {
    return stepThrough(HistoryWay::Back);
}

bool SquareBoard::redo() {
    return stepThrough(HistoryWay::Forward);
}

bool SquareBoard::stepThrough(HistoryWay way) {
    if (finishing || !stepHistory(*this, way)) return false;
    listener().progressMade();
    if (shared.placed == shared.total) {
        eng::log("puzzleDone");
        listener().playSound(BoardSound::BoardDone);
        listener().boardCompleted(completionDelays);
    }
    return true;
}

// A piece put on its place or taken off it by a step of the history: at once, no flight.
void SquareBoard::setPlaced(DraggablePiece& piece, bool placed) {
    if (piece.inPlace == placed) return;
    piece.inPlace = placed;
    auto* sprite = piece.getComponent<eng::SpriteRenderer>();
    if (placed) {
        piece.transform().setPosition(piece.home);
        piece.switchOffHitArea();
        shared.placed += 1;
        if (sprite) sprite->sortingOrder = placedSortingOrder;
    } else {
        piece.switchOnHitArea();
        shared.placed -= 1;
        const auto* loose =
            piecePrefab ? piecePrefab->getComponent<eng::SpriteRenderer>() : nullptr;
        if (sprite && loose) sprite->sortingOrder = loose->sortingOrder;
    }
}

void SquareBoard::carryDragged(eng::Vec2 delta) {
    if (shared.dragged) shared.dragged->carry(delta);
}

void SquareBoard::startNew(const BoardSetup& newSpec, std::shared_ptr<eng::Sprite> picture) {
    const std::vector<SquareCell> cells = setUp(newSpec, std::move(picture));
    eng::RandomSource& random = randomFor(setup);
    // Each piece in a slot of its own on the table, none over another.
    const std::vector<eng::Vec2> starts =
        scatterOnTable(tableShape, tablePlan, int(cells.size()), random);
    pieceList.reserve(cells.size());
    for (size_t i = 0; i < cells.size(); ++i)
        scatter(makePiece(cells[i]), random, i < starts.size() ? &starts[i] : nullptr);
    gameObject().setActive(true);
}

// A cell the record does not list, or lists unreadably or off the table,
// starts loose like a piece of a new board.
void SquareBoard::restore(const BoardSetup& savedSpec, std::shared_ptr<eng::Sprite> picture,
                          const std::vector<SavedPiece>& saved) {
    const std::vector<SquareCell> cells = setUp(savedSpec, std::move(picture));
    eng::RandomSource& random = randomFor(setup);
    // Slots for the pieces that cannot stay where the record has them.
    const std::vector<eng::Vec2> spare =
        scatterOnTable(tableShape, tablePlan, int(cells.size()), random);
    std::size_t outOfView = 0;
    std::vector<SavedDepth> loose;
    pieceList.reserve(cells.size());
    for (size_t entry = 0; entry < cells.size(); ++entry) {
        DraggablePiece& piece = makePiece(cells[entry]);
        const bool restorable = entry < saved.size() && saved[entry].readable;
        if (!restorable || !table().holds(saved[entry].position.xy())) {
            if (restorable) ++outOfView;
            scatter(piece, random, entry < spare.size() ? &spare[entry] : nullptr);
            loose.push_back({&piece, looseDepth});
            continue;
        }
        eng::Transform& t = piece.transform();
        t.setPosition({saved[entry].position.xy(), looseDepth});
        t.setLocalEulerAngles({0, 0, saved[entry].rotation});
        // The next tap turns a restored piece a quarter on from its saved turn.
        piece.turnFromAngle(t.eulerAngles().z);
        const float tolerance =
            (listener().difficultyValue() < bigBoardSliderValue ? continueTolerance
                                                                : bigBoardContinueTolerance) *
            toleranceScale(setup.side);
        if (piece.unturned() && eng::distance(t.position().xy(), piece.home.xy()) < tolerance) {
            t.setPosition(piece.home);
            piece.switchOffHitArea();
            shared.placed += 1;
            piece.inPlace = true;
            if (auto* sprite = piece.getComponent<eng::SpriteRenderer>())
                sprite->sortingOrder = placedSortingOrder;
            if (shared.placed == shared.total) eng::log("puzzleDone");
        } else {
            loose.push_back({&piece, saved[entry].position.z});
        }
    }
    // Loose pieces lie over the placed ones, stacked as they were saved.
    shared.lastZ = restackLoose(std::move(loose), looseDepth);
    if (saved.size() < cells.size())
        eng::log("Saved square board: " + std::to_string(saved.size()) + " entries for " +
                 std::to_string(cells.size()) + " cells; the others start loose");
    if (outOfView > 0)
        eng::log("Saved square board: " + std::to_string(outOfView) +
                 " pieces were saved off the table; those pieces start loose");
    gameObject().setActive(true);
}

DraggablePiece& SquareBoard::makePiece(const SquareCell& cell) {
    eng::SceneObject& clone = eng::instantiate(piecePrefab->gameObject(), &preview->gameObject());
    clone.name = cell.name;
    if (cell.border) clone.tag = edgeTag;
    clone.transform().setLocalScale({1, 1, 1});
    auto* sprite = clone.getComponent<eng::SpriteRenderer>();
    auto* piece = clone.getComponent<DraggablePiece>();
    if (!sprite || !piece) throw std::logic_error("The square piece template lacks its parts");
    piece->board = this;
    piece->index = int(pieceList.size());
    sprite->sprite = eng::Sprite::create(texture, cell.pixels, {0.5f, 0.5f}, pixelsPerUnit);
    clone.transform().setPosition({cell.centre, 0});
    piece->home = {cell.centre, placedDepth};
    piece->inPlace = false;
    auto& hit = clone.addComponent<eng::BoxCollider2D>();
    hit.size = {cell.pixels.width / pixelsPerUnit, cell.pixels.height / pixelsPerUnit};
    clone.setActive(true);
    pieceList.emplace_back(piece);
    return *piece;
}

// A big piece drawn far out in its strip would lie half under the screen's bars: it is kept
// whole inside the corners.
void SquareBoard::scatter(DraggablePiece& piece, eng::RandomSource& random, const eng::Vec2* slot) {
    const auto* sprite = piece.getComponent<eng::SpriteRenderer>();
    // Its height as drawn, at the picture's scale.
    const float half = sprite && sprite->sprite ? sprite->bounds().size().y / 2 : 0;
    // The strip's start point is drawn as it always was, so a seeded board keeps its turns.
    const SquareStart start = scatterSquarePiece(area, setup.rotate, half, random);
    piece.turn = start.turn;
    piece.transform().setLocalEulerAngles(DraggablePiece::rotations[size_t(start.turn)]);
    piece.transform().setPosition({slot ? *slot : start.position, looseDepth});
}

// Hidden at once, so no press or drawing reaches a piece before it is gone at the frame's end.
// Marked for removal first: a piece flying home lands as it is hidden, and writes no record.
void SquareBoard::clear() {
    const std::vector<eng::Handle<DraggablePiece>> gone = std::move(pieceList);
    pieceList.clear();
    shared.history.clear();
    for (const eng::Handle<DraggablePiece>& piece : gone) {
        if (!piece) continue;
        eng::destroy(piece->gameObject());
        piece->gameObject().setActive(false);
    }
}

void SquareBoard::end() {
    clear();
    gameObject().setActive(false);
}

std::string SquareBoard::record() const {
    return recordOf(pieceList);
}

eng::Vec3 SquareBoard::pointerInWorld(eng::Vec2 screenPoint) const {
    return gameCam->screenToWorldPoint({screenPoint, 0});
}

eng::Vec2 SquareBoard::screenPointOf(eng::Vec3 world) const {
    return gameCam->worldToScreenPoint(world).xy();
}

float SquareBoard::keyStep() const {
    const float cell = texture ? float(texture->width()) / float(std::max(1, setup.side)) : 0;
    return cell / pixelsPerUnit * keyStepShare;
}

bool SquareBoard::pointerOverInterface() const {
    return hoverProbe && hoverProbe->overInterface;
}

void SquareBoard::testPlace(DraggablePiece& piece, bool flown) {
    if (!piece.unturned()) return;
    const float tolerance =
        (listener().difficultyValue() < bigBoardSliderValue ? placeTolerance
                                                            : bigBoardPlaceTolerance) *
        toleranceScale(setup.side);
    const eng::Vec2 d = piece.transform().position().xy() - piece.home.xy();
    if (std::abs(d.x) < tolerance && std::abs(d.y) < tolerance) place(piece, flown);
}

// A drop near home flies the piece there; the flight's end places it. Every placement counts,
// so the finish of a board with placed pieces counts them again: the completion comes when the
// count first reaches the board's size.
void SquareBoard::place(DraggablePiece& piece, bool flown) {
    piece.transform().setPosition(piece.home);
    if (!flown && !hintFlying) {
        startFlight(piece);
        return;
    }
    piece.switchOffHitArea();
    shared.placed += 1;
    piece.inPlace = true;
    // A board being removed writes no record: the player may just have declined to keep it.
    const bool leaving = piece.gameObject().destroyRequested();
    if (!leaving) listener().progressMade();
    if (auto* sprite = piece.getComponent<eng::SpriteRenderer>())
        sprite->sortingOrder = placedSortingOrder;
    listener().playSound(BoardSound::PieceInPlace);
    if (shared.placed == shared.total && !leaving) {
        eng::log("puzzleDone");
        listener().playSound(BoardSound::BoardDone);
        // Kept by the game, so the completion outlives the pieces the finish removes.
        listener().boardCompleted(completionDelays);
    }
}

// From the first step of its flight home a piece counts as in place, so a hint never picks a
// piece that is already flying.
void SquareBoard::startFlight(DraggablePiece& piece) {
    if (!piece.gameObject().activeInHierarchy()) return;
    piece.inPlace = true;
    piece.flyHome(flight);
}

void SquareBoard::flightEnded(DraggablePiece& piece) {
    eng::Transform& t = piece.transform();
    t.setPosition({piece.home.xy(), shared.lastZ});
    t.setLocalScale({1, 1, 1});
    piece.startUnturned();
    testPlace(piece, true);
    hintFlying = false;
}

void SquareBoard::UseHintForPuzzle() {
    if (hintFlying || pieceList.empty()) return;
    auto loose = [](const eng::Handle<DraggablePiece>& p) { return p && !p->inPlace; };
    const int count = int(pieceList.size());
    DraggablePiece* chosen = nullptr;
    for (int draw = 0; draw < hintDraws && !chosen; ++draw) {
        const auto& p = pieceList[size_t(eng::Random::range(0, count))];
        if (loose(p)) chosen = p.get();
    }
    if (!chosen) {
        const bool fromTheEnd = eng::Random::range(0, 2) == 1;
        for (int k = 0; k < count && !chosen; ++k) {
            const auto& p = pieceList[size_t(fromTheEnd ? count - 1 - k : k)];
            if (loose(p)) chosen = p.get();
        }
    }
    if (!chosen || !chosen->gameObject().activeInHierarchy()) return;
    hintFlying = true;
    chosen->inPlace = false;
    listener().hintUsed();
    startFlight(*chosen);
}

void SquareBoard::FinishPuzzle() {
    // A piece hidden by a filter would not fly, and would be removed uncounted at the end with
    // the board never done: the finish shows them all first.
    ShowAllPieces();
    finishing = true;
    startRoutine(finishRoutine(), "FinishPuzzle");
}

eng::Routine SquareBoard::finishRoutine() {
    // A copy: the list may be emptied (a new board, leaving) while the routine waits.
    const std::vector<eng::Handle<DraggablePiece>> flying = pieceList;
    for (const eng::Handle<DraggablePiece>& piece : flying) {
        if (piece) startFlight(*piece);
        co_await eng::seconds(finishStagger);
    }
    co_await eng::seconds(finishEnd);
    finishDone = true;
    // The finished picture stays on show where its pieces were.
    previewRenderer().color.a = 1;
    clear();
}

void SquareBoard::choose(Filter f) {
    chosenFilter = f;
    if (filterChosen) filterChosen(f);
}

void SquareBoard::ShowOnlyCorners() {
    choose(Filter::CornersOnly);
    turnOffAll();
    if (pieceList.empty()) return;
    const auto n = size_t(setup.side), count = pieceList.size();
    for (size_t i : {size_t(0), n - 1, count >= n ? count - n : 0, count - 1})
        if (i < count && pieceList[i]) pieceList[i]->gameObject().setActive(true);
}

void SquareBoard::ShowOnlyEdges() {
    choose(Filter::EdgesOnly);
    for (const auto& p : pieceList)
        if (p && p->gameObject().tag != edgeTag) p->gameObject().setActive(false);
}

void SquareBoard::turnOffAll() {
    for (const auto& p : pieceList)
        if (p) p->gameObject().setActive(false);
}

void SquareBoard::ShowAllPieces() {
    choose(Filter::AllPieces);
    for (const auto& p : pieceList)
        if (p) p->gameObject().setActive(true);
}

const eng::Operations& SquareBoard::operations() const {
    static const eng::Operations ops{
        eng::op("FinishPuzzle", &SquareBoard::FinishPuzzle),
        eng::op("UseHintForPuzzle", &SquareBoard::UseHintForPuzzle),
        eng::op("ShowOnlyCorners", &SquareBoard::ShowOnlyCorners),
        eng::op("ShowOnlyEdges", &SquareBoard::ShowOnlyEdges),
        eng::op("ShowAllPieces", &SquareBoard::ShowAllPieces),
        eng::op("turnOffAll", &SquareBoard::turnOffAll),
    };
    return ops;
}
