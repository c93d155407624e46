#include "board/square/puzzle_generator_quad.h"

#include <cmath>
#include <stdexcept>

#include "board/board_host.h"
#include "board/jigsaw/piece_generator.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/engine.h"
#include "progress/saved_record.h"
#include "progress/stored_keys.h"

eng::Handle<PuzzleGeneratorQuad> PuzzleGeneratorQuad::instance;
std::vector<eng::Handle<PuzzleDragScript>> PuzzleGeneratorQuad::pieces;
float PuzzleGeneratorQuad::pomozi = 0;
int PuzzleGeneratorQuad::countertmp = 0;

namespace {

constexpr float pixelsPerUnit = 100;
constexpr float boardCameraSize = 12;
constexpr const char* edgeTag = "Edge";
// Pieces start one tenth of a second apart in the finish, which ends a second after the last.
constexpr double finishStagger = 0.1, finishEnd = 1;
// At most this many random draws look for a loose piece before the hint walks the list.
constexpr int hintDraws = 3;

// The backdrop's scale for the screen's shape: the first row that holds wins.
struct AspectScale {
    double above;
    bool includeAbove;
    double upTo;
    bool includeUpTo;
    float scale;
};
constexpr AspectScale backdropScales[] = {
    {0.55, false, 0.7, true, 1.3f},
    {0.7, false, 0.77, false, 1.74f},
    {0.49, false, 0.55, true, 1.16f},
    {0.45, false, 0.49, true, 1.13f},
};

bool scaleFor(double a, float& scale) {
    for (const AspectScale& row : backdropScales) {
        const bool low = row.includeAbove ? a >= row.above : a > row.above;
        const bool high = row.includeUpTo ? a <= row.upTo : a < row.upTo;
        if (low && high) {
            scale = row.scale;
            return true;
        }
    }
    return false;
}

int sideOfBoard() {
    const int n = int(std::lround(std::sqrt(double(PuzzleDragScript::totalPieces))));
    return n < 1 ? 1 : n;
}

} // namespace

void PuzzleGeneratorQuad::onCreate() {
    instance = this;
}

void PuzzleGeneratorQuad::onEnable() {
    if (instance.get() != this) instance = this;
    const eng::Camera* view = eng::Camera::main();
    if (!view) view = gameCam.get();
    const double a = view ? double(view->aspect()) : 0;
    // A screen shape the table does not know keeps the last scale; before any, the picture's own
    // size (a backdrop of no size would hide the board's ground).
    if (!scaleFor(a, pomozi) && pomozi == 0) pomozi = 1;
    if (bgRend) bgRend->transform().setLocalScale(eng::Vec3::one() * pomozi);
    showControls(true);
}

void PuzzleGeneratorQuad::onDisable() {
    showControls(false);
}

void PuzzleGeneratorQuad::showControls(bool on) {
    for (const auto& o : controls)
        if (o) o->setActive(on);
    for (const auto& o : otherControls)
        if (o) o->setActive(!on);
}

void PuzzleGeneratorQuad::GeneratePieces(int width, int height, std::shared_ptr<eng::Sprite> tex,
                                         bool _isContinue) {
    // Checked before anything is removed, so a bad call leaves the board as it was.
    if (width < 1 || height < 1) throw std::invalid_argument("A board needs a piece a side");
    if (!tex || !tex->texture) throw std::invalid_argument("A board needs a picture");
    if (!piecePrefab || !preview || !gameCam)
        throw std::logic_error("The square board lacks its template, preview or camera");
    const std::shared_ptr<eng::Texture>& texture = tex->texture;
    const int g = texture->width() / width, m = texture->height() / height;
    if (g < 1 || m < 1) throw std::invalid_argument("The picture is smaller than the board");

    // The pieces take the camera from the board that builds them, before it is first shown.
    instance = this;
    DestroyAllPieces();
    if (PieceGenerator::PrvPuzle) {
        PieceGenerator::DestroyAllPiecesStatic();
        PieceGenerator::PrvPuzle = false;
    }

    std::vector<SavedPiece> saved;
    if (_isContinue) {
        saved = readPieceList(
            StoredValue(keys::lastDificultQuad, BoardHost::selectedImage).getString());
        eng::log(std::to_string(width) + "KolkiJEwidth");
    }

    eng::SpriteRenderer* shown = previewRenderer();
    if (!shown) throw std::logic_error("The square board's preview has no sprite renderer");
    // The guide's faintness is the scene's; a finished board showed the picture whole.
    if (!previewTint) previewTint = shown->color;
    shown->color = *previewTint;
    shown->sprite = eng::Sprite::create(texture, {0, 0, float(width * g), float(height * m)},
                                        {0.5f, 0.5f}, pixelsPerUnit);
    // The scatter bands follow the board's camera, so the camera is sized first.
    gameCam->orthographicSize = boardCameraSize;
    PuzzleDragScript::InitScript(width * height);
    countertmp = 0;

    const eng::Bounds bounds = shown->bounds();
    const eng::Vec3 low = bounds.min();
    const float cellW = 2 * std::abs(low.x) / float(width);
    const float cellH = 2 * std::abs(low.y) / float(height);
    const int side = int(std::lround(std::sqrt(double(width * height))));
    posPieces.assign(size_t(width) * size_t(height), eng::Vec3{});
    std::size_t outOfView = 0;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const eng::Vec2 cell{low.x + cellW * float(x) + cellW / 2,
                                 low.y + cellH * float(y) + cellH / 2};
            PuzzleDragScript& piece = ClonePiece(x, y, texture, g, m, cell, side);
            const size_t entry = size_t(countertmp - 1);
            // A cell the record does not list, or lists unreadably or off the screen (another
            // window shape), starts loose like a piece of a new board.
            const bool restorable = _isContinue && entry < saved.size() && saved[entry].readable;
            if (restorable) {
                const SavedPiece& s = saved[entry];
                posPieces[entry] = s.position;
                const eng::Vec2 at = posPieces[entry].xy();
                if (PuzzleDragScript::InView(at)) {
                    piece.transform().setPosition({at, 0});
                    piece.transform().setLocalEulerAngles({0, 0, s.rotation});
                    piece.InitPieceForContinue(cell);
                } else {
                    ++outOfView;
                    piece.InitPiece();
                }
            } else {
                piece.InitPiece();
            }
            pieces.emplace_back(&piece);
        }
    }
    if (_isContinue && saved.size() < posPieces.size())
        eng::log("Saved square board: " + std::to_string(saved.size()) + " entries for " +
                 std::to_string(posPieces.size()) + " cells; the others start loose");
    if (outOfView > 0)
        eng::log("Saved square board: " + std::to_string(outOfView) +
                 " pieces were saved off the screen; those pieces start loose");
    gameObject().setActive(true);
}

PuzzleDragScript& PuzzleGeneratorQuad::ClonePiece(int x, int y,
                                                  const std::shared_ptr<eng::Texture>& texture,
                                                  int g, int m, eng::Vec2 cell, int side) {
    eng::SceneObject& clone = eng::instantiate(piecePrefab->gameObject(), &preview->gameObject());
    countertmp += 1;
    clone.name = std::to_string(countertmp);
    if (x == 0 || y == 0 || y == side - 1 || x == side - 1) clone.tag = edgeTag;
    clone.transform().setLocalScale({1, 1, 1});
    auto* sprite = clone.getComponent<eng::SpriteRenderer>();
    PuzzleDragScript* piece = clone.getComponent<PuzzleDragScript>();
    if (!sprite || !piece) throw std::logic_error("The square piece template lacks its parts");
    sprite->sprite = eng::Sprite::create(texture, {float(x * g), float(y * m), float(g), float(m)},
                                         {0.5f, 0.5f}, pixelsPerUnit);
    clone.transform().setPosition({cell, 0});
    auto& hit = clone.addComponent<eng::BoxCollider2D>();
    hit.size = {float(g) / pixelsPerUnit, float(m) / pixelsPerUnit};
    clone.setActive(true);
    return *piece;
}

void PuzzleGeneratorQuad::DestroyAllPieces() {
    DestroyAllPiecesStatic();
}

void PuzzleGeneratorQuad::DestroyAllPiecesStatic() {
    // Hidden at once, so no press or drawing reaches a piece before it is gone at the frame's
    // end; a piece flying home lands as it is hidden.
    const std::vector<eng::Handle<PuzzleDragScript>> gone = std::move(pieces);
    pieces.clear();
    for (const eng::Handle<PuzzleDragScript>& piece : gone) {
        if (!piece) continue;
        piece->gameObject().setActive(false);
        eng::destroy(piece->gameObject());
    }
}

void PuzzleGeneratorQuad::FinishPuzzle() {
    // A piece hidden by a filter would not fly, and would be removed uncounted at the end with
    // the board never done: the finish shows them all first.
    ShowAllPieces();
    startRoutine(FinishRoutine(), "FinishPuzzle");
}

eng::Routine PuzzleGeneratorQuad::FinishRoutine() {
    // A copy: the list may be emptied (a new board, leaving) while the routine waits.
    const std::vector<eng::Handle<PuzzleDragScript>> flying = pieces;
    for (const eng::Handle<PuzzleDragScript>& piece : flying) {
        if (piece) piece->DoFinishAnim();
        co_await eng::seconds(finishStagger);
    }
    co_await eng::seconds(finishEnd);
    PuzzleDragScript::ShowGameMenu();
    // The finished picture stays on show where its pieces were.
    if (eng::SpriteRenderer* shown = previewRenderer()) shown->color.a = 1;
    DestroyAllPieces();
}

eng::SpriteRenderer* PuzzleGeneratorQuad::previewRenderer() const {
    return preview ? preview->gameObject().getComponent<eng::SpriteRenderer>() : nullptr;
}

void PuzzleGeneratorQuad::UseHintForPuzzle() {
    if (PuzzleDragScript::usingHint || pieces.empty()) return;
    auto loose = [](const eng::Handle<PuzzleDragScript>& p) { return p && !p->isinPlaceQ; };
    const int count = int(pieces.size());
    for (int draw = 0; draw < hintDraws; ++draw) {
        const auto& p = pieces[size_t(eng::Random::range(0, count))];
        if (loose(p)) {
            p->UseHint();
            return;
        }
    }
    const bool fromTheEnd = eng::Random::range(0, 2) == 1;
    for (int k = 0; k < count; ++k) {
        const auto& p = pieces[size_t(fromTheEnd ? count - 1 - k : k)];
        if (loose(p)) {
            p->UseHint();
            return;
        }
    }
}

void PuzzleGeneratorQuad::ShowOnlyCorners() {
    turnOffAll();
    if (pieces.empty()) return;
    const size_t n = size_t(sideOfBoard()), count = pieces.size();
    for (size_t i : {size_t(0), n - 1, count >= n ? count - n : 0, count - 1})
        if (i < count && pieces[i]) pieces[i]->gameObject().setActive(true);
}

void PuzzleGeneratorQuad::ShowOnlyEdges() {
    for (const auto& p : pieces)
        if (p && p->gameObject().tag != edgeTag) p->gameObject().setActive(false);
}

void PuzzleGeneratorQuad::turnOffAll() {
    for (const auto& p : pieces)
        if (p) p->gameObject().setActive(false);
}

void PuzzleGeneratorQuad::ShowAllPieces() {
    for (const auto& p : pieces)
        if (p) p->gameObject().setActive(true);
}

const eng::Operations& PuzzleGeneratorQuad::operations() const {
    static const eng::Operations ops{
        eng::op("FinishPuzzle", &PuzzleGeneratorQuad::FinishPuzzle),
        eng::op("UseHintForPuzzle", &PuzzleGeneratorQuad::UseHintForPuzzle),
        eng::op("ShowOnlyCorners", &PuzzleGeneratorQuad::ShowOnlyCorners),
        eng::op("ShowOnlyEdges", &PuzzleGeneratorQuad::ShowOnlyEdges),
        eng::op("ShowAllPieces", &PuzzleGeneratorQuad::ShowAllPieces),
        eng::op("turnOffAll", &PuzzleGeneratorQuad::turnOffAll),
    };
    return ops;
}
