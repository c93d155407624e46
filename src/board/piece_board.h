#pragma once
// What a piece needs of the board it lies on: the state all pieces of a board share, and the
// board's own rules where the two boards differ (when a piece takes the pointer, what a drop
// near its place does, where a flight ends).
#include <string_view>
#include <vector>

#include "board/move_history.h"
#include "platform/base/math.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"

class DraggablePiece;

// Shared by every piece of one board; reset when a board is built.
struct PieceTable {
    // The piece pressed last and not dragged since.
    eng::Handle<DraggablePiece> selected;
    // The piece under a drag now, if any.
    eng::Handle<DraggablePiece> dragged;
    // The piece the pointer holds, from its press to its release.
    eng::Handle<DraggablePiece> held;
    // Depth of the last pressed piece: each press brings a piece nearer than all others (the
    // camera looks towards increasing depth).
    float lastZ = -1;
    // Pieces start turned, and a tap turns them.
    bool rotate = false;
    int placed = 0;
    int total = 0;
    // Elapsed time of the snaps under way.
    float snapClock = 0;
    // The player's moves on the board, to take back and make again.
    MoveHistory history;
};

// The behaviour of a board that holds pieces.
class PieceBoard : public eng::Behaviour {
  public:
    // The behaviour type name the board's pieces carry in dumps.
    virtual std::string_view pieceTypeName() const = 0;
    virtual PieceTable& pieceTable() = 0;
    // Every piece of the live board, placed or loose, in the board's order (its record's).
    virtual const std::vector<eng::Handle<DraggablePiece>>& pieces() const = 0;
    // The pointer's screen point as a world point on the board, and a world point on the screen.
    virtual eng::Vec3 pointerInWorld(eng::Vec2 screenPoint) const = 0;
    virtual eng::Vec2 screenPointOf(eng::Vec3 world) const = 0;
    // How far an arrow key carries a piece, in world units: a share of a cell small enough that
    // steps of it bring any piece within the snap distance of its place.
    virtual float keyStep() const = 0;
    // The pointer is over the play screen's interface, where a dragged piece must not go.
    virtual bool pointerOverInterface() const = 0;
    // Whether the piece takes pointer events now (not while it, or for some boards any piece,
    // flies).
    virtual bool takesPointer(const DraggablePiece& piece) const = 0;
    virtual void piecePressed() = 0;
    virtual void pieceTurned() = 0;
    // A drag ended or a tap was made: the board's placement test.
    virtual void pieceDropped(DraggablePiece& piece) = 0;
    // A piece's flight home ended, or was cut short.
    virtual void flightEnded(DraggablePiece& piece) = 0;
    // A piece's snap onto its place ended, or was cut short.
    virtual void snapEnded(DraggablePiece& piece) = 0;
    // A move taken back or made again puts a piece on its place at once, counted, or takes it
    // off its place to lie loose again (uncounted, and taking the pointer).
    virtual void setPlaced(DraggablePiece& piece, bool placed) = 0;
};
