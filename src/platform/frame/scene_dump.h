#pragma once
// The loaded scenes as JSON, for end-to-end tests and bug reports:
//   {"window": {"width": 540, "height": 960}, "activeScene": "HomeWork",
//    "scenes": [{"name": "DontDestroyOnLoad", "objects": [...]}, ...]}
// Objects come depth first in child order, each with its slash path from the
// root, name, tag, active flags, world position, Euler angles and local
// scale, "behaviours" (the class names of its behaviours, in order), and
// where present: "text" (an interface text or a 3D label), "fillAmount" (an
// image's), "sprite" and "texture" (the sprite an image or sprite renderer
// shows and its texture), "texture" (the main texture of a mesh renderer's
// material), "camera" (orthographic size, depth, position).
// Positions are world units, as the scene holds them; the README tells how a
// camera turns them into window pixels.
#include <filesystem>
#include <string>

namespace eng {

std::string dumpScenes();
// False (and a log line) when the file cannot be written.
bool dumpScenesToFile(const std::filesystem::path& file);

} // namespace eng
