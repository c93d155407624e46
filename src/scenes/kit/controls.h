#pragma once
// The controls of the main scene: buttons, toggles and close buttons whose presses click and
// then call an operation of one of the controller's parts, bound in code by member pointers.
#include <string>
#include <utility>

#include "flow/main_menu_control.h"
#include "flow/part_operations.h"
#include "scenes/kit/widgets.h"

namespace kit {

// What a control of the main scene does: an operation of one of the controller's parts, bound
// in code.
using Action = eng::OpBinding;

// The call of `method` of the controller's `part`, with its arguments.
template <class Part, class... Params, class... Args>
Action call(MainMenuControl& control, Part MainMenuControl::*part, void (Part::*method)(Params...),
            Args... args) {
    return bindPart(control, part, method, args...);
}
// The call of one of the controller's own operations.
inline Action call(MainMenuControl& control, void (MainMenuControl::*method)()) {
    Action action;
    action.target = &control;
    action.call = [method](eng::Behaviour& b) { (static_cast<MainMenuControl&>(b).*method)(); };
    return action;
}
// The call of `method` of another behaviour of the scene, with its arguments.
template <class T, class... Params, class... Args>
Action on(T& target, void (T::*method)(Params...), Args... args) {
    return eng::bind(target, method, args...);
}
// Opening `panel` puts it on the controller's stack of open panels; the back key hides it.
Action opensPanel(MainMenuControl& control, eng::SceneObject& panel);
// Shows `panel`, on top of the stack of open panels.
Action showsPanel(MainMenuControl& control, eng::SceneObject& panel);

// Every press clicks, then does the action.
eng::Button& button(eng::SceneObject& o, MainMenuControl& control, Action action);

// A rounded button with a caption of the loaded language.
eng::SceneObject& labelledButton(eng::SceneObject& parent, std::string name, const char* key,
                                 eng::Vec2 position, const ButtonLook& look,
                                 MainMenuControl& control, Action action);

// A row with a check box and a caption; the tick (returned) is active when the toggle is on.
eng::SceneObject& toggle(eng::SceneObject& parent, std::string name, const char* key,
                         eng::Vec2 position, eng::Vec2 size, MainMenuControl& control,
                         Action action);

// A round close button in the top right corner of a card.
eng::SceneObject& closeButton(eng::SceneObject& card, MainMenuControl& control, Action action);

} // namespace kit
