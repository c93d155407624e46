#pragma once
// Scripts the page runs, as the desktop's --script runs a file (platform/frame/script.h): the
// lines of window.jigsaw.run(text) run between frames, one run after another in the order
// given, and each run's answer (done, or the script's error) goes back to the page. The frames
// themselves are those of the policy it adds to: real time, in the browser.
#include <deque>
#include <optional>
#include <string>

#include "platform/frame/frame_loop.h"
#include "platform/frame/script.h"

namespace eng::web {

class PageScripts : public PolicyOver {
  public:
    PageScripts(FramePolicy& frames, PointerInput& input, ScriptRunner::Actions actions)
        : PolicyOver(frames), input(input), actions(std::move(actions)) {}

    // Answers `id` at once when the text does not parse.
    void run(int id, const std::string& lines);
    bool goOn(Engine& engine, const FramesRun& run) override;

  private:
    struct Run {
        int id;
        Script script;
    };
    void finish(const std::string& error);

    PointerInput& input;
    ScriptRunner::Actions actions;
    std::deque<Run> waiting;
    std::optional<ScriptRunner> running;
    int runningId = 0;
    bool quitAsked = false;
};

} // namespace eng::web
