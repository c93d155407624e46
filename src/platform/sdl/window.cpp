#include "platform/sdl/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/base/log.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/ui/pointer_input.h"

namespace eng::sdl {

namespace {

// The OpenGL renderer where there is one: the software one is about three
// times slower and refuses texture coordinates outside [0, 1].
SDL_Renderer* makeRenderer(SDL_Window* window, bool vsync) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string_view(info.name) == "opengl")
            if (SDL_Renderer* r = SDL_CreateRenderer(window, i, flags)) return r;
    }
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags)) return r;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

void followSize(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) == 0 && w > 0 && h > 0) Screen::setSize(w, h);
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
    Uint32 flags = SDL_WINDOW_RESIZABLE | (headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              options.width, options.height, flags);
    if (!window) {
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open the window: " + why);
    }
    sdlRenderer = makeRenderer(window, !headless);
    if (!sdlRenderer) {
        std::string why = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot make a renderer: " + why);
    }
    SDL_SetRenderDrawBlendMode(sdlRenderer, SDL_BLENDMODE_BLEND);
    Screen::setSize(options.width, options.height);
    followSize(sdlRenderer);
    log("Window " + std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()) +
        ", renderer " + rendererName());
}

Window::~Window() {
    SDL_DestroyRenderer(sdlRenderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string Window::rendererName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdlRenderer, &info) != 0) return "unknown";
    return info.name;
}

bool Window::pumpEvents(PointerInput& input) {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            open = false;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                followSize(sdlRenderer);
                lost = true;
            } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                       e.window.event == SDL_WINDOWEVENT_HIDDEN) {
                minimised = !headless;
            } else if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                       e.window.event == SDL_WINDOWEVENT_SHOWN ||
                       e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                minimised = false;
                lost = true;
            } else if (e.window.event == SDL_WINDOWEVENT_LEAVE ||
                       e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                input.leave();
            break;
        // Touches arrive as these too (SDL makes mouse events of the first finger).
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT)
                input.press(fromWindowPixel(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
                input.release(fromWindowPixel(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            input.move(fromWindowPixel(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            const float notches =
                e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
            input.wheel(fromWindowPixel(float(x), float(y)), notches);
            break;
        }
        case SDL_KEYDOWN:
            if (!e.key.repeat &&
                (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                input.backKey();
            break;
        default:
            break;
        }
    }
    return open;
}

bool Window::pictureLost() {
    return std::exchange(lost, false);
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
    SDL_RenderPresent(sdlRenderer);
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
