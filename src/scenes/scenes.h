#pragma once
// Every scene the game can load, registered by name as builders.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

void registerScenes(eng::Engine& engine);
// The names registerScenes registers, in a fixed order.
std::vector<std::string_view> sceneNames();
// The scene a run opens with.
std::string firstScene();
