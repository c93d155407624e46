/*
 * Keeps the steps in one list split by done: steps before it are made, steps from it on were taken
 * back. Going back and forward moves only that split, while record cuts the list off there before
 * adding, then trims old steps from the front.
 */
#include "board/move_history.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Angles read back from the scene differ by rounding only.
constexpr float angleTolerance = 1e-3f;

} // namespace

bool samePlace(const PiecePose& a, const PiecePose& b) {
    return a.placed == b.placed && a.position.xy() == b.position.xy() &&
           std::fabs(a.angle - b.angle) < angleTolerance;
}

void MoveHistory::clear() {
    steps.clear();
    steps.shrink_to_fit();
    done = 0;
    pieceMoves = 0;
    open.reset();
}

void MoveHistory::begin(int piece, const PiecePose& from) {
    open = PieceMove{piece, from, from};
}

void MoveHistory::end(const PiecePose& to) {
    if (!open) return;
    PieceMove move = *open;
    open.reset();
    move.to = to;
    record({move});
}

void MoveHistory::record(MoveStep step) {
    // A press alone brings a piece to the front without moving it: no step.
    std::erase_if(step, [](const PieceMove& m) { return samePlace(m.from, m.to); });
    if (step.empty()) return;
    // A new move: what was taken back cannot be made again.
    for (std::size_t i = done; i < steps.size(); ++i)
        pieceMoves -= steps[i].size();
    steps.resize(done);
    step.shrink_to_fit();
    pieceMoves += step.size();
    steps.push_back(std::move(step));
    done = steps.size();
    trim();
}

// The newest step survives both limits. With 1001 single-piece steps, one is dropped and done goes
// from 1001 to 1000, so it still points just past the newest step.
void MoveHistory::trim() {
    std::size_t drop = 0, moves = pieceMoves;
    while (steps.size() - drop > 1 && (steps.size() - drop > stepLimit || moves > pieceMoveLimit)) {
        moves -= steps[drop].size();
        ++drop;
    }
    if (drop == 0) return;
    steps.erase(steps.begin(), steps.begin() + long(drop));
    pieceMoves = moves;
    done -= std::min(done, drop);
}

// With done at 3 this returns the step at index 2, and forward then returns that same step. The
// pointer leads into the list, so it must not be kept past the next record or clear.
const MoveStep* MoveHistory::back() {
    if (!canUndo()) return nullptr;
    return &steps[--done];
}

const MoveStep* MoveHistory::forward() {
    if (!canRedo()) return nullptr;
    return &steps[done++];
}

std::size_t MoveHistory::memoryBytes() const {
    std::size_t bytes = sizeof(*this) + steps.capacity() * sizeof(MoveStep);
    for (const MoveStep& step : steps)
        bytes += step.capacity() * sizeof(PieceMove);
    return bytes;
}
