#include "platform/sdl/window_frames.h"

#include "platform/audio/deferred_audio.h"
#include "platform/sdl/window.h"

namespace eng::sdl {

bool WindowFrames::goOn(Engine& engine, const FramesRun& run) {
    return window.pumpEvents(input) && PolicyOver::goOn(engine, run);
}

std::optional<double> WindowFrames::frameTime() {
    // The clock is read while minimised too, so the first frame back is a short one.
    const std::optional<double> dt = PolicyOver::frameTime();
    installOpenedAudio();
    if (window.inBackground()) {
        Window::waitForEvent(backgroundWait);
        return std::nullopt;
    }
    return dt;
}

bool WindowFrames::wantsDrawing(const DrawList& list) {
    if (window.pictureLost()) PolicyOver::pictureLost();
    return PolicyOver::wantsDrawing(list);
}

} // namespace eng::sdl
