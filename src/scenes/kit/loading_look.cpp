/*
 * Builds the objects that loading screens have in common. The canvas from addCanvas is the parent
 * for the title and the continue button, so it comes first. The button is returned hidden, and the
 * caller has to activate it when the player may go on.
 */
#include "scenes/kit/loading_look.h"

#include "host/host_contract.h"
#include "localisation/language_choice.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "scenes/kit/fit_canvas.h"
#include "scenes/kit/menu_art.h"
#include "scenes/kit/widgets.h"

namespace loading {

namespace {
constexpr float cameraDepth = -10;
constexpr eng::Vec2 continueSize{620, 140};
// The button spans -870 to -730, within the 960 units below the middle of a 1920-high canvas.
constexpr float continueY = -800;
} // namespace

eng::Camera& addCamera(eng::Scene& scene) {
    eng::SceneObject& object = scene.create("LoadingCamera");
    object.tag = "MainCamera";
    object.transform().setLocalPosition({0, 0, cameraDepth});
    auto& camera = object.addComponent<eng::Camera>();
    camera.backgroundColor = kit::menuBackground;
    return camera;
}

eng::SceneObject& addCanvas(eng::Scene& scene) {
    eng::SceneObject& canvas = scene.create("LoadingCanvas");
    canvas.addComponent<eng::Canvas>();
    canvas.addComponent<FitCanvas>();
    canvas.addComponent<eng::RectTransform>().fill();
    // The player's language from the first screen on (at the first start, the system's).
    canvas.addComponent<LanguageChoice>();
    return canvas;
}

void addTitle(eng::SceneObject& canvas, const std::string& setTitleKey) {
    // This line reaches down to 725 and the set's title up to 715, so a taller box for either
    // closes the gap of 10.
    kit::text(kit::node(canvas, "GameName", {0, 800}, {1000, 150}), gameName, 120, kit::textColour,
              true);
    kit::label(canvas, "SetTitle", setTitleKey.c_str(), {0, 680}, {1000, 70}, 46, kit::mutedText);
}

eng::SceneObject& addContinueButton(eng::SceneObject& canvas, eng::Behaviour& loader) {
    eng::SceneObject& button = kit::node(canvas, "ContinueBtn", {0, continueY}, continueSize);
    kit::image(button, roundedPanel(int(continueSize.x), int(continueSize.y), 44, kit::accent),
               true);
    // Bound by the message's name, not by a member pointer as in kit::button, and without the
    // click sound.
    button.addComponent<eng::Button>().onClick.push_back(
        {&loader, std::string(HostMessage::nastaviContinueIzAS), std::string(), {}});
    kit::label(button, "Label", "CONTINUE", {0, 0}, continueSize, 60, kit::darkText, true);
    button.setActive(false);
    return button;
}

} // namespace loading
