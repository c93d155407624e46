/*
 * Writes a small asset folder for each test and reads it back through readSetList and loadSet, so
 * the expected names and sizes are ones the fixture chose itself. The resource root points at that
 * folder while a test runs and is reset afterwards. Thumbnails are 4 pixels wide, splashes 16 and
 * pictures 32, so a texture's width tells which kind of file it was decoded from, and a painter
 * that counts its calls tells painted pictures from decoded ones.
 */
#include "catalogue/set_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "platform/files/resources.h"
#include "platform/render/texture.h"
#include "platform/temp_folder.h"

namespace {

// Pads the index to two digits: "icon" and 3 give icon_03.jpg. The buffer holds 31 characters, and
// a longer name would be cut short.
std::string numbered(const char* stem, int index) {
    char name[32];
    std::snprintf(name, sizeof name, "%s_%02d.jpg", stem, index);
    return name;
}

// A small asset folder: set 0 ships its pictures, set 1 only thumbnails.
class SetFilesTest : public ::testing::Test {
  protected:
    TempFolder assets;
    int paints = 0;
    // Captures the fixture so that each call raises paints. The buffer has three bytes for each
    // pixel, 12 for a size of 2.
    PicturePainter painter = [this](int, int size) {
        ++paints;
        return std::vector<uint8_t>(std::size_t(size) * size * 3, 200);
    };

    void SetUp() override {
        eng::Resources::setRoot(assets.path);
        // The fields are index, folder, set name and title, separated by tabs.
        assets.write("Pictures/sets.txt",
                     "0\tSet00\tClassics\tClassic pictures\n1\tSet01\tBirds\tBirds\n");
        for (const char* folder : {"Set00", "Set01"}) {
            picture(std::string(folder) + "/splash.jpg", 16);
            for (int i = 0; i < picturesPerSet; ++i)
                picture(std::string(folder) + "/" + numbered("icon", i), 4);
        }
        for (int i = 0; i < picturesPerSet; ++i)
            picture("Set00/" + numbered("picture", i), 32);
    }
    // The root is shared by the whole program, so leaving it set would send later tests to this
    // fixture's folder.
    void TearDown() override { eng::Resources::setRoot({}); }

    // Written as PNG: pictures are recognised by their content.
    void picture(const std::string& relative, int size) {
        std::filesystem::create_directories((assets / "Pictures" / relative).parent_path());
        // A failed ASSERT_TRUE leaves only this helper and SetUp carries on, but the recorded
        // failure keeps the test body from running.
        ASSERT_TRUE(eng::savePng(eng::Texture(size, size, eng::Color::white()),
                                 assets / "Pictures" / relative));
    }
};

TEST_F(SetFilesTest, TheListNamesEverySet) {
    auto sets = readSetList();
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[1].index, 1);
    EXPECT_EQ(sets[1].folder, "Set01");
    EXPECT_EQ(sets[1].setName, "Birds");
    EXPECT_EQ(sets[0].title, "Classic pictures");
}

TEST_F(SetFilesTest, AMalformedLineIsNamed) {
    assets.write("Pictures/sets.txt", "0\tSet00\tClassics\tClassics\nSet01\tBirds\n");
    try {
        readSetList();
        FAIL() << "a two-field line was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
    }
}

TEST_F(SetFilesTest, AShippedSetDecodesThumbnailsNowAndPicturesWhenPlayed) {
    Set set = loadSet(readSetList()[0], painter);
    EXPECT_EQ(set.setName, "Classics");
    EXPECT_EQ(set.splash->width(), 16);
    ASSERT_EQ(set.setIcons.size(), 40u);
    EXPECT_EQ(set.setIcons[39]->texture->width(), 4);
    // The own photo's place, the stand-by picture's and the quick start's follow, empty.
    ASSERT_EQ(set.setImages.size(), 43u);
    for (int i = 0; i < 40; ++i)
        EXPECT_FALSE(set.setImages[i].loaded());
    for (int i = 40; i < 43; ++i)
        EXPECT_TRUE(set.setImages[i].empty());

    EXPECT_EQ(set.setImages[7].sprite()->texture->width(), 32);
    // Set 0 has a file for the picture, so the painter is not used although it was passed in.
    EXPECT_EQ(paints, 0);
}

TEST_F(SetFilesTest, ASetWithoutPictureFilesPaintsThemWhenPlayed) {
    Set set = loadSet(readSetList()[1], painter);
    EXPECT_EQ(set.setID, 1);
    EXPECT_EQ(paints, 0);
    auto sprite = set.setImages[3].sprite();
    // The count goes from 0 to 1 at sprite(), which shows that loadSet itself painted nothing.
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(sprite->texture->width(), fullPictureSize);
    EXPECT_EQ(sprite->texture->name, "Set01_picture_03");
}

TEST_F(SetFilesTest, MissingFilesAreNamed) {
    auto sets = readSetList();
    EXPECT_THROW(loadSet(sets[1]), std::runtime_error) << "no pictures and nothing paints them";
    std::filesystem::remove(assets / "Pictures/Set00/icon_12.jpg");
    try {
        loadSet(sets[0], painter);
        FAIL() << "a set without a thumbnail was loaded";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Set00/icon_12.jpg"), std::string::npos) << e.what();
    }
}

TEST(TextureFromRgb, TheFirstRowIsTheTopAndAWrongSizeIsRefused) {
    // Two red pixels, then two blue ones. Texture rows count from the bottom, so the red first row
    // is y = 1 and the blue second row is y = 0.
    const std::vector<uint8_t> rgb{255, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 255};
    auto texture = textureFromRgb(rgb, 2);
    EXPECT_EQ(texture->pixel(0, 1), (eng::Color{1, 0, 0, 1}));
    EXPECT_EQ(texture->pixel(1, 0), (eng::Color{0, 0, 1, 1}));
    // A size of 3 needs 3 * 3 * 3 = 27 bytes and rgb holds 12.
    EXPECT_THROW(textureFromRgb(rgb, 3), std::invalid_argument);
}

} // namespace
