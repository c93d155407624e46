#include "app/run.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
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
#include "platform/frame/frame_pacer.h"
#include "platform/frame/scene_dump.h"
#include "platform/frame/script.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/scene/engine.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/screenshot.h"
#include "platform/sdl/window.h"
#include "platform/ui/pointer_input.h"
#include "scenes/quick_start.h"
#include "scenes/scenes.h"

namespace {

namespace fs = std::filesystem;

constexpr double maxFrameTime = 0.1;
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
constexpr double backgroundWait = 0.25;

// SDL for the length of the run; the window and sound open their parts of it.
struct SdlRun {
    SdlRun() {
        SDL_SetMainReady();
        if (SDL_Init(SDL_INIT_EVENTS) != 0)
            throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
    }
    ~SdlRun() { SDL_Quit(); }
};

// The desktop's frame clock: real time between frames, never more than 0.1 s
// beyond the time the loop chose to sleep (a stalled frame does not jump the
// game ahead, a wait for the next clock tick is counted in full).
class FrameClock {
  public:
    double next() {
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = last ? seconds(now - last) : headlessStep;
        last = now;
        dt = std::min(dt, maxFrameTime + slept);
        slept = 0;
        return dt;
    }
    // Sleeps until an event comes or `wait` seconds have gone.
    void sleep(double wait) {
        Uint64 from = SDL_GetPerformanceCounter();
        eng::sdl::Window::waitForEvent(wait);
        slept += seconds(SDL_GetPerformanceCounter() - from);
    }
    // Since the last frame began.
    double sinceFrame() const { return last ? seconds(SDL_GetPerformanceCounter() - last) : 0; }

  private:
    static double seconds(Uint64 ticks) {
        return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
    }
    Uint64 last = 0;
    double slept = 0;
};

// Sound for the run, closed before the window and SDL go (on an early
// return or a throw too). A window opens the device beside its first frames,
// where finding out that there is no sound server alone takes longer than
// drawing the first screen; headless runs go straight to SDL's dummy device,
// so they and their scripts run exactly as before. The device waits for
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

// The icon the desktop shows for the window, drawn with the game's other assets.
void showIcon(eng::sdl::Window& window) {
    auto file = eng::Resources::find(windowIconName);
    if (!file) return;
    if (auto picture = eng::loadImageFile(*file); picture) window.setIcon(*picture.texture);
}

// The display's refresh rate, the most frames a second worth drawing.
double refreshInterval() {
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0)
        return 1.0 / mode.refresh_rate;
    return 1.0 / 60;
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

int play(const Options& o) {
    useDataFolder(o);
    SdlRun sdlRun;
    if (o.seed) eng::Random::seed(*o.seed);

    std::unique_ptr<eng::ScriptRunner> runner;
    eng::PointerInput input;
    eng::Script script;
    if (!o.script.empty()) script = eng::Script::load(o.script);

    // The first screen is built and stepped on a thread of its own while this one opens the
    // window, which takes most of a launch (the GL driver, the display). A script drives every
    // frame from the start, so it keeps to one thread.
    const bool firstFrameBeside =
        o.script.empty() && (!o.frames || *o.frames > 0) && (!o.seconds || *o.seconds > 0);
    eng::Screen::setSize(o.width, o.height);
    std::optional<eng::sdl::Window> window;
    std::optional<eng::sdl::Renderer> renderer;
    SoundRun sound(o.headless);

    int exitCode = 0;
    {
        eng::Engine engine;
        // A window draws only what changed and sleeps while nothing does; a
        // headless run, a script or a fixed step draws every frame, as before.
        const bool paced = !o.headless && o.script.empty() && !o.step;
        eng::FramePacer pacer;
        auto drawFrame = [&](const eng::DrawList& list) {
            if (paced) {
                if (window->pictureLost()) pacer.invalidate();
                if (!pacer.needsDrawing(list)) return;
            }
            renderer->draw(list);
            window->present();
        };
        FrameClock clock;
        long long frames = 0;
        double elapsed = 0; // the steps given, whatever the game's time scale
        const double fixedStep = o.step.value_or(o.headless ? headlessStep : 0);
        bool started = true;
        auto setUpAndStart = [&] {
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
                started = quickStartBoard(engine, {o.board, o.pieces, o.rotate, o.quad, o.square});
            else
                engine.loadScene(
                    o.scene.empty()
                        ? firstScene(o.countingScreen ? FirstScreen::Counting : FirstScreen::Splash)
                        : o.scene);
        };
        std::optional<eng::DrawList> firstList;
        std::exception_ptr firstFailure;
        std::jthread firstFrame;
        if (firstFrameBeside) {
            engine.setDrawStage([&] { firstList = eng::buildDrawList(); });
            firstFrame = std::jthread([&] {
                try {
                    setUpAndStart();
                    if (!started) return;
                    const double dt = fixedStep > 0 ? fixedStep : clock.next();
                    engine.step(dt);
                    elapsed += dt;
                    ++frames;
                } catch (...) {
                    firstFailure = std::current_exception();
                }
            });
        }
        window.emplace(eng::sdl::WindowOptions{.width = o.width,
                                               .height = o.height,
                                               .headless = o.headless,
                                               .fitScreen = !o.sizeGiven});
        if (!o.headless) showIcon(*window);
        renderer.emplace(window->renderer());
        sound.windowIsUp();
        if (firstFrame.joinable()) firstFrame.join();
        if (firstFailure) std::rethrow_exception(firstFailure);
        engine.setDrawStage([&] { drawFrame(eng::buildDrawList()); });
        if (paced) engine.setWakeHook(&eng::sdl::Window::wake);
        if (!o.script.empty())
            runner = std::make_unique<eng::ScriptRunner>(
                std::move(script), input,
                eng::ScriptRunner::Actions{
                    [&](const fs::path& f) {
                        return eng::sdl::saveScreenshot(*renderer, eng::buildDrawList(), f);
                    },
                    [](const fs::path& f) { return eng::dumpScenesToFile(f); }});
        if (!firstFrameBeside) setUpAndStart();
        putWindowBack(*window, o);
        // Built beside a window that took another size: built again at the window's.
        if (firstList && (firstList->width != eng::Screen::width() ||
                          firstList->height != eng::Screen::height()))
            firstList = eng::buildDrawList();
        if (firstList) drawFrame(*firstList);
        if (!started) exitCode = 2;

        std::optional<long long> frameLimit = o.frames;
        if (o.headless && !o.frames && !o.seconds && !runner) frameLimit = defaultHeadlessFrames;
        const bool stopAtScriptEnd = o.headless && !o.frames && !o.seconds;
        const double frameInterval = refreshInterval();
        try {
            while (started && window->pumpEvents(input)) {
                if (runner) {
                    bool going = runner->beforeFrame(engine);
                    if (runner->quitRequested() || (!going && stopAtScriptEnd)) break;
                }
                if (engine.quitRequested()) break;
                if (frameLimit && frames >= *frameLimit) break;
                if (o.seconds && elapsed + 1e-9 >= *o.seconds) break;
                double dt = clock.next();
                eng::installOpenedAudio();
                // No frames, no game time while the window is minimised.
                if (window->inBackground()) {
                    eng::sdl::Window::waitForEvent(backgroundWait);
                    continue;
                }
                if (fixedStep > 0) dt = fixedStep;
                engine.step(dt);
                elapsed += dt;
                ++frames;
                if (paced) {
                    // Never faster than the display shows, whether or not the
                    // driver waits for it when presenting, however fast the
                    // mouse reports; then asleep until an event or due work.
                    const double rest = frameInterval - clock.sinceFrame();
                    if (rest > 0) SDL_Delay(static_cast<Uint32>(rest * 1000));
                    const double idle = pacer.idleWait(engine) - std::max(rest, 0.0);
                    if (idle > 0) clock.sleep(idle);
                }
            }
        } catch (const eng::ScriptError& e) {
            std::fprintf(stderr, "%s\n", e.what());
            exitCode = 1;
        }
        engine.setWakeHook(nullptr);
        if (started && exitCode == 0 && !o.screenshot.empty() &&
            !eng::sdl::saveScreenshot(*renderer, eng::buildDrawList(), o.screenshot))
            exitCode = 1;
        rememberWindow(*window, o);
        // A normal quit keeps everything the game wrote.
        engine.settings().flush();
        runner.reset();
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
