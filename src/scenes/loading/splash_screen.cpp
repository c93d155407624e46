/*
 * Sets up the first screen in two layers: the title puzzle, which stands in the world and is
 * framed by the camera, and a canvas with the titles, progress bar and continue button. SplashLoad
 * is created first because the puzzle watches it for the state of the load; the canvas widgets it
 * drives are handed to it afterwards.
 */
#include <string>

#include "host/host_contract.h"
#include "platform/scene/scene_object.h"
#include "scenes/kit/focus_ring.h"
#include "scenes/kit/loading_look.h"
#include "scenes/kit/menu_art.h"
#include "scenes/kit/widgets.h"
#include "scenes/loading/loading_screens.h"
#include "scenes/loading/title_puzzle.h"
#include "scenes/shared/host_objects.h"
#include "scenes/shared/picture_sets.h"
#include "shell/splash_load.h"

namespace {

using eng::Vec2;
using namespace loading;
using namespace kit;

constexpr Vec2 barSize{760, 44};
// The bar spans y -582 to -538 and the 60-high label above it -510 to -450, so 28 units separate
// them.
constexpr float barY = -560;
constexpr float loadingLabelY = -480;

} // namespace

void buildSplashScreen(eng::Scene& scene) {
    addHostObjects(scene);
    eng::Camera& camera = addCamera(scene);
    const SetEntry set = pictureSetEntry(playedPictureSet);

    auto& splash = scene.create(std::string(HostReceiver::sceneLoader)).addComponent<SplashLoad>();
    addTitlePuzzle(scene, decodeSetSplash(set), camera, splash);

    eng::SceneObject& canvas = addCanvas(scene);
    addTitle(canvas, setTitleKey(set));

    eng::SceneObject& bar = node(canvas, "ProgressBar", {0, barY}, barSize);
    // Half the bar's height, 22 of 44, makes both ends full half circles.
    const int radius = int(barSize.y / 2);
    image(bar, roundedPanel(int(barSize.x), int(barSize.y), radius, track), false);
    eng::SceneObject& fill = node(bar, "LoadingProgress", {0, 0}, barSize);
    eng::Image& progress =
        image(fill, roundedPanel(int(barSize.x), int(barSize.y), radius, accent), false);
    // The accent panel is as large as the track under it, and a filled image draws only the share
    // given by fillAmount. Progress therefore changes one number, from 0 for an empty bar to 1 for
    // a full one, and never the rect.
    progress.type = eng::Image::Type::Filled;
    progress.fillAmount = 0;
    splash.loadingProgress = &progress;

    splash.LoadingGO =
        &label(canvas, "LoadingGO", "LOADING", {0, loadingLabelY}, {800, 60}, 40, mutedText)
             .gameObject();
    splash.ContinueBtn = &addContinueButton(canvas, splash);
    kit::addKeyboardFocus(scene);
}
