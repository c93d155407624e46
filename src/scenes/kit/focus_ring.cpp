#include "scenes/kit/focus_ring.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/scene_object.h"
#include "platform/ui/ui.h"
#include "scenes/kit/fit_canvas.h"
#include "scenes/kit/menu_art.h"
#include "scenes/kit/widgets.h"

namespace kit {

namespace {

// Canvas units: clear space round the control, the ring's band, and the glow beyond it. The band
// is light, apart from the accent that marks what is chosen (a piece style, a switch on); the
// glow is the accent's.
constexpr int ringGap = 8, ringThickness = 7, ringGlow = 16;
constexpr int ringMargin = ringGap + ringThickness + ringGlow;
// Over every canvas, the desktop's video interlude (30000) among them.
constexpr int focusCanvasOrder = 32000;

void dress(eng::SceneObject& ring, const eng::SceneObject& control, eng::Vec2 size) {
    const eng::Vec2 inner = size - eng::Vec2{1, 1} * float(2 * ringMargin);
    // Its own mark, else the rounding its face was painted with, else a pill's.
    const auto* corners = control.getComponent<CornerRadius>();
    const auto* face = control.getComponent<eng::Image>();
    const std::optional<float> painted = paintedCornerRadius(face ? face->sprite.get() : nullptr);
    const float radius = corners   ? corners->radius
                         : painted ? *painted
                                   : std::min(inner.x, inner.y) / 2;
    // The ring's corners are those of the control, pushed out by the gap.
    ring.getComponent<eng::Image>()->sprite =
        focusRing(int(std::lround(size.x)), int(std::lround(size.y)), ringMargin,
                  int(std::lround(radius)), ringGap, ringThickness, textColour, accent);
}

} // namespace

void setCornerRadius(eng::SceneObject& control, float radius) {
    auto* corners = control.getComponent<CornerRadius>();
    (corners ? *corners : control.addComponent<CornerRadius>()).radius = radius;
}

eng::KeyboardFocus& addKeyboardFocus(eng::Scene& scene, std::function<eng::SceneObject*()> scope) {
    eng::SceneObject& canvas = scene.create("FocusCanvas");
    canvas.addComponent<eng::Canvas>().sortingOrder = focusCanvasOrder;
    canvas.addComponent<FitCanvas>();
    rectOf(canvas).fill();
    eng::SceneObject& ring = canvas.addChild("FocusRing");
    rectOf(ring);
    image(ring, nullptr, false);
    ring.setActive(false);

    auto& focus = canvas.addComponent<eng::KeyboardFocus>();
    focus.scope = std::move(scope);
    focus.ring = &ring;
    focus.ringMargin = float(ringMargin);
    focus.dressRing = dress;
    return focus;
}

} // namespace kit
