/*
 * Puts the whole scene together and ties its parts to one MainMenuControl. Fonts, the picture set
 * and the kept photo are left to load steps, while the objects are made at once. The gallery tiles
 * come before the controller component, then the play screen with its panels, the menu canvas with
 * its own, and last the save notice and the keyboard focus. Builders write what they make into the
 * controller's fields, and some read what an earlier one wrote, so the order of the calls matters.
 * controllerOf finds that controller again by its object's name.
 */
#include "scenes/home_work/home_work.h"

#include <stdexcept>
#include <string>

#include "board/board_view.h"
#include "board/jigsaw/jigsaw_board.h"
#include "board/piece_finder.h"
#include "catalogue/assets_holder.h"
#include "flow/esc.h"
#include "flow/main_menu_control.h"
#include "host/host_contract.h"
#include "host/reward_interlude.h"
#include "localisation/text_manager.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/font_loader.h"
#include "platform/ui/ui.h"
#include "scenes/home_work/gallery_tiles.h"
#include "scenes/home_work/panels.h"
#include "scenes/home_work/play_screen_look.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/fit_canvas.h"
#include "scenes/kit/focus_ring.h"
#include "scenes/shared/audio_objects.h"
#include "scenes/shared/backdrops.h"
#include "scenes/shared/game_view.h"
#include "scenes/shared/host_objects.h"
#include "scenes/shared/picture_sets.h"
#include "scenes/shared/square_view.h"
#include "shell/save_notice.h"

namespace {

// The set the game plays.
constexpr int playedSet = 0;

// Makes the menu's camera and canvas and hands both to the controller, which therefore has to
// exist first. The canvas returned is the parent of the gallery and of the menu panels.
eng::SceneObject& buildMenuCanvas(eng::Scene& scene, MainMenuControl& control) {
    eng::SceneObject& cameraObject = scene.create("MenuCamera");
    cameraObject.transform().setLocalPosition({0, 0, -10});
    auto& camera = cameraObject.addComponent<eng::Camera>();
    camera.backgroundColor = kit::menuBackground;
    control.screens.mainMenu = &camera;

    eng::SceneObject& canvas = scene.create("MenuCanvas");
    canvas.addComponent<eng::Canvas>();
    canvas.addComponent<FitCanvas>();
    canvas.addComponent<ESc>().control = &control;
    kit::rectOf(canvas).fill();
    control.screens.menuCanvas = &canvas;
    return canvas;
}

} // namespace

void buildHomeWork(eng::Scene& scene) {
    addHostObjects(scene);
    // The desktop's stand-in for a rewarded video skips by a button of the game's own.
    RewardInterlude::setLook({kit::panelSprite(RewardInterlude::skipSize,
                                               int(RewardInterlude::skipSize.y / 2), kit::accent),
                              kit::darkText, true});
    addAudioObjects(scene);
    // The fonts are found and opened while the loading screen shows, as load steps of their own.
    if (eng::FontLoader* fonts = eng::fontLoader())
        for (int step = 0; step < fonts->loadSteps(); ++step)
            scene.addLoadStep([fonts, step] { fonts->runLoadStep(step); });
    // The holder owns the set. The controller gets a pointer to this same importedSet and the
    // gallery a reference, so the holder has to stay in place while they use it.
    AssetsHolder& holder = scene.create("AssetsHolder").addComponent<AssetsHolder>();
    loadPictureSetInSteps(scene, playedSet, holder.importedSet);

    // controllerOf looks the object up by this same constant.
    eng::SceneObject& controllerObject = scene.create(std::string(HostReceiver::mainMenuControl));
    // Has to run while the object is still childless, or it throws. buildGallery later looks these
    // tiles up by number.
    buildGalleryTiles(controllerObject);
    auto& control = controllerObject.addComponent<MainMenuControl>();
    control.picked.set = &holder.importedSet;
    control.ownPictures.test = standByPicture();

    GameView view = buildGameView(scene);
    control.screens.gameMenu = view.gameMenu;
    control.play.jigsawBoard = view.board;
    view.canvas->addComponent<FitCanvas>();
    control.backdrop.bgTextureRend = view.backdrop;
    control.backdrop.bgTextures = paintedBackdrops();
    control.options.previewRend = view.board->bgRend;
    BoardView& boardView = *view.view;
    // By a handle: the view (and the keyboard's focus) may outlive the controller while the
    // scene is taken down.
    const eng::Handle<MainMenuControl> controller(&control);
    // Answers null once the controller has gone, as it does when the controller itself has no
    // board in play.
    boardView.boardInPlay = [controller]() -> Board* {
        return controller ? controller->play.boardInPlay() : nullptr;
    };
    boardView.tableSized = [controller](float half) {
        if (controller) controller->backdrop.ScaleBgRend(half);
    };
    // The same two shares go to the view and to both boards, the square one further down, so that
    // they agree on the room the bars take.
    boardView.topBarShare = playscreen::topBarShare;
    boardView.bottomBarShare = playscreen::bottomBarShare;
    view.board->topBarShare = playscreen::topBarShare;
    view.board->bottomBarShare = playscreen::bottomBarShare;
    control.play.boardView = &boardView;
    control.options.boardView = &boardView;
    PieceFinder& finder = *view.finder;
    finder.boardInPlay = [&control] { return control.play.boardInPlay(); };
    buildTopBar(*view.canvas, control);
    // The hint button goes into the TopBar that buildTopBar has just made, found here by name, so
    // these two calls cannot change places.
    buildHintButton(*view.canvas->find("TopBar"), *view.board, control);
    buildOptionsBar(*view.canvas, control, finder);
    buildPlaySettingsButton(*view.canvas, control);
    buildZoomButtons(*view.canvas, boardView, control);
    // Comes before buildGameOptionsPanel, which reads options.slidingPreview once, while it wires
    // its preview button.
    buildSlidingPreview(*view.canvas, control);
    buildPlayOptionsPanel(*view.canvas, control);
    buildGameOptionsPanel(*view.canvas, control);
    buildRestartPanel(*view.canvas, control);
    SquareBoard& squareBoard = buildSquareBoard(view);
    squareBoard.topBarShare = playscreen::topBarShare;
    squareBoard.bottomBarShare = playscreen::bottomBarShare;
    control.play.squareBoard = &squareBoard;
    control.options.previewToggleQuad = &squareBoard.preview->gameObject();
    buildSquareControls(*view.canvas, control, squareBoard, finder);
    buildFindNotice(*view.canvas, finder);
    buildSaveProgressPanel(*view.canvas, control);
    buildPuzzleDoneEffect(*view.canvas, control);
    // The board shows once a puzzle starts.
    view.gameMenu->setActive(false);

    eng::SceneObject& menuCanvas = buildMenuCanvas(scene, control);
    // Needs the controller's tiles 0 to 40 and puts its own frame art on them. As the canvas's
    // first child it lies beneath the bar and the panels added after it.
    buildGallery(menuCanvas, control, holder.importedSet);
    buildDownMenu(menuCanvas, control);
    buildDificultPanel(menuCanvas, control);
    buildContinuePuzzleMenu(menuCanvas, control);
    buildCodeEntryPanel(menuCanvas, control);
    buildWatchVideoPanel(menuCanvas, control);
    buildSettingsMenu(menuCanvas, control);
    buildMorePanel(menuCanvas, control);
    buildInfoTab(menuCanvas, control);
    buildRateMenu(menuCanvas, control);
    buildExitMenu(menuCanvas, control);
    // The chooser adds its button to the bottom bar, so it follows buildDownMenu.
    buildLanguageChooser(menuCanvas, control);
    buildPuzzleDoneMenu(menuCanvas, control);
    buildStatisticsPanel(menuCanvas, control);
    buildReplacePhotoPanel(menuCanvas, control);
    buildNoticePanel(menuCanvas, control);
    SaveNotice& notice = addSaveNotice(scene);
    // The key is looked up at each call rather than now, so the notice gets the text TextManager
    // holds at that moment.
    notice.translate = [](std::string_view key) { return TextManager::GetText(key); };
    // Above the gallery's bottom bar and the play screen's, whichever shows.
    for (const char* bar : {"MenuCanvas/downMenu", "gameMenu/GameCanvas/OptionsBar",
                            "gameMenu/GameCanvas/squareControls"})
        if (eng::SceneObject* shown = scene.find(bar)) notice.keepClearOf(*shown);
    // After the tiles are built: the photo goes on its tile.
    scene.addLoadStep([&control] { control.ownPictures.restoreKeptPhoto(); });
    // The scope is asked for through the handle at each call, and is null once the controller has
    // gone.
    kit::addKeyboardFocus(
        scene, [controller] { return controller ? controller->keyboardScope() : nullptr; });
}

// Throws logic_error with the scene's name if either the object or its component is missing, so
// callers get a reference and need no null test. The scene has to have been through buildHomeWork
// first.
MainMenuControl& controllerOf(const eng::Scene& scene) {
    eng::SceneObject* object = scene.find(HostReceiver::mainMenuControl);
    auto* control = object ? object->getComponent<MainMenuControl>() : nullptr;
    if (!control) throw std::logic_error(scene.name() + " has no MainMenuControl");
    return *control;
}
