/*
 * Decides at construction how finished frames reach the window, then presents each one that way.
 * When partial updates are wanted, SDL's software renderer gets window surface rectangles, and
 * OpenGL on a software rasteriser gets the GLX sub-buffer copy if X11 offers it; otherwise the
 * mode keeps its initial value.
 */
#include "platform/sdl/presenter.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cstring>

#include "platform/base/log.h"

namespace eng::sdl {

namespace {

constexpr unsigned glRendererName = 0x1F01; // GL_RENDERER

// glGetString needs a current context, so without one the result is empty, as it is when the
// function or its answer is null.
std::string glString(unsigned name) {
    using GetString = const unsigned char* (*)(unsigned);
    if (!SDL_GL_GetCurrentContext()) return {};
    const auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = get ? get(name) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

std::string rendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "";
}

#if defined(SDL_VIDEO_DRIVER_X11)
// A name in a space-separated extension list.
bool listed(const char* list, const char* name) {
    // A hit inside a longer name does not count, and the search goes on behind it: GLX_foo is not
    // found in "GLX_foo_bar", since '_' follows it. A null list gives false.
    const size_t n = std::strlen(name);
    for (const char* at = list; at && (at = std::strstr(at, name)); at += n)
        if ((at == list || at[-1] == ' ') && (at[n] == ' ' || at[n] == '\0')) return true;
    return false;
}
#endif

} // namespace

// Looks for a part of the name, since drivers add details such as versions around it.
bool isSoftwareRasteriser(const std::string& glRenderer) {
    for (const char* name : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"})
        if (glRenderer.find(name) != std::string::npos) return true;
    return false;
}

Presenter::Presenter(SDL_Window* window, SDL_Renderer* renderer, bool partial)
    : window(window), renderer(renderer) {
    const std::string name = rendererName(renderer);
    // Read before the early return, so the name is known without partial updates too.
    if (name == "opengl") glRenderer = glString(glRendererName);
    if (!partial) return;
    if (name == "software")
        how = PresentMode::SurfaceRects;
    else if (name == "opengl" && isSoftwareRasteriser(glRenderer) && useCopySubBuffer())
        how = PresentMode::CopySubBuffer;
}

bool Presenter::useCopySubBuffer() {
#if defined(SDL_VIDEO_DRIVER_X11)
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return false;
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo fails unless the version is filled in first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    using QueryExtensions = const char* (*)(Display*, int);
    const auto query =
        reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    if (!query || !listed(query(info.info.x11.display, DefaultScreen(info.info.x11.display)),
                          "GLX_MESA_copy_sub_buffer"))
        return false;
    // GLX can return a non-null address for a function the driver does not support, hence the
    // check of the extension list before this.
    copySubBuffer =
        reinterpret_cast<CopySubBufferFn>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    display = info.info.x11.display;
    drawable = info.info.x11.window;
    return copySubBuffer != nullptr;
#else
    return false;
#endif
}

// Swapping ignores both arguments. In the other modes `whole` overrides `changed`, and an empty
// `changed` copies nothing.
void Presenter::present(const std::vector<SDL_Rect>& changed, bool whole) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    const SDL_Rect screen{0, 0, w, h};
    switch (how) {
    case PresentMode::Swap:
        SDL_RenderPresent(renderer);
        return;
    // With h = 600, a rectangle at y = 100 that is 50 high starts at GL row 600 - 100 - 50 = 450.
    case PresentMode::CopySubBuffer:
        // The queued drawing goes to the driver first; the copy flushes it.
        SDL_RenderFlush(renderer);
        // GL counts rows from the bottom.
        if (whole)
            copySubBuffer(display, drawable, 0, 0, w, h);
        else
            for (const SDL_Rect& r : changed)
                copySubBuffer(display, drawable, r.x, h - r.y - r.h, r.w, r.h);
        return;
    case PresentMode::SurfaceRects:
        // SDL batches drawing, so it must be carried out on the surface before the rectangles are
        // shown.
        SDL_RenderFlush(renderer);
        if (whole)
            SDL_UpdateWindowSurfaceRects(window, &screen, 1);
        else if (!changed.empty())
            SDL_UpdateWindowSurfaceRects(window, changed.data(), static_cast<int>(changed.size()));
        return;
    }
}

} // namespace eng::sdl
