#include "platform/frame/frame_loop.h"

#include "platform/frame/draw_list.h"
#include "platform/scene/engine.h"

namespace eng {

namespace {
// Seconds of steps that add up to the limit reach it, rounding and all.
constexpr double secondsSlack = 1e-9;
} // namespace

bool FrameLimits::reached(const FramesRun& run) const {
    return (frames && run.frames >= *frames) || (seconds && run.seconds + secondsSlack >= *seconds);
}

FrameLoop::FrameLoop(Engine& engine, FramePolicy& policy, Show show)
    : engine(engine), policy(policy), show(std::move(show)) {
    engine.setDrawStage([this] {
        buildDrawList(list);
        draw(list);
    });
}

FrameLoop::~FrameLoop() {
    engine.setDrawStage(nullptr);
}

bool FrameLoop::frame() {
    // The policy goes first: a script's commands due before this frame still run when the
    // frame before asked to quit.
    if (!policy.goOn(engine, done) || engine.quitRequested()) return false;
    const std::optional<double> dt = policy.frameTime();
    if (!dt) return true;
    engine.step(*dt);
    ++done.frames;
    done.seconds += *dt;
    policy.rest(engine);
    return true;
}

void FrameLoop::run() {
    while (frame()) {
    }
}

void FrameLoop::adopt(double frameTime, const DrawList* list) {
    ++done.frames;
    done.seconds += frameTime;
    if (list) draw(*list);
}

void FrameLoop::draw(const DrawList& list) {
    if (policy.wantsDrawing(list)) show(list);
}

} // namespace eng
