#include "scenes/scenes.h"

#include "scenes/gallery_page.h"
#include "scenes/game_page.h"
#include "scenes/home_work/home_work.h"

void registerScenes(eng::Engine& engine) {
    engine.registerScene("HomeWork", buildHomeWork);
    engine.registerScene("GamePage", buildGamePage);
    engine.registerScene("GalleryPage", buildGalleryPage);
}

std::string firstScene() {
    return "HomeWork";
}
