// The player's own photo as picture 40: picked, kept, replaced only with the player's yes, and
// never mixed into another picture's puzzle; and a picture taken out of the game: saved, shared
// and offered as wallpaper.
#include <cmath>
#include <cstdint>
#include <vector>

#include "board/draggable_piece.h"
#include "catalogue/set_files.h"
#include "home_work_fixture.h"
#include "host/desktop_host.h"
#include "host/host_contract.h"
#include "host/picture_folder.h"
#include "localisation/text_manager.h"
#include "platform/base/log.h"
#include "platform/render/texture.h"
#include "progress/stored_keys.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace fs = std::filesystem;

namespace {

constexpr eng::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};

void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

// A phone's portrait photo: stored 100 x 60 on its side, its left half red and its right half
// blue, with EXIF orientation 6 (turn it a quarter clockwise to see it upright: red over blue).
std::vector<uint8_t> portraitJpeg() {
    std::vector<uint8_t> rgb;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x)
            rgb.insert(rgb.end(), {uint8_t(x < 50 ? 255 : 0), 0, uint8_t(x < 50 ? 0 : 255)});
    std::vector<uint8_t> jpeg;
    stbi_write_jpg_to_func(appendBytes, &jpeg, 100, 60, 3, rgb.data(), 95);
    // Exif, little-endian TIFF, one folder of one tag: Orientation (0x0112), a SHORT, 6.
    const std::vector<uint8_t> exif = {0xff, 0xe1, 0, 34, 'E', 'x', 'i', 'f', 0,    0,    'I', 'I',
                                       42,   0,    8, 0,  0,   0,   1,   0,   0x12, 0x01, 3,   0,
                                       1,    0,    0, 0,  6,   0,   0,   0,   0,    0,    0,   0};
    jpeg.insert(jpeg.begin() + 2, exif.begin(), exif.end());
    return jpeg;
}

// Whether a 1024 x 1024 picture is red over blue (rows are kept bottom first).
bool redOverBlue(const eng::Texture& picture) {
    auto near = [](eng::Color a, eng::Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.3f;
    };
    return near(picture.pixel(512, 900), red) && near(picture.pixel(512, 120), blue);
}

class OwnPictureTest : public HomeWorkFixture {
  protected:
    void SetUp() override {
        HomeWorkFixture::SetUp();
        // The key carries one more than the picture's index: slika41 unlocks the tile picked with
        // pick(40). The last test deletes this key again and gets the video panel instead of the
        // host's picker.
        eng::settings().setString("slika41", "otkljucan");
    }

    Set& set() const { return *control().picked.set; }
    const OwnPictures& own() const { return control().ownPictures; }
    const OutsideNotice& notice() const { return control().notice; }

    // A photo of one colour, 600 x 450, or one with red bands of 75 pixels left and right and
    // blue between them.
    fs::path photo(const std::string& name = "photo.png", bool bands = true,
                   eng::Color colour = blue) {
        eng::Texture t(600, 450, colour);
        for (int y = 0; bands && y < 450; ++y)
            for (int x = 0; x < 600; ++x)
                if (x < 75 || x >= 525) t.setPixel(x, y, red);
        const auto file = folder / name;
        EXPECT_TRUE(eng::savePng(t, file));
        return file;
    }
    fs::path portrait() {
        const std::vector<uint8_t> jpeg = portraitJpeg();
        return folder.write("portrait.jpg", std::string(jpeg.begin(), jpeg.end()));
    }

    // The host's answer to the photo asked for, as the chooser gives it.
    void answer(const fs::path& file) {
        engine.postMessage("MainMenuControl", std::string(HostMessage::PostaviSliku),
                           "file://" + file.string());
        step();
    }

    // The own picture's place, holding `file` with a 3 x 3 puzzle of it in progress: one piece
    // placed and saved, as every snap saves.
    void photoWithAPuzzle(const fs::path& file) {
        pick(40);
        answer(file);
        slideTo(0.001f);
        tap("MenuCanvas/dificultPanel/StartButton");
        placeOne();
        ASSERT_EQ(StoredValue(keys::savedData, 40).getString(), "1/9");
        control().play.SaveProgress();
        step();
    }

    // One more piece dropped on its place by the pointer, and its snap saved.
    void placeOne() {
        const int placed = board().piecesPlaced();
        for (const eng::Handle<DraggablePiece>& piece : board().pieces())
            if (piece && !piece->inPlace && dropHome(*piece)) break;
        step(20);
        ASSERT_EQ(board().piecesPlaced(), placed + 1);
    }

    // The round button on the own picture's tile that asks for another photo.
    void tapNewPhoto() {
        object("MenuCanvas/imgSelection/Viewport")
            .getComponent<eng::ScrollRect>()
            ->scrollIntoView(object(tilePath(40)));
        tap(tilePath(40) + "/NewPhoto");
    }

    // A new run of the game on the same store and data folder.
    void restart() {
        openStore();
        open();
    }

    const eng::Sprite* tileThumbnail() const {
        return object("MainMenuControl/40").getComponent<eng::SpriteRenderer>()->sprite.get();
    }
};

TEST_F(OwnPictureTest, APickedPhotoIsCutToItsCentreSquareAndPlayedAsPicture40) {
    eng::settings().setString("lastDificult40", "an earlier photo's puzzle");
    eng::settings().setString("savedData40", "3/9");
    eng::settings().setString("lastDificultQuad40", "an earlier photo's square puzzle");
    open();
    pick(40);
    ASSERT_EQ(host->count(HostMethod::pickImage), 1);
    answer(photo());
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
    ASSERT_TRUE(tileThumbnail());
    EXPECT_EQ(tileThumbnail()->texture->width(), 320);
    tap("MenuCanvas/dificultPanel/StartButton");
    EXPECT_EQ(board().pictureShown(), picture);
    EXPECT_EQ(control().play.session()->picture(), 40);
}

// The photo is kept upright, as its camera's EXIF orientation says, beside the store: the next
// start shows it on its tile, and its saved puzzle continues on it.
TEST_F(OwnPictureTest, ThePhotoIsKeptUprightAndComesBackAfterARestartWithItsPuzzle) {
    open();
    EXPECT_FALSE(tileThumbnail()) << "the empty place's own look";
    photoWithAPuzzle(portrait());
    const eng::ImageResult kept = eng::loadImageFile(folder / "ownPhoto.png");
    ASSERT_TRUE(kept) << kept.error;
    EXPECT_EQ(kept.texture->width(), 1024);
    EXPECT_TRUE(redOverBlue(*kept.texture));

    restart();
    ASSERT_TRUE(tileThumbnail());
    EXPECT_TRUE(shown(own().newPhotoButton));
    pick(40);
    EXPECT_EQ(host->count(HostMethod::pickImage), 1) << "the photo is played, not asked for";
    ASSERT_TRUE(shown("MenuCanvas/continuePuzzleMenu"));
    tap("MenuCanvas/continuePuzzleMenu/Card/ContinueButton");
    EXPECT_EQ(board().piecesPlaced(), 1);
    EXPECT_TRUE(redOverBlue(*board().pictureShown()->texture));
}

TEST_F(OwnPictureTest, ANewPhotoReplacesOneWithAPuzzleInProgressOnlyOnceThePlayerSaysSo) {
    open();
    photoWithAPuzzle(portrait());
    StoredValue(keys::bestTime, 40).setInt(75);
    StoredValue(keys::checkCheckMark, 40).setInt(1);
    const std::string keptBytes = readFile(folder / "ownPhoto.png");

    for (const char* answerGiven : {"KeepButton", "ReplaceButton"}) {
        SCOPED_TRACE(answerGiven);
        tapNewPhoto();
        answer(photo("new.png", false));
        ASSERT_TRUE(shown(own().replacePhotoPanel));
        EXPECT_EQ(own().replacePhotoPreview->sprite->texture->pixel(512, 512), blue);
        EXPECT_FALSE(shown("MenuCanvas/dificultPanel"));
        tap(std::string("MenuCanvas/replacePhotoPanel/Card/") + answerGiven);
        EXPECT_FALSE(shown(own().replacePhotoPanel));
    }
    // Kept, then replaced: the old photo's puzzle, best time and check mark went only then.
    EXPECT_NE(readFile(folder / "ownPhoto.png"), keptBytes);
    EXPECT_FALSE(onDisk("lastDificult40"));
    EXPECT_FALSE(onDisk("bestTime40"));
    EXPECT_FALSE(onDisk("checkCheckMark40"));
    EXPECT_TRUE(shown("MenuCanvas/dificultPanel"));
    EXPECT_EQ(set().setImages[40].sprite()->texture->pixel(512, 512), blue);
}

TEST_F(OwnPictureTest, KeepingTheOldPhotoKeepsItAndItsPuzzle) {
    open();
    photoWithAPuzzle(portrait());
    const std::string keptBytes = readFile(folder / "ownPhoto.png");
    tapNewPhoto();
    answer(photo("new.png", false));
    backKey();
    EXPECT_FALSE(shown(own().replacePhotoPanel));
    EXPECT_EQ(readFile(folder / "ownPhoto.png"), keptBytes);
    EXPECT_EQ(StoredValue(keys::savedData, 40).getString(), "1/9");
    EXPECT_TRUE(redOverBlue(*set().setImages[40].sprite()->texture));
}

// A chooser that answers late, once the player has started picture 0: the photo is kept for
// its place, and picture 0's puzzle is played and saved as its own.
TEST_F(OwnPictureTest, APhotoThatComesLateNeverTouchesThePuzzleInPlay) {
    open();
    pick(40);
    ASSERT_EQ(host->count(HostMethod::pickImage), 1);
    startNine(0);
    placeOne();
    stepSeconds(4);
    answer(photo());
    EXPECT_EQ(control().picked.index, 0);
    EXPECT_EQ(control().play.session()->picture(), 0);
    EXPECT_TRUE(shown(control().screens.gameMenu));
    EXPECT_FALSE(shown(own().replacePhotoPanel));
    EXPECT_FALSE(shown("MenuCanvas/dificultPanel"));
    ASSERT_TRUE(tileThumbnail()) << "kept for the own picture's place";
    placeOne();
    leaveSaving();
    EXPECT_EQ(StoredValue(keys::savedData, 0).getString(), "2/9");
    EXPECT_FALSE(onDisk("lastDificult40"));
    EXPECT_FALSE(onDisk("savedData40"));
}

// The same while the own photo's puzzle is in progress: the late photo waits for the player's
// yes, asked when they next ask for a photo.
TEST_F(OwnPictureTest, ALatePhotoWaitsForTheYesWhenThePlaceHasAPuzzle) {
    open();
    photoWithAPuzzle(portrait());
    tapNewPhoto();
    ASSERT_EQ(host->count(HostMethod::pickImage), 2);
    startNine(3);
    answer(photo("new.png", false));
    EXPECT_FALSE(shown(own().replacePhotoPanel));
    EXPECT_EQ(StoredValue(keys::savedData, 40).getString(), "1/9");
    leaveSaving();
    tapNewPhoto();
    EXPECT_EQ(host->count(HostMethod::pickImage), 2) << "the photo waiting is offered";
    ASSERT_TRUE(shown(own().replacePhotoPanel));
    EXPECT_EQ(own().replacePhotoPreview->sprite->texture->pixel(512, 512), blue);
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
        pick(40);
        engine.postMessage("MainMenuControl", std::string(HostMessage::PostaviSliku), path);
        step();
        EXPECT_TRUE(log.contains("Cannot open the picked photo " + path));
        EXPECT_TRUE(set().setImages[40].empty());
        EXPECT_TRUE(shown(notice().noticePanel));
        EXPECT_NE(notice().noticeText->text.find(fs::path(path).filename().string()),
                  std::string::npos);
        EXPECT_FALSE(shown("MenuCanvas/dificultPanel"));
        EXPECT_TRUE(shown(control().screens.imgSelection));
        tap("MenuCanvas/noticePanel/Card/OkButton");
        EXPECT_FALSE(shown(notice().noticePanel));
    }
}

// Without a host (the development environment) the place plays the stand-by picture, in a
// place of its own, so the own photo's place and its puzzle stay as they were.
TEST_F(OwnPictureTest, WithoutAHostTheStandByPictureIsPlayed) {
    engine.setHost(nullptr);
    open();
    pick(40);
    ASSERT_TRUE(shown("MenuCanvas/dificultPanel"));
    EXPECT_EQ(control().picked.index, standByPlace);
    const std::shared_ptr<eng::Sprite> standBy = set().setImages[standByPlace].sprite();
    ASSERT_TRUE(standBy);
    EXPECT_EQ(standBy->texture->width(), 1024);
    slideTo(0.001f);
    tap("MenuCanvas/dificultPanel/StartButton");
    EXPECT_EQ(board().pictureShown(), standBy);
    EXPECT_EQ(control().play.session()->picture(), standByPlace);
    EXPECT_TRUE(set().setImages[40].empty());
    EXPECT_FALSE(fs::exists(folder / "ownPhoto.png"));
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
    EXPECT_TRUE(shown(notice().noticePanel)) << "the player is told";
    EXPECT_EQ(notice().noticeText->text, TextManager::GetText("PICTURE SAVED"));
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
    const auto exportOf = [&](const fs::path& photoFile) {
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

// The wallpaper is the picture just saved, and the player hears of it only from the host's
// answer: no "saved" notice on the way.
TEST_F(OwnPictureTest, TheWallpaperIsTheSavedPictureAndOnlyItsOutcomeIsTold) {
    ScopedEnv pictures("JIGSAW_PICTURES", (folder / "Pictures").c_str());
    open();
    control().picked.index = 2;
    control().call("WallpaperFromPicture");
    const auto* call = host->last(HostMethod::setImageAsWallpaperPicker);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->text(),
              (folder / "Pictures" / "Jigsaw Puzzle" / (set().setName + "Puzzle2.png")).string());
    EXPECT_FALSE(shown(notice().noticePanel));
    engine.postMessage("MainMenuControl", std::string(HostMessage::WallpaperApplied),
                       std::string(WallpaperOutcome::set));
    step();
    EXPECT_EQ(notice().noticeText->text, TextManager::GetText("WALLPAPER SET"));
}

// A message may name any file: only one this game saved in this run is handed on.
TEST_F(OwnPictureTest, OnlyAPictureTheGameSavedCanBecomeTheWallpaper) {
    ScopedEnv pictures("JIGSAW_PICTURES", (folder / "Pictures").c_str());
    open();
    control().picked.index = 2;
    control().call("MoveImageToGalery");
    const fs::path saved = savedPicturePath(own().lastExport());
    const fs::path other = folder.write("Pictures/Jigsaw Puzzle/Other.png", "another picture");
    const std::string refused[] = {"/etc/passwd", other.string(),
                                   (saved.parent_path() / ".." / "x.png").string(), ""};
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        engine.sendMessage("MainMenuControl", "SetWallpaper", path);
        EXPECT_EQ(host->count(HostMethod::setImageAsWallpaperPicker), 0);
    }
    engine.sendMessage("MainMenuControl", "SetWallpaper",
                       (saved.parent_path() / "." / saved.filename()).string());
    ASSERT_EQ(host->count(HostMethod::setImageAsWallpaperPicker), 1);
    EXPECT_EQ(host->last(HostMethod::setImageAsWallpaperPicker)->text(), saved.string());
}

TEST_F(OwnPictureTest, ALockedPlaceOffersTheVideoAndAsksNothingOfTheHost) {
    eng::settings().deleteKey("slika41");
    open();
    pick(40);
    EXPECT_TRUE(shown("MenuCanvas/watchVideoPanel"));
    EXPECT_EQ(host->count(HostMethod::pickImage), 0);
}

} // namespace
