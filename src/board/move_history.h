#pragma once
// The player's moves on a board, kept so they can be taken back and made again: a drag, a turn,
// a snap (the drag or tap that placed a piece) and a Spread, each one step. A step keeps, for
// each piece it moved, the piece's index on the board and where it lay before and after, never
// a copy of the board, so a long game keeps a small history. Hints, filters and the view are
// not moves. A new move after steps were taken back drops those steps.
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/base/math.h"

// Where a piece lies, how it is turned, and whether it is on its place.
struct PiecePose {
    eng::Vec3 position;
    // Degrees about the viewing axis, as the scene reads them back.
    float angle = 0;
    bool placed = false;
};

struct PieceMove {
    int piece = 0;
    PiecePose from, to;
};

// One step of the history: every piece it moved.
using MoveStep = std::vector<PieceMove>;

class MoveHistory {
  public:
    // The oldest steps go beyond either: at least this many steps are kept, of single moves...
    static constexpr std::size_t stepLimit = 1000;
    // ...and no more pieces moved in all steps together than this (a Spread of a big board moves
    // a thousand at once), the newest step always kept.
    static constexpr std::size_t pieceMoveLimit = 16384;

    void clear();

    // A piece's move begins (a press, or the keys choosing it) where it lies now. A move of
    // another piece still in hand must have ended first.
    void begin(int piece, const PiecePose& from);
    // The move in hand, if one is (its `to` is where it began).
    const PieceMove* inHand() const { return open ? &*open : nullptr; }
    // The move in hand ends with the piece at `to`: a step, unless it moved nothing.
    void end(const PiecePose& to);

    // A step of many pieces at once; the pieces that did not move are left out of it.
    void record(MoveStep step);

    bool canUndo() const { return done > 0; }
    bool canRedo() const { return done < steps.size(); }
    // The latest step made, now taken back; nullptr when there is none.
    const MoveStep* back();
    // The latest step taken back, now made again; nullptr when there is none.
    const MoveStep* forward();

    std::size_t stepCount() const { return steps.size(); }
    // The heap and object memory the history holds, in bytes.
    std::size_t memoryBytes() const;

  private:
    void trim();

    std::vector<MoveStep> steps;
    // Steps before this one are made; from it on they were taken back.
    std::size_t done = 0;
    std::size_t pieceMoves = 0;
    std::optional<PieceMove> open;
};

// Whether `a` and `b` are the same pose (the depth aside: a press changes it without moving the
// piece).
bool samePlace(const PiecePose& a, const PiecePose& b);
