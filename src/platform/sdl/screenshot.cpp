/*
 * Draws the list anew before reading the pixels back, so the saved picture shows this list and not
 * whatever was drawn last.
 */
#include "platform/sdl/screenshot.h"

#include "platform/base/log.h"
#include "platform/sdl/renderer.h"

namespace eng::sdl {

bool saveScreenshot(Renderer& renderer, const DrawList& list, const std::filesystem::path& file) {
    renderer.draw(list);
    auto pixels = renderer.readPixels();
    if (!pixels) {
        logWarning("Cannot take a screenshot for " + file.string());
        return false;
    }
    return savePng(*pixels, file);
}

} // namespace eng::sdl
