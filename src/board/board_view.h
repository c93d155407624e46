#pragma once
// The view over the table: how near the board camera comes and where it looks, for either
// board. The mouse wheel zooms about the pointer, a drag on the empty table pans, two fingers
// pinch and pan, the keys + - 0 zoom in, zoom out and show the whole table, S spreads the loose
// pieces, and a piece dragged to the edge of the screen scrolls the view under it. The view
// reaches from the whole table out to about three pieces across the screen, and never past the
// table's sides. The interface bars are drawn by their own canvas and do not zoom.
//
// The behaviour sits on the table's hit area, which lies behind every piece and takes the
// presses no piece takes. The camera's object also carries the boards' world (its child):
// that is moved against the camera, so the boards stay where they are in the world while the
// camera looks elsewhere.
#include <functional>
#include <string>
#include <string_view>

#include "board/board.h"
#include "platform/base/geometry.h"
#include "platform/base/math.h"
#include "platform/render/camera.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

class BoardView : public eng::Behaviour {
  public:
    // Set in the scene.
    eng::Handle<eng::Camera> camera;
    eng::Handle<eng::Transform> world;
    // The board in play, or none.
    std::function<Board*()> boardInPlay;
    // The view of the whole table was sized (with half its height): what is drawn behind the
    // table follows it.
    std::function<void(float)> tableSized;
    // Shares of the screen's height the bars cover at the top and the bottom: a dragged piece
    // scrolls the view when it comes near them.
    float topBarShare = 0, bottomBarShare = 0;

    // The operations of the zoom buttons and keys.
    void ZoomIn();
    void ZoomOut();
    // The whole table.
    void FitView();
    // The board's Spread, and the whole table to see it.
    void Spread();

    // Zooms about a screen point, which keeps the world point under it: `factor` below 1 comes
    // nearer. Within the limits.
    void zoomAbout(eng::Vec2 screenPoint, float factor);
    // Moves the view's middle by `delta` world units, or to `middle`, within the table.
    void panBy(eng::Vec2 delta);
    void centreOn(eng::Vec2 middle);
    // The part of the table the player sees, between the bars, in world units.
    eng::Rect playArea() const;
    // The view's middle that shows `point` in the middle of the play area, at this zoom.
    eng::Vec2 middleShowing(eng::Vec2 point) const;
    // Half the height the view shows, and its middle.
    float halfHeight() const;
    eng::Vec2 centre() const;
    // The limits: the whole table, and about three pieces across the screen.
    float wholeTableHalfHeight() const;
    float nearestHalfHeight() const;

    // The view as the record keeps it ("12.5 -3.25 4"), and a view shown from it; a text that
    // does not read shows the whole table.
    std::string saved() const;
    void show(std::string_view savedView);

    void onUpdate() override;
    void onDrag(const eng::PointerEvent& e) override;
    const eng::Operations& operations() const override;
    std::string_view typeName() const override { return "BoardView"; }

  private:
    Board* board() const { return boardInPlay ? boardInPlay() : nullptr; }
    // Puts the camera at `middle` showing `half` above and below it, kept within the limits.
    void apply(eng::Vec2 middle, float half);
    void scrollUnderDraggedPiece(Board& board);
    eng::Vec2 screenCentre() const;
    // World units a screen pixel spans now.
    float worldPerPixel() const;

    bool pinching = false;
    eng::Vec2 pinchMiddle;
    float pinchSpan = 0;
};
