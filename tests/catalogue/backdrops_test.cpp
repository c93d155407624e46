// The backdrops the board lies on: five distinct, calm surfaces, the same on every run.
#include "art/backdrops.h"
#include "scenes/shared/backdrops.h"

#include "platform/files/resources.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int side = 256;

struct Look {
    double meanLuma = 0, spread = 0;
    double r = 0, g = 0, b = 0;
};

Look lookOf(const std::vector<uint8_t>& rgb) {
    Look look;
    const size_t pixels = rgb.size() / 3;
    std::vector<double> luma(pixels);
    for (size_t i = 0; i < pixels; ++i) {
        const double r = rgb[i * 3] / 255.0, g = rgb[i * 3 + 1] / 255.0, b = rgb[i * 3 + 2] / 255.0;
        luma[i] = 0.299 * r + 0.587 * g + 0.114 * b;
        look.meanLuma += luma[i];
        look.r += r;
        look.g += g;
        look.b += b;
    }
    look.meanLuma /= double(pixels);
    look.r /= double(pixels);
    look.g /= double(pixels);
    look.b /= double(pixels);
    for (double l : luma)
        look.spread += (l - look.meanLuma) * (l - look.meanLuma);
    look.spread = std::sqrt(look.spread / double(pixels));
    return look;
}

} // namespace

TEST(Backdrops, FiveCalmDistinctSurfacesPaintedTheSameEveryTime) {
    std::set<std::string> names;
    std::vector<Look> looks;
    for (int i = 0; i < art::backdropCount; ++i) {
        SCOPED_TRACE(std::string(art::backdropName(i)));
        names.insert(std::string(art::backdropName(i)));
        const std::vector<uint8_t> pixels = art::paintBackdrop(i, side);
        ASSERT_EQ(pixels.size(), size_t(side) * side * 3);
        EXPECT_EQ(art::paintBackdrop(i, side), pixels);
        const Look look = lookOf(pixels);
        // Muted: neither black nor bright, so light and dark pictures both stand out, and low in
        // contrast, so nothing on it catches the eye.
        EXPECT_GT(look.meanLuma, 0.12);
        EXPECT_LT(look.meanLuma, 0.6);
        EXPECT_LT(look.spread, 0.06);
        looks.push_back(look);
    }
    EXPECT_EQ(names, (std::set<std::string>{"Wood", "Felt", "Linen", "Slate", "Dusk"}));
    for (size_t a = 0; a < looks.size(); ++a)
        for (size_t b = a + 1; b < looks.size(); ++b) {
            const double apart = std::abs(looks[a].r - looks[b].r) +
                                 std::abs(looks[a].g - looks[b].g) +
                                 std::abs(looks[a].b - looks[b].b);
            EXPECT_GT(apart, 0.05) << art::backdropName(int(a)) << " and "
                                   << art::backdropName(int(b)) << " look alike";
        }
}

// The game shows the JPEGs the build painted, each cut to the part a portrait window shows: the
// middle columns of the file, every row, pixel for pixel, decoded only when first drawn.
TEST(Backdrops, TheGameShowsTheMiddleOfEachBackdropsFileThatTheWindowCanShow) {
    eng::Screen::setSize(540, 960);
    const std::vector<LazyPicture> shown = paintedBackdrops();
    ASSERT_EQ(shown.size(), size_t(art::backdropCount));
    for (int i = 0; i < art::backdropCount; ++i) {
        SCOPED_TRACE(std::string(art::backdropName(i)));
        const std::shared_ptr<eng::Sprite> sprite = shown[size_t(i)].sprite();
        const eng::Texture& texture = *sprite->texture;
        EXPECT_TRUE(texture.drawOnly());
        // The view at scale 1 is 12 units high and 6.75 wide: a little more is kept, at the
        // density of the whole picture (1024 texels over 12.4 units).
        EXPECT_NEAR(sprite->pixelsPerUnit, art::backdropSize / 12.4f, 1e-3f);
        EXPECT_EQ(texture.height(), art::backdropSize);
        EXPECT_GT(sprite->size().x, 6.75f + 0.3f);
        EXPECT_LT(sprite->size().x, 6.75f + 0.5f);

        char name[32];
        std::snprintf(name, sizeof name, "Backdrops/backdrop_%02d.jpg", i);
        const auto path = eng::Resources::find(name);
        ASSERT_TRUE(path);
        const eng::ImageResult whole = eng::loadImageFile(*path);
        ASSERT_TRUE(whole) << whole.error;
        const int left = (art::backdropSize - texture.width()) / 2;
        EXPECT_EQ(left * 2 + texture.width(), art::backdropSize) << "centred";
        const std::vector<uint8_t>& part = texture.pixels();
        const std::vector<uint8_t>& all = whole.texture->pixels();
        const auto rowBytes = std::ptrdiff_t(texture.width()) * 4;
        int rowsDiffering = 0;
        for (int y = 0; y < texture.height(); ++y) {
            const auto from =
                all.begin() + std::ptrdiff_t((size_t(y) * art::backdropSize + size_t(left)) * 4);
            rowsDiffering += !std::equal(from, from + rowBytes, part.begin() + y * rowBytes);
        }
        EXPECT_EQ(rowsDiffering, 0);

        // The file is this backdrop's own surface.
        std::vector<uint8_t> rgb;
        for (size_t k = 0; k < all.size(); k += 4)
            rgb.insert(rgb.end(), all.begin() + std::ptrdiff_t(k),
                       all.begin() + std::ptrdiff_t(k + 3));
        const Look file = lookOf(rgb), painted = lookOf(art::paintBackdrop(i, side));
        EXPECT_NEAR(file.r, painted.r, 0.01);
        EXPECT_NEAR(file.g, painted.g, 0.01);
        EXPECT_NEAR(file.b, painted.b, 0.01);
        EXPECT_NEAR(file.spread, painted.spread, 0.01);
    }
}

// Without the build's files a backdrop is painted, then cut the same way: the texture's bottom row
// is the painting's last, its first column the painting's middle part's.
TEST(Backdrops, APaintedBackdropIsCutToTheSameMiddle) {
    TempFolder noAssets;
    eng::Resources::setRoot(noAssets.path);
    eng::Screen::setSize(540, 960);
    const int index = 4;
    const std::shared_ptr<eng::Sprite> sprite = paintedBackdrops()[size_t(index)].sprite();
    eng::Resources::setRoot({});
    const eng::Texture& texture = *sprite->texture;
    ASSERT_EQ(texture.height(), art::backdropSize);
    ASSERT_LT(texture.width(), art::backdropSize);
    const int left = (art::backdropSize - texture.width()) / 2;
    const std::vector<uint8_t> painted = art::paintBackdrop(index, art::backdropSize);
    int differing = 0;
    for (int y = 0; y < texture.height(); ++y)
        for (int x = 0; x < texture.width(); ++x) {
            const uint8_t* rgb = &painted[(size_t(art::backdropSize - 1 - y) * art::backdropSize +
                                           size_t(x + left)) *
                                          3];
            const eng::Color c = texture.pixel(x, y);
            differing += eng::toByte(c.r) != rgb[0] || eng::toByte(c.g) != rgb[1] ||
                         eng::toByte(c.b) != rgb[2] || c.a != 1;
        }
    EXPECT_EQ(differing, 0);
}

TEST(Backdrops, UnknownIndexesAndSizesAreRefused) {
    EXPECT_THROW(art::paintBackdrop(-1, 8), std::out_of_range);
    EXPECT_THROW(art::paintBackdrop(art::backdropCount, 8), std::out_of_range);
    EXPECT_THROW(art::backdropName(art::backdropCount), std::out_of_range);
    EXPECT_THROW(art::paintBackdrop(0, 0), std::invalid_argument);
    EXPECT_EQ(art::paintBackdrop(4, 1).size(), 3u);
}
