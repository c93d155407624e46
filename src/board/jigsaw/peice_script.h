#pragma once
// One classic jigsaw piece: scattered when the board is built, dragged by the player, turned a
// quarter by a tap, snapped onto its place when dropped close enough. The statics are the state
// every piece of the board shares.
#include <array>

#include "platform/base/math.h"
#include "platform/render/camera.h"
#include "platform/render/renderers.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"

class PeiceScript : public eng::Behaviour {
  public:
    // Set in the piece template; receives the piece's mesh.
    eng::Handle<eng::MeshFilter> mFilter;
    // The cell position, before the board scale.
    eng::Vec2 defaultPos;
    bool isInPlace = false;
    // Index into rotations.
    int myRotation = 0;
    // Piece position minus the pointer's world position at the press.
    eng::Vec3 offset;
    // Where the piece was before the latest drag step that followed the pointer.
    eng::Vec3 OldPosition;
    // A hint flight of this piece is under way; the piece takes no pointer events meanwhile.
    bool hinItsOn = false;
    // Counted among piecesInPlace. A snap counts a piece once, whatever calls it.
    bool countedInPlace = false;

    static eng::Handle<PeiceScript> selectedPiece;
    static eng::Handle<eng::Camera> mainCam;
    static int piecesInPlace, totalPieces;
    static constexpr std::array<eng::Vec3, 4> rotations{eng::Vec3{0, 0, 0}, eng::Vec3{0, 0, 90},
                                                        eng::Vec3{0, 0, 180}, eng::Vec3{0, 0, 270}};
    // The screen's corners in the world, seen through mainCam.
    static eng::Vec2 botLeft, topRight;
    static bool useRotation;
    // Depth of the last pressed piece: each press brings a piece nearer than all others.
    static float lastZ;
    static float upY, downY, startYpos;
    static bool wasDrag;
    static int clicks;
    static constexpr float animLenght = 0.2f;
    // Elapsed time of the snap; one clock for all pieces, so a later snap restarts it.
    static double timer;

    static void Init();
    void InitPiece();
    void InitPieceForContinue(eng::Vec2 _defaultPos);
    // A restored piece whose saved entry did not read (angle 0) or whose saved
    // place cannot be reached: loose at the angle given, scattered.
    void InitPieceLoose(eng::Vec2 _defaultPos, float angle);
    // Whether a piece centred at `p` can be seen, and so dragged, on the screen.
    static bool InView(eng::Vec2 p);
    void ContinueCheckPlace();
    void CheckIfInPlace();
    void CheckPlace();
    // Flies the piece home in one second and snaps it (peice_script_hint.cpp).
    void UseHint();

    void onPointerDown(const eng::PointerEvent& e) override;
    void onDrag(const eng::PointerEvent& e) override;
    void onEndDrag(const eng::PointerEvent& e) override;
    void onPointerUp(const eng::PointerEvent& e) override;
    // Hiding the board stops the snap; the piece then ends at its place.
    void onDisable() override;

    std::string_view typeName() const override { return "PeiceScript"; }

  private:
    eng::Routine MoveInPlace();
    eng::Routine MoveInPlaceHint();
    // The end of a flight, reached or cut short: on the place, upright, full size, snapped.
    void LandHint();
    // Exactly on the place at depth 0, at the board's scale.
    void settle();
    // The end of a snap: at the place, at the board's scale, heard and saved.
    void finishSnap();
    bool snapping = false;
    // Into one of the two strips above and below the board, at the scatter depth.
    void Scatter();
    // The place on the finished board, at depth 0.
    eng::Vec3 place() const;
    eng::Vec3 pointerInWorld(const eng::PointerEvent& e) const;
    void switchOffHitArea();
};
