#pragma once
// Saving what the renderer has drawn as a PNG file.
#include <filesystem>

namespace eng {
struct DrawList;
}

namespace eng::sdl {

class Renderer;

// Draws `list` again and saves the pixels; false (and a log line) on failure.
bool saveScreenshot(Renderer& renderer, const DrawList& list, const std::filesystem::path& file);

} // namespace eng::sdl
