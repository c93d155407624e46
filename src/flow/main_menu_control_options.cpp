// The play screen's options: the backdrops, the edge and corner filters, the picture preview,
// the two option panels and the restart question.
#include "board/jigsaw/piece_generator.h"
#include "board/square/puzzle_drag_script.h"
#include "flow/main_menu_control.h"
#include "flow/scene_wiring.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"
#include "progress/stored_keys.h"

namespace {

// The camera size at which the backdrop is shown at its own size.
constexpr float backdropCameraSize = 6;

void flip(const eng::Handle<eng::SceneObject>& object) {
    if (object) object->setActive(!object->activeSelf());
}

// An indicator light turns on exactly when it was not lit on screen.
void flipLight(const eng::Handle<eng::SceneObject>& light) {
    if (light) light->setActive(!light->activeInHierarchy());
}

} // namespace

void MainMenuControl::ChangeBgTexture() {
    if (bgTextures.empty()) return;
    showBackdrop((currentBgTexID + 1) % int(bgTextures.size()));
    StoredValue(keys::currentBgID).setInt(currentBgTexID);
}

void MainMenuControl::showStoredBackdrop() {
    if (bgTextures.empty()) return;
    const int count = int(bgTextures.size());
    // A stored index beyond the list (fewer backdrops than when it was stored) goes round it.
    showBackdrop(((StoredValue(keys::currentBgID).getInt() % count) + count) % count);
}

void MainMenuControl::showBackdrop(int index) {
    const int before = currentBgTexID;
    currentBgTexID = index;
    const LazyPicture& shown = bgTextures[size_t(index)];
    if (bgTextureRend) {
        // A backdrop is cut to the window's shape when it is made.
        if (!shown.loaded()) bgTextureAspect = eng::Screen::aspect();
        bgTextureRend->sprite = shown.sprite();
    }
    // Only the backdrop on show stays in memory.
    if (before != index && before >= 0 && before < int(bgTextures.size()))
        bgTextures[size_t(before)].release();
}

void MainMenuControl::onUpdate() {
    if (!bgTextureRend || !bgTextureRend->sprite || !gameMenu || !gameMenu->activeInHierarchy())
        return;
    const float aspect = eng::Screen::aspect();
    // Narrower windows show less of it, and one cut for this shape already holds all it can.
    if (aspect <= bgTextureAspect ||
        bgTextureRend->sprite->size().x >= 2 * backdropCameraSize * aspect)
        return;
    bgTextureRend->sprite.reset();
    bgTextures[size_t(currentBgTexID)].release();
    showBackdrop(currentBgTexID);
}

void MainMenuControl::ScaleBgRend(float camScale) {
    if (!bgTextureRend) return;
    const float s = camScale / backdropCameraSize;
    bgTextureRend->transform().setLocalScale({s, s, 1});
}

void MainMenuControl::ToggleGameOptionsPanel() {
    flip(gameOptionsPanel);
}

void MainMenuControl::TogglePlayOptionsPanel() {
    flip(playOptionsPanel);
}

// The two filters are separate switches, and the last one used decides what is on the board:
// switching the corners off shows every piece even while the edge tick is on.
void MainMenuControl::ToggleEdges() {
    // A square piece flying home as a hint keeps the board as it is.
    if (PuzzleDragScript::usingHint) return;
    flip(edgesToggle);
    if (edgesToggle && edgesToggle->activeSelf())
        PieceGenerator::ShowOnlyEdges();
    else
        PieceGenerator::ShowAllPieces();
    flipLight(EdgledPrev);
}

void MainMenuControl::ToggleCorners() {
    flip(cornerToggle);
    if (cornerToggle && cornerToggle->activeSelf())
        PieceGenerator::ShowOnlyCorners();
    else
        PieceGenerator::ShowAllPieces();
    flipLight(CorledPrev);
}

// The image switched is the tick's own, unless the square board's options are on show instead.
// Chosen by what is on show and not by the tick, which is flipped below, so that two presses bring
// everything back.
void MainMenuControl::TogglePreview() {
    const bool squareOnShow = previewToggleQuad && previewToggleQuad->activeInHierarchy();
    const eng::Handle<eng::SceneObject>& chosen = squareOnShow ? previewToggleQuad : previewToggle;
    if (chosen)
        if (auto* picture = chosen->getComponent<eng::Image>())
            picture->setEnabled(!picture->enabled());
    flipLight(ledPrev);
    flip(previewToggle);
    if (previewRend) previewRend->enabled = previewToggle && previewToggle->activeSelf();
}

void MainMenuControl::startPlayOptions(const std::shared_ptr<eng::Sprite>& picture) {
    show(edgesToggle, false);
    show(cornerToggle, false);
    show(EdgledPrev, false);
    show(CorledPrev, false);
    show(previewToggle, true);
    show(ledPrev, true);
    if (previewToggle)
        if (auto* tick = previewToggle->getComponent<eng::Image>()) tick->setEnabled(true);
    show(restartPanel, false);
    // Also for a board started without the gallery (the quick start).
    showStoredBackdrop();
    if (slidingPreview)
        if (auto* image = slidingPreview->getComponent<eng::Image>()) image->sprite = picture;
}

void MainMenuControl::OpenRestartPanel() {
    show(restartPanel, true);
}

void MainMenuControl::CloseRestartPanel() {
    show(restartPanel, false);
}

void MainMenuControl::ToggleSlidingPreview() {}

void MainMenuControl::SetEdgesButtonInteractable(bool) {}
