#pragma once
// What the two loading screens share: the camera and canvas, the game's name
// over the set's title, and the continue button that leads on as the host's
// go-ahead does. They are built from the main scene's widget kit and colours.
#include <memory>
#include <string>

#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui.h"

namespace loading {

// The empty part of the progress bar.
inline constexpr eng::Color track{0.2f, 0.24f, 0.36f, 1};

// The game's name on every screen that shows it.
inline constexpr const char* gameName = "Jigsaw";

// The scene's camera (tagged "MainCamera") at depth -10, and a fitted canvas over it.
eng::Camera& addCamera(eng::Scene& scene);
eng::SceneObject& addCanvas(eng::Scene& scene);

// The name of the game and the title of the played set in the player's language (the key of its
// catalogue text), at the top.
void addTitle(eng::SceneObject& canvas, const std::string& setTitleKey);

// "CONTINUE", hidden, bound to the go-ahead of `loader`.
eng::SceneObject& addContinueButton(eng::SceneObject& canvas, eng::Behaviour& loader);

} // namespace loading
