#pragma once
// Every scene the game can load, registered by name as builders.
#include <string>

#include "platform/engine.h"

void registerScenes(eng::Engine& engine);
// The scene a run opens with.
std::string firstScene();
