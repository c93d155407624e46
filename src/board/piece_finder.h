#pragma once
// Find, on the play screen (its button and the key F): for a player who cannot see a piece.
// Each press marks the loose pieces hidden from the player (hidden_pieces.h: more than a quarter
// covered, or more than a quarter out of the view, among the pieces a filter leaves shown);
// with one loose piece left on show, it marks that one wherever it lies. The marked pieces in
// view are lifted over all the others, outlined and pulse for a moment. Hidden pieces in view
// are shown first, where they are; then each press glides the view to the nearest marked piece
// out of view that this round has not shown yet, and round again once all were shown. With
// nothing hidden, a short notice says so.
//
// The marks are the finder's children, each named after its piece (a dump lists them), drawn
// only for pieces in view; they go when the pulse ends, so a still board costs nothing again.
#include <functional>
#include <vector>

#include "board/board.h"
#include "board/board_view.h"
#include "board/draggable_piece.h"
#include "platform/base/color.h"
#include "platform/render/renderers.h"
#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

class PieceFinder : public eng::Behaviour {
  public:
    // Set in the scene.
    // The board in play, or none.
    std::function<Board*()> boardInPlay;
    eng::Handle<BoardView> view;
    // Shown for a moment when nothing is hidden.
    eng::Handle<eng::SceneObject> nothingHidden;
    eng::Color outline{1, 0.9f, 0.35f, 1};

    // The pulse lasts this long; the view's glide to a piece the first part of it.
    static constexpr double pulseSeconds = 1.8;
    static constexpr double glideSeconds = 0.35;
    // At most this many marked pieces in view are drawn lifted.
    static constexpr int mostDrawn = 48;

    // The button's and the key's operation.
    void Find();
    // The pieces the pulse under way marks.
    std::vector<DraggablePiece*> marked() const;

    void onUpdate() override;
    void onDisable() override;
    const eng::Operations& operations() const override;
    std::string_view typeName() const override { return "PieceFinder"; }

  private:
    struct Mark {
        eng::Handle<DraggablePiece> piece;
        eng::Handle<eng::SceneObject> object;
        eng::Handle<eng::Transform> outline, lifted;
        // Counted among the pieces this round has shown.
        bool shown = false;
    };
    // The pulse under way stops (its glide set at its end), and its marks go.
    void endPulse();
    void clearMarks();
    void showNothingHidden();
    eng::Routine pulseRoutine(eng::Vec2 from, eng::Vec2 to, bool glide);
    eng::Routine noticeRoutine();
    // The marks follow their pieces at the pulse's `swell` (0 to 1), and the ones that came
    // into view are drawn; once the view is still, those well in view were shown.
    void followPieces(float swell, bool viewSettled);
    void dress(Mark& mark);
    // Some of the piece's body lies in the play area; at most a quarter of it lies outside.
    bool touchesView(const DraggablePiece& piece) const;
    bool wellInView(const DraggablePiece& piece) const;

    std::vector<Mark> marks;
    // The marked pieces this round has shown in view.
    std::vector<eng::Handle<DraggablePiece>> shownThisRound;
    eng::RoutineHandle pulse, notice;
    float bodySize = 1;
    float frontDepth = 0;
    std::shared_ptr<eng::Material> outlineMaterial;
    std::shared_ptr<eng::Sprite> squareOutline;
};
