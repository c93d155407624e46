#pragma once
// The frame loop, apart from what paces it. Each turn asks the run's policy
// whether to go on and how long the frame is, steps the engine (whose draw
// stage builds the frame's list and shows it when the policy wants it drawn),
// then lets the policy rest until the next turn. A turn is a call of its own,
// so a host that calls back once a frame (a browser's animation frame) runs the
// same loop with no `while` of ours and nothing that blocks.
//
// The policies: a fixed step (fixed_step.h: headless runs and --step), a script
// that drives each frame (scripted_run.h), and the desktop's window
// (platform/sdl/paced_window.h, platform/sdl/window_frames.h).
#include <functional>
#include <optional>

#include "platform/frame/draw_list.h"

namespace eng {

class Engine;

// What a run has stepped so far.
struct FramesRun {
    long long frames = 0;
    double seconds = 0; // the frame times given, whatever the game's time scale
};

// A run ends once it has stepped this many frames or seconds.
struct FrameLimits {
    std::optional<long long> frames;
    std::optional<double> seconds;
    bool reached(const FramesRun& run) const;
};

class FramePolicy {
  public:
    virtual ~FramePolicy() = default;
    // Before each frame: false ends the run.
    virtual bool goOn(Engine& engine, const FramesRun& run) = 0;
    // The length of the frame about to be stepped, in seconds of the caller's
    // clock; nothing when no frame runs this turn (a minimised window waited).
    virtual std::optional<double> frameTime() = 0;
    // Whether a frame's list goes to the screen.
    virtual bool wantsDrawing(const DrawList&) { return true; }
    // The screen's pixels are gone (uncovered, resized): the next list must be
    // drawn, whatever it shows.
    virtual void pictureLost() {}
    // After each stepped frame.
    virtual void rest(const Engine&) {}
};

// A policy that adds to another one and passes on what it does not change.
class PolicyOver : public FramePolicy {
  public:
    explicit PolicyOver(FramePolicy& inner) : inner(inner) {}
    bool goOn(Engine& engine, const FramesRun& run) override { return inner.goOn(engine, run); }
    std::optional<double> frameTime() override { return inner.frameTime(); }
    bool wantsDrawing(const DrawList& list) override { return inner.wantsDrawing(list); }
    void pictureLost() override { inner.pictureLost(); }
    void rest(const Engine& engine) override { inner.rest(engine); }

  protected:
    FramePolicy& inner;
};

class FrameLoop {
  public:
    // Puts a list on the screen: draws it and presents it.
    using Show = std::function<void(const DrawList&)>;

    // Holds the engine's draw stage for as long as it lives.
    FrameLoop(Engine& engine, FramePolicy& policy, Show show);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // One turn; false once the run is over: the policy ended it or the game quit.
    bool frame();
    // Turns until the run is over.
    void run();
    // A frame stepped before the loop began (the first one, stepped while the
    // window opened) counts as one of the loop's; `list` is what it drew, if
    // anything, shown as the loop shows its own.
    void adopt(double frameTime, const DrawList* list);
    const FramesRun& stepped() const { return done; }

  private:
    void draw(const DrawList& list);

    Engine& engine;
    FramePolicy& policy;
    Show show;
    FramesRun done;
    // Built anew each frame in the same storage.
    DrawList list;
};

} // namespace eng
