// A drawn frame of a real board while one piece is dragged, at 9 to 4096 pieces (boards
// beyond 256 exist only here): the engine's step, the draw list and the OpenGL renderer at
// 540 x 960 headless, finished on the GPU. Counters: vertices sent and pieces on the board.
#include <SDL.h>

#include <benchmark/benchmark.h>

#include <memory>

#include "board/jigsaw/peice_script.h"
#include "board/jigsaw/piece_generator.h"
#include "flow/main_menu_control.h"
#include "platform/camera.h"
#include "platform/draw_list.h"
#include "platform/engine.h"
#include "platform/pointer_input.h"
#include "platform/screen.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/window.h"
#include "platform/sprite.h"
#include "scenes/game_view.h"

namespace {

std::shared_ptr<eng::Sprite> picture() {
    auto t = std::make_shared<eng::Texture>(1024, 1024);
    uint8_t* p = t->data();
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 1024; ++x, p += 4) {
            p[0] = uint8_t(x / 4);
            p[1] = uint8_t(y / 4);
            p[2] = uint8_t(x ^ y);
            p[3] = 255;
        }
    t->touch();
    return eng::Sprite::whole(t);
}

void finish(SDL_Renderer* r) {
    SDL_Rect one{0, 0, 1, 1};
    uint32_t pixel;
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

void DraggedBoardFrame(benchmark::State& state) {
    const int n = int(state.range(0));
    SDL_Init(0);
    {
        eng::sdl::Window window({540, 960, true});
        eng::sdl::Renderer renderer(window.renderer());
        eng::Engine engine;
        GameView view;
        engine.openScene("Bench", [&](eng::Scene& s) { view = buildGameView(s); });
        PieceGenerator::puzzleQuad = false;
        MainMenuControl::useRot = true;
        PeiceScript::totalPieces = n * n;
        view.generator->GeneratePuzzle(n, picture(), false);
        size_t vertices = 0;
        engine.setDrawStage([&] {
            eng::DrawList list = eng::buildDrawList();
            vertices = 0;
            for (const eng::DrawItem& item : list.items)
                vertices += item.vertices.size();
            renderer.draw(list);
            finish(window.renderer());
        });
        eng::PointerInput input;
        input.install(engine);
        PeiceScript& piece = *PieceGenerator::pieces[0];
        piece.transform().setPosition({0, 0, -1});
        const eng::Vec2 at = PieceGenerator::GetGameCam()->worldToScreenPoint({0, 0, -1}).xy();
        input.press(at);
        engine.step(1.0 / 60);
        float dx = 20;
        for (auto _ : state) {
            dx = -dx;
            input.move(at + eng::Vec2{dx, 12});
            engine.step(1.0 / 60);
        }
        if (!input.dragging()) state.SkipWithError("the drag did not take place");
        state.counters["vertices"] = double(vertices);
        state.counters["pieces"] = double(n * n);
        state.SetLabel(window.rendererName());
    }
    SDL_Quit();
}
BENCHMARK(DraggedBoardFrame)
    ->Arg(3)
    ->Arg(8)
    ->Arg(16)
    ->Arg(32)
    ->Arg(64)
    ->Unit(benchmark::kMillisecond);

} // namespace
