#include "scenes/scenes.h"

#include <array>

#include "scenes/gallery_page.h"
#include "scenes/game_page.h"
#include "scenes/home_work/home_work.h"

namespace {

struct NamedScene {
    std::string_view name;
    void (*build)(eng::Scene&);
};

constexpr std::array scenes{
    NamedScene{"HomeWork", buildHomeWork},
    NamedScene{"GamePage", buildGamePage},
    NamedScene{"GalleryPage", buildGalleryPage},
};

} // namespace

void registerScenes(eng::Engine& engine) {
    for (const NamedScene& s : scenes)
        engine.registerScene(std::string(s.name), s.build);
}

std::vector<std::string_view> sceneNames() {
    std::vector<std::string_view> names;
    for (const NamedScene& s : scenes)
        names.push_back(s.name);
    return names;
}

std::string firstScene() {
    return "HomeWork";
}
