#pragma once
// Every scene the game can load, registered by name as builders.
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/engine.h"

void registerScenes(eng::Engine& engine);
// The names registerScenes registers, in a fixed order.
std::vector<std::string_view> sceneNames();

// The loading screen a run opens with; the main scene opens from it.
enum class FirstScreen { Splash, Counting };
std::string firstScene(FirstScreen screen = FirstScreen::Splash);
