/*
 * Looks for GPU device files and, on Linux outside the browser, limits the rasteriser's threads
 * through the environment when it finds none.
 */
#include "platform/sdl/software_gl.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace eng::sdl {

bool hasGpuDevice() {
#if defined(__EMSCRIPTEN__)
    return true; // the browser draws with WebGL
#else
    namespace fs = std::filesystem;
    // With an error code, a missing /dev/dri gives an empty loop instead of an exception.
    std::error_code ec;
    if (fs::exists("/dev/nvidia0", ec)) return true;
    for (const auto& entry : fs::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
    }
    return false;
#endif
}

void limitSoftwareRasteriserThreads() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    if (std::getenv("LP_NUM_THREADS") || hasGpuDevice()) return;
    setenv("LP_NUM_THREADS", std::to_string(softwareRasteriserThreads).c_str(), 0);
#endif
}

} // namespace eng::sdl
