#pragma once
// One piece of a board, of either board: scattered when the board is built, dragged by the
// player, turned a quarter by a tap when rotation is on, and dropped. What a drop near its place
// does (snap onto it, or fly home and be placed) and where a flight ends are its board's rules
// (PieceBoard); the moves themselves are the piece's: the lift, the carry, the tap, the drop,
// the snap and the flight home. The pointer makes them through the pointer hooks, the keys
// through KeyboardPieces, with the same rules. Each move the player makes, from the lift to the
// drop, goes into the board's history as one step. Dumps list the behaviour under its board's name
// for it (`PeiceScript` on the jigsaw board, `PuzzleDragScript` on the square board).
#include <array>

#include "board/piece_board.h"
#include "platform/base/math.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

// How a piece flies home (a hint, the square board's placements and finish).
struct Flight {
    // The piece is shown at this scale as it leaves and shrinks back to restScale on the way, at
    // shrinkSpeed scale units a second; 0 keeps its scale.
    float grownScale = 0;
    float restScale = 1;
    float shrinkSpeed = 0;
    // The flight ends once the piece is this close to its place, squared.
    float arrivalSqrDistance = 1e-10f;
};

class DraggablePiece : public eng::Behaviour {
  public:
    static constexpr std::array<eng::Vec3, 4> rotations{eng::Vec3{0, 0, 0}, eng::Vec3{0, 0, 90},
                                                        eng::Vec3{0, 0, 180}, eng::Vec3{0, 0, 270}};
    // The snap onto the place takes this long; one clock for all pieces of a board, so a later
    // snap restarts it.
    static constexpr float snapSeconds = 0.2f;
    // A press brings the piece this much nearer than the one pressed before.
    static constexpr float pressDepthStep = 0.001f;

    // Set by the board that makes the piece (on its template).
    eng::Handle<PieceBoard> board;
    // Its place in the board's piece list.
    int index = 0;
    // The place on the finished board, in the world, at the depth of a placed piece.
    eng::Vec3 home;
    // Index into rotations of the piece's turn.
    int turn = 0;
    // Placed; on the square board also while flying home to be placed.
    bool inPlace = false;
    // Counted among the placed pieces: a piece is counted once, whatever places it.
    bool counted = false;

    void startUnturned();
    // The turn of a restored piece: the next tap turns it a quarter on from `angle`.
    void turnFromAngle(float angle);
    bool unturned() const;

    // The snap onto the place of a shown piece: at most one unit a frame for snapSeconds, then
    // the board's snapEnded.
    void snapHome(eng::Vec3 place);
    // The flight home to `home`, turning upright on the way; at its end the board's
    // flightEnded. A piece that is not shown does not fly.
    void flyHome(const Flight& flight);
    bool snapping() const { return isSnapping; }
    bool flying() const { return isFlying; }
    // A snap or a flight under way ends now, with the piece where it would have ended.
    void finishMove();
    // The piece takes no more pointer events; or takes them again.
    void switchOffHitArea();
    void switchOnHitArea();

    // Where the piece lies now, and where it lies once its snap or flight home has ended.
    PiecePose pose() const;
    PiecePose restingPose() const;
    // The view scrolled under the dragged piece: it keeps its place under the pointer.
    void carry(eng::Vec2 delta);

    // The player's moves. Whether the piece takes them now (not while it, or for some boards
    // any piece, flies).
    bool movable() const;
    // Brought in front of every other piece, as a press does; the board hears of the press.
    void lift();
    // Carried to (x, y) of `target` at the depth the lift gave it.
    void carryTo(eng::Vec2 target);
    // A quarter turn when rotation is on, then the drop.
    void tap();
    // Let go: the board's placement test.
    void drop();

    void onPointerDown(const eng::PointerEvent& e) override;
    void onDrag(const eng::PointerEvent& e) override;
    void onEndDrag(const eng::PointerEvent& e) override;
    void onPointerUp(const eng::PointerEvent& e) override;
    void onPointerCancel() override;
    // Hiding a piece that snaps or flies ends the move at once, so it is never left half-way
    // or uncounted.
    void onDisable() override;

    std::string_view typeName() const override;

  private:
    // The history's step of a move: from where the piece lies at its start (its lift, or the
    // first carry or tap after a drop), to where it rests at its drop.
    void startMove();
    void keepMoveInHand();
    void endMove();
    eng::Routine snapRoutine(eng::Vec3 place);
    eng::Routine flightRoutine(Flight flight);
    void endSnap();
    void endFlight();

    // Piece position minus the pointer's world position at the press.
    eng::Vec3 offset;
    // Where the piece was before the latest step that carried it.
    eng::Vec3 lastOutside;
    // A drag step came since the latest press.
    bool dragged = false;
    bool isSnapping = false;
    bool isFlying = false;
    eng::RoutineHandle moveRoutine;
};
