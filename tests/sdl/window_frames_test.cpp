#include "platform/sdl/window_frames.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include "platform/frame/draw_list.h"
#include "platform/frame/fixed_step.h"
#include "platform/scene/engine.h"
#include "platform/sdl/window.h"
#include "platform/ui/pointer_input.h"

using namespace eng;

namespace {

void pushWindowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
}

// Events pushed after SDL's last look at its queue may wait for the look after the next one.
template <class F> bool withinTwoLooks(F&& happened) {
    return happened() || happened();
}

// Counts the lost pictures its window reports.
class Frames : public FixedStep {
  public:
    Frames() : FixedStep(1.0 / 60, {}) {}
    int lost = 0;
    void pictureLost() override { ++lost; }
};

} // namespace

// A window as the player has it, on SDL's off-screen driver: the events are the desktop's.
TEST(WindowFrames, AMinimisedWindowStandsStillAndClosingItEndsTheRun) {
    SDL_Init(0);
    {
        sdl::Window window{{540, 960, false}};
        PointerInput input;
        Engine engine;
        Frames frames;
        sdl::WindowFrames policy(window, input, frames);
        ASSERT_TRUE(policy.goOn(engine, {}));
        EXPECT_EQ(policy.frameTime(), 1.0 / 60);
        policy.wantsDrawing(DrawList{});
        const int lostAtStart = frames.lost; // the window was shown

        pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        ASSERT_TRUE(policy.goOn(engine, {}));
        sdl::Window::wake(); // the wait for an event ends at once
        EXPECT_EQ(policy.frameTime(), std::nullopt);

        pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
        EXPECT_TRUE(withinTwoLooks(
            [&] { return policy.goOn(engine, {}) && policy.frameTime() == 1.0 / 60; }));
        policy.wantsDrawing(DrawList{});
        EXPECT_EQ(frames.lost, lostAtStart + 1); // drawn again, whatever it shows

        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        EXPECT_TRUE(withinTwoLooks([&] { return !policy.goOn(engine, {}); }));
    }
    SDL_Quit();
}
