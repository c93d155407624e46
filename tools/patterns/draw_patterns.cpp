// Draws the pattern pictures of the difficulty panel: the cut lines of an n x n board, white on
// transparent, for every piece count the slider offers and both piece styles.
#include "board/jigsaw/edge_shapes.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using eng::Vec2;

namespace {

constexpr int imageSize = 256;
// Board sides in the slider's order; the picture index is the position in this list.
constexpr std::array<int, 9> boardSides{3, 4, 5, 7, 9, 11, 12, 14, 16};

// Anti-aliased strokes: each pixel keeps the strongest coverage of any segment near it.
class LineCanvas {
  public:
    LineCanvas() : coverage(size_t(imageSize * imageSize), 0.f) {}

    void stroke(const std::vector<Vec2>& line, float width) {
        for (size_t i = 0; i + 1 < line.size(); ++i)
            segment(line[i], line[i + 1], width / 2);
    }

    // White everywhere, so filtering at the line's soft edge never pulls in a dark fringe.
    std::vector<unsigned char> rgba() const {
        std::vector<unsigned char> pixels(coverage.size() * 4, 255);
        for (size_t i = 0; i < coverage.size(); ++i)
            pixels[i * 4 + 3] = (unsigned char)std::lround(coverage[i] * 255);
        return pixels;
    }

  private:
    void segment(Vec2 a, Vec2 b, float halfWidth) {
        float reach = halfWidth + 1;
        int x0 = std::max(0, int(std::floor(std::min(a.x, b.x) - reach)));
        int x1 = std::min(imageSize - 1, int(std::ceil(std::max(a.x, b.x) + reach)));
        int y0 = std::max(0, int(std::floor(std::min(a.y, b.y) - reach)));
        int y1 = std::min(imageSize - 1, int(std::ceil(std::max(a.y, b.y) + reach)));
        Vec2 d = b - a;
        float length2 = std::max(d.sqrMagnitude(), 1e-12f);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                Vec2 p{float(x) + 0.5f, float(y) + 0.5f};
                float u = std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / length2, 0.f, 1.f);
                float distance = (a + d * u - p).magnitude();
                float c = std::clamp(halfWidth + 0.5f - distance, 0.f, 1.f);
                float& cell = coverage[size_t(y * imageSize + x)];
                cell = std::max(cell, c);
            }
    }

    std::vector<float> coverage;
};

// One seam: the outline of the lower piece's top or right side, placed in picture pixels
// (y down). Right sides are the top outline turned a quarter clockwise.
std::vector<Vec2> seamInPixels(const std::vector<Vec2>& outline, bool rightSide, int x, int y,
                               int n) {
    float cell = float(imageSize) / float(n);
    std::vector<Vec2> line;
    line.reserve(outline.size());
    for (Vec2 p : outline) {
        Vec2 local = rightSide ? Vec2{p.y, -p.x} : p;
        float bx = float(x) + 0.5f + local.x, by = float(y) + 0.5f + local.y;
        line.push_back({bx * cell, (float(n) - by) * cell});
    }
    return line;
}

std::vector<unsigned char> drawBoard(PieceStyle style, int n) {
    const std::vector<Vec2> tab = topOutline(style, EdgeKind::Tab);
    const std::vector<Vec2> blank = topOutline(style, EdgeKind::Blank);
    // Thinner lines on finer boards, so small pieces do not drown in white.
    const float width = std::max(1.25f, 2.5f - 0.08f * float(n));
    LineCanvas canvas;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Tabs alternate like the cut of a printed puzzle: a piece has its tabs on two
            // opposite sides and its blanks on the other two.
            bool even = (x + y) % 2 == 0;
            if (x < n - 1) canvas.stroke(seamInPixels(even ? tab : blank, true, x, y, n), width);
            if (y < n - 1) canvas.stroke(seamInPixels(even ? blank : tab, false, x, y, n), width);
        }
    // The board's border, drawn just inside the picture so all of its width shows.
    float in = width / 2, out = float(imageSize) - width / 2;
    canvas.stroke({{in, in}, {out, in}, {out, out}, {in, out}, {in, in}}, width);
    return canvas.rgba();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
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
    for (PieceStyle style : {PieceStyle::Round, PieceStyle::Dovetail})
        for (size_t i = 0; i < boardSides.size(); ++i) {
            std::string name = std::string(style == PieceStyle::Round ? "pattern_quad_" : "pattern_classic_") +
                               std::to_string(i) + ".png";
            std::string path = (folder / name).string();
            std::vector<unsigned char> pixels = drawBoard(style, boardSides[i]);
            if (!stbi_write_png(path.c_str(), imageSize, imageSize, 4, pixels.data(),
                                imageSize * 4)) {
                std::fprintf(stderr, "cannot write %s\n", path.c_str());
                return 1;
            }
        }
    return 0;
}
