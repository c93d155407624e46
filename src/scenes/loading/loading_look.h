#pragma once
// What the two loading screens share: their colours, the camera and canvas,
// the game's name over the set's title, and the continue button that leads on
// as the host's go-ahead does.
#include <memory>
#include <string>

#include "platform/camera.h"
#include "platform/color.h"
#include "platform/math.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "platform/ui.h"

namespace loading {

inline constexpr eng::Color background{0.09f, 0.11f, 0.19f, 1};
inline constexpr eng::Color track{0.2f, 0.24f, 0.36f, 1};
inline constexpr eng::Color accent{0.98f, 0.62f, 0.22f, 1};
inline constexpr eng::Color textColour{0.95f, 0.96f, 1, 1};
inline constexpr eng::Color mutedText{0.64f, 0.69f, 0.83f, 1};
inline constexpr eng::Color darkText{0.14f, 0.1f, 0.06f, 1};

// The game's name on every screen that shows it.
inline constexpr const char* gameName = "Jigsaw";

// The scene's camera (tagged "MainCamera") at depth -10, and a fitted canvas over it.
eng::Camera& addCamera(eng::Scene& scene);
eng::SceneObject& addCanvas(eng::Scene& scene);

// A child centred on its parent, moved by `position`, in canvas units.
eng::SceneObject& node(eng::SceneObject& parent, std::string name, eng::Vec2 position,
                       eng::Vec2 size);
eng::Text& label(eng::SceneObject& o, std::string shown, int fontSize, eng::Color colour,
                 bool bold = false);
// A text of the loaded language, by its key.
eng::Text& caption(eng::SceneObject& parent, std::string name, const char* key, eng::Vec2 position,
                   eng::Vec2 size, int fontSize, eng::Color colour);
eng::Image& image(eng::SceneObject& o, std::shared_ptr<eng::Sprite> sprite);

// The name of the game and the title of the played set, at the top.
void addTitle(eng::SceneObject& canvas, const std::string& setTitle);

// "CONTINUE", hidden, bound to the go-ahead of `loader`.
eng::SceneObject& addContinueButton(eng::SceneObject& canvas, eng::Behaviour& loader);

} // namespace loading
