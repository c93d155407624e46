#pragma once
// The keyboard focus of a scene in the game's look: a light ring with a soft glow of the accent
// colour, a little outside the focused control and following its corners, drawn over every
// canvas.
#include <functional>

#include "platform/scene/component.h"
#include "platform/scene/scene.h"
#include "platform/ui/keyboard_focus.h"

namespace kit {

// The rounding of a control's corners, in canvas units, for the ring to follow, where its face is
// not a panel of panelSprite (whose rounding the ring knows): a picture's. A control with
// neither is taken for a pill (or a disc): round ends of half its height.
struct CornerRadius : eng::Component {
    float radius = 0;
};
void setCornerRadius(eng::SceneObject& control, float radius);

// The scene's keyboard focus, on a canvas of its own; `scope` as KeyboardFocus has it.
eng::KeyboardFocus& addKeyboardFocus(eng::Scene& scene,
                                     std::function<eng::SceneObject*()> scope = {});

} // namespace kit
