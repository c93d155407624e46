/*
 * Keeps the state of the play screen's options in the scene objects themselves: a tick's active
 * flag is the setting, and each toggle flips it. The filter toggles flip the tick first, then make
 * the board match, then flip the light. Starting a board puts ticks and lights back to known
 * values, so that later flips begin in step.
 */
#include "flow/play_options.h"

#include "flow/scene_wiring.h"
#include "platform/ui/ui.h"

namespace {

// The square board's picture by the screen's shape; bounds excluded, first match wins, and any
// other shape keeps the scale.
struct AspectScale {
    double above, below;
    float scale;
};
// The ranges do not overlap, so their order does not matter. A 9:16 window (0.5625) gets 1.28 and
// a 3:4 one (0.75) gets 1.7, while exactly 0.49 lies on two excluded bounds and matches no row.
constexpr AspectScale squarePreviewScales[] = {
    {0.55, 0.63, 1.28f},
    {0.7, 0.77, 1.7f},
    {0.49, 0.51, 1.15f},
    {0.45, 0.49, 1.13f},
};

void flip(const eng::Handle<eng::SceneObject>& object) {
    if (object) object->setActive(!object->activeSelf());
}

// An indicator light turns on exactly when it was not lit on screen.
void flipLight(const eng::Handle<eng::SceneObject>& light) {
    // Under a hidden parent a light counts as unlit even if its own flag is on, so it is set
    // active again rather than switched off.
    if (light) light->setActive(!light->activeInHierarchy());
}

} // namespace

void PlayOptions::ToggleGameOptionsPanel() {
    flip(gameOptionsPanel);
}

void PlayOptions::TogglePlayOptionsPanel() {
    flip(playOptionsPanel);
}

void PlayOptions::ToggleEdges() {
    Board* board = boardInPlay ? boardInPlay() : nullptr;
    // A piece flying home as a hint keeps the board as it is.
    if (board && board->hintInFlight()) return;
    flip(edgesToggle);
    if (board) {
        // Read after the flip, so the board gets the new state; with no tick in the scene every
        // piece is shown.
        if (edgesToggle && edgesToggle->activeSelf())
            board->showOnlyEdges();
        else
            board->showAllPieces();
    }
    flipLight(EdgledPrev);
}

void PlayOptions::ToggleCorners() {
    Board* board = boardInPlay ? boardInPlay() : nullptr;
    flip(cornerToggle);
    if (board) {
        if (cornerToggle && cornerToggle->activeSelf())
            board->showOnlyCorners();
        else
            board->showAllPieces();
    }
    flipLight(CorledPrev);
}

void PlayOptions::TogglePreview() {
    // The tick's image and its object are flipped separately, and the tick is visible only when
    // both are on.
    if (previewToggle)
        if (auto* picture = previewToggle->getComponent<eng::Image>())
            picture->setEnabled(!picture->enabled());
    flipLight(ledPrev);
    flip(previewToggle);
    if (previewRend) previewRend->enabled = previewToggle && previewToggle->activeSelf();
}

void PlayOptions::start(const std::shared_ptr<eng::Sprite>& picture) {
    show(edgesToggle, false);
    show(cornerToggle, false);
    show(EdgledPrev, false);
    show(CorledPrev, false);
    show(previewToggle, true);
    show(ledPrev, true);
    // TogglePreview may have left the image disabled, and activating the object alone would not
    // bring the tick back.
    if (previewToggle)
        if (auto* tick = previewToggle->getComponent<eng::Image>()) tick->setEnabled(true);
    CloseRestartPanel();
    // Also for a board started without the gallery (the quick start).
    backdrop.showStored();
    if (slidingPreview)
        if (auto* image = slidingPreview->getComponent<eng::Image>()) image->sprite = picture;
}

void PlayOptions::showPreviewUnderBoard() const {
    if (previewRend) previewRend->enabled = true;
}

void PlayOptions::Spread() {
    if (boardView) boardView->Spread();
}

void PlayOptions::scaleSquarePreview(double aspect) const {
    if (!previewToggleQuad) return;
    for (const AspectScale& row : squarePreviewScales)
        if (aspect > row.above && aspect < row.below) {
            // The scale is set outright, not multiplied into the old one, so a repeated call
            // changes nothing.
            previewToggleQuad->transform().setLocalScale(eng::Vec3::one() * row.scale);
            return;
        }
}

void PlayOptions::OpenRestartPanel() {
    show(restartPanel, true);
    // The callback holds this object, which must outlive the stack's entry.
    stack.opened(restartPanel.get(), [this] { CloseRestartPanel(); });
}

void PlayOptions::CloseRestartPanel() {
    show(restartPanel, false);
    stack.closed(restartPanel.get());
}

const PartOperations<PlayOptions>& PlayOptions::operations() {
    static const PartOperations<PlayOptions> ops{
        partOp("ToggleGameOptionsPanel", &PlayOptions::ToggleGameOptionsPanel),
        partOp("TogglePlayOptionsPanel", &PlayOptions::TogglePlayOptionsPanel),
        partOp("ToggleEdges", &PlayOptions::ToggleEdges),
        partOp("ToggleCorners", &PlayOptions::ToggleCorners),
        partOp("TogglePreview", &PlayOptions::TogglePreview),
        partOp("OpenRestartPanel", &PlayOptions::OpenRestartPanel),
        partOp("Spread", &PlayOptions::Spread),
        partOp("CloseRestartPanel", &PlayOptions::CloseRestartPanel),
        partOp("ToggleSlidingPreview", &PlayOptions::ToggleSlidingPreview),
        partOp("SetEdgesButtonInteractable", &PlayOptions::SetEdgesButtonInteractable),
    };
    return ops;
}
