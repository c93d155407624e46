#include "flow/own_pictures.h"

#include <array>
#include <span>
#include <string>

#include "board/jigsaw/jigsaw_board.h"
#include "board/square/square_board.h"
#include "catalogue/set_files.h"
#include "catalogue/square_picture.h"
#include "flow/play_session.h"
#include "flow/scene_wiring.h"
#include "host/host_contract.h"
#include "host/picture_folder.h"
#include "localisation/text_manager.h"
#include "platform/base/log.h"
#include "platform/render/renderers.h"
#include "platform/scene/engine.h"
#include "platform/system/host.h"
#include "progress/flush_together.h"
#include "progress/stored_keys.h"

namespace {

constexpr int ownPicture = picturesPerSet, ownPictureLock = ownPicture + 1;
// Where there is no host to pick a photo, the stand-by picture plays here.
constexpr int standByPlace = ownPicture + 1;
constexpr int exportSide = 1024;
// The gallery tile's thumbnail of the photo.
constexpr int thumbnailSide = 320;

eng::HostActivity& hostFor(std::string_view method) {
    eng::HostActivity* host = eng::host();
    if (!host) throw eng::HostError(std::string(method) + ": no host activity");
    return *host;
}

void callHost(std::string_view method, std::string arg) {
    const std::array<eng::HostArg, 1> args{std::move(arg)};
    hostFor(method).call(method, args);
}

// The name of a picked file without its folders, for the message about it.
std::string fileNameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

std::string OwnPictures::exportName(int picture) const {
    return (picked.set ? picked.set->setName : std::string()) + "Puzzle" + std::to_string(picture);
}

void OwnPictures::AddImage() {
    if (!eng::host()) {
        if (!test) {
            eng::log("AddImage: no host to pick a photo and no stand-by picture");
            return;
        }
        picked.replace(standByPlace, eng::Sprite::whole(test));
        choice.CheckIfCanContinue(standByPlace);
        return;
    }
    if (StoredValue(keys::slika, ownPictureLock).getString() == keys::locked) {
        unlock.offerOwnPicture();
        return;
    }
    hostFor(HostMethod::pickImage).call(HostMethod::pickImage, std::span<const eng::HostArg>{});
}

// A file that cannot be read or is not a picture leaves the gallery as it was, with a message.
void OwnPictures::PostaviSliku(std::string path) {
    eng::log("Picked photo: " + path);
    if (path.empty() || path == "xxx") {
        eng::log("No photo was picked");
        return;
    }
    eng::ImageResult image = eng::loadImageAddress(path);
    if (!image) {
        eng::log("Cannot open the picked photo " + path + ": " + image.error);
        showPictureNotice(TextManager::GetText("CANNOT OPEN THE PICTURE") + "\n" +
                          fileNameOf(path));
        return;
    }
    setOwnPicture(squarePicture(*image.texture));
    choice.CheckIfCanContinue(ownPicture);
    eng::log("Playing the picked photo");
}

void OwnPictures::setOwnPicture(std::shared_ptr<eng::Texture> newPhoto) {
    FlushTogether together;
    photo = std::move(newPhoto);
    picked.replace(ownPicture, eng::Sprite::whole(photo));
    if (eng::SceneObject* tile = owner.gameObject().find(std::to_string(ownPicture)))
        if (auto* thumbnail = tile->getComponent<eng::SpriteRenderer>())
            thumbnail->sprite =
                eng::Sprite::whole(eng::resized(*photo, thumbnailSide, thumbnailSide));
    // A puzzle saved of the photo before is not a puzzle of this one, on either board.
    eraseSavedPuzzle(JigsawBoard::savedRecord, ownPicture, true);
    eraseSavedPuzzle(SquareBoard::savedRecord, ownPicture, true);
    flushSettings();
}

void OwnPictures::MoveImageToGalery() {
    const std::shared_ptr<eng::Sprite> shown = picked.sprite();
    std::shared_ptr<eng::Texture> square = eng::resized(*shown->texture, exportSide, exportSide);
    shareName = exportName(picked.index);
    square->name = shareName;
    const std::array<eng::HostArg, 2> args{std::shared_ptr<const eng::Texture>(std::move(square)),
                                           shareName};
    hostFor(HostMethod::createDirectoryAndSaveFile)
        .call(HostMethod::createDirectoryAndSaveFile, args);
    showPictureNotice(TextManager::GetText("PICTURE SAVED"));
}

// A share needs the picture saved first: one that was never exported has no file to share.
void OwnPictures::OpenShareMore() {
    if (shareName.empty() || shareName != exportName(picked.index)) MoveImageToGalery();
    callHost(HostMethod::ShareMore, shareName);
}

void OwnPictures::SetWallpaper(std::string path) {
    eng::log("Wallpaper");
    if (!eng::host()) return;
    callHost(HostMethod::setImageAsWallpaperPicker, std::move(path));
}

void OwnPictures::WallpaperFromPicture() {
    MoveImageToGalery();
    SetWallpaper(savedPicturePath(shareName).string());
}

void OwnPictures::showPictureNotice(std::string message) {
    if (pictureNoticeText) pictureNoticeText->text = std::move(message);
    show(pictureNotice, true);
    stack.opened(pictureNotice.get(), [this] { ClosePictureNotice(); });
}

void OwnPictures::ClosePictureNotice() {
    show(pictureNotice, false);
    stack.closed(pictureNotice.get());
}

const PartOperations<OwnPictures>& OwnPictures::operations() {
    static const PartOperations<OwnPictures> ops{
        partOp("AddImage", &OwnPictures::AddImage),
        partOp(std::string(HostMessage::PostaviSliku), &OwnPictures::PostaviSliku),
        partOp("MoveImageToGalery", &OwnPictures::MoveImageToGalery),
        partOp("OpenShareMore", &OwnPictures::OpenShareMore),
        partOp("SetWallpaper", &OwnPictures::SetWallpaper),
        partOp("WallpaperFromPicture", &OwnPictures::WallpaperFromPicture),
        partOp("ClosePictureNotice", &OwnPictures::ClosePictureNotice),
    };
    return ops;
}
