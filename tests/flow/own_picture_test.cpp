// The player's own photo as picture 40, and a picture taken out of the game: saved, shared and
// offered as wallpaper.
#include <cmath>

#include "home_work_fixture.h"
#include "host/desktop_host.h"
#include "host/host_contract.h"
#include "host/picture_folder.h"
#include "platform/base/log.h"
#include "platform/render/texture.h"
#include "progress/stored_keys.h"

namespace {

constexpr eng::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};

class OwnPictureTest : public HomeWorkFixture {
  protected:
    void SetUp() override {
        HomeWorkFixture::SetUp();
        eng::settings().setString("slika41", "otkljucan");
    }

    Set& set() const { return *control().picked.set; }
    const OwnPictures& own() const { return control().ownPictures; }

    // A 600 x 450 photo: red bands of 75 pixels left and right, blue between them.
    std::filesystem::path photo() {
        eng::Texture t(600, 450, blue);
        for (int y = 0; y < 450; ++y)
            for (int x : {0, 74, 525, 599})
                for (int b = x < 300 ? 0 : 525; b < (x < 300 ? 75 : 600); ++b)
                    t.setPixel(b, y, red);
        const auto file = folder / "photo.png";
        EXPECT_TRUE(eng::savePng(t, file));
        return file;
    }
};

TEST_F(OwnPictureTest, APickedPhotoIsCutToItsCentreSquareAndPlayedAsPicture40) {
    eng::settings().setString("lastDificult40", "an earlier photo's puzzle");
    eng::settings().setString("savedData40", "3/9");
    eng::settings().setString("lastDificultQuad40", "an earlier photo's square puzzle");
    open();
    pick(40);
    ASSERT_EQ(host->count(HostMethod::pickImage), 1);
    engine.postMessage("MainMenuControl", std::string(HostMessage::PostaviSliku),
                       "file://" + photo().string());
    step();
    const std::shared_ptr<eng::Sprite> picture = set().setImages[40].sprite();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->texture->width(), 1024);
    EXPECT_EQ(picture->texture->height(), 1024);
    for (int x : {2, 512, 1021})
        EXPECT_EQ(picture->texture->pixel(x, 512), blue) << "the bands are cut off, x " << x;
    EXPECT_FALSE(StoredValue(keys::lastDificult, 40).exists()) << "not offered for a new photo";
    EXPECT_FALSE(onDisk("savedData40"));
    EXPECT_FALSE(onDisk("lastDificultQuad40"));
    EXPECT_EQ(control().picked.index, 40);
    EXPECT_TRUE(shown("MenuCanvas/dificultPanel"));
    EXPECT_EQ(control().choice.dificultyImagePreview->sprite, picture);
    step();
    // The gallery's tile shows the controller's tile 40 once the gallery shows again.
    const auto* source = object("MainMenuControl/40").getComponent<eng::SpriteRenderer>();
    ASSERT_TRUE(source->sprite);
    EXPECT_EQ(source->sprite->texture->width(), 320);
    tap("MenuCanvas/dificultPanel/StartButton");
    EXPECT_EQ(board().pictureShown(), picture);
    EXPECT_EQ(control().play.session()->picture(), 40);
}

TEST_F(OwnPictureTest, AFileThatIsNotAPictureLeavesTheGalleryAsItWasWithAMessage) {
    const auto text = folder.write("notes.png", "not a picture");
    // A PNG head that claims 30000 x 30000 pixels, beyond what the decoder takes.
    const std::string huge = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) +
                             std::string("\0\0\x75\x30\0\0\x75\x30\x08\x06\0\0\0", 13) +
                             std::string(4, '\0');
    const auto oversized = folder.write("huge.png", huge);
    for (const std::string& path :
         {text.string(), oversized.string(), (folder / "missing.jpg").string()}) {
        SCOPED_TRACE(path);
        TearDown();
        SetUp();
        open();
        eng::LogCapture log;
        engine.postMessage("MainMenuControl", std::string(HostMessage::PostaviSliku), path);
        step();
        EXPECT_TRUE(log.contains("Cannot open the picked photo " + path));
        EXPECT_TRUE(set().setImages[40].empty());
        EXPECT_TRUE(shown(own().pictureNotice));
        EXPECT_NE(
            own().pictureNoticeText->text.find(std::filesystem::path(path).filename().string()),
            std::string::npos);
        EXPECT_FALSE(shown("MenuCanvas/dificultPanel"));
        EXPECT_TRUE(shown(control().screens.imgSelection));
        tap("MenuCanvas/pictureNotice/Card/OkButton");
        EXPECT_FALSE(shown(own().pictureNotice));
    }
}

TEST_F(OwnPictureTest, TheExportIsASquarePictureNamedAfterTheSetInThePicturesFolder) {
    ScopedEnv pictures("JIGSAW_PICTURES", (folder / "Pictures").c_str());
    engine.setHost(std::make_unique<DesktopHost>());
    open();
    set().setName = "Animals";
    control().picked.index = 7;
    control().call("MoveImageToGalery");
    const auto file = folder / "Pictures" / "Jigsaw Puzzle" / "AnimalsPuzzle7.png";
    const eng::ImageResult saved = eng::loadImageFile(file);
    ASSERT_TRUE(saved) << saved.error;
    EXPECT_EQ(saved.texture->width(), 1024);
    EXPECT_EQ(saved.texture->height(), 1024);
    EXPECT_TRUE(shown(own().pictureNotice)) << "the player is told";
}

// A phone's photo is far larger than the game's pictures: shrunk with a filter, its finest
// detail, a checkerboard of single pixels, exports as an even grey, not as stripes.
TEST_F(OwnPictureTest, AShrunkPhotoExportsWithoutAliasingAndEachPhotoToAFileOfItsOwn) {
    ScopedEnv pictures("JIGSAW_PICTURES", (folder / "Pictures").c_str());
    engine.setHost(std::make_unique<DesktopHost>());
    open();
    set().setName = "Classics";
    eng::Texture checker(2600, 2600);
    uint8_t* p = checker.data();
    for (int y = 0; y < checker.height(); ++y)
        for (int x = 0; x < checker.width(); ++x, p += 4) {
            p[0] = p[1] = p[2] = (x + y) % 2 ? 255 : 0;
            p[3] = 255;
        }
    const auto checkerFile = folder / "checker.png";
    ASSERT_TRUE(eng::savePng(checker, checkerFile));
    const auto exportOf = [&](const std::filesystem::path& photoFile) {
        control().ownPictures.PostaviSliku(photoFile.string());
        control().picked.index = 40;
        control().ownPictures.MoveImageToGalery();
        return savedPicturePath(own().lastExport());
    };
    const auto first = exportOf(checkerFile);
    const eng::ImageResult saved = eng::loadImageFile(first);
    ASSERT_TRUE(saved) << saved.error;
    double sum = 0, squares = 0;
    const auto& px = saved.texture->pixels();
    for (size_t i = 0; i < px.size(); i += 4) {
        sum += px[i];
        squares += double(px[i]) * px[i];
    }
    const double n = double(px.size() / 4), mean = sum / n;
    EXPECT_LT(std::sqrt(squares / n - mean * mean), 1.0);

    const auto second = exportOf(photo());
    EXPECT_NE(second, first);
    EXPECT_EQ(first.filename(), "ClassicsPuzzle40.png");
    EXPECT_EQ(second.filename(), "ClassicsPuzzle40-2.png");
    EXPECT_TRUE(eng::loadImageFile(first)) << "the first photo's export is still there";
}

// A share needs a saved picture: the first one saves it, a second one shares the same file.
TEST_F(OwnPictureTest, AShareBeforeAnySaveSavesFirst) {
    open();
    set().setName = "Animals";
    control().picked.index = 7;
    control().call("OpenShareMore");
    ASSERT_EQ(host->calls().size() >= 2, true);
    ASSERT_EQ(host->count(HostMethod::createDirectoryAndSaveFile), 1);
    const auto* share = host->last(HostMethod::ShareMore);
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(share->text(), "AnimalsPuzzle7");
    control().call("OpenShareMore");
    EXPECT_EQ(host->count(HostMethod::createDirectoryAndSaveFile), 1);
    EXPECT_EQ(host->count(HostMethod::ShareMore), 2);
    // Another picture is saved anew before it is shared.
    control().picked.index = 8;
    control().call("OpenShareMore");
    EXPECT_EQ(host->last(HostMethod::ShareMore)->text(), "AnimalsPuzzle8");
}

TEST_F(OwnPictureTest, TheWallpaperIsTheSavedPicture) {
    ScopedEnv pictures("JIGSAW_PICTURES", (folder / "Pictures").c_str());
    open();
    control().picked.index = 2;
    control().call("WallpaperFromPicture");
    const auto* call = host->last(HostMethod::setImageAsWallpaperPicker);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->text(),
              (folder / "Pictures" / "Jigsaw Puzzle" / (set().setName + "Puzzle2.png")).string());
}

TEST_F(OwnPictureTest, ALockedPlaceOffersTheVideoAndAsksNothingOfTheHost) {
    eng::settings().deleteKey("slika41");
    open();
    pick(40);
    EXPECT_TRUE(shown("MenuCanvas/watchVideoPanel"));
    EXPECT_EQ(host->count(HostMethod::pickImage), 0);
}

} // namespace
