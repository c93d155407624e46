/*
 * Loads sets from the build's own assets and checks when their pictures are made: none is loaded
 * straight after loadPictureSet, and sprite() then gives one at full size.
 */
#include "scenes/shared/picture_sets.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "catalogue/set_files.h"

namespace {

// The generated assets of the build.
TEST(PictureSets, ThePlayedSetShipsItsPicturesAndDecodesOnlyThumbnails) {
    Set set = loadPictureSet(0);
    EXPECT_FALSE(set.setName.empty());
    ASSERT_EQ(set.setIcons.size(), 40u);
    ASSERT_EQ(set.setImages.size(), 43u);
    for (const LazyPicture& picture : set.setImages)
        EXPECT_FALSE(picture.loaded());

    auto sprite = set.setImages[39].sprite();
    EXPECT_EQ(sprite->texture->width(), fullPictureSize);
    EXPECT_EQ(sprite->texture->height(), fullPictureSize);
    EXPECT_EQ(sprite->texture->name, "picture_39");
}

TEST(PictureSets, AnotherSetPaintsItsPictureWhenPlayed) {
    Set set = loadPictureSet(5);
    ASSERT_EQ(set.setIcons.size(), 40u);
    auto sprite = set.setImages[2].sprite();
    EXPECT_EQ(sprite->texture->width(), fullPictureSize);
    // Two points far apart must differ, so a picture painted in one flat colour fails here even
    // when its size is right.
    EXPECT_NE(sprite->texture->pixel(100, 900), sprite->texture->pixel(900, 100));
}

TEST(PictureSets, AnUnlistedSetIsRefused) {
    // No set is listed under 99, and the caller gets an exception instead of an empty set.
    EXPECT_THROW(loadPictureSet(99), std::runtime_error);
}

} // namespace
