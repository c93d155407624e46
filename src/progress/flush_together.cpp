#include "progress/flush_together.h"

#include "platform/files/settings_store.h"
#include "platform/scene/engine.h"

#include <exception>

namespace {

// The grouping spans every save of the process, whichever object saves; saves run on the main
// thread only.
int openSaves = 0;
bool flushAsked = false;

} // namespace

FlushTogether::FlushTogether() : exceptionsAtStart(std::uncaught_exceptions()) {
    ++openSaves;
}

FlushTogether::~FlushTogether() {
    if (--openSaves > 0) return;
    // Compared with the count at the start, not with zero, so a save begun during unwinding can
    // still flush.
    const bool flush = flushAsked && std::uncaught_exceptions() == exceptionsAtStart;
    // Cleared even when no flush follows, so the next save does not inherit the request.
    flushAsked = false;
    if (flush) eng::settings().flush();
}

void flushSettings() {
    if (openSaves > 0) {
        flushAsked = true;
        return;
    }
    eng::settings().flush();
}
