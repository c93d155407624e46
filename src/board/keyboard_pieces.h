#pragma once
// A board played from the keyboard. It is one stop of the keyboard focus (a FocusTarget beside
// the play screen's buttons); while it has the focus one loose piece is chosen, and shown
// chosen by `highlight` while the focus shows:
//   Tab, Shift+Tab          the next or the previous loose piece in reading order (rows from the
//                           top, each from the left); past the last or the first, the focus
//                           goes on to the buttons
//   Ctrl+arrows             the nearest loose piece that way
//   arrows                  carry the piece a step (the board's keyStep); with Shift a cell
//   Space, R                the tap: a quarter turn when rotation is on, then the drop
//   Return                  the drop: it snaps if it is at its place within the board's rule
// The moves are the piece's own (DraggablePiece: lift, carry, tap, drop), the same as the
// pointer makes, so a piece placed from the keys is saved, sounded, counted and completes the
// board exactly as a drag does. Choosing a piece lifts it, as a press does. The view (when the
// board has one) moves to keep the chosen piece on the screen between the bars, as it scrolls
// under a dragged piece; a step that would take the piece's middle off the table, or over the
// interface, is not made, as a drag keeps off the buttons. When the chosen piece is placed (by a
// key, the pointer or a hint) the first loose piece in reading order is chosen.
#include "board/board_view.h"
#include "board/draggable_piece.h"
#include "board/piece_board.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/ui/keyboard_focus.h"

class KeyboardPieces : public eng::Behaviour, public eng::FocusTarget {
  public:
    // Set in the scene.
    eng::Handle<PieceBoard> board;
    // Drawn just behind the chosen piece, `highlightGrowth` times its size: an object with a
    // mesh holder and renderer, which take a jigsaw piece's mesh, and a sprite renderer, drawn
    // for a square piece. Hidden while the focus does not show.
    eng::Handle<eng::SceneObject> highlight;
    float highlightGrowth = 1.1f;
    // The view over the table, or none.
    eng::Handle<BoardView> view;

    DraggablePiece* chosen() const { return choice.get(); }

    // --- FocusTarget
    // While the board has pieces.
    bool takesFocus() const override;
    // The whole screen.
    eng::Rect focusArea() const override;
    void focusEntered(int direction) override;
    void focusLeft() override;
    void showFocus(bool shown) override;
    bool focusKey(const eng::KeyPress& press) override;

    // Keeps the highlight on the chosen piece, and chooses anew once it is placed.
    void onUpdate() override;
    void onDisable() override;
    std::string_view typeName() const override { return "KeyboardPieces"; }

  private:
    // The loose pieces that take moves now, in reading order.
    std::vector<DraggablePiece*> loosePieces() const;
    // Makes `piece` the chosen one and lifts it; nullptr chooses none.
    void choose(DraggablePiece* piece);
    bool chooseBy(int step);
    void chooseTowards(eng::Vec2 direction);
    void carry(eng::Vec2 direction, bool far);
    // Pans the view so that a world point lies on the screen, clear of the bars.
    void keepInView(eng::Vec2 world);
    void placeHighlight();

    eng::Handle<DraggablePiece> choice;
    // The piece whose mesh the highlight holds a copy of.
    eng::Handle<DraggablePiece> copiedFrom;
    bool focused = false;
    bool shown = false;
};
