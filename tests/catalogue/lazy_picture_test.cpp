/*
 * Follows a LazyPicture from its source to the sprite and back: the first sprite() call runs the
 * source, copies share the result, and release() gives the memory up once nobody else holds it.
 * Counting the source's runs shows whether a sprite was kept or decoded anew.
 */
#include "catalogue/lazy_picture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// A picture source that counts its decodes.
struct CountingSource {
    // Shared with the function inside each picture, so the count stays valid wherever the picture
    // is copied.
    std::shared_ptr<int> decodes = std::make_shared<int>(0);
    LazyPicture picture() const {
        return LazyPicture([d = decodes] {
            ++*d;
            return eng::Sprite::whole(std::make_shared<eng::Texture>(8, 8));
        });
    }
};

TEST(LazyPicture, DecodesOnFirstUseOnceForEveryCopy) {
    CountingSource source;
    LazyPicture picture = source.picture();
    LazyPicture copy = picture;
    EXPECT_EQ(*source.decodes, 0);
    EXPECT_FALSE(copy.loaded());

    auto shown = picture.sprite();
    EXPECT_EQ(copy.sprite(), shown);
    EXPECT_EQ(*source.decodes, 1);
    EXPECT_TRUE(copy.loaded());
}

TEST(LazyPicture, ReleasedMemoryGoesOnceNothingShowsIt) {
    CountingSource source;
    LazyPicture picture = source.picture();
    auto board = picture.sprite();
    picture.release();
    EXPECT_TRUE(picture.loaded()) << "the board still shows it";
    EXPECT_EQ(picture.sprite(), board);
    picture.release();

    // After the release the board holds the last reference, and the weak pointer watches it go
    // without keeping it alive.
    std::weak_ptr<eng::Sprite> gone = board;
    board.reset();
    EXPECT_TRUE(gone.expired());
    EXPECT_FALSE(picture.loaded());
    EXPECT_NE(picture.sprite(), nullptr);
    EXPECT_EQ(*source.decodes, 2);
}

TEST(LazyPicture, APictureHandedOverReadyStaysAndAnEmptyPlaceShowsNothing) {
    auto photo = eng::Sprite::whole(std::make_shared<eng::Texture>(3, 5));
    LazyPicture own = LazyPicture::of(photo);
    // There is no source to decode this one from again, so release must not drop it.
    own.release();
    photo.reset();
    EXPECT_TRUE(own.loaded());
    EXPECT_EQ(own.sprite()->texture->height(), 5);

    LazyPicture empty;
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(empty.sprite(), nullptr);
}

TEST(LazyPicture, AFailingSourceTriesAgainNextTime) {
    int calls = 0;
    LazyPicture picture([&calls]() -> std::shared_ptr<eng::Sprite> {
        if (++calls == 1) throw std::runtime_error("disk busy");
        return eng::Sprite::whole(std::make_shared<eng::Texture>(1, 1));
    });
    // The failure must not be remembered as a result: the second call runs the source again.
    EXPECT_THROW(picture.sprite(), std::runtime_error);
    EXPECT_FALSE(picture.loaded());
    EXPECT_NE(picture.sprite(), nullptr);
}

} // namespace
