// The watch-video panel: a locked picture is offered for a rewarded video. Its message and
// the colour of its three buttons show one of three looks (video ready, no video, no
// connection); the watch button asks for the video.
#include "flow/main_menu_control.h"
#include "platform/ui/keyboard_focus.h"
#include "scenes/home_work/panels.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/menu_art.h"

namespace {

constexpr eng::Vec2 cardSize{860, 920};
// The looks give the message's font size for a screen half this canvas's width.
constexpr float messageScale = 2;
constexpr eng::Vec2 messageSize{760, 180};

eng::Button& buttonOf(eng::SceneObject& o) {
    return *o.getComponent<eng::Button>();
}

} // namespace

void buildWatchVideoPanel(eng::SceneObject& menuCanvas, MainMenuControl& control) {
    kit::Modal panel = kit::modalPanel(menuCanvas, "watchVideoPanel", cardSize);
    control.unlock.watchVideoPanel = panel.root;
    eng::SceneObject& card = *panel.card;
    kit::label(card, "Title", "LOCKED PICTURE", {0, 350}, {700, 90}, 56, kit::textColour, true);
    kit::image(kit::node(card, "Padlock", {0, 180}, {170, 170}), padlock(170, kit::accent), false);

    eng::SceneObject& message = kit::node(card, "Message", {0, 10}, messageSize / messageScale);
    message.transform().setLocalScale({messageScale, messageScale, 1});
    control.unlock.watchVideoText = &kit::text(message, "", 25, kit::textColour, true);
    control.unlock.watchVideoText->wrap = true;

    eng::SceneObject& watch = kit::node(card, "WatchButton", {0, -170}, kit::primaryLook.size);
    kit::image(watch, kit::panelSprite(kit::primaryLook.size, 65, kit::accent), true);
    kit::button(watch, control,
                kit::call(control, &MainMenuControl::unlock, &Unlock::WatchVideoToUnlock));
    kit::label(watch, "Label", "WATCH", {0, 0}, kit::primaryLook.size, 52, kit::darkText, true);
    control.unlock.watchVideoButton = &buttonOf(watch);
    watch.addComponent<eng::DefaultFocus>();

    control.unlock.watchVideoButton1 =
        &buttonOf(kit::labelledButton(card, "LaterButton", "LATER", {0, -320}, kit::secondaryLook,
                                      control, kit::call(control, &MainMenuControl::BackButton)));
    control.unlock.watchVideoButton2 = &buttonOf(
        kit::closeButton(card, control, kit::call(control, &MainMenuControl::BackButton)));
}
