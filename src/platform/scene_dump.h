#pragma once
// The loaded scenes as JSON, for end-to-end tests and bug reports:
//   {"window": {"width": 540, "height": 960}, "activeScene": "HomeWork",
//    "scenes": [{"name": "DontDestroyOnLoad", "objects": [...]}, ...]}
// Objects come depth first in child order, each with its slash path from the
// root, name, tag, active flags, world position, Euler angles and local
// scale, and where present: "text" (an interface text or a 3D label),
// "sprite" (what an image or sprite renderer shows), "texture" (the main
// texture of a mesh renderer's material), "camera" (orthographic size,
// depth, position).
#include <filesystem>
#include <string>

namespace eng {

std::string dumpScenes();
// False (and a log line) when the file cannot be written.
bool dumpScenesToFile(const std::filesystem::path& file);

} // namespace eng
