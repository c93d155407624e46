#include "scenes/scenes.h"

#include "scenes/gallery_page.h"
#include "scenes/game_page.h"
#include "scenes/home_work/home_work.h"
#include "scenes/loading/loading_screens.h"
#include "shell/main_scene.h"

void registerScenes(eng::Engine& engine) {
    engine.registerScene(std::string(mainSceneName), buildHomeWork);
    engine.registerScene(std::string(splashScreenScene), buildSplashScreen);
    engine.registerScene(std::string(countingScreenScene), buildCountingScreen);
    engine.registerScene("GamePage", buildGamePage);
    engine.registerScene("GalleryPage", buildGalleryPage);
}

std::string firstScene(FirstScreen screen) {
    return std::string(screen == FirstScreen::Splash ? splashScreenScene : countingScreenScene);
}
