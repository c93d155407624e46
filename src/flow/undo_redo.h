#pragma once
// Undo and redo on the play screen: the buttons (and the keys Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y)
// take back the player's latest moves on the board in play one step at a time, and make them
// again. Each step is saved as a snap is. The buttons are dimmed, and take no press, while there
// is nothing to take back or make again: before the first move, while a piece is held, and once
// the puzzle is complete.
#include <vector>

#include "flow/modal_stack.h"
#include "flow/part_operations.h"
#include "flow/play.h"
#include "flow/screens.h"
#include "platform/scene/object.h"
#include "platform/ui/ui.h"

class UndoRedo {
  public:
    UndoRedo(Play& play, ModalStack& stack, Screens& screens)
        : play(play), stack(stack), screens(screens) {}

    // Set in the scene: the buttons on each board's bar, and the glyph each shows.
    struct Control {
        eng::Handle<eng::Button> button;
        eng::Handle<eng::Image> glyph;
    };
    std::vector<Control> undoControls, redoControls;

    void Undo();
    void Redo();
    // The buttons follow the board in play, and the keys act on it while no panel lies over the
    // play screen; called every frame.
    void followBoard();

    static const PartOperations<UndoRedo>& operations();

  private:
    Board* board() const;
    Play& play;
    ModalStack& stack;
    Screens& screens;
};
