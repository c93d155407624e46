// Draws the game's icon for the desktop's menus: PNGs of the sizes the icon theme asks for, and
// a scalable SVG of the same layout. The picture is painted by the game's own painter.
#include "art/painter.h"
#include "icon_layout.h"
#include "masks.h"
#include "svg_icon.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using eng::Vec2;

namespace {

using Rgb = std::array<float, 3>;

// The painted picture, read with bilinear filtering at a point of the tile in icon units.
class TilePicture {
  public:
    explicit TilePicture(int pixels)
        : size(pixels), rgb(art::paintPicture(art::playedSet, icon::pictureIndex, pixels)) {}

    // Maps the tile's span onto the picture's pixels. The half is taken off because a pixel's
    // value belongs to its centre: with 41 pixels, p.x = 0.5 gives 0.5 * 41 - 0.5 = 20, exactly
    // the middle pixel. Points beyond the tile are clamped and repeat the nearest edge.
    Rgb at(Vec2 p) const {
        const float fx = std::clamp((p.x - icon::tileInset) / icon::tileSide * float(size) - 0.5f,
                                    0.f, float(size - 1));
        const float fy = std::clamp((p.y - icon::tileInset) / icon::tileSide * float(size) - 0.5f,
                                    0.f, float(size - 1));
        const int x0 = int(fx), y0 = int(fy);
        // On the last column or row x0 or y0 is already size - 1; the neighbour is held there too,
        // so the read stays inside the buffer.
        const int x1 = std::min(x0 + 1, size - 1), y1 = std::min(y0 + 1, size - 1);
        const float tx = fx - float(x0), ty = fy - float(y0);
        Rgb out{};
        for (int c = 0; c < 3; ++c) {
            const float top = lerp(texel(x0, y0, c), texel(x1, y0, c), tx);
            const float bottom = lerp(texel(x0, y1, c), texel(x1, y1, c), tx);
            out[size_t(c)] = lerp(top, bottom, ty);
        }
        return out;
    }

  private:
    static float lerp(float a, float b, float t) { return a + (b - a) * t; }
    float texel(int x, int y, int c) const {
        return float(rgb[(size_t(y) * size_t(size) + size_t(x)) * 3 + size_t(c)]) / 255.f;
    }

    int size;
    std::vector<uint8_t> rgb;
};

// Premultiplied colour and coverage of one pixel, built up layer by layer.
struct Pixel {
    Rgb colour{};
    float a = 0;

    // Lays a plain, not premultiplied, colour on top of what is there. White at 0.5 on an empty
    // pixel gives colour 0.5 and a 0.5; black at 0.5 over that gives 0.25 and 0.75.
    void over(Rgb c, float alpha) {
        for (size_t i = 0; i < 3; ++i)
            colour[i] = c[i] * alpha + colour[i] * (1 - alpha);
        a = alpha + a * (1 - alpha);
    }
    // Darkens what is there without spreading past it: shadows fall only on the tile.
    void shade(float amount) {
        for (float& v : colour)
            v *= 1 - amount;
    }
};

// Returns n x n RGBA pixels, top row first, with the colour no longer premultiplied. The masks are
// made once for the whole picture, then each pixel stacks its layers from the bottom up.
std::vector<uint8_t> drawPng(int n) {
    const std::vector<Vec2> hole = icon::holeOutline();
    const std::vector<Vec2> piece = icon::moved(hole, icon::lift);
    const TilePicture picture(int(std::lround(icon::tileSide * float(n))));

    const icon::Mask tile = icon::roundedSquare(n, icon::tileInset, icon::tileCorner);
    const icon::Mask tileShadow = icon::blurred(
        icon::roundedSquare(n, icon::tileInset, icon::tileCorner), icon::tileShadowSoftness);
    const icon::Mask holeMask = icon::polygon(n, hole);
    const icon::Mask pieceMask = icon::polygon(n, piece);
    const icon::Mask pieceShadow = icon::blurred(
        icon::polygon(n, icon::moved(piece, icon::shadowOffset)), icon::shadowSoftness);
    const icon::Mask rim = icon::outline(n, piece, icon::rimWidth);
    // The shadow moves by whole pixels: 0.012 of the side is 6 pixels at 512, 1 at 48 and none at
    // 16.
    const int shadowShift = int(std::lround(icon::tileShadowOffset.y * float(n)));

    std::vector<uint8_t> rgba(size_t(n) * size_t(n) * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const Vec2 p{(float(x) + 0.5f) / float(n), (float(y) + 0.5f) / float(n)};
            Pixel px;
            // The first shadowShift rows have no shadow row to read.
            if (y >= shadowShift)
                px.over({0, 0, 0}, tileShadow.at(x, y - shadowShift) * icon::tileShadowOpacity);
            px.over(picture.at(p), tile.at(x, y));
            // The darkenings multiply, so the picture in the hole keeps 0.85 * 0.35, about 0.30,
            // of its brightness before the piece's shadow falls on it. They must come before the
            // piece is laid on, or it would be darkened too.
            px.shade(icon::pictureDimming);
            px.shade(holeMask.at(x, y) * icon::holeDarkening);
            px.shade(pieceShadow.at(x, y) * icon::shadowOpacity);
            // Reading at p - lift carries the hole's part of the picture along with the piece: the
            // pixel at (0.43, 0.53) shows what belongs at (0.50, 0.62).
            px.over(picture.at(p - icon::lift), pieceMask.at(x, y));
            px.over({1, 1, 1}, rim.at(x, y) * icon::rimOpacity);

            uint8_t* out = &rgba[(size_t(y) * size_t(n) + size_t(x)) * 4];
            const float a = std::clamp(px.a, 0.f, 1.f);
            // PNG stores plain colour, so the coverage is divided out again: 0.25 at a = 0.75
            // becomes 1/3, stored as 85. An empty pixel becomes black instead of dividing by zero.
            auto byte = [a](float premultiplied) {
                return uint8_t(
                    std::lround(std::clamp(a > 0 ? premultiplied / a : 0.f, 0.f, 1.f) * 255));
            };
            for (size_t i = 0; i < 3; ++i)
                out[i] = byte(px.colour[i]);
            out[3] = uint8_t(std::lround(a * 255));
        }
    return rgba;
}

} // namespace

// Bad arguments return 2, a folder or file that cannot be made returns 1. The first error ends the
// run, so PNGs written before it stay and the SVG is not made.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output folder> <png size>...\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "cannot create %s: %s\n", folder.string().c_str(),
                     error.message().c_str());
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        // Text that does not start with a number gives 0, which the range check turns away.
        const int n = std::atoi(argv[i]);
        if (n < 16 || n > 4096) {
            std::fprintf(stderr, "not an icon size: %s\n", argv[i]);
            return 2;
        }
        const std::string path = (folder / ("icon_" + std::to_string(n) + ".png")).string();
        const std::vector<uint8_t> pixels = drawPng(n);
        if (!stbi_write_png(path.c_str(), n, n, 4, pixels.data(), n * 4)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    const std::filesystem::path svg = folder / "icon.svg";
    if (!icon::writeSvg(svg)) {
        std::fprintf(stderr, "cannot write %s\n", svg.string().c_str());
        return 1;
    }
    return 0;
}
