/*
 * Puts the counting screen together and connects it to LoadScene, which is created before the
 * canvas so that the start call can bind to it. Each widget the loader needs is then handed over
 * as it is built: the percentage text and its object, the continue button and the black cover. No
 * counting happens here; this code only sets up the objects and their links.
 */
#include <string>

#include "host/host_contract.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"
#include "scenes/kit/focus_ring.h"
#include "scenes/kit/loading_look.h"
#include "scenes/kit/menu_art.h"
#include "scenes/kit/start_calls.h"
#include "scenes/kit/widgets.h"
#include "scenes/loading/loading_screens.h"
#include "scenes/shared/host_objects.h"
#include "scenes/shared/picture_sets.h"
#include "shell/load_scene.h"

namespace {

using eng::Vec2;
using namespace loading;
using namespace kit;

constexpr float pictureSide = 760;
constexpr float frameWidth = 20;
constexpr float pictureY = 100;
// The frame spans y -300 to 500 (100 plus or minus 400) and the 160-high percentage box -580 to
// -420, which leaves 120 units between them.
constexpr float percentY = -500;
constexpr eng::Color frameColour{0.15f, 0.18f, 0.28f, 1};

} // namespace

void buildCountingScreen(eng::Scene& scene) {
    addHostObjects(scene);
    addCamera(scene);
    const SetEntry set = pictureSetEntry(playedPictureSet);

    eng::SceneObject& loaderObject = scene.create(std::string(HostReceiver::sceneLoader));
    auto& loader = loaderObject.addComponent<LoadScene>();
    // The first-start full-screen ad, as the game opens, over the counting.
    loaderObject.addComponent<StartCalls>().calls.push_back(eng::bind(loader, &LoadScene::reklama));

    eng::SceneObject& canvas = addCanvas(scene);
    addTitle(canvas, setTitleKey(set));
    // The border is added on both sides, 760 + 2 * 20 = 800, so the picture centred on the frame
    // leaves 20 units showing all round.
    const float framed = pictureSide + 2 * frameWidth;
    image(node(canvas, "PictureFrame", {0, pictureY}, {framed, framed}),
          roundedPanel(int(framed), int(framed), 28, frameColour), false);
    image(node(canvas, "TitlePicture", {0, pictureY}, {pictureSide, pictureSide}),
          eng::Sprite::whole(decodeSetSplash(set)), false);

    eng::SceneObject& shown = node(canvas, "LoadingGO", {0, percentY}, {600, 160});
    // The text component sits on LoadingGO itself, so switching that object off hides the number
    // too.
    loader.text = &text(shown, "1%", 110, textColour, true);
    loader.LoadingGO = &shown;
    loader.ContinueBtn = &addContinueButton(canvas, loader);

    // Opaque and stretched over the whole canvas, and added after the other widgets so that it
    // lies above them. It takes no hits, so presses are not caught by the cover itself.
    eng::SceneObject& cover = canvas.addChild("BlackScreen");
    cover.addComponent<eng::RectTransform>().fill();
    image(cover, nullptr, false).color = eng::Color{0, 0, 0, 1};
    loader.BlackScreen = &cover;
    kit::addKeyboardFocus(scene);
}
