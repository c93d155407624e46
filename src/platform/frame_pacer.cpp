/*
 * Compares a draw list's fingerprint with the previous one to decide on drawing; a changed frame
 * also makes the next idle wait zero.
 */
#include "platform/frame_pacer.h"

#include "platform/engine.h"

namespace eng {

bool FramePacer::needsDrawing(const DrawList& list) {
    uint64_t print = fingerprint(list);
    lastDrew = !shownValid || print != shown;
    shown = print;
    shownValid = true;
    if (lastDrew) ++drawn;
    return lastDrew;
}

double FramePacer::idleWait(const Engine& engine) const {
    return lastDrew ? 0 : engine.idleTime(maxIdle);
}

} // namespace eng
