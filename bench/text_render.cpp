// A text drawn for the first time, in three scripts: the font for each letter
// is found, the line is shaped and ordered, each run rendered by SDL_ttf and
// the runs joined into one texture. Later frames draw the kept texture.
// Headless (SDL's offscreen video, OpenGL through Mesa), 40-pixel type.
#include <SDL.h>

#include <benchmark/benchmark.h>

#include <string>

#include "platform/frame/draw_list.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/window.h"

namespace {

using namespace eng;

const char* const sentences[] = {
    "Watch a short video to unlock this picture.",
    "شاهد فيديو قصيرا لفتح هذه الصورة.",
    "观看一段短视频即可解锁这张图片。",
};

DrawItem textItem(std::string text) {
    DrawItem item;
    item.kind = DrawKind::Text;
    item.text = std::move(text);
    item.fontPixels = 40;
    item.box = {20, 400, 500, 120};
    item.wrapWidth = 500;
    item.color = Color::white();
    return item;
}

void firstDraw(benchmark::State& state) {
    SDL_Init(0);
    {
        sdl::Window window({540, 960, true});
        sdl::TextRenderer texts(window.renderer());
        const std::string sentence = sentences[state.range(0)];
        long long n = 0;
        for (auto _ : state) {
            // A number of its own makes every text new to the renderer.
            texts.draw(textItem(sentence + " " + std::to_string(n++)), 960);
            if (n % 100 == 0) {
                state.PauseTiming();
                for (int i = 0; i < 200; ++i)
                    texts.endFrame(); // give the kept textures back
                state.ResumeTiming();
            }
        }
    }
    SDL_Quit();
}
BENCHMARK(firstDraw)
    ->DenseRange(0, 2)
    ->ArgNames({"latin0_arabic1_cjk2"})
    ->Unit(benchmark::kMicrosecond);

void keptDraw(benchmark::State& state) {
    SDL_Init(0);
    {
        sdl::Window window({540, 960, true});
        sdl::TextRenderer texts(window.renderer());
        const DrawItem item = textItem(sentences[state.range(0)]);
        for (auto _ : state)
            texts.draw(item, 960);
    }
    SDL_Quit();
}
BENCHMARK(keptDraw)
    ->DenseRange(0, 2)
    ->ArgNames({"latin0_arabic1_cjk2"})
    ->Unit(benchmark::kMicrosecond);

} // namespace
