// The play screen as the player has it: a real window on $DISPLAY, the game's scenes opened
// straight onto a board of picture_00 (the interface, its clock and the backdrop included),
// frames paced as the desktop paces them, and the pointer moved through the X server by
// xdotool. Skipped where there is no display or no xdotool. Boards of 1,024 pieces are cut
// by the board itself, which the game does not offer yet.
//
// Every CPU figure is the whole process's (user + system), the GL driver's threads included,
// over the span measured:
//   DragInWindow      a piece dragged to and fro: CPU per pointer motion, frames a second
//   ZoomAndPanWindow  the board camera's size and place moved every frame (no zoom control
//                     exists yet): frames a second, CPU per frame
//   IdleClockWindow   nothing moving but the play screen's clock: CPU per second
//   CutInWindow       a new board cut and its first frame drawn, in wall milliseconds
// peak_MiB is the process's peak resident memory so far: run one benchmark alone
// (--benchmark_filter) to read a board's own.
#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/draggable_piece.h"
#include "board/jigsaw/jigsaw_board.h"
#include "platform/audio/audio.h"
#include "platform/files/data_folder.h"
#include "platform/files/resources.h"
#include "platform/files/settings_store.h"
#include "platform/frame/draw_list.h"
#include "platform/frame/frame_loop.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/sdl/paced_window.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/software_gl.h"
#include "platform/sdl/window.h"
#include "platform/sdl/window_frames.h"
#include "platform/sdl/window_show.h"
#include "platform/temp_folder.h"
#include "platform/ui/pointer_input.h"
#include "scenes/quick_start.h"
#include "scenes/scenes.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A portrait window as the game opens on a 1366 x 768 screen.
constexpr int windowWidth = 432, windowHeight = 768;
// A common mouse reports this often while it moves.
constexpr double motionInterval = 1.0 / 125;

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double peakMiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024;
}

double secondsSince(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

bool haveTool(const char* name) {
    const std::string probe = std::string("command -v ") + name + " >/dev/null 2>&1";
    return std::system(probe.c_str()) == 0;
}

int countMotions(void* counter, SDL_Event* e) {
    if (e->type == SDL_MOUSEMOTION) ++*static_cast<long long*>(counter);
    return 1;
}

// The game as run.cpp starts it in a window, straight onto a board of n x n pieces.
class PlayScreen {
  public:
    explicit PlayScreen(int side) {
        eng::sdl::limitSoftwareRasteriserThreads();
        SDL_SetMainReady();
        SDL_Init(SDL_INIT_EVENTS);
        eng::setDataFolder(folder.path);
        eng::Resources::setRoot(assets());
        eng::setAudioBackend(std::make_unique<eng::NullAudio>());
        window.emplace(eng::sdl::WindowOptions{windowWidth, windowHeight, false});
        renderer.emplace(window->renderer());
        windowFrames.emplace(*window, input, paced);
        engine.setSettings(eng::SettingsStore::open(folder / "settings.db"));
        input.install(engine);
        engine.setLoadBudget(0.008);
        registerScenes(engine);
        const fs::path picture = assets() / "Pictures" / "Set00" / "picture_00.jpg";
        // A board the game offers, or the smallest to be cut anew at the size asked for.
        const int offered = side == 16 ? 256 : 9;
        ok = quickStartBoard(engine, {picture.string(), offered, true, false, false});
        show.emplace(*window, *renderer);
        loop.emplace(engine, *windowFrames, [this](const eng::DrawList& list) {
            (*show)(list);
            ++presented;
        });
        engine.setWakeHook(&eng::sdl::Window::wake);
        runFor(1.0);
        board = engine.findObjectOfType<JigsawBoard>();
        if (ok && board && side * side != offered) cut(side);
        SDL_AddEventWatch(&countMotions, &motions);
    }
    ~PlayScreen() {
        SDL_DelEventWatch(&countMotions, &motions);
        engine.setWakeHook(nullptr);
        loop.reset();
        show.reset();
        windowFrames.reset();
        renderer.reset();
        window.reset();
        eng::setAudioBackend(nullptr);
        SDL_Quit();
    }
    PlayScreen(const PlayScreen&) = delete;
    PlayScreen& operator=(const PlayScreen&) = delete;

    bool ready() const { return ok && board && !board->pieces().empty(); }
    std::string label() const {
        return window->rendererName() + (window->keepsPicture() ? ", partial presents" : "");
    }

    // A new board of side x side pieces in place of the one shown; wall seconds until its
    // first frame is on the screen.
    double cut(int side) {
        const Clock::time_point start = Clock::now();
        const long long before = presented;
        BoardSetup setup;
        setup.side = side;
        setup.rotate = true;
        board->startNew(setup, board->pictureShown());
        // As a button's press would, the change wakes a loop at rest.
        eng::sdl::Window::wake();
        while (presented == before && loop->frame()) {
        }
        const double seconds = secondsSince(start);
        runFor(1.0); // the atlas and the textures settle
        return seconds;
    }

    void runFor(double seconds) {
        const Clock::time_point start = Clock::now();
        while (secondsSince(start) < seconds && loop->frame()) {
        }
    }

    // A loose piece away from the window's edges and its buttons, in window pixels (y down).
    std::optional<SDL_Point> loosePiece() const {
        const eng::Camera& camera = board->camera();
        for (const auto& piece : board->pieces()) {
            if (!piece || piece->inPlace) continue;
            const eng::Vec3 at = camera.worldToScreenPoint(piece->transform().position());
            const int x = int(at.x), y = eng::Screen::height() - int(at.y);
            if (x > 80 && x < eng::Screen::width() - 80 && y > eng::Screen::height() / 8 &&
                y < eng::Screen::height() * 7 / 8)
                return SDL_Point{x, y};
        }
        return std::nullopt;
    }

    // Runs frames while xdotool plays `commands`, calling `afterFrame` after each; false when
    // it could not be run.
    template <class F>
    bool runWhileDriving(const std::vector<std::string>& commands, F afterFrame) {
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>("xdotool"));
        for (const std::string& c : commands)
            argv.push_back(const_cast<char*>(c.c_str()));
        argv.push_back(nullptr);
        const pid_t child = fork();
        if (child < 0) return false;
        if (child == 0) {
            execvp("xdotool", argv.data());
            _exit(127);
        }
        int status = 0;
        while (waitpid(child, &status, WNOHANG) == 0) {
            loop->frame();
            afterFrame();
        }
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // Screen coordinates of a window pixel.
    SDL_Point onScreen(SDL_Point p) const {
        int x = 0, y = 0;
        SDL_GetWindowPosition(SDL_RenderGetWindow(window->renderer()), &x, &y);
        return {x + p.x, y + p.y};
    }

    static fs::path assets() {
        return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    }

    TempFolder folder;
    std::optional<eng::sdl::Window> window;
    std::optional<eng::sdl::Renderer> renderer;
    eng::Engine engine;
    eng::PointerInput input;
    eng::sdl::PacedWindow paced{eng::FrameLimits{}};
    std::optional<eng::sdl::WindowFrames> windowFrames;
    std::optional<eng::sdl::WindowShow> show;
    std::optional<eng::FrameLoop> loop;
    JigsawBoard* board = nullptr;
    bool ok = false;
    long long presented = 0;
    long long motions = 0;
};

bool canRun(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY: start Xvfb :99 -screen 0 1366x768x24 and export DISPLAY");
        return false;
    }
    if (!haveTool("xdotool")) {
        state.SkipWithError("xdotool is not installed");
        return false;
    }
    return true;
}

std::string number(double v) {
    return std::to_string(v);
}

// Two seconds of a piece dragged 40 pixels to and fro, one motion every 8 ms.
void DragInWindow(benchmark::State& state) {
    if (!canRun(state)) return;
    PlayScreen play(int(state.range(0)));
    if (!play.ready()) return state.SkipWithError("the board did not open");
    double cpu = 0, wall = 0;
    long long motions = 0, frames = 0;
    for (auto _ : state) {
        const std::optional<SDL_Point> piece = play.loosePiece();
        if (!piece) return state.SkipWithError("no loose piece in view");
        const SDL_Point at = play.onScreen(*piece);
        // No --sync: where the pointer already stands, xdotool's wait for it to move polls
        // every 30 ms through the whole drag.
        std::vector<std::string> commands{"mousemove", number(at.x), number(at.y), "sleep",
                                          "0.1",       "mousedown",  "1"};
        const int steps = int(2.0 / motionInterval);
        for (int i = 1; i <= steps; ++i) {
            const double dx = 40 * std::sin(double(i) * 0.05);
            commands.insert(commands.end(), {"sleep", number(motionInterval), "mousemove",
                                             number(at.x + int(dx)), number(at.y + i % 7)});
        }
        commands.insert(commands.end(), {"mouseup", "1"});
        play.runFor(0.3);
        const long long motionsBefore = play.motions, framesBefore = play.presented;
        const double cpuBefore = cpuSeconds();
        const Clock::time_point start = Clock::now();
        bool dragging = false;
        if (!play.runWhileDriving(commands, [&] { dragging = dragging || play.input.dragging(); }))
            return state.SkipWithError("xdotool failed");
        if (!dragging) return state.SkipWithError("no piece was dragged");
        cpu += cpuSeconds() - cpuBefore;
        wall += secondsSince(start);
        motions += play.motions - motionsBefore;
        frames += play.presented - framesBefore;
        play.runFor(1.0); // the drop settles
    }
    state.counters["cpu_per_motion_ms"] = motions ? cpu * 1000 / double(motions) : 0;
    state.counters["cpu_per_frame_ms"] = frames ? cpu * 1000 / double(frames) : 0;
    state.counters["frames_per_s"] = frames / wall;
    state.counters["motions_per_s"] = double(motions) / wall;
    state.counters["peak_MiB"] = peakMiB();
    state.SetLabel(play.label());
}
BENCHMARK(DragInWindow)->Arg(16)->Arg(32)->Iterations(3)->Unit(benchmark::kMillisecond);

// The board camera zooming in and out by a fifth and panning, a step every frame, for
// `seconds`, as a zoom control's routine would.
eng::Routine zoomAndPan(eng::Camera* camera, double seconds) {
    const float size = camera->orthographicSize;
    const eng::Vec3 place = camera->transform().position();
    const Clock::time_point start = Clock::now();
    for (double t = 0; t < seconds; t = secondsSince(start)) {
        const float s = float(std::sin(t * 2));
        camera->orthographicSize = size * (1 + 0.2f * s);
        camera->transform().setPosition(place + eng::Vec3{0.5f * s, 0.3f * s, 0});
        co_await eng::nextFrame();
    }
    camera->orthographicSize = size;
    camera->transform().setPosition(place);
}

// Three seconds of zooming and panning.
void ZoomAndPanWindow(benchmark::State& state) {
    if (!canRun(state)) return;
    PlayScreen play(int(state.range(0)));
    if (!play.ready()) return state.SkipWithError("the board did not open");
    double cpu = 0, wall = 0;
    long long frames = 0;
    for (auto _ : state) {
        const long long framesBefore = play.presented;
        const double cpuBefore = cpuSeconds();
        const Clock::time_point start = Clock::now();
        const eng::RoutineHandle zoom =
            play.board->startRoutine(zoomAndPan(&play.board->camera(), 3));
        while (zoom.running() && play.loop->frame()) {
        }
        cpu += cpuSeconds() - cpuBefore;
        wall += secondsSince(start);
        frames += play.presented - framesBefore;
        play.runFor(0.5);
    }
    state.counters["cpu_per_frame_ms"] = frames ? cpu * 1000 / double(frames) : 0;
    state.counters["frames_per_s"] = frames / wall;
    state.counters["peak_MiB"] = peakMiB();
    state.SetLabel(play.label());
}
BENCHMARK(ZoomAndPanWindow)->Arg(16)->Arg(32)->Iterations(2)->Unit(benchmark::kMillisecond);

// Ten seconds of the board at rest, its clock running.
void IdleClockWindow(benchmark::State& state) {
    if (!canRun(state)) return;
    PlayScreen play(int(state.range(0)));
    if (!play.ready()) return state.SkipWithError("the board did not open");
    double cpu = 0, wall = 0;
    long long frames = 0;
    for (auto _ : state) {
        const long long framesBefore = play.presented;
        const double cpuBefore = cpuSeconds();
        const Clock::time_point start = Clock::now();
        play.runFor(10);
        cpu += cpuSeconds() - cpuBefore;
        wall += secondsSince(start);
        frames += play.presented - framesBefore;
    }
    state.counters["core_percent"] = cpu * 100 / wall;
    state.counters["frames_per_s"] = frames / wall;
    state.counters["peak_MiB"] = peakMiB();
    state.SetLabel(play.label());
}
BENCHMARK(IdleClockWindow)->Arg(16)->Arg(32)->Iterations(1)->Unit(benchmark::kMillisecond);

// A board cut anew from the picture on show, until its first frame is presented.
void CutInWindow(benchmark::State& state) {
    if (!canRun(state)) return;
    PlayScreen play(16);
    if (!play.ready()) return state.SkipWithError("the board did not open");
    double seconds = 0;
    for (auto _ : state)
        seconds += play.cut(int(state.range(0)));
    state.counters["cut_and_first_frame_ms"] = seconds * 1000 / double(state.iterations());
    state.counters["peak_MiB"] = peakMiB();
    state.SetLabel(play.label());
}
BENCHMARK(CutInWindow)->Arg(16)->Arg(32)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
