/*
 * Shows the picture as a puzzle that holds together until the load is far enough along, then
 * scatters it. onCreate frames the puzzle with the camera, onStart has the board generate the
 * pieces, and onUpdate polls the loader until it calls flyApart. addTitlePuzzle builds the objects
 * and links the three handles these steps rely on.
 */
#include "scenes/loading/title_puzzle.h"

#include <algorithm>

#include "board/jigsaw/board_scale.h"
#include "board/jigsaw/splash_piece_script.h"
#include "platform/render/renderers.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"
#include "shell/main_scene.h"

namespace {

// The puzzle with its outer tabs is about 10.6 cells wide at scale 1.
constexpr float puzzleSpan = 10.6f;
// Of the screen, at most, so the title and the bar keep their room.
constexpr float widthShare = 0.88f;
constexpr float heightShare = 0.5f;
// The puzzle sits a little above the middle of the screen.
constexpr float raisedBy = 0.05f;

} // namespace

void TitlePuzzle::onCreate() {
    // The framing needs view to be set by the time this runs; without it the camera keeps the size
    // it had.
    if (!view) return;
    // The lower limit keeps the division by aspect below from giving an endless size when the view
    // has almost no width.
    const float aspect = std::max(view->aspect(), 0.1f);
    float scale = 1;
    boardScaleFor(double(aspect), scale);
    const float span = puzzleSpan * scale;
    // The orthographic size is half the visible height, so the view is 2 * size high and 2 * size
    // * aspect wide. The larger demand wins: at aspect 0.5 and scale 1 the width asks for 10.6 /
    // 0.88 = 12.05 and the height for 10.6, so 12.05 is used and both shares hold.
    const float size = std::max(span / (widthShare * 2 * aspect), span / (heightShare * 2));
    view->orthographicSize = size;
    // Lowering the camera raises the puzzle on screen: with size 12.05 it moves down about 1.2, a
    // twentieth of the visible height.
    view->transform().setLocalPosition({0, -2 * size * raisedBy, -10});
}

void TitlePuzzle::onStart() {
    if (generator) generator->GenerateSplash();
}

void TitlePuzzle::onUpdate() {
    if (flew || !loader || !loader->load()) return;
    const eng::SceneLoad& load = *loader->load();
    // Either sign is enough, so the pieces can leave at heldBackProgress without waiting for
    // isDone.
    if (load.progress >= heldBackProgress || load.isDone) flyApart();
}

void TitlePuzzle::flyApart() {
    // Set before the check below, so the flight is tried once even when there are no pieces to
    // move.
    flew = true;
    if (!generator || !generator->splashParent) return;
    for (SplashPieceScript* piece :
         generator->splashParent->getComponentsInChildren<SplashPieceScript>())
        piece->StartAnim();
}

TitlePuzzle& addTitlePuzzle(eng::Scene& scene, std::shared_ptr<eng::Texture> picture,
                            eng::Camera& view, SplashLoad& loader) {
    eng::SceneObject& root = scene.create("TitlePuzzle");
    auto& generator = root.addComponent<JigsawBoard>();

    auto material = std::make_shared<eng::Material>();
    material->mainTexture = std::move(picture);
    eng::SceneObject& piece = root.addChild("SplashPiecePrefab");
    piece.addComponent<eng::MeshFilter>();
    piece.addComponent<eng::MeshRenderer>().sharedMaterial = material;
    piece.addComponent<SplashPieceScript>();
    // The template is inactive so that it does not show as a piece of its own.
    piece.setActive(false);
    generator.splashPiecePrefab = &piece;
    // The pieces get a parent beside the template, not above it, so flyApart's search under
    // splashParent does not reach the template's script.
    generator.splashParent = &root.addChild("TitlePieces");

    auto& puzzle = root.addComponent<TitlePuzzle>();
    puzzle.generator = &generator;
    puzzle.view = &view;
    puzzle.loader = &loader;
    return puzzle;
}
