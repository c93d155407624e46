// The filters that leave the border or the corners on the board, and the hint that flies a loose
// piece home.
#include <string_view>

#include "board/jigsaw/peice_script.h"
#include "board/jigsaw/piece_generator.h"
#include "platform/base/random.h"
#include "platform/scene/scene_object.h"

namespace {

constexpr std::string_view edgeTag = "Edge";
// Random picks before the hint walks the list for a loose piece.
constexpr int hintDraws = 3;

void showPiece(const eng::Handle<PeiceScript>& piece, bool on) {
    if (piece) piece->gameObject().setActive(on);
}

// Neither placed nor already flying, so presses in a row fly different pieces.
bool loose(const eng::Handle<PeiceScript>& piece) {
    return piece && !piece->isInPlace && !piece->hinItsOn;
}

} // namespace

void PieceGenerator::ShowOnlyEdges() {
    for (const eng::Handle<PeiceScript>& piece : pieces)
        if (piece && piece->gameObject().tag != edgeTag) showPiece(piece, false);
}

void PieceGenerator::ShowOnlyCorners() {
    if (pieces.empty()) return;
    for (const eng::Handle<PeiceScript>& piece : pieces)
        showPiece(piece, false);
    // Bottom-left, bottom-right, top-left, top-right of the list's bottom-first order.
    const size_t count = pieces.size(), side = size_t(cols);
    for (size_t corner : {size_t(0), side - 1, count - side, count - 1})
        if (corner < count) showPiece(pieces[corner], true);
}

void PieceGenerator::ShowAllPieces() {
    for (const eng::Handle<PeiceScript>& piece : pieces)
        showPiece(piece, true);
}

void PieceGenerator::UseGeneralHint() {
    UseHint();
}

void PieceGenerator::UseHint() {
    if (pieces.empty()) return;
    const int count = int(pieces.size());
    PeiceScript* chosen = nullptr;
    for (int draw = 0; draw < hintDraws && !chosen; ++draw) {
        const eng::Handle<PeiceScript>& piece = pieces[size_t(eng::Random::range(0, count))];
        if (loose(piece)) chosen = piece.get();
    }
    if (!chosen) {
        // Three placed pieces in a row: walk the list from one end or the other.
        const bool fromTheTop = eng::Random::range(0, 2) == 1;
        for (int k = 0; k < count && !chosen; ++k) {
            const eng::Handle<PeiceScript>& piece = pieces[size_t(fromTheTop ? count - 1 - k : k)];
            if (loose(piece)) chosen = piece.get();
        }
    }
    if (!chosen) return;
    chosen->gameObject().setActive(true);
    chosen->UseHint();
}
