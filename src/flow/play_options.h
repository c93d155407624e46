#pragma once
// The play screen's options: the two option panels, the edge and corner filters with their
// lights, the faint picture under the board, the sliding preview and the restart question.
#include <functional>
#include <memory>

#include "board/board.h"
#include "board/board_view.h"
#include "flow/modal_stack.h"
#include "flow/part_operations.h"
#include "flow/play_backdrop.h"
#include "flow/sliding_preview_control.h"
#include "platform/render/renderers.h"
#include "platform/render/sprite.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_object.h"

class PlayOptions {
  public:
    PlayOptions(ModalStack& stack, PlayBackdrop& backdrop) : stack(stack), backdrop(backdrop) {}

    // Set in the scene.
    // The two option panels: the game options (backdrop, sliding preview, restart) and the play
    // options (the filters and the picture preview).
    eng::Handle<eng::SceneObject> gameOptionsPanel, playOptionsPanel;
    // The ticks of the edge and the corner filter: active means the filter is on.
    eng::Handle<eng::SceneObject> edgesToggle, cornerToggle;
    // The indicator lights of the edge filter, the corner filter and the preview.
    eng::Handle<eng::SceneObject> EdgledPrev, CorledPrev, ledPrev;
    // The preview's tick.
    eng::Handle<eng::SceneObject> previewToggle;
    // The square board's picture, which its pieces lie on.
    eng::Handle<eng::SceneObject> previewToggleQuad;
    // The faint picture under the board.
    eng::Handle<eng::SpriteRenderer> previewRend;
    eng::Handle<eng::SceneObject> restartPanel;
    eng::Handle<SlidingPreviewControl> slidingPreview;
    eng::Handle<BoardView> boardView;

    // The board the filters act on: the one in play, or none.
    std::function<Board*()> boardInPlay;

    void ToggleGameOptionsPanel();
    void TogglePlayOptionsPanel();
    // The two filters are separate switches, and the last one used decides what is on the
    // board: switching the corners off shows every piece even while the edge tick is on.
    void ToggleEdges();
    void ToggleCorners();
    void TogglePreview();
    // Lays the loose pieces out again, none over another, and shows the whole table.
    void Spread();
    void OpenRestartPanel();
    void CloseRestartPanel();
    // Operations that messages may name but that have nothing to do in this game: the
    // difficulty slider's end of a drag, and an edges button the play screen does not have.
    void ToggleSlidingPreview() {}
    void SetEdgesButtonInteractable(bool) {}

    // A new board of `picture` starts with both filters off, the picture preview on, the stored
    // backdrop behind it and the sliding preview showing the picture.
    void start(const std::shared_ptr<eng::Sprite>& picture);
    void showPreviewUnderBoard() const;
    // At start-up: the square board's picture, and the board with it, takes the size for the
    // screen's shape `aspect` (width / height).
    void scaleSquarePreview(double aspect) const;

    static const PartOperations<PlayOptions>& operations();

  private:
    ModalStack& stack;
    PlayBackdrop& backdrop;
};
