#include "platform/frame/frame_pacer.h"

#include "platform/scene/engine.h"
#include "platform/ui/input.h"

namespace eng {

bool FramePacer::needsDrawing(const DrawList& list) {
    uint64_t print = fingerprint(list);
    lastDrew = !shownValid || print != shown;
    shown = print;
    shownValid = true;
    // A change that an event or a running hook made may go on in the next
    // frame; one made by due work (a clock tick) on a screen at rest starts
    // nothing that idleTime does not see (a routine waiting for a frame).
    atRest = !lastDrew || (atRest && engine().ranDueWork() && !Input::state().anyEvent);
    if (lastDrew) ++drawn;
    return lastDrew;
}

double FramePacer::idleWait(const Engine& engine) const {
    return atRest ? engine.idleTime(maxIdle) : 0;
}

} // namespace eng
