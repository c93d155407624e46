#pragma once
// One square piece: scattered when the board is built, dragged by the player, turned a quarter
// by a tap when rotation is on, placed when dropped close enough to its cell unturned, and flown
// home for a hint or for the board's finish. The statics are what every piece of the board
// shares.
#include <array>

#include "platform/base/math.h"
#include "platform/render/camera.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"

class PuzzleDragScript : public eng::Behaviour {
  public:
    // Home: the centre of the piece's cell, at the placed depth.
    eng::Vec3 defaultPos;
    // Index into quadRotations of the piece's current turn.
    int myRotation = 0;
    // The piece's last position while dragged outside the interface.
    eng::Vec3 OldPosition;
    // Placed, or flying home.
    bool isinPlaceQ = false;

    // The piece pressed last and not dragged since.
    static eng::Handle<PuzzleDragScript> selectedPiece;
    static eng::Handle<eng::Camera> mainCam;
    // The screen's corners in the world, each times 0.8.
    static eng::Vec2 botLeft, topRight;
    // The lower and the upper scatter band.
    static float upY, downY, startYpos;
    // Depth of the last pressed piece: each press brings a piece nearer than every other.
    static float lastZ;
    static int piecesInPlace, totalPieces;
    // Set when the finish animation has ended.
    static bool isPuzzleDone;
    static bool useQuadRotation;
    static constexpr std::array<eng::Vec3, 4> quadRotations{
        eng::Vec3{0, 0, 0}, eng::Vec3{0, 0, 90}, eng::Vec3{0, 0, 180}, eng::Vec3{0, 0, 270}};
    // Piece position minus the pointer's world position at the press.
    static eng::Vec3 offset;
    // Presses towards the next rewarded-video check.
    static int clicks;
    // A hint flight is under way: no piece takes pointer events.
    static bool usingHint;

    // Board start, before the pieces are made.
    static void InitScript(int _totalPices);
    // A new piece standing on its cell centre: remember the cell, turn and scatter it.
    void InitPiece();
    // A restored piece standing where it was saved, at its saved turn; `_defaultPos` is its
    // cell centre. A piece saved on its cell, unturned, is placed again.
    void InitPieceForContinue(eng::Vec2 _defaultPos);
    void ContinueQuadCheck();
    // Whether a piece centred at `p` lies on the screen, where it can be dragged.
    static bool InView(eng::Vec2 p);
    void CheckIfInPlace(bool isHint);
    void QuadCheckInPlace(bool isHint);
    void UseHint();
    void DoFinishAnim();
    static void ShowGameMenu();
    bool flying() const { return inFlight; }

    void onPointerDown(const eng::PointerEvent& e) override;
    void onDrag(const eng::PointerEvent& e) override;
    void onEndDrag(const eng::PointerEvent& e) override;
    void onPointerUp(const eng::PointerEvent& e) override;
    // Hiding a flying piece lands it, so it is never left half-way or uncounted.
    void onDisable() override;

    std::string_view typeName() const override { return "PuzzleDragScript"; }

  private:
    eng::Routine FlyHome();
    void startFlight();
    void land();
    bool inFlight = false;
    eng::Vec3 pointerInWorld(const eng::PointerEvent& e) const;
    void switchOffHitArea();
};
