#pragma once
// Every scene the game can load, registered by name as builders.
#include <string>

#include "platform/engine.h"

void registerScenes(eng::Engine& engine);

// The loading screen a run opens with; the main scene opens from it.
enum class FirstScreen { Splash, Counting };
std::string firstScene(FirstScreen screen = FirstScreen::Splash);
