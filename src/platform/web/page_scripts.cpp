/*
 * Parses scripts as they arrive, queues them, and advances the one at the front by a single
 * beforeFrame call in each goOn before the wrapped policy decides about the frame. A started
 * script is answered through finish when its commands run out, it asks to quit or it throws.
 */
#include "platform/web/page_scripts.h"

#include "platform/web/page.h"

namespace eng::web {

void PageScripts::run(int id, const std::string& lines) {
    try {
        waiting.push_back({id, Script::parse(lines, "window.jigsaw.run")});
    } catch (const ScriptError& e) {
        scriptDone(id, e.what());
    }
}

bool PageScripts::goOn(Engine& engine, const FramesRun& run) {
    if (!running && !waiting.empty()) {
        runningId = waiting.front().id;
        running.emplace(std::move(waiting.front().script), input, actions);
        waiting.pop_front();
    }
    if (running) {
        try {
            const bool commandsLeft = running->beforeFrame(engine);
            // Copied out because finish destroys the runner; once set, goOn keeps returning false.
            if (running->quitRequested()) quitAsked = true;
            if (!commandsLeft || quitAsked) finish({});
        } catch (const ScriptError& e) {
            finish(e.what());
        }
    }
    if (quitAsked) return false;
    return PolicyOver::goOn(engine, run);
}

void PageScripts::finish(const std::string& error) {
    running.reset();
    scriptDone(runningId, error);
}

} // namespace eng::web
