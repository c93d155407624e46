#include "board/history_steps.h"

#include <cstddef>
#include <utility>

#include "board/draggable_piece.h"
#include "platform/scene/scene_object.h"

namespace {

bool boardDone(const PieceTable& table) {
    return table.total > 0 && table.placed >= table.total;
}

DraggablePiece* pieceAt(PieceBoard& board, int index) {
    const auto& all = board.pieces();
    return index >= 0 && std::size_t(index) < all.size() ? all[std::size_t(index)].get() : nullptr;
}

// The move the keys hold, when it has moved its piece.
bool moveInHandMoved(PieceBoard& board) {
    const PieceMove* open = board.pieceTable().history.inHand();
    const DraggablePiece* piece = open ? pieceAt(board, open->piece) : nullptr;
    return piece && !samePlace(piece->restingPose(), open->from);
}

// A move the keys still hold is a step of its own, ended where its piece rests.
void endMoveInHand(PieceBoard& board) {
    MoveHistory& history = board.pieceTable().history;
    if (const PieceMove* open = history.inHand()) {
        const DraggablePiece* piece = pieceAt(board, open->piece);
        history.end(piece ? piece->restingPose() : open->from);
    }
}

void putAt(PieceBoard& board, DraggablePiece& piece, const PiecePose& pose) {
    if (piece.inPlace != pose.placed) board.setPlaced(piece, pose.placed);
    eng::Transform& t = piece.transform();
    t.setPosition(pose.position);
    t.setLocalEulerAngles({0, 0, pose.angle});
    piece.turnFromAngle(t.eulerAngles().z);
}

// Each piece of the step that still lies where the step left it (or, made again, where it
// found it) goes where the step found it (or left it).
bool apply(PieceBoard& board, const MoveStep& step, HistoryWay way) {
    bool moved = false;
    const std::size_t n = step.size();
    for (std::size_t k = 0; k < n; ++k) {
        const PieceMove& m = step[way == HistoryWay::Back ? n - 1 - k : k];
        const PiecePose& now = way == HistoryWay::Back ? m.to : m.from;
        DraggablePiece* piece = pieceAt(board, m.piece);
        if (!piece || !samePlace(piece->pose(), now)) continue;
        putAt(board, *piece, way == HistoryWay::Back ? m.from : m.to);
        moved = true;
    }
    return moved;
}

} // namespace

bool canStepHistory(PieceBoard& board, HistoryWay way) {
    const PieceTable& table = board.pieceTable();
    if (table.held || boardDone(table)) return false;
    if (moveInHandMoved(board)) return way == HistoryWay::Back;
    return way == HistoryWay::Back ? table.history.canUndo() : table.history.canRedo();
}

bool stepHistory(PieceBoard& board, HistoryWay way) {
    PieceTable& table = board.pieceTable();
    if (table.held || boardDone(table)) return false;
    for (const auto& piece : board.pieces())
        if (piece) piece->finishMove();
    // A flight that ended may have placed the last piece: the puzzle is then done.
    if (boardDone(table)) return false;
    endMoveInHand(board);
    MoveHistory& history = table.history;
    while (const MoveStep* step = way == HistoryWay::Back ? history.back() : history.forward()) {
        if (apply(board, *step, way)) {
            table.selected = nullptr;
            return true;
        }
    }
    return false;
}

void recordStepOfMany(PieceBoard& board, const std::vector<DraggablePiece*>& moved,
                      const std::vector<PiecePose>& before) {
    endMoveInHand(board);
    MoveStep step;
    step.reserve(moved.size());
    for (std::size_t i = 0; i < moved.size() && i < before.size(); ++i)
        step.push_back({moved[i]->index, before[i], moved[i]->pose()});
    board.pieceTable().history.record(std::move(step));
}
