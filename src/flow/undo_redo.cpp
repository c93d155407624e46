/*
 * Takes back and remakes moves on the board in play. Buttons and keys both end in Undo and Redo,
 * which look the board up at each call and do nothing without one. followBoard handles the frame's
 * keys first and sets the buttons afterwards, so they already reflect a move the keys just made.
 */
#include "flow/undo_redo.h"

#include "platform/ui/input.h"

namespace {

// A button with nothing to do shows its glyph this faint.
constexpr float dimmedGlyph = 0.35f;

void show(const std::vector<UndoRedo::Control>& controls, bool usable) {
    for (const UndoRedo::Control& c : controls) {
        // Only a real change touches the scene, so a still screen costs no frame.
        if (c.button && c.button->interactable != usable) c.button->interactable = usable;
        const float alpha = usable ? 1 : dimmedGlyph;
        if (c.glyph && c.glyph->color.a != alpha) c.glyph->color.a = alpha;
    }
}

} // namespace

// Null without a session or once its puzzle is completed, which stops the keys and dims both sets
// of buttons.
Board* UndoRedo::board() const {
    const PlaySession* session = play.session();
    return session && !session->completed ? &session->board() : nullptr;
}

void UndoRedo::Undo() {
    if (Board* b = board()) b->undo();
}

void UndoRedo::Redo() {
    if (Board* b = board()) b->redo();
}

void UndoRedo::followBoard() {
    if (board() && stack.top() == screens.gameMenu.get() && !eng::Input::state().typing)
        for (const eng::KeyPress& k : eng::Input::keysDown()) {
            if (!k.ctrl || k.alt) continue;
            if (k.key == eng::Key::Z && !k.shift) Undo();
            // Shift decides for Z, while Ctrl+Shift+Y does nothing.
            if ((k.key == eng::Key::Z && k.shift) || (k.key == eng::Key::Y && !k.shift)) Redo();
        }
    Board* b = board();
    show(undoControls, b && b->canUndo());
    show(redoControls, b && b->canRedo());
}

const PartOperations<UndoRedo>& UndoRedo::operations() {
    static const PartOperations<UndoRedo> ops{
        partOp("Undo", &UndoRedo::Undo),
        partOp("Redo", &UndoRedo::Redo),
    };
    return ops;
}
