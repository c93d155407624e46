/*
 * Keeps one constant table of scene names and builder functions, which both the registration and
 * the name list walk, so a scene added there appears in both. firstScene picks one of the two
 * loading screens' names without consulting the table.
 */
#include "scenes/scenes.h"

#include <array>

#include "scenes/pages/gallery_page.h"
#include "scenes/pages/game_page.h"
#include "scenes/home_work/home_work.h"
#include "scenes/loading/loading_screens.h"
#include "shell/main_scene.h"

namespace {

struct NamedScene {
    std::string_view name;
    void (*build)(eng::Scene&);
};

constexpr std::array scenes{
    NamedScene{mainSceneName, buildHomeWork},
    NamedScene{splashScreenScene, buildSplashScreen},
    NamedScene{countingScreenScene, buildCountingScreen},
    NamedScene{"GamePage", buildGamePage},
    NamedScene{"GalleryPage", buildGalleryPage},
};

} // namespace

void registerScenes(eng::Engine& engine) {
    for (const NamedScene& s : scenes)
        engine.registerScene(std::string(s.name), s.build);
}

// The views point at the table's constant names, so they stay valid for the whole run.
std::vector<std::string_view> sceneNames() {
    std::vector<std::string_view> names;
    for (const NamedScene& s : scenes)
        names.push_back(s.name);
    return names;
}

std::string firstScene(FirstScreen screen) {
    return std::string(screen == FirstScreen::Splash ? splashScreenScene : countingScreenScene);
}
