// Where the desktop window opens, how pointer positions follow a high-density drawable, and when
// the window holds the screensaver off.
#include "platform/sdl/window_place.h"

#include <SDL.h>

#include <array>

#include <gtest/gtest.h>

#include "platform/render/screen.h"
#include "platform/sdl/screensaver_hold.h"
#include "platform/sdl/window.h"
#include "platform/ui/pointer_input.h"

using namespace eng::sdl;

namespace eng::sdl {
void PrintTo(const DesktopRect& r, std::ostream* out) {
    *out << r.width << " x " << r.height << " at " << r.x << ", " << r.y;
}
} // namespace eng::sdl

TEST(WindowPlace, TheFirstWindowIsTheLargestPortraitTheUsableAreaHolds) {
    struct Case {
        DesktopRect usable;
        DesktopRect fitted;
    };
    for (const Case& c : std::array<Case, 4>{{
             // A 1366 x 768 laptop, and the same under a 27-pixel top panel.
             {{0, 0, 1366, 768}, {494, 28, 378, 672}},
             {{0, 27, 1366, 741}, {503, 57, 360, 640}},
             {{1920, 0, 1920, 1080}, {2601, 24, 558, 992}},
             // Too small to hold the margins: the smallest window, at the corner.
             {{0, 0, 100, 100}, {5, -50, 90, 160}},
         }}) {
        SCOPED_TRACE(std::to_string(c.usable.width) + " x " + std::to_string(c.usable.height));
        const DesktopRect f = fittedPortrait(c.usable);
        EXPECT_EQ(f, c.fitted);
        EXPECT_EQ(f.width * 16, f.height * 9);
    }
}

TEST(WindowPlace, ASavedWindowComesBackOnlyWhereAScreenShowsIt) {
    const std::array<DesktopRect, 2> screens{{{0, 0, 1366, 768}, {1366, 0, 1920, 1080}}};
    // Where it was, on either screen.
    EXPECT_EQ(restoredOnScreens({100, 50, 300, 500}, screens), (DesktopRect{100, 50, 300, 500}));
    EXPECT_EQ(restoredOnScreens({2000, 100, 540, 960}, screens),
              (DesktopRect{2000, 100, 540, 960}));
    // Partly off its screen: moved back onto it, cut to its size when larger.
    EXPECT_EQ(restoredOnScreens({1000, 400, 300, 500}, screens),
              (DesktopRect{1000, 268, 300, 500}));
    EXPECT_EQ(restoredOnScreens({-10, 0, 540, 960}, std::span(screens).first(1)),
              (DesktopRect{0, 0, 540, 768}));
    // The second screen is gone: nothing to restore, the window opens fitted instead.
    EXPECT_EQ(restoredOnScreens({2000, 100, 540, 960}, std::span(screens).first(1)), std::nullopt);
    EXPECT_EQ(restoredOnScreens({100, 50, 0, 500}, screens), std::nullopt);
}

TEST(WindowPlace, PointerPointsScaleToTheDrawablesPixels) {
    const PointScale doubled = drawableScale(378, 672, 756, 1344);
    EXPECT_FLOAT_EQ(doubled.x, 2);
    EXPECT_FLOAT_EQ(doubled.y, 2);
    const PointScale same = drawableScale(540, 960, 540, 960);
    EXPECT_FLOAT_EQ(same.x, 1);
    const PointScale unknown = drawableScale(0, 0, 540, 960);
    EXPECT_FLOAT_EQ(unknown.x, 1);
    EXPECT_FLOAT_EQ(unknown.y, 1);
}

TEST(ScreensaverHold, HeldOnlyWhileAPuzzleIsPlayedAndThePlayerIsThere) {
    ScreensaverHold hold;
    EXPECT_FALSE(hold.holds(true, false, 0)) << "never touched";
    hold.touched(10);
    EXPECT_TRUE(hold.holds(true, false, 10));
    EXPECT_TRUE(hold.holds(true, false, 10 + ScreensaverHold::touchLasts - 1));
    EXPECT_DOUBLE_EQ(hold.touchLeft(100), ScreensaverHold::touchLasts - 90);
    EXPECT_FALSE(hold.holds(true, false, 10 + ScreensaverHold::touchLasts)) << "walked away";
    EXPECT_DOUBLE_EQ(hold.touchLeft(10 + ScreensaverHold::touchLasts + 5), 0);
    EXPECT_FALSE(hold.holds(false, false, 11)) << "gallery, menus, a paused puzzle";
    EXPECT_FALSE(hold.holds(true, true, 11)) << "minimised";
    hold.touched(500);
    EXPECT_TRUE(hold.holds(true, false, 501)) << "back again";
}

// The window on SDL's off-screen driver, played as a desktop window: the screensaver may start
// from the first moment, and is held off only while a puzzle is played by someone touching it.
TEST(ScreensaverHold, TheWindowLetsTheScreensaverStartUnlessAPuzzleIsPlayed) {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
    {
        Window window{{.width = 540, .height = 960}};
        eng::PointerInput input;
        EXPECT_TRUE(SDL_IsScreenSaverEnabled()) << "SDL's default holds it off";
        eng::Screen::holdAwake(true);
        window.pumpEvents(input);
        EXPECT_TRUE(SDL_IsScreenSaverEnabled()) << "nobody has touched the window yet";
        SDL_Event press{};
        press.type = SDL_MOUSEBUTTONDOWN;
        press.button.button = SDL_BUTTON_LEFT;
        SDL_PushEvent(&press);
        window.pumpEvents(input);
        EXPECT_FALSE(SDL_IsScreenSaverEnabled());
        eng::Screen::holdAwake(false);
        window.pumpEvents(input);
        EXPECT_TRUE(SDL_IsScreenSaverEnabled()) << "paused";
    }
    SDL_Quit();
}
