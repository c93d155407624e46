#include "scenes/scenes.h"

#include "scenes/home_work/home_work.h"

void registerScenes(eng::Engine& engine) {
    engine.registerScene("HomeWork", buildHomeWork);
}

std::string firstScene() {
    return "HomeWork";
}
