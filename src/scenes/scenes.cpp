#include "scenes/scenes.h"

#include "scenes/demo_scene.h"

void registerScenes(eng::Engine& engine) {
    engine.registerScene("Demo", buildDemoScene);
}

std::string firstScene() {
    return "Demo";
}
