// The game in a browser: the same scenes, engine and SDL backends as the desktop's, driven by
// the page. main() sets everything up and hands the frame loop to the browser, which calls one
// turn a frame (emscripten_set_main_loop); the objects live on after main() returns, as the
// page's runtime does. Before main() the page has filled the data folder from the browser's
// storage and set the language from the browser's (page/pre.js).
#include <SDL.h>
#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/web_host.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/files/data_folder.h"
#include "platform/files/settings_store.h"
#include "platform/frame/draw_list.h"
#include "platform/frame/frame_loop.h"
#include "platform/frame/scene_dump.h"
#include "platform/scene/engine.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/window.h"
#include "platform/ui/pointer_input.h"
#include "platform/web/browser_frames.h"
#include "platform/web/browser_storage.h"
#include "platform/web/page.h"
#include "platform/web/page_scripts.h"
#include "scenes/scenes.h"

namespace {

namespace fs = std::filesystem;

// The page's data folder, kept in the browser's storage.
constexpr const char* dataFolder = "/data";
constexpr const char* settingsFileName = "settings.db";
constexpr const char* logFileName = "jigsaw.log";
// As a desktop window: a background load takes this much of each frame.
constexpr double loadBudget = 0.008;
// Set by the page when the browser's storage could not be read.
constexpr const char* storageProblemVariable = "JIGSAW_STORAGE_PROBLEM";

struct WebGame {
    eng::PointerInput input;
    std::optional<eng::sdl::Window> window;
    std::optional<eng::sdl::Renderer> renderer;
    eng::Engine engine;
    WebHost* host = nullptr;
    std::optional<eng::web::BrowserStorage> storage;
    std::optional<eng::web::BrowserFrames> frames;
    std::optional<eng::web::PageScripts> scripts;
    std::optional<eng::FrameLoop> loop;
};

// Everything pending goes to the store's file, and the file to the browser's storage.
void keepEverything(WebGame& game) {
    game.engine.settings().flush();
    game.storage->keepNow();
}

void turn(void* arg) {
    WebGame& game = *static_cast<WebGame*>(arg);
    bool goOn = true;
    try {
        goOn = game.loop->frame();
    } catch (const std::exception& e) {
        // The engine guards the game's own calls; this is the loop itself failing.
        eng::logError(std::string("The frame failed: ") + e.what());
    }
    game.host->hideUnavailable(game.engine);
    game.storage->afterFrame();
    if (goOn) return;
    // The player quit: the page says so and offers to start again.
    keepEverything(game);
    emscripten_cancel_main_loop();
    eng::web::showGameClosed();
}

eng::ScriptRunner::Actions scriptActions(WebGame& game) {
    return {[&game](const fs::path& file) {
                return eng::sdl::saveScreenshot(*game.renderer, eng::buildDrawList(), file);
            },
            [](const fs::path& file) { return eng::dumpScenesToFile(file); }};
}

void start(WebGame& game) {
    game.window.emplace(eng::sdl::WindowOptions{});
    game.renderer.emplace(game.window->renderer());
    // The browser plays sound once the player has touched the page.
    if (auto mixer = eng::sdl::MixerAudio::openDefault()) eng::setAudioBackend(std::move(mixer));

    const fs::path storeFile = fs::path(dataFolder) / settingsFileName;
    game.engine.setSettings(eng::SettingsStore::open(storeFile));
    game.storage.emplace(storeFile, [&game](const std::string& problem) {
        game.engine.settings().setStorageProblem(problem);
    });
    if (const char* problem = std::getenv(storageProblemVariable); problem && *problem)
        game.storage->startedWithout(problem);

    auto host = std::make_unique<WebHost>();
    game.host = host.get();
    game.engine.setHost(std::move(host));
    game.input.install(game.engine);
    game.engine.setLoadBudget(loadBudget);
    registerScenes(game.engine);
    game.engine.loadScene(firstScene(FirstScreen::Splash));

    game.frames.emplace(*game.window, game.input);
    game.scripts.emplace(*game.frames, game.input, scriptActions(game));
    game.loop.emplace(game.engine, *game.scripts, [&game](const eng::DrawList& list) {
        game.renderer->draw(list);
        game.window->present();
    });
    eng::web::setPageHandlers({
        .run = [&game](int id, std::string lines) { game.scripts->run(id, lines); },
        .dump = [] { return eng::dumpScenes(); },
        .back = [&game] { game.input.backKey(); },
        .picked = [&game](std::string file) { game.host->picturePicked(file); },
        .hidden = [&game] { keepEverything(game); },
    });
}

} // namespace

int main() {
    std::error_code ignored;
    fs::create_directories(dataFolder, ignored);
    eng::setDataFolder(dataFolder);
    eng::logToFile(fs::path(dataFolder) / logFileName);
    SDL_SetMainReady();
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "jigsaw: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    // Lives as long as the page: the browser calls its turns after main() has returned.
    auto* game = new WebGame;
    try {
        start(*game);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "jigsaw: %s\n", e.what());
        return 1;
    }
    emscripten_set_main_loop_arg(&turn, game, 0, false);
    return 0;
}
