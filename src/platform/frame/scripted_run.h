#pragma once
// A run that a script drives (script.h): before each frame the commands due
// run, and the script's quit ends the run. The frames themselves (their
// length, limits, drawing and rests) are those of the policy it runs over: a
// fixed step headless, the window's real time otherwise. With `endsWithScript`
// (a headless run with no limit of its own) the run ends after the last
// command; else it goes on, as a window does for the player.
#include "platform/frame/frame_loop.h"
#include "platform/frame/script.h"

namespace eng {

class ScriptedRun : public PolicyOver {
  public:
    ScriptedRun(ScriptRunner runner, FramePolicy& frames, bool endsWithScript)
        : PolicyOver(frames), runner(std::move(runner)), endsWithScript(endsWithScript) {}
    // Throws ScriptError when a command fails.
    bool goOn(Engine& engine, const FramesRun& run) override;

  private:
    ScriptRunner runner;
    bool endsWithScript;
};

} // namespace eng
