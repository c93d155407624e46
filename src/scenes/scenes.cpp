#include "scenes/scenes.h"

#include "scenes/demo_scene.h"
#include "scenes/home_work.h"

void registerScenes(eng::Engine& engine) {
    engine.registerScene("HomeWork", buildHomeWork);
    engine.registerScene("Demo", buildDemoScene);
}

std::string firstScene() {
    return "HomeWork";
}
