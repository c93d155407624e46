#include "app/run.h"

#include <SDL.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include "app/window_memory.h"
#include "host/desktop_host.h"
#include "platform/audio/deferred_audio.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/files/data_folder.h"
#include "platform/files/resources.h"
#include "platform/files/settings_store.h"
#include "platform/frame/draw_list.h"
#include "platform/frame/fixed_step.h"
#include "platform/frame/frame_loop.h"
#include "platform/frame/scene_dump.h"
#include "platform/frame/script.h"
#include "platform/frame/scripted_run.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/scene/engine.h"
#include "platform/sdl/clipboard.h"
#include "platform/sdl/font_chain.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/paced_window.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/software_gl.h"
#include "platform/sdl/window.h"
#include "platform/sdl/window_frames.h"
#include "platform/sdl/window_show.h"
#include "platform/system/clipboard.h"
#include "platform/ui/font_loader.h"
#include "platform/ui/pointer_input.h"
#include "scenes/code_start.h"
#include "scenes/quick_start.h"
#include "scenes/scenes.h"

namespace {

namespace fs = std::filesystem;

constexpr double headlessStep = 1.0 / 60;
// A headless run with neither a limit nor a script shows this much.
constexpr long long defaultHeadlessFrames = 60;
constexpr const char* settingsFileName = "settings.db";
// Every line the game logs, in the data folder; warnings and errors reach the terminal too.
constexpr const char* logFileName = "jigsaw.log";
// A real window gives a background load this much of each frame; headless runs give it one
// step a frame, so they repeat exactly.
constexpr double windowLoadBudget = 0.008;
constexpr const char* windowIconName = "window_icon.png";

// SDL for the length of the run; the window and sound open their parts of it.
struct SdlRun {
    SdlRun() {
        SDL_SetMainReady();
        if (SDL_Init(SDL_INIT_EVENTS) != 0)
            throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
    }
    ~SdlRun() { SDL_Quit(); }
};

// Sound for the run, closed before the window and SDL go (on an early
// return or a throw too). A window opens the device beside its first frames,
// where finding out that there is no sound server alone takes longer than
// drawing the first screen; headless runs go straight to SDL's dummy device,
// so their scripts never wait on a sound server. The device waits for
// windowIsUp(): SDL counts its started parts unguarded, so sound must not
// start on another thread while video does.
class SoundRun {
  public:
    explicit SoundRun(bool headless) {
        if (headless) {
            if (auto mixer = eng::sdl::MixerAudio::openDummy())
                eng::setAudioBackend(std::move(mixer));
            return;
        }
        eng::setAudioBackend(std::make_unique<eng::DeferredAudio>(eng::DeferredAudio::Openers{
            [go = windowUp.get_future().share()]() -> std::unique_ptr<eng::AudioBackend> {
                if (!go.get()) return nullptr;
                return eng::sdl::MixerAudio::openDefault();
            },
            [] { return eng::sdl::MixerAudio::openDummy(); }, &eng::sdl::Window::wake}));
    }
    void windowIsUp() { open(true); }
    ~SoundRun() {
        open(false); // no window came: the device is not opened at all
        eng::setAudioBackend(nullptr);
    }
    SoundRun(const SoundRun&) = delete;
    SoundRun& operator=(const SoundRun&) = delete;

  private:
    void open(bool go) {
        if (answered) return;
        answered = true;
        windowUp.set_value(go);
    }
    std::promise<bool> windowUp;
    bool answered = false;
};

// SDL's clipboard while the window is open; the run's own before and after.
struct ClipboardRun {
    ClipboardRun() { eng::setClipboard(eng::sdl::desktopClipboard()); }
    ~ClipboardRun() { eng::setClipboard(nullptr); }
    ClipboardRun(const ClipboardRun&) = delete;
    ClipboardRun& operator=(const ClipboardRun&) = delete;
};

// The icon the desktop shows for the window, drawn with the game's other assets.
void showIcon(eng::sdl::Window& window) {
    auto file = eng::Resources::find(windowIconName);
    if (!file) return;
    if (auto picture = eng::loadImageFile(*file); picture) window.setIcon(*picture.texture);
}

// The window as the player has it: no script, real time.
bool pacedWindow(const Options& o) {
    return !o.headless && !o.step && o.script.empty();
}

// How a run's frames go: a fixed step headless or with --step, so the run repeats exactly;
// else the window's real time, paced unless a script drives it.
std::unique_ptr<eng::FramePolicy> framesFor(const Options& o) {
    eng::FrameLimits limits{o.frames, o.seconds};
    if (o.headless && !o.frames && !o.seconds && o.script.empty())
        limits.frames = defaultHeadlessFrames;
    if (o.headless || o.step)
        return std::make_unique<eng::FixedStep>(o.step.value_or(headlessStep), limits);
    if (pacedWindow(o)) return std::make_unique<eng::sdl::PacedWindow>(limits);
    return std::make_unique<eng::sdl::RealTimeFrames>(limits);
}

// A window of no given size opens where the last one closed; one of a given size is a
// one-off, neither restored nor remembered.
void putWindowBack(eng::sdl::Window& window, const Options& o) {
    if (o.headless || o.sizeGiven) return;
    if (const auto place = storedWindowPlace()) window.restorePlace(*place);
}

void rememberWindow(const eng::sdl::Window& window, const Options& o) {
    if (!o.headless && !o.sizeGiven) storeWindowPlace(window.place());
}

void useDataFolder(const Options& o) {
    if (!o.dataDir.empty()) {
        std::error_code ec;
        fs::create_directories(o.dataDir, ec);
        eng::setDataFolder(o.dataDir);
    }
    eng::setVerboseLog(o.verbose);
    eng::logToFile(eng::dataFolder() / logFileName);
}

// The engine's services and scenes, and the first screen; false when the run cannot start (a
// --board that cannot be played).
bool startGame(eng::Engine& engine, eng::PointerInput& input, const Options& o) {
    engine.setSettings(eng::SettingsStore::open(eng::dataFolder() / settingsFileName));
    if (!o.noHost) {
        auto host = std::make_unique<DesktopHost>();
        if (!o.pickImage.empty()) host->setPickImagePath(o.pickImage);
        engine.setHost(std::move(host));
    }
    input.install(engine);
    if (!o.headless && !o.step) engine.setLoadBudget(windowLoadBudget);
    registerScenes(engine);
    if (!o.board.empty())
        return quickStartBoard(engine, {o.board, o.pieces, o.rotate, o.quad, o.square});
    if (!o.code.empty()) {
        startFromCode(engine, o.code);
        return true;
    }
    engine.loadScene(
        o.scene.empty() ? firstScene(o.countingScreen ? FirstScreen::Counting : FirstScreen::Splash)
                        : o.scene);
    return true;
}

// The first screen is set up and stepped on a thread of its own while the main thread opens the
// window, which takes most of a launch (the GL driver, the display); its picture waits for the
// window.
class FirstFrameBeside {
  public:
    FirstFrameBeside(eng::Engine& engine, eng::FramePolicy& frames, std::function<bool()> start)
        : engine(engine) {
        engine.setDrawStage([this] { list = eng::buildDrawList(); });
        thread = std::thread([this, &frames, start = std::move(start)] {
            try {
                started = start();
                if (!started) return;
                const double dt = frames.frameTime().value();
                this->engine.step(dt);
                frameTime = dt;
            } catch (...) {
                failure = std::current_exception();
            }
        });
    }
    // A run that failed before join() still waits for the thread.
    ~FirstFrameBeside() {
        if (thread.joinable()) thread.join();
    }
    FirstFrameBeside(const FirstFrameBeside&) = delete;
    FirstFrameBeside& operator=(const FirstFrameBeside&) = delete;
    // Waits for the thread and throws what failed on it; false when the game did not start.
    bool join() {
        thread.join();
        engine.setDrawStage(nullptr);
        if (failure) std::rethrow_exception(failure);
        return started;
    }
    // The frame counts as the loop's first, and its picture is shown: built again at the
    // window's size when the window took another one.
    void handTo(eng::FrameLoop& loop) {
        if (list && (list->width != eng::Screen::width() || list->height != eng::Screen::height()))
            list = eng::buildDrawList();
        if (frameTime) loop.adopt(*frameTime, list ? &*list : nullptr);
    }

  private:
    eng::Engine& engine;
    bool started = false;
    std::optional<double> frameTime;
    std::optional<eng::DrawList> list;
    std::exception_ptr failure;
    std::thread thread;
};

// A screenshot draws the current frame again; a dump writes the scenes.
eng::ScriptRunner scriptRunner(eng::Script script, eng::PointerInput& input,
                               eng::sdl::Renderer& renderer) {
    return eng::ScriptRunner(
        std::move(script), input,
        eng::ScriptRunner::Actions{[&renderer](const fs::path& f) {
                                       return eng::sdl::saveScreenshot(renderer,
                                                                       eng::buildDrawList(), f);
                                   },
                                   [](const fs::path& f) { return eng::dumpScenesToFile(f); }});
}

// The engine finds the run's fonts for as long as they live.
struct FontLoaderInUse {
    explicit FontLoaderInUse(eng::FontLoader& fonts) { eng::setFontLoader(&fonts); }
    ~FontLoaderInUse() { eng::setFontLoader(nullptr); }
    FontLoaderInUse(const FontLoaderInUse&) = delete;
    FontLoaderInUse& operator=(const FontLoaderInUse&) = delete;
};

int play(const Options& o) {
    // Before the first frame's thread starts.
    eng::sdl::limitSoftwareRasteriserThreads();
    useDataFolder(o);
    SdlRun sdlRun;
    if (o.seed) eng::Random::seed(*o.seed);

    eng::PointerInput input;
    eng::Script script;
    if (!o.script.empty()) script = eng::Script::load(o.script);
    eng::Screen::setSize(o.width, o.height);
    std::optional<eng::sdl::Window> window;
    // The fonts are found and opened by the main scene's load steps, before the renderer draws.
    eng::sdl::FontChain fonts;
    const FontLoaderInUse fontLoading(fonts);
    std::optional<eng::sdl::Renderer> renderer;
    SoundRun sound(o.headless);

    int exitCode = 0;
    {
        eng::Engine engine;
        const std::unique_ptr<eng::FramePolicy> frames = framesFor(o);
        auto start = [&] { return startGame(engine, input, o); };
        // A script drives every frame from the start, so it keeps to one thread.
        std::optional<FirstFrameBeside> first;
        if (o.script.empty() && (!o.frames || *o.frames > 0) && (!o.seconds || *o.seconds > 0))
            first.emplace(engine, *frames, start);
        window.emplace(eng::sdl::WindowOptions{.width = o.width,
                                               .height = o.height,
                                               .headless = o.headless,
                                               .fitScreen = !o.sizeGiven});
        if (!o.headless) showIcon(*window);
        renderer.emplace(window->renderer(), &fonts);
        sound.windowIsUp();
        ClipboardRun clipboardRun;
        bool started = !first || first->join();

        std::optional<eng::ScriptedRun> scripted;
        if (!o.script.empty())
            scripted.emplace(scriptRunner(std::move(script), input, *renderer), *frames,
                             o.headless && !o.frames && !o.seconds);
        eng::sdl::WindowFrames windowFrames(
            *window, input, scripted ? static_cast<eng::FramePolicy&>(*scripted) : *frames);
        eng::sdl::WindowShow show(*window, *renderer);
        eng::FrameLoop loop(engine, windowFrames, [&](const eng::DrawList& list) { show(list); });
        // A paced window sleeps between frames: a message from the host wakes it.
        if (pacedWindow(o)) engine.setWakeHook(&eng::sdl::Window::wake);
        if (!first) started = start();
        if (started) putWindowBack(*window, o);
        if (first) first->handTo(loop);

        if (!started) {
            exitCode = 2;
        } else {
            try {
                loop.run();
            } catch (const eng::ScriptError& e) {
                std::fprintf(stderr, "%s\n", e.what());
                exitCode = 1;
            }
        }
        engine.setWakeHook(nullptr);
        if (started && exitCode == 0 && !o.screenshot.empty() &&
            !eng::sdl::saveScreenshot(*renderer, eng::buildDrawList(), o.screenshot))
            exitCode = 1;
        rememberWindow(*window, o);
        // A normal quit keeps everything the game wrote.
        engine.settings().flush();
    }
    return exitCode;
}

} // namespace

int runGame(const Options& o) {
    try {
        return play(o);
    } catch (const eng::ScriptError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "jigsaw: %s\n", e.what());
        return 1;
    }
}
