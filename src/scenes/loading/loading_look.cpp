/*
 * Makes the camera, the canvas and the simple widgets that a loading screen is assembled from.
 * node creates a centred child, label and image put a component on an object they are given, and
 * caption, addTitle and addContinueButton combine these. The returned references let a caller
 * adjust a component after it is made, as addContinueButton does with its picture and its caption.
 */
#include "scenes/loading/loading_look.h"

#include "host/host_contract.h"
#include "localisation/language_choice.h"
#include "localisation/text_manager.h"
#include "localisation/tx_loc.h"
#include "platform/camera.h"
#include "platform/scene_object.h"
#include "scenes/fit_canvas.h"
#include "scenes/menu_art.h"

namespace loading {

namespace {
constexpr float cameraDepth = -10;
constexpr eng::Vec2 continueSize{620, 140};
constexpr float continueY = -800;
} // namespace

eng::Camera& addCamera(eng::Scene& scene) {
    eng::SceneObject& object = scene.create("LoadingCamera");
    object.tag = "MainCamera";
    object.transform().setLocalPosition({0, 0, cameraDepth});
    auto& camera = object.addComponent<eng::Camera>();
    camera.backgroundColor = background;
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

eng::SceneObject& node(eng::SceneObject& parent, std::string name, eng::Vec2 position,
                       eng::Vec2 size) {
    eng::SceneObject& o = parent.addChild(std::move(name));
    auto* r = o.getComponent<eng::RectTransform>();
    // A rect is added only when the new child came without one, so the object ends up with a
    // single rect to position.
    if (!r) r = &o.addComponent<eng::RectTransform>();
    // With both anchors on the same point, sizeDelta is the full size of the box and not a margin
    // against the parent, so the child keeps its size whatever the parent's is.
    r->anchorMin = r->anchorMax = r->pivot = {0.5f, 0.5f};
    r->anchoredPosition = position;
    r->sizeDelta = size;
    return o;
}

eng::Text& label(eng::SceneObject& o, std::string shown, int fontSize, eng::Color colour,
                 bool bold) {
    auto& t = o.addComponent<eng::Text>();
    t.text = std::move(shown);
    t.fontSize = fontSize;
    t.color = colour;
    t.bold = bold;
    return t;
}

// The text is looked up at once, so the caption has its words from the start, and the key is left
// with tx_LOC on the same object.
eng::Text& caption(eng::SceneObject& parent, std::string name, const char* key, eng::Vec2 position,
                   eng::Vec2 size, int fontSize, eng::Color colour) {
    eng::SceneObject& o = node(parent, std::move(name), position, size);
    eng::Text& t = label(o, TextManager::GetText(key), fontSize, colour);
    o.addComponent<tx_LOC>().STRING = key;
    return t;
}

eng::Image& image(eng::SceneObject& o, std::shared_ptr<eng::Sprite> sprite) {
    auto& i = o.addComponent<eng::Image>();
    i.sprite = std::move(sprite);
    // Pictures here are decoration by default and let presses through; addContinueButton turns
    // this back on for its own picture, which has to be pressed.
    i.raycastTarget = false;
    return i;
}

// The two boxes nearly touch: the name's reaches down to y 725 (800 - 75) and the title's up to
// 715 (680 + 35), so a taller box for either needs a new position.
void addTitle(eng::SceneObject& canvas, const std::string& setTitle) {
    label(node(canvas, "GameName", {0, 800}, {1000, 150}), gameName, 120, textColour, true);
    label(node(canvas, "SetTitle", {0, 680}, {1000, 70}), setTitle, 46, mutedText);
}

eng::SceneObject& addContinueButton(eng::SceneObject& canvas, eng::Behaviour& loader) {
    eng::SceneObject& button = node(canvas, "ContinueBtn", {0, continueY}, continueSize);
    auto& look = image(button, roundedPanel(int(continueSize.x), int(continueSize.y), 44, accent));
    look.raycastTarget = true;
    // The operation is given by name instead of as a member pointer, so this function needs only a
    // Behaviour and not the loader's own type. The name must therefore stay in step with the
    // operation the loader offers.
    button.addComponent<eng::Button>().onClick.push_back(
        {&loader, std::string(HostMessage::nastaviContinueIzAS), std::string()});
    eng::Text& text = caption(button, "Label", "CONTINUE", {0, 0}, continueSize, 60, darkText);
    // Set afterwards because caption has no parameter for bold.
    text.bold = true;
    // Starts inactive, so the caller has to keep the returned object in order to show the button
    // later.
    button.setActive(false);
    return button;
}

} // namespace loading
