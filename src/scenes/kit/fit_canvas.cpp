/*
 * Picks height or width as the canvas's scaling side by comparing the screen's shape with the
 * reference.
 */
#include "scenes/kit/fit_canvas.h"

#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui.h"

void FitCanvas::fit() {
    eng::Canvas* canvas = getComponent<eng::Canvas>();
    if (!canvas || eng::Screen::height() <= 0) return;
    const eng::Vec2 reference = canvas->referenceResolution;
    // 1080 x 1920 gives 0.5625.
    const bool wider = eng::Screen::aspect() >= reference.x / reference.y;
    canvas->matchWidthOrHeight = wider ? 1.f : 0.f;
}
