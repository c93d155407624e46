/*
 * Feeds window events to the input before the base class's frame check, and lets the pacer decide
 * whether to draw.
 */
#include "platform/web/browser_frames.h"

#include "platform/sdl/window.h"

namespace eng::web {

bool BrowserFrames::goOn(Engine& engine, const FramesRun& run) {
    return window.pumpEvents(input) && RealTimeFrames::goOn(engine, run);
}

bool BrowserFrames::wantsDrawing(const DrawList& list) {
    if (window.pictureLost()) pacer.invalidate();
    return pacer.needsDrawing(list);
}

} // namespace eng::web
