// A mesh's cell in the atlas holds what testing every pixel centre against every triangle
// gives, whatever way round the triangles go and however thin they are.
#include "platform/render/mesh_atlas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

using namespace eng;

namespace {

float edge(Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

Color bilinear(const Texture& t, Vec2 uv) {
    const float fx = uv.x * float(t.width()) - 0.5f, fy = uv.y * float(t.height()) - 0.5f;
    const float x0 = std::floor(fx), y0 = std::floor(fy), ax = fx - x0, ay = fy - y0;
    auto at = [&](float x, float y) {
        return t.pixel(std::clamp(int(x), 0, t.width() - 1), std::clamp(int(y), 0, t.height() - 1));
    };
    auto mix = [](Color a, Color b, float s) {
        return Color{a.r + (b.r - a.r) * s, a.g + (b.g - a.g) * s, a.b + (b.b - a.b) * s,
                     a.a + (b.a - a.a) * s};
    };
    return mix(mix(at(x0, y0), at(x0 + 1, y0), ax), mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), ax),
               ay);
}

// The rule written out plainly: each triangle in turn tested at every pixel centre of the
// cell, then clear pixels next to the shape given its colour.
std::vector<uint8_t> reference(const Mesh& mesh, const Texture* texture, const MeshAtlas::Cell& c,
                               float ppu) {
    std::vector<uint8_t> out(size_t(c.w * c.h * 4), 0);
    const size_t n = mesh.vertices.size();
    auto pixel = [&](int i) {
        Vec3 v = mesh.vertices[size_t(i)];
        return Vec2{(v.x - c.localMin.x) * ppu, (v.y - c.localMin.y) * ppu};
    };
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const int ia = mesh.triangles[t], ib = mesh.triangles[t + 1], ic = mesh.triangles[t + 2];
        if (std::min({ia, ib, ic}) < 0 || size_t(std::max({ia, ib, ic})) >= n) continue;
        const Vec2 a = pixel(ia), b = pixel(ib), cc = pixel(ic);
        const float area = edge(a, b, cc);
        if (std::fabs(area) < 1e-9f) continue;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const Vec2 p{float(x) + 0.5f, float(y) + 0.5f};
                const float wa = edge(b, cc, p) / area, wb = edge(cc, a, p) / area;
                const float wc = 1 - wa - wb;
                if (wa < -1e-4f || wb < -1e-4f || wc < -1e-4f) continue;
                Color col = Color::white();
                if (!mesh.colors.empty()) {
                    const Color ka = mesh.colors[size_t(ia)].color(),
                                kb = mesh.colors[size_t(ib)].color(),
                                kc = mesh.colors[size_t(ic)].color();
                    col = {ka.r * wa + kb.r * wb + kc.r * wc, ka.g * wa + kb.g * wb + kc.g * wc,
                           ka.b * wa + kb.b * wb + kc.b * wc, ka.a * wa + kb.a * wb + kc.a * wc};
                }
                if (texture) {
                    const Vec2 uv = mesh.uv[size_t(ia)] * wa + mesh.uv[size_t(ib)] * wb +
                                    mesh.uv[size_t(ic)] * wc;
                    const Color s = bilinear(*texture, uv);
                    col = {col.r * s.r, col.g * s.g, col.b * s.b, col.a * s.a};
                }
                uint8_t* o = &out[size_t((y * c.w + x) * 4)];
                o[0] = toByte(col.r), o[1] = toByte(col.g), o[2] = toByte(col.b);
                o[3] = toByte(col.a);
            }
    }
    std::vector<uint8_t> spread = out;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            uint8_t* o = &spread[size_t((y * c.w + x) * 4)];
            if (o[3] != 0) continue;
            const int dx[4] = {-1, 1, 0, 0}, dy[4] = {0, 0, -1, 1};
            for (int k = 0; k < 4; ++k) {
                const int nx = x + dx[k], ny = y + dy[k];
                if (nx < 0 || ny < 0 || nx >= c.w || ny >= c.h) continue;
                const uint8_t* from = &out[size_t((ny * c.w + nx) * 4)];
                if (from[3] == 0) continue;
                std::copy(from, from + 3, o);
                break;
            }
        }
    return spread;
}

// A piece-like shape: a wobbly outline fanned from its centre (long slivers) inside a thin
// darker rim of tiny quads.
Mesh piece(int points, float radius, float rim) {
    Mesh m;
    m.vertices.push_back({0, 0, 0});
    m.colors.push_back(Color32{});
    auto at = [&](int i, float r) {
        const float a = float(i) * 2 * std::numbers::pi_v<float> / float(points);
        const float wobble = 1 + 0.15f * std::sin(5 * a);
        return Vec3{r * wobble * std::cos(a), r * wobble * std::sin(a), 0};
    };
    for (int i = 0; i < points; ++i) {
        m.vertices.push_back(at(i, radius - rim));
        m.colors.push_back(Color32{});
    }
    for (int i = 0; i < points; ++i) {
        m.vertices.push_back(at(i, radius));
        m.colors.push_back(Color32::of({0.6f, 0.5f, 0.4f, 1}));
    }
    for (int i = 0; i < points; ++i) {
        const auto in0 = uint16_t(1 + i), in1 = uint16_t(1 + (i + 1) % points);
        const auto out0 = uint16_t(in0 + points), out1 = uint16_t(in1 + points);
        m.triangles.insert(m.triangles.end(), {uint16_t(0), in0, in1});
        m.triangles.insert(m.triangles.end(), {in0, out0, out1, in0, out1, in1});
    }
    for (const Vec3& v : m.vertices)
        m.uv.push_back({v.x / (2 * radius) + 0.5f, v.y / (2 * radius) + 0.5f});
    return m;
}

Mesh clockwise(Mesh m) {
    for (size_t t = 0; t + 2 < m.triangles.size(); t += 3)
        std::swap(m.triangles[t + 1], m.triangles[t + 2]);
    return m;
}

// Triangles that test the rounding: slivers a hair wide, edges along rows and columns of
// pixel centres or just past them, nearly level edges, one not a triangle at all and one
// with a bad index.
// At one pixel a unit, vertex (0, 0) is the cell's pixel (1, 1).
Mesh slivers() {
    Mesh m;
    auto add = [&](std::initializer_list<Vec2> corners) {
        for (Vec2 p : corners) {
            m.triangles.push_back(uint16_t(m.vertices.size()));
            m.vertices.push_back({p.x, p.y, 0});
        }
    };
    add({{0, 0}, {60, 0}, {0, 0}});
    add({{2, 3}, {50, 41}, {50.05f, 41}});
    add({{3, 40}, {55, 2.3f}, {55, 2.32f}});
    add({{4.5f, 10.5f}, {40.5f, 10.5f}, {40.5f, 20.5f}});
    add({{4.5f, 22.5f}, {4.5f, 30.5f}, {30.5f, 30.5f}});
    add({{5, 33.5f}, {58, 33.5001f}, {31, 36}});
    add({{5, 38.5f}, {58, 38.4999f}, {31, 38.52f}});
    add({{10, 44.5f}, {20, 44.5f}, {30, 44.5f}});
    add({{4.505f, 47}, {14, 55.495f}, {4.505f, 55.495f}});
    add({{30.495f, 47.505f}, {30.495f, 56}, {21, 47.505f}});
    m.triangles.insert(m.triangles.end(), {0, 1, 99});
    m.vertices.push_back({60, 58, 0});
    m.colors.assign(m.vertices.size(), Color32::of({0.2f, 0.7f, 0.9f, 1}));
    for (size_t i = 0; i < m.vertices.size(); i += 3)
        m.colors[i] = Color32::of({1, 0.1f, 0.3f, 1});
    return m;
}

std::shared_ptr<Texture> picture() {
    auto t = std::make_shared<Texture>(37, 29);
    for (int y = 0; y < 29; ++y)
        for (int x = 0; x < 37; ++x)
            t->setPixel(x, y, {float(x) / 36, float(y) / 28, float((x * 7 + y * 3) % 11) / 10, 1});
    return t;
}

struct Case {
    const char* name;
    std::function<Mesh()> mesh;
    float ppu;
    bool textured;
};

} // namespace

TEST(MeshAtlas, CellsHoldWhatTestingEveryPixelGives) {
    const Case cases[] = {
        {"piece, coloured and textured", [] { return piece(240, 30, 1.3f); }, 1, true},
        {"piece turned clockwise", [] { return clockwise(piece(240, 30, 1.3f)); }, 1, true},
        {"piece at an odd scale", [] { return piece(180, 3, 0.1f); }, 13.37f, true},
        {"piece, texture alone",
         [] {
             Mesh m = piece(120, 20, 1);
             m.colors.clear();
             // Past the picture's edges as well, where its edge pixels repeat.
             for (Vec2& uv : m.uv)
                 uv = uv * 1.4f - Vec2{0.2f, 0.2f};
             return m;
         },
         1, true},
        {"piece, colours alone", [] { return piece(120, 20, 1); }, 1, false},
        {"slivers and edges on pixel centres", slivers, 1, false},
        {"slivers turned clockwise", [] { return clockwise(slivers()); }, 1, false},
    };
    const auto texture = picture();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto mesh = std::make_shared<const Mesh>(c.mesh());
        const auto used = c.textured ? texture : nullptr;
        MeshAtlas atlas;
        const MeshAtlas::Cell* cell = atlas.cell(mesh, used, c.ppu);
        ASSERT_NE(cell, nullptr);
        const std::vector<uint8_t> want = reference(*mesh, used.get(), *cell, c.ppu);
        const std::vector<uint8_t>& pixels = atlas.texture()->pixels();
        int covered = 0, coverageDiffers = 0, colourDiffers = 0;
        for (int y = 0; y < cell->h; ++y)
            for (int x = 0; x < cell->w; ++x) {
                const uint8_t* got =
                    &pixels[size_t(((cell->y + y) * MeshAtlas::width + cell->x + x) * 4)];
                const uint8_t* expected = &want[size_t((y * cell->w + x) * 4)];
                covered += expected[3] != 0;
                if ((got[3] != 0) != (expected[3] != 0)) {
                    if (coverageDiffers++ < 5)
                        ADD_FAILURE() << "pixel " << x << ", " << y << " covered " << (got[3] != 0)
                                      << ", by the rule " << (expected[3] != 0);
                    continue;
                }
                // Colours are blended in another order; rounding may move a channel by one.
                for (int k = 0; k < 4; ++k)
                    if (std::abs(int(got[k]) - int(expected[k])) > 1 && colourDiffers++ < 5)
                        ADD_FAILURE() << "pixel " << x << ", " << y << " channel " << k << " is "
                                      << int(got[k]) << ", by the rule " << int(expected[k]);
            }
        EXPECT_EQ(coverageDiffers, 0);
        EXPECT_EQ(colourDiffers, 0);
        EXPECT_GT(covered, 100);
    }
}

// A board's first frame asks for a cell for every piece; they are drawn together, on several
// threads. Each must hold exactly what its mesh drawn alone gives, and the picture painted on
// demand must be painted once, before any of them reads it, and give its pixels back after.
TEST(MeshAtlas, CellsAskedForInOneFrameAreDrawnAsIfEachWereAlone) {
    int paintings = 0;
    const auto painted = Texture::painted(37, 29, [&](uint8_t* rgba) {
        ++paintings;
        for (int i = 0; i < 37 * 29 * 4; ++i)
            rgba[i] = uint8_t(i * 7 % 251);
    });
    std::vector<std::shared_ptr<const Mesh>> meshes;
    for (int k = 0; k < 24; ++k)
        meshes.push_back(std::make_shared<const Mesh>(piece(60 + k * 7, 10 + float(k % 5), 0.8f)));
    MeshAtlas together;
    std::vector<const MeshAtlas::Cell*> cells;
    for (const auto& m : meshes)
        cells.push_back(together.cell(m, painted, 2.5f));
    const std::vector<uint8_t>& all = together.texture()->pixels();
    EXPECT_EQ(paintings, 1);
    for (size_t k = 0; k < meshes.size(); ++k) {
        SCOPED_TRACE("piece " + std::to_string(k));
        ASSERT_NE(cells[k], nullptr);
        MeshAtlas alone;
        const MeshAtlas::Cell* one = alone.cell(meshes[k], painted, 2.5f);
        ASSERT_NE(one, nullptr);
        const std::vector<uint8_t>& own = alone.texture()->pixels();
        const MeshAtlas::Cell& c = *cells[k];
        int differs = 0;
        for (int y = 0; y < c.h; ++y)
            differs += std::memcmp(&all[size_t(((c.y + y) * MeshAtlas::width + c.x) * 4)],
                                   &own[size_t(((one->y + y) * MeshAtlas::width + one->x) * 4)],
                                   size_t(c.w) * 4) != 0;
        EXPECT_EQ(differs, 0) << "rows that differ";
    }
    EXPECT_EQ(paintings, 1 + 24) << "painted again for each atlas, so given back each time";
}

namespace {

// The rows of a cell as the atlas holds them.
std::vector<uint8_t> rowsOf(const std::vector<uint8_t>& atlas, const MeshAtlas::Cell& c) {
    std::vector<uint8_t> rows;
    for (int y = 0; y < c.h; ++y) {
        const auto from = atlas.begin() + (ptrdiff_t(c.y + y) * MeshAtlas::width + c.x) * 4;
        rows.insert(rows.end(), from, from + c.w * 4);
    }
    return rows;
}

std::vector<uint8_t> drawnAlone(const std::shared_ptr<const Mesh>& mesh,
                                const std::shared_ptr<const Texture>& texture, float ppu) {
    MeshAtlas alone;
    const MeshAtlas::Cell* c = alone.cell(mesh, texture, ppu);
    return c ? rowsOf(alone.texture()->pixels(), *c) : std::vector<uint8_t>{};
}

} // namespace

// Once a renderer holds the atlas it keeps no pixels: a cell a later frame adds goes to the
// renderer as a patch, and the atlas painted again holds every cell.
TEST(MeshAtlas, ACellAddedLaterGoesAsAPatchAndThePaintedAtlasHoldsEveryCell) {
    const auto texture = picture();
    std::vector<std::shared_ptr<const Mesh>> meshes;
    for (int k = 0; k < 4; ++k)
        meshes.push_back(std::make_shared<const Mesh>(piece(80 + k * 9, 12 - float(k), 0.8f)));
    MeshAtlas atlas;
    for (int k = 0; k < 3; ++k)
        ASSERT_NE(atlas.cell(meshes[size_t(k)], texture, 2), nullptr);
    const std::shared_ptr<Texture> first = atlas.texture();
    ASSERT_TRUE(first->drawOnly());
    first->releasePixels(); // as a renderer does once it holds them
    atlas.endFrame();

    std::vector<const MeshAtlas::Cell*> cells;
    for (const auto& m : meshes)
        cells.push_back(atlas.cell(m, texture, 2));
    ASSERT_EQ(atlas.texture(), first) << "the same atlas, with room for the new cell";
    ASSERT_EQ(first->patches().size(), 1u);
    const Texture::Patch& p = first->patches()[0];
    EXPECT_EQ((std::array{p.x, p.y, p.w, p.h}),
              (std::array{cells[3]->x, cells[3]->y, cells[3]->w, cells[3]->h}));
    EXPECT_EQ(p.rgba, drawnAlone(meshes[3], texture, 2));

    const std::vector<uint8_t>& all = first->pixels();
    for (size_t k = 0; k < meshes.size(); ++k)
        EXPECT_EQ(rowsOf(all, *cells[k]), drawnAlone(meshes[k], texture, 2)) << "piece " << k;
}

// A piece growing as it flies home asks for a new scale every frame: it keeps the cell it has
// (drawn bigger) until its scale holds, and only then is drawn again at that scale.
TEST(MeshAtlas, AMeshWhoseScaleMovesKeepsItsCellUntilTheScaleHolds) {
    const auto mesh = std::make_shared<const Mesh>(piece(120, 10, 0.8f));
    MeshAtlas atlas;
    const MeshAtlas::Cell* at2 = atlas.cell(mesh, nullptr, 2);
    ASSERT_NE(at2, nullptr);
    const uint64_t revision = atlas.texture()->revision();
    const MeshAtlas::Cell start = *at2;
    atlas.endFrame();
    for (int f = 1; f <= 30; ++f) {
        const MeshAtlas::Cell* c = atlas.cell(mesh, nullptr, 2 + 0.08f * float(f));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ((std::array{c->x, c->y, c->w, c->h}),
                  (std::array{start.x, start.y, start.w, start.h}));
        EXPECT_EQ(atlas.texture()->revision(), revision) << "frame " << f;
        atlas.endFrame();
    }
    const MeshAtlas::Cell* held = atlas.cell(mesh, nullptr, 5);
    atlas.texture();
    atlas.endFrame();
    EXPECT_EQ(held->w, start.w) << "the first frame at 5 is still a move";
    held = atlas.cell(mesh, nullptr, 5);
    EXPECT_GT(held->w, start.w * 2) << "drawn again once the scale held";
}

// The title's pieces grow as they fly apart, each drawn again at every size it holds for a
// while: the atlas stays as tall as the cells shown last need, not the sum of every size drawn.
TEST(MeshAtlas, CellsDrawnAgainAtNewSizesLeaveNoEmptyRoomBehind) {
    std::vector<std::shared_ptr<const Mesh>> meshes;
    for (int k = 0; k < 30; ++k)
        meshes.push_back(std::make_shared<const Mesh>(piece(60, 10, 0.8f)));
    MeshAtlas atlas;
    float scale = 2;
    for (int step = 0; step < 40; ++step, scale *= 1.05f)
        for (int frame = 0; frame < 3; ++frame) { // the scale holds: each is drawn again
            for (const auto& m : meshes)
                ASSERT_NE(atlas.cell(m, nullptr, scale), nullptr) << "step " << step;
            atlas.texture();
            atlas.endFrame();
        }
    MeshAtlas fresh;
    for (const auto& m : meshes)
        fresh.cell(m, nullptr, scale / 1.05f);
    std::vector<const MeshAtlas::Cell*> cells;
    for (const auto& m : meshes)
        cells.push_back(atlas.cell(m, nullptr, scale / 1.05f));
    EXPECT_LE(atlas.texture()->height(), fresh.texture()->height());
    for (size_t k = 0; k < meshes.size(); ++k)
        EXPECT_TRUE(cells[k]->placed) << "piece " << k;
}
