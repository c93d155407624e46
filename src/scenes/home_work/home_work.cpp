#include "scenes/home_work/home_work.h"

#include <string>

#include "board/jigsaw/piece_generator.h"
#include "catalogue/assets_holder.h"
#include "flow/esc.h"
#include "flow/main_menu_control.h"
#include "host/host_contract.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui.h"
#include "scenes/audio_objects.h"
#include "scenes/backdrops.h"
#include "scenes/fit_canvas.h"
#include "scenes/game_view.h"
#include "scenes/home_work/gallery_tiles.h"
#include "scenes/home_work/panels.h"
#include "scenes/home_work/widgets.h"
#include "scenes/host_objects.h"
#include "scenes/picture_sets.h"
#include "scenes/square_view.h"
#include "shell/save_notice.h"

namespace {

// The set the game plays.
constexpr int playedSet = 0;
// The height of the gallery's bottom bar, which the save notice keeps clear of.
constexpr float downMenuHeight = 170;

eng::SceneObject& buildMenuCanvas(eng::Scene& scene, MainMenuControl& control) {
    eng::SceneObject& cameraObject = scene.create("MenuCamera");
    cameraObject.transform().setLocalPosition({0, 0, -10});
    auto& camera = cameraObject.addComponent<eng::Camera>();
    camera.backgroundColor = kit::menuBackground;
    control.mainMenu = &camera;

    eng::SceneObject& canvas = scene.create("MenuCanvas");
    canvas.addComponent<eng::Canvas>();
    canvas.addComponent<FitCanvas>();
    canvas.addComponent<ESc>();
    kit::rectOf(canvas).fill();
    control.menuCanvas = &canvas;
    return canvas;
}

} // namespace

void buildHomeWork(eng::Scene& scene) {
    addHostObjects(scene);
    addAudioObjects(scene);
    AssetsHolder& holder = scene.create("AssetsHolder").addComponent<AssetsHolder>();
    loadPictureSetInSteps(scene, playedSet, holder.importedSet);

    eng::SceneObject& controllerObject = scene.create(std::string(HostReceiver::mainMenuControl));
    buildGalleryTiles(controllerObject);
    auto& control = controllerObject.addComponent<MainMenuControl>();

    GameView view = buildGameView(scene);
    control.gameMenu = view.gameMenu;
    view.canvas->addComponent<FitCanvas>();
    control.bgTextureRend = view.backdrop;
    control.bgTextures = paintedBackdrops();
    control.previewRend = view.generator->bgRend;
    buildTopBar(*view.canvas, control);
    buildHintButton(*view.canvas->find("TopBar"), *view.generator, control);
    buildOptionsBar(*view.canvas, control);
    buildPlaySettingsButton(*view.canvas, control);
    buildSlidingPreview(*view.canvas, control);
    buildPlayOptionsPanel(*view.canvas, control);
    buildGameOptionsPanel(*view.canvas, control);
    buildRestartPanel(*view.canvas, control);
    PuzzleGeneratorQuad& squareBoard = buildSquareBoard(view);
    control.squareBoard = &squareBoard;
    buildSquareControls(*view.canvas, control, squareBoard);
    buildSaveProgressPanel(*view.canvas, control);
    buildPuzzleDoneEffect(*view.canvas, control);
    // The board shows once a puzzle starts.
    view.gameMenu->setActive(false);

    eng::SceneObject& menuCanvas = buildMenuCanvas(scene, control);
    buildGallery(menuCanvas, control, holder.importedSet);
    buildDownMenu(menuCanvas, control);
    buildDificultPanel(menuCanvas, control);
    buildContinuePuzzleMenu(menuCanvas, control);
    buildWatchVideoPanel(menuCanvas, control);
    buildSettingsMenu(menuCanvas, control);
    buildInfoTab(menuCanvas, control);
    buildRateMenu(menuCanvas, control);
    buildExitMenu(menuCanvas, control);
    buildLanguageChooser(menuCanvas, control);
    buildPuzzleDoneMenu(menuCanvas, control);
    buildPictureNotice(menuCanvas, control);
    addSaveNotice(scene).keepClearOf(*control.downMenu, downMenuHeight);
}
