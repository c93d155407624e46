// The player's own photo as picture 40, and pictures taken out of the game: saved among the
// player's pictures, shared, or offered as wallpaper. The host does the picking, saving,
// sharing and the wallpaper; this side turns a file into a puzzle picture and back.
#include <array>
#include <span>
#include <string>

#include "board/square/puzzle_generator_quad.h"
#include "catalogue/assets_holder.h"
#include "catalogue/set_files.h"
#include "catalogue/square_picture.h"
#include "flow/main_menu_control.h"
#include "flow/scene_wiring.h"
#include "host/ad_manager.h"
#include "host/host_contract.h"
#include "host/picture_folder.h"
#include "localisation/text_manager.h"
#include "platform/base/log.h"
#include "platform/render/renderers.h"
#include "platform/scene/engine.h"
#include "platform/system/host.h"
#include "progress/flush_together.h"
#include "progress/stored_keys.h"

std::shared_ptr<eng::Texture> MainMenuControl::teks;

namespace {

constexpr int ownPicture = picturesPerSet, ownPictureLock = ownPicture + 1;
// Where there is no host to pick a photo, the stand-by picture plays here.
constexpr int standByPlace = ownPicture + 1;
constexpr int exportSide = 1024;
// The gallery tile's thumbnail of the photo.
constexpr int thumbnailSide = 320;

Set& playedSet() {
    AssetsHolder* holder = AssetsHolder::Instance.get();
    if (!holder) throw std::logic_error("MainMenuControl: the scene has no AssetsHolder");
    return holder->importedSet;
}

eng::HostActivity& hostFor(std::string_view method) {
    eng::HostActivity* host = eng::host();
    if (!host) throw eng::HostError(std::string(method) + ": no host activity");
    return *host;
}

void callHost(std::string_view method, std::string arg) {
    const std::array<eng::HostArg, 1> args{std::move(arg)};
    hostFor(method).call(method, args);
}

std::string exportName(int picture) {
    return playedSet().setName + "Puzzle" + std::to_string(picture);
}

// The name of a picked file without its folders, for the message about it.
std::string fileNameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

void MainMenuControl::AddImage() {
    if (!eng::host()) {
        if (!test) {
            eng::log("AddImage: no host to pick a photo and no stand-by picture");
            return;
        }
        playedSet().setImages[size_t(standByPlace)] = LazyPicture::of(eng::Sprite::whole(test));
        CheckIfCanContinue(standByPlace);
        return;
    }
    if (StoredValue(keys::slika, ownPictureLock).getString() == keys::locked) {
        // The panel shows what a video request would meet now.
        if (!Internet)
            showNoConnection();
        else if (AdManager::isVideoAvailable)
            showVideoReady();
        else
            showNoVideo();
        ShowVideoPanel();
        lastImg = true;
        return;
    }
    hostFor(HostMethod::pickImage).call(HostMethod::pickImage, std::span<const eng::HostArg>{});
}

// A file that cannot be read or is not a picture leaves the gallery as it was, with a message.
void MainMenuControl::PostaviSliku(std::string path) {
    eng::log("-----> " + path);
    if (path.empty() || path == "xxx") {
        eng::log("-----> NekmaTe " + path);
        return;
    }
    eng::ImageResult image = eng::loadImageAddress(path);
    if (!image) {
        eng::log("-----> Neka greska " + path + ": " + image.error);
        showPictureNotice(TextManager::GetText("CANNOT OPEN THE PICTURE") + "\n" +
                          fileNameOf(path));
        return;
    }
    setOwnPicture(squarePicture(*image.texture));
    CheckIfCanContinue(ownPicture);
    eng::log("-----> Pozivamo pocetak igre");
}

void MainMenuControl::setOwnPicture(std::shared_ptr<eng::Texture> photo) {
    FlushTogether together;
    teks = std::move(photo);
    playedSet().setImages[size_t(ownPicture)] = LazyPicture::of(eng::Sprite::whole(teks));
    if (eng::SceneObject* tile = gameObject().find(std::to_string(ownPicture)))
        if (auto* thumbnail = tile->getComponent<eng::SpriteRenderer>())
            thumbnail->sprite =
                eng::Sprite::whole(eng::resized(*teks, thumbnailSide, thumbnailSide));
    // A puzzle saved of the photo before is not a puzzle of this one.
    for (const StoredKey* key : {&keys::lastDificult, &keys::savedData, &keys::savedTime})
        StoredValue(*key, ownPicture).erase();
    PuzzleGeneratorQuad::DeleteSavedBoard(ownPicture);
    flushSettings();
}

void MainMenuControl::MoveImageToGalery() {
    const std::shared_ptr<eng::Sprite> picture = selectedPicture();
    std::shared_ptr<eng::Texture> square = eng::resized(*picture->texture, exportSide, exportSide);
    shareName = exportName(selectedImage);
    square->name = shareName;
    const std::array<eng::HostArg, 2> args{std::shared_ptr<const eng::Texture>(std::move(square)),
                                           shareName};
    hostFor(HostMethod::createDirectoryAndSaveFile)
        .call(HostMethod::createDirectoryAndSaveFile, args);
    showPictureNotice(TextManager::GetText("PICTURE SAVED"));
}

// A share needs the picture saved first: one that was never exported has no file to share.
void MainMenuControl::OpenShareMore() {
    if (shareName.empty() || shareName != exportName(selectedImage)) MoveImageToGalery();
    callHost(HostMethod::ShareMore, shareName);
}

void MainMenuControl::SetWallpaper(std::string putanja) {
    eng::log("Wallpaper");
    if (!eng::host()) return;
    callHost(HostMethod::setImageAsWallpaperPicker, std::move(putanja));
}

void MainMenuControl::WallpaperFromPicture() {
    MoveImageToGalery();
    SetWallpaper(savedPicturePath(shareName).string());
}

void MainMenuControl::showPictureNotice(std::string message) {
    if (pictureNoticeText) pictureNoticeText->text = std::move(message);
    show(pictureNotice, true);
}

void MainMenuControl::ClosePictureNotice() {
    show(pictureNotice, false);
}
