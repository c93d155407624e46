#include "platform/sdl/window.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/base/log.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/sdl/key_map.h"
#include "platform/sdl/software_gl.h"
#include "platform/system/clipboard.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/text_field.h"

namespace eng::sdl {

namespace {

// The OpenGL renderer where there is a GPU, or headless (the pictures a run saves come from
// it). A window on a machine without one gets SDL's software renderer on the window's own
// surface: drawing only what changed (presenter.h), it costs less CPU than OpenGL's software
// rasteriser, and it leaves that driver unloaded, a third of the game's memory. The software
// renderer is about three times slower for a whole frame of many triangles and refuses texture
// coordinates outside [0, 1]. SDL_RENDER_DRIVER, SDL's own setting, picks another.
SDL_Renderer* makeRenderer(SDL_Window* window, bool vsync, bool software) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER); asked && *asked)
        if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, 0)) return r;
    if (software) {
        // Straight into the window's surface, not through an OpenGL texture SDL would make.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)) return r;
    }
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string_view(info.name) == "opengl")
            if (SDL_Renderer* r = SDL_CreateRenderer(window, i, flags)) return r;
    }
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags)) return r;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

double secondsNow() {
    return static_cast<double>(SDL_GetTicks64()) / 1000;
}

// Wakes the frame loop when the last touch stops holding the screensaver off, so the hold
// ends then even in a window that has nothing to draw. One window a process: static.
std::atomic<bool> screensaverTimerSet{false};
Uint32 screensaverTimerRang(Uint32, void*) {
    screensaverTimerSet = false;
    Window::wake();
    return 0;
}

// Ctrl+V or Shift+Insert into the text field with the focus: the clipboard's first line, typed.
bool pastes(const SDL_Keysym& key) {
    if (!TextField::focusedField()) return false;
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

DesktopRect usableArea(int display) {
    SDL_Rect r{};
    if (SDL_GetDisplayUsableBounds(display, &r) != 0 && SDL_GetDisplayBounds(display, &r) != 0)
        return {};
    return {r.x, r.y, r.w, r.h};
}

} // namespace

Window::Window(const WindowOptions& options) : headless(options.headless) {
    // Before the video subsystem starts: it reads the driver then. A hint, not the
    // environment: other threads (SDL's sound thread) may be reading that meanwhile.
    if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // A drag that leaves the window ends there, as a finger leaving a phone's screen.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    // Everything is drawn in order, back to front: a depth or stencil buffer would be a
    // screen's worth of memory no draw uses.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    // SDL holds the screensaver off for as long as it runs unless told otherwise; the game
    // holds it only while a puzzle is played (followScreensaver).
    SDL_EnableScreenSaver();
    SDL_InitSubSystem(SDL_INIT_TIMER);
    // Hidden until the first picture, so it appears where it will stay.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI;
    DesktopRect opening{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                        options.height};
    if (options.fitScreen && !headless)
        if (const DesktopRect usable = usableArea(0); usable.width > 0 && usable.height > 0)
            opening = fittedPortrait(usable);
    window = SDL_CreateWindow(options.title.c_str(), opening.x, opening.y, opening.width,
                              opening.height, flags);
    if (!window) {
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_TIMER);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open the window: " + why);
    }
    sdlRenderer = makeRenderer(window, !headless, !headless && !hasGpuDevice());
    if (!sdlRenderer) {
        std::string why = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_TIMER);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot make a renderer: " + why);
    }
    SDL_SetRenderDrawBlendMode(sdlRenderer, SDL_BLENDMODE_BLEND);
    // Headless frames are read back whole (screenshots) and never shown: no partial presents.
    presenter.emplace(window, sdlRenderer, !headless);
    Screen::setSize(opening.width, opening.height);
    rememberWindowed();
    followSize();
    Screen::setRequestHook(&Window::wake);
    log("Window " + std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()) +
        ", renderer " + rendererName() +
        (presenter->driver().empty() ? "" : " (" + presenter->driver() + ")") +
        (presenter->keepsPicture() ? ", presenting only what changed" : ""));
}

Window::~Window() {
    Screen::setRequestHook(nullptr);
    presenter.reset();
    SDL_DestroyRenderer(sdlRenderer);
    SDL_DestroyWindow(window);
    // Ends a timer still set, too.
    SDL_QuitSubSystem(SDL_INIT_TIMER);
    screensaverTimerSet = false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The drawable's pixels, not the window's points: more of them on a high-density screen.
void Window::followSize() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sdlRenderer, &w, &h) != 0 || w < 1 || h < 1) return;
    Screen::setSize(w, h);
    int pointsWide = 0, pointsHigh = 0;
    SDL_GetWindowSize(window, &pointsWide, &pointsHigh);
    pointScale = drawableScale(pointsWide, pointsHigh, w, h);
}

Vec2 Window::toScreen(float x, float y) const {
    return fromWindowPixel(x * pointScale.x, y * pointScale.y);
}

void Window::rememberWindowed() {
    if (SDL_GetWindowFlags(window) &
        (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))
        return;
    // The corner of the frame, which is what a window not yet shown is placed by; the size
    // is the drawing area's.
    DesktopRect now;
    SDL_GetWindowPosition(window, &now.x, &now.y);
    int top = 0, left = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) == 0) {
        now.x -= left;
        now.y -= top;
    }
    SDL_GetWindowSize(window, &now.width, &now.height);
    if (now.width > 0 && now.height > 0) windowed = now;
}

void Window::restorePlace(const WindowPlace& saved) {
    if (headless) return;
    std::vector<DesktopRect> areas;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i)
        areas.push_back(usableArea(i));
    if (const auto rect = restoredOnScreens(saved.windowed, areas)) {
        SDL_SetWindowSize(window, rect->width, rect->height);
        SDL_SetWindowPosition(window, rect->x, rect->y);
        windowed = *rect;
        followSize();
    }
    Screen::setFullscreen(saved.fullscreen);
    followRequests();
}

WindowPlace Window::place() const {
    return {windowed, (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0};
}

void Window::followRequests() {
    if (headless) return;
    const bool wanted = Screen::fullscreen();
    const bool now = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    if (wanted != now) {
        if (wanted) rememberWindowed();
        if (SDL_SetWindowFullscreen(window, wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
            logWarning(std::string("Cannot ") + (wanted ? "enter" : "leave") +
                       " fullscreen: " + SDL_GetError());
            Screen::setFullscreen(now);
        }
        followSize();
        loseScreen();
    }
    followScreensaver();
}

void Window::followScreensaver() {
    const double now = secondsNow();
    const bool hold = screensaver.holds(Screen::playing(), minimised, now);
    if (hold != screensaverHeld) {
        if (hold)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
        screensaverHeld = hold;
    }
    if (hold && !screensaverTimerSet.exchange(true)) {
        const double left = screensaver.touchLeft(now);
        const auto ms = static_cast<Uint32>(std::ceil(left * 1000)) + 50;
        if (SDL_AddTimer(ms, &screensaverTimerRang, nullptr) == 0) screensaverTimerSet = false;
    }
}

std::string Window::rendererName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdlRenderer, &info) != 0) return "unknown";
    return info.name;
}

bool Window::pumpEvents(PointerInput& input) {
    bool open = true;
    // What the game asked for during the last frame comes first: an event below may tell of
    // the desktop changing the window itself.
    followRequests();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEWHEEL || e.type == SDL_KEYDOWN ||
            e.type == SDL_FINGERDOWN || (e.type == SDL_MOUSEMOTION && e.motion.state != 0))
            screensaver.touched(secondsNow());
        switch (e.type) {
        case SDL_QUIT:
            open = false;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                followSize();
                rememberWindowed();
                // The desktop may end fullscreen on its own (its own key for it).
                Screen::setFullscreen((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0);
                loseScreen();
            } else if (e.window.event == SDL_WINDOWEVENT_MOVED) {
                rememberWindowed();
            } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                       e.window.event == SDL_WINDOWEVENT_HIDDEN) {
                minimised = !headless;
            } else if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                       e.window.event == SDL_WINDOWEVENT_SHOWN ||
                       e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                minimised = false;
                loseScreen();
            } else if (e.window.event == SDL_WINDOWEVENT_LEAVE ||
                       e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                input.leave();
            break;
        // Touches arrive as these too (SDL makes mouse events of the first finger).
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT)
                input.press(toScreen(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
                input.release(toScreen(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEMOTION: {
            // Of motions waiting one after another only the last is passed on: the frame
            // shows where the pointer is, and a drag's steps add up to the same.
            SDL_Event next;
            if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
                next.type == SDL_MOUSEMOTION)
                break;
            input.move(toScreen(float(e.motion.x), float(e.motion.y)));
            break;
        }
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            const float notches =
                e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
            input.wheel(toScreen(float(x), float(y)), notches);
            break;
        }
        case SDL_TEXTINPUT:
            input.typeText(e.text.text);
            break;
        case SDL_KEYDOWN:
            if (!e.key.repeat && pastes(e.key.keysym)) {
                const std::string pasted = clipboard().text();
                input.typeText(pasted.substr(0, pasted.find_first_of("\r\n")));
                break;
            }
            if (const auto press = engineKey(e.key)) input.key(*press);
            break;
        // Window points of a finger: the share of the window times its size in points.
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int w = 0, h = 0;
            SDL_GetWindowSize(window, &w, &h);
            const Vec2 at = toScreen(e.tfinger.x * float(w), e.tfinger.y * float(h));
            const auto id = static_cast<long long>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN)
                input.touchDown(id, at);
            else if (e.type == SDL_FINGERMOTION)
                input.touchMove(id, at);
            else
                input.touchUp(id);
            break;
        }
        default:
            break;
        }
    }
    followRequests();
    return open;
}

bool Window::pictureLost() {
    return std::exchange(lost, false);
}

void Window::loseScreen() {
    lost = true;
    redrawWhole = true;
    presentWhole = true;
}

bool Window::screenLost() {
    return std::exchange(redrawWhole, false);
}

bool Window::keepsPicture() const {
    return presenter->keepsPicture();
}

void Window::waitForEvent(double seconds) {
    int ms = static_cast<int>(std::ceil(std::max(0.0, seconds) * 1000));
    if (ms > 0) SDL_WaitEventTimeout(nullptr, ms);
}

void Window::wake() {
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    SDL_PushEvent(&e);
}

void Window::setIcon(const Texture& picture) {
    // SDL copies the pixels; the surface only lends them for the call.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(picture.pixels().data()), picture.width(), picture.height(), 32,
        picture.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void Window::present() {
    show({}, true);
}

void Window::present(const std::vector<SDL_Rect>& changed) {
    show(changed, std::exchange(presentWhole, false));
}

void Window::show(const std::vector<SDL_Rect>& changed, bool whole) {
    if (!shown && !headless) SDL_ShowWindow(window);
    whole = whole || !shown;
    shown = true;
    presenter->present(changed, whole);
    // Off screen nothing is ever shown, so nothing makes the GL driver finish
    // its queued frames, and they pile up: finish each one here.
    if (headless) {
        using Finish = void (*)();
        static auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
        SDL_RenderFlush(sdlRenderer);
        if (finish && SDL_GL_GetCurrentContext()) finish();
    }
}

} // namespace eng::sdl
