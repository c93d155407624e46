/*
 * Runs the script's due commands first, so a quit ends the run before the base policy is asked.
 */
#include "platform/frame/scripted_run.h"

namespace eng {

bool ScriptedRun::goOn(Engine& engine, const FramesRun& run) {
    const bool commandsLeft = runner.beforeFrame(engine);
    if (runner.quitRequested() || (!commandsLeft && endsWithScript)) return false;
    return PolicyOver::goOn(engine, run);
}

} // namespace eng
