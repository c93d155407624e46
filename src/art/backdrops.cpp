#include "art/backdrops.h"

#include "art/canvas.h"
#include "art/color.h"
#include "art/noise.h"
#include "art/random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace art {

namespace {

// Paints every pixel with f(point), bands of rows on several cores: a backdrop is painted while
// the player waits for the board. Each pixel depends on its point alone, so the bytes are the same
// however the rows are shared out.
template <class F> void shadeInBands(Canvas& c, const F& f) {
    const int n = c.size();
    const int workers = std::clamp(int(std::thread::hardware_concurrency()), 1, 4);
    auto band = [&](int first, int last) {
        for (int y = first; y < last; ++y)
            for (int x = 0; x < n; ++x)
                c.at(x, y) = f(Vec2{(float(x) + 0.5f) / float(n), (float(y) + 0.5f) / float(n)});
    };
    std::vector<std::thread> threads;
    const int rows = (n + workers - 1) / workers;
    for (int w = 1; w < workers; ++w) {
        const int first = std::min(n, w * rows), last = std::min(n, (w + 1) * rows);
        // Where no thread can be started (a browser), the band is painted here.
        try {
            threads.emplace_back(band, first, last);
        } catch (const std::system_error&) {
            band(first, last);
        }
    }
    band(0, std::min(n, rows));
    for (std::thread& t : threads)
        t.join();
}

// Fine per-pixel grain: a hash of the pixel, -1..1. It also breaks the banding of smooth
// gradients.
float grain(Vec2 p, int size, uint32_t seed) {
    const int x = int(p.x * float(size)), y = int(p.y * float(size));
    return unit(hash2(x, y, seed)) * 2.0f - 1.0f;
}

// Corners a little darker than the middle, so the eye rests on the board.
float vignette(Vec2 p, float strength) {
    const Vec2 d = p - Vec2{0.5f, 0.5f};
    return 1.0f - strength * std::min(1.0f, dot(d, d) * 2.0f);
}

// Upright boards of walnut, each of its own tone, with a wavy grain and dark seams between them.
void paintWood(Canvas& c) {
    constexpr int boards = 5;
    constexpr uint32_t seed = 0x3d1f;
    const Gradient tone{hex(0x3b281c), hex(0x5a3d2a), hex(0x6e4b33)};
    const int n = c.size();
    const int fibreOctaves = c.octaves(24, 3);
    shadeInBands(c, [&](Vec2 p) {
        const float across = p.x * float(boards);
        const int board = std::min(int(across), boards - 1);
        const float inBoard = across - float(board);
        // Where the board was cut from its log: each one shows another part of the rings.
        const float cut = unit(hash32(uint32_t(board) * 7919u + seed));
        const float warp = fbm({p.x * 3.0f, p.y * 0.7f + float(board) * 5.3f}, seed, 4) * 0.6f;
        const float rings = std::sin((inBoard * 2.2f + warp + cut * 10.0f) * 2.0f * pi * 2.5f);
        float t = 0.55f + 0.25f * rings * rings * (rings > 0 ? 1.0f : -0.6f);
        t += 0.12f * (cut - 0.5f);
        // Long fibres along the board.
        t += 0.08f * fbm({p.x * 160.0f, p.y * 8.0f}, seed + 1, fibreOctaves);
        Rgb colour = tone.at(t);
        // A seam of two pixels between boards, and a butt joint somewhere along each board.
        const float px = 1.0f / float(n);
        const float toSeam = std::min(inBoard, 1.0f - inBoard) / float(boards);
        const float joint = unit(hash32(uint32_t(board) * 104729u + seed + 2));
        const float toJoint = std::abs(p.y - joint);
        if (toSeam < 1.5f * px || toJoint < 1.0f * px)
            colour = colour * 0.55f;
        else if (toSeam < 3.0f * px)
            colour = colour * 0.85f;
        return colour * (vignette(p, 0.25f) + 0.02f * grain(p, n, seed + 3));
    });
}

// Card-table felt: deep green, softly mottled, with a fine nap.
void paintFelt(Canvas& c) {
    constexpr uint32_t seed = 0x7e17;
    const Rgb base = hex(0x1e4a3b);
    const int n = c.size();
    const int napOctaves = c.octaves(90, 3);
    shadeInBands(c, [&](Vec2 p) {
        float v = 1.0f + 0.08f * fbm(p * 5.0f, seed, 4);
        v += 0.05f * fbm(p * 90.0f, seed + 1, napOctaves);
        v += 0.035f * grain(p, n, seed + 2);
        return base * (v * vignette(p, 0.35f));
    });
}

// Plain-woven linen in a warm grey: threads over and under, a little uneven as real yarn is.
void paintLinen(Canvas& c) {
    constexpr uint32_t seed = 0x1173;
    const Rgb base = hex(0x9c9384);
    const int n = c.size();
    // About six pixels a thread at the full size.
    const float threads = std::max(8.0f, float(n) / 6.0f);
    shadeInBands(c, [&](Vec2 p) {
        const float u = p.x * threads, v = p.y * threads;
        const int column = int(u), row = int(v);
        // Each yarn is a little thicker or thinner, lighter or darker along its length.
        const float warpYarn = 0.05f * fbm({float(column) * 0.37f, p.y * 6.0f}, seed, 2);
        const float weftYarn = 0.05f * fbm({p.x * 6.0f, float(row) * 0.37f}, seed + 1, 2);
        const bool warpOnTop = ((column + row) & 1) == 0;
        // Round threads: bright along their middle, shadowed where they dive under.
        const float along = warpOnTop ? u - float(column) : v - float(row);
        const float round = std::sin(along * pi);
        float shade = 0.9f + 0.12f * round + (warpOnTop ? warpYarn : weftYarn);
        shade += 0.04f * fbm(p * 4.0f, seed + 2, 3) + 0.015f * grain(p, n, seed + 3);
        return base * (shade * vignette(p, 0.2f));
    });
}

// Split slate: blue-grey, cleaved in faint layers, with a few pale veins.
void paintSlate(Canvas& c) {
    constexpr uint32_t seed = 0x51a7;
    const Rgb base = hex(0x2c333d);
    const Rgb vein = hex(0x47505c);
    const int n = c.size();
    shadeInBands(c, [&](Vec2 p) {
        float v = 1.0f + 0.1f * fbm(p * 3.0f, seed, 5);
        // Cleavage layers run across at a slant.
        const float layer = p.y * 14.0f + p.x * 3.0f + fbm(p * 2.0f, seed + 1, 3) * 2.0f;
        v += 0.05f * std::sin(layer * 2.0f * pi) * (0.5f + 0.5f * fbm(p * 6.0f, seed + 2, 2));
        v += 0.03f * grain(p, n, seed + 3);
        Rgb colour = base * (v * vignette(p, 0.3f));
        const float r = ridged(p * 2.5f, seed + 4, 3);
        return mix(colour, vein, 0.5f * std::pow(std::clamp(r, 0.0f, 1.0f), 10.0f));
    });
}

// Dusk: deep blue above to muted plum below, lighter where the board lies.
void paintDusk(Canvas& c) {
    constexpr uint32_t seed = 0xd05c;
    const Gradient sky{hex(0x223049), hex(0x2f3553), hex(0x453350)};
    const int n = c.size();
    shadeInBands(c, [&](Vec2 p) {
        const float t = p.y + 0.06f * fbm(p * 1.5f, seed, 3);
        Rgb colour = sky.at(t);
        const Vec2 d = p - Vec2{0.5f, 0.48f};
        colour = colour * (1.0f + 0.18f * std::exp(-dot(d, d) * 6.0f));
        // Half a level of dither keeps the gradient free of bands.
        return colour + Rgb{1, 1, 1} * (0.75f / 255.0f * grain(p, n, seed + 1));
    });
}

struct BackdropInfo {
    std::string_view name;
    void (*paint)(Canvas&);
};

constexpr std::array<BackdropInfo, backdropCount> backdrops{{
    {"Wood", paintWood},
    {"Felt", paintFelt},
    {"Linen", paintLinen},
    {"Slate", paintSlate},
    {"Dusk", paintDusk},
}};

const BackdropInfo& backdropAt(int index) {
    if (index < 0 || index >= backdropCount)
        throw std::out_of_range("No backdrop " + std::to_string(index));
    return backdrops[std::size_t(index)];
}

} // namespace

std::string_view backdropName(int index) {
    return backdropAt(index).name;
}

std::vector<uint8_t> paintBackdrop(int index, int size) {
    const BackdropInfo& info = backdropAt(index);
    if (size < 1) throw std::invalid_argument("A backdrop needs a size of at least 1");
    Canvas canvas(size);
    info.paint(canvas);
    return canvas.rgb8();
}

} // namespace art
