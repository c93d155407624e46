/*
 * Looks after the player's own photo and the export of pictures to the desktop. AddImage asks the
 * host for a photo and PostaviSliku receives the answer; takePhoto then either keeps it at once
 * or, when a puzzle of the old photo would be lost, holds it in `offered` until ReplacePhoto or
 * KeepPhoto settles it. Keeping a photo erases the old one's records, writes the file and updates
 * the tile, and restoreKeptPhoto brings that file back. The export side saves the current picture
 * under a name built from its set and index, and sharing and wallpaper both build on that saved
 * file.
 */
#include "flow/own_pictures.h"

#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <system_error>

#include "board/jigsaw/jigsaw_board.h"
#include "board/square/square_board.h"
#include "catalogue/set_files.h"
#include "catalogue/square_picture.h"
#include "flow/play_session.h"
#include "flow/scene_wiring.h"
#include "host/host_contract.h"
#include "host/picture_folder.h"
#include "platform/base/log.h"
#include "platform/files/settings_store.h"
#include "platform/render/renderers.h"
#include "platform/scene/engine.h"
#include "platform/system/host.h"
#include "progress/flush_together.h"
#include "progress/stored_keys.h"

namespace {

namespace fs = std::filesystem;

// The lock is numbered one above the picture's place, so the two must not be swapped in a settings
// key.
constexpr int ownPicture = ownPicturePlace, ownPictureLock = ownPicture + 1;
constexpr int exportSide = 1024;
// The gallery tile's thumbnail of the photo.
constexpr int thumbnailSide = 320;
constexpr const char* keptPhotoName = "ownPhoto.png";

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

// Gives different spellings of one path the same form, so they compare equal: "/a/x/../b.png"
// becomes "/a/b.png". It works on the text alone and does not resolve links.
fs::path normalised(const fs::path& file) {
    std::error_code ignored;
    return fs::absolute(file, ignored).lexically_normal();
}

} // namespace

fs::path OwnPictures::keptPhotoFile() {
    const fs::path& store = eng::settings().filePath();
    // The photo lies beside the settings file. Settings held only in memory have no path, and the
    // empty result tells callers that nothing can be kept on disk.
    return store.empty() ? fs::path() : store.parent_path() / keptPhotoName;
}

void OwnPictures::OpenOwnPicture() {
    if (!keptPhoto) {
        AddImage();
        return;
    }
    choice.CheckIfCanContinue(ownPicture);
}

void OwnPictures::AddImage() {
    // Without a host the stand-by picture is played from its own place, and neither the lock nor a
    // waiting photo is looked at.
    if (!eng::host()) {
        if (!test) {
            eng::log("AddImage: no host to pick a photo and no stand-by picture");
            return;
        }
        picked.replace(standByPlace, eng::Sprite::whole(test));
        choice.CheckIfCanContinue(standByPlace);
        return;
    }
    // The lock is tested before a waiting photo is used, so a photo that has already arrived does
    // not get round it.
    if (StoredValue(keys::slika, ownPictureLock).getString() == keys::locked) {
        unlock.offerOwnPicture();
        return;
    }
    // A photo that came while the player was elsewhere is the one they picked last.
    if (offered) {
        // Moved out and cleared before the call, because takePhoto may put the photo back into
        // `offered` when it has to ask. Clearing afterwards would lose it.
        std::shared_ptr<eng::Texture> waiting = std::move(offered);
        offered = nullptr;
        takePhoto(std::move(waiting), true);
        return;
    }
    // Set first: the host may answer before the call returns.
    request = {true, stack.openings()};
    hostFor(HostMethod::pickImage).call(HostMethod::pickImage, std::span<const eng::HostArg>{});
}

bool OwnPictures::waitingForPhoto() const {
    // The openings counter only grows, so it shows that the player went elsewhere even if that
    // panel has closed again: asked at 7, one panel opened since makes 8, and the photo no longer
    // counts as awaited. A running puzzle has the same effect.
    return request.open && request.openings == stack.openings() && !play.session();
}

// A file that cannot be read or is not a picture leaves the gallery as it was, with a message.
void OwnPictures::PostaviSliku(std::string path) {
    eng::log("Picked photo: " + path);
    // Read before the request is closed on the next line, since waitingForPhoto() depends on
    // `request.open`.
    const bool asked = waitingForPhoto();
    request.open = false;
    // Both an empty path and "xxx" mean that no photo was chosen. The request is closed by then,
    // but nothing else changes.
    if (path.empty() || path == "xxx") {
        eng::log("No photo was picked");
        return;
    }
    eng::ImageResult image = eng::loadImageAddress(path);
    if (!image) {
        eng::log("Cannot open the picked photo " + path + ": " + image.error);
        if (asked) notice.show("CANNOT OPEN THE PICTURE", fileNameOf(path));
        return;
    }
    takePhoto(squarePicture(*image.texture), asked);
}

bool OwnPictures::photoInProgress() const {
    if (const PlaySession* session = play.session(); session && session->picture() == ownPicture)
        return true;
    // A saved puzzle on either board counts, but only while there is a kept photo that it belongs
    // to.
    return keptPhoto && (hasSavedPuzzle(JigsawBoard::savedRecord, ownPicture) ||
                         hasSavedPuzzle(SquareBoard::savedRecord, ownPicture));
}

void OwnPictures::takePhoto(std::shared_ptr<eng::Texture> photo, bool asked) {
    if (photoInProgress()) {
        // Only one photo can wait: a later one takes the place of an earlier one. If the player
        // was elsewhere, it stays here until the next AddImage.
        offered = std::move(photo);
        if (asked)
            askToReplace();
        else
            eng::log("A photo came while the player was elsewhere; it waits for their yes");
        return;
    }
    keep(std::move(photo));
    if (!asked) {
        eng::log("A photo came while the player was elsewhere; it is kept for its place");
        return;
    }
    // Play is offered only after keep(), so the place already holds the new photo and the old
    // records are gone.
    choice.CheckIfCanContinue(ownPicture);
    eng::log("Playing the picked photo");
}

void OwnPictures::askToReplace() {
    wired(replacePhotoPreview, "replacePhotoPreview").sprite = eng::Sprite::whole(offered);
    show(replacePhotoPanel, true);
    // The back key counts as a no: it runs KeepPhoto, which drops the new photo.
    stack.opened(replacePhotoPanel.get(), [this] { KeepPhoto(); });
}

void OwnPictures::ReplacePhoto() {
    // A waiting photo alone is not enough, since one may have come without the question being
    // shown. The panel must be on screen for this to be the player's answer.
    if (!offered || !isShown(replacePhotoPanel)) {
        eng::logWarning("ReplacePhoto: no new photo is waiting for the player's yes");
        return;
    }
    show(replacePhotoPanel, false);
    stack.closed(replacePhotoPanel.get());
    keep(std::move(offered));
    offered = nullptr;
    if (replacePhotoPreview) replacePhotoPreview->sprite = nullptr;
    choice.CheckIfCanContinue(ownPicture);
}

void OwnPictures::KeepPhoto() {
    offered = nullptr;
    // The preview is emptied as well, so it does not go on showing the refused photo.
    if (replacePhotoPreview) replacePhotoPreview->sprite = nullptr;
    show(replacePhotoPanel, false);
    stack.closed(replacePhotoPanel.get());
}

// The old photo's records go first and the file after, so a crash between the two leaves the
// old photo without a puzzle, never the new photo with the old one's pieces.
void OwnPictures::keep(std::shared_ptr<eng::Texture> photo) {
    {
        // The inner braces matter: they end the grouped commit before the photo file below is
        // touched. Widening this scope would undo the order described above.
        FlushTogether together;
        eraseSavedPuzzle(JigsawBoard::savedRecord, ownPicture, true);
        eraseSavedPuzzle(SquareBoard::savedRecord, ownPicture, true);
        StoredValue(keys::bestTime, ownPicture).erase();
        StoredValue(keys::checkCheckMark, ownPicture).erase();
        flushSettings();
    }
    if (const fs::path file = keptPhotoFile(); file.empty()) {
        eng::log("The photo is kept for this run only: the settings are kept in memory");
    } else if (!eng::savePng(*photo, file)) {
        // The next start shows an empty place rather than the photo this one replaced.
        std::error_code ignored;
        // A failed removal is ignored; the photo is still played from memory in this run.
        fs::remove(file, ignored);
        eng::logWarning("Cannot keep the photo in " + file.string() + ": it lasts this run only");
    }
    // Done whether or not the file was written, so the new photo can be played at once in either
    // case.
    picked.replace(ownPicture, eng::Sprite::whole(photo));
    showOnTile(*photo);
    gallery.CheckLocked();
}

void OwnPictures::showOnTile(const eng::Texture& photo) {
    // Set even when the tile or its renderer is not found, because OpenOwnPicture and
    // photoInProgress rely on the flag and not on the thumbnail.
    keptPhoto = true;
    show(newPhotoButton, true);
    if (eng::SceneObject* tile = owner.gameObject().find(std::to_string(ownPicture)))
        if (auto* thumbnail = tile->getComponent<eng::SpriteRenderer>())
            thumbnail->sprite =
                eng::Sprite::whole(eng::resized(photo, thumbnailSide, thumbnailSide));
}

// A kept photo that cannot be read is left where it is, and the place shows empty.
void OwnPictures::restoreKeptPhoto() {
    const fs::path file = keptPhotoFile();
    std::error_code ec;
    if (file.empty() || !fs::exists(file, ec)) return;
    eng::ImageResult image = eng::loadImageFile(file);
    if (!image) {
        eng::logWarning("Cannot read the kept photo " + file.string() + ": " + image.error);
        return;
    }
    // The photo is hung into the set's picture list below, so a set must have been chosen before
    // this is called. Without a kept file the method has already returned and no set is needed.
    if (!picked.set) throw std::logic_error("restoreKeptPhoto: no picture set is played");
    showOnTile(*image.texture);
    // Decoded again when it is played; only the thumbnail stays in memory.
    picked.set->setImages.at(size_t(ownPicture)) = LazyPicture([file] {
        eng::ImageResult kept = eng::loadImageFileKept(
            file, [](const eng::Texture& photo) { return squarePicture(photo); });
        // This runs when the picture is wanted, not at the restore, so a file removed or damaged
        // in between ends in this exception.
        if (!kept) throw std::runtime_error("The kept photo " + file.string() + ": " + kept.error);
        return eng::Sprite::whole(kept.texture);
    });
    eng::log("The photo kept in " + file.string() + " is back");
}

std::string OwnPictures::exportName() const {
    // Set name "Sea" and index 7 give "SeaPuzzle7"; with no set the name is just "Puzzle7".
    return (picked.set ? picked.set->setName : std::string()) + "Puzzle" +
           std::to_string(picked.index);
}

void OwnPictures::exportPicture() {
    const std::shared_ptr<eng::Sprite> shown = picked.sprite();
    // The export is a resized copy, so giving it a name on the next lines leaves the texture in
    // play untouched.
    std::shared_ptr<eng::Texture> square = eng::resized(*shown->texture, exportSide, exportSide);
    shareName = exportName();
    square->name = shareName;
    const std::array<eng::HostArg, 2> args{std::shared_ptr<const eng::Texture>(std::move(square)),
                                           shareName};
    hostFor(HostMethod::createDirectoryAndSaveFile)
        .call(HostMethod::createDirectoryAndSaveFile, args);
    // Reached only if the host call did not throw. SetWallpaper accepts just the paths collected
    // here, so they are stored in the same normalised form that it looks up.
    exported.insert(normalised(savedPicturePath(shareName)));
}

// A save that fails ends here, and the host says what is missing: "saved" only when it was.
void OwnPictures::MoveImageToGalery() {
    exportPicture();
    notice.show("PICTURE SAVED");
}

// A share needs the picture saved first: one that was never exported has no file to share.
void OwnPictures::OpenShareMore() {
    // shareName still holds the last exported name. A match means this picture was the last one
    // exported, and the share goes ahead without writing it again.
    if (shareName != exportName()) exportPicture();
    callHost(HostMethod::ShareMore, shareName);
}

void OwnPictures::SetWallpaper(std::string path) {
    eng::log("Wallpaper");
    if (!eng::host()) return;
    const fs::path file = normalised(path);
    std::error_code ec;
    // symlink_status examines the name itself and not its target. A link at an exported path is
    // refused, because it could lead to a file the game did not write.
    const bool link = fs::is_symlink(fs::symlink_status(file, ec));
    if (!exported.contains(file) || link) {
        eng::logWarning("SetWallpaper: " + path + " is not a picture this game saved; refused");
        return;
    }
    callHost(HostMethod::setImageAsWallpaperPicker, file.string());
}

void OwnPictures::WallpaperFromPicture() {
    // The export comes first because it enters the path into `exported`; without that,
    // SetWallpaper would refuse it.
    exportPicture();
    SetWallpaper(savedPicturePath(shareName).string());
}

// Only the two outcomes known here put a message on screen; any other is just logged.
void OwnPictures::WallpaperApplied(std::string outcome) {
    if (outcome == WallpaperOutcome::set)
        notice.show("WALLPAPER SET");
    else if (outcome == WallpaperOutcome::inViewer)
        notice.show("WALLPAPER IN VIEWER");
    else
        eng::log("Wallpaper: " + outcome);
}

const PartOperations<OwnPictures>& OwnPictures::operations() {
    // The table is built on the first call and shared by later ones. The names taken from
    // HostMessage are the messages the host sends, so they must stay the same on both sides.
    static const PartOperations<OwnPictures> ops{
        partOp("OpenOwnPicture", &OwnPictures::OpenOwnPicture),
        partOp("AddImage", &OwnPictures::AddImage),
        partOp(std::string(HostMessage::PostaviSliku), &OwnPictures::PostaviSliku),
        partOp("ReplacePhoto", &OwnPictures::ReplacePhoto),
        partOp("KeepPhoto", &OwnPictures::KeepPhoto),
        partOp("MoveImageToGalery", &OwnPictures::MoveImageToGalery),
        partOp("OpenShareMore", &OwnPictures::OpenShareMore),
        partOp("SetWallpaper", &OwnPictures::SetWallpaper),
        partOp("WallpaperFromPicture", &OwnPictures::WallpaperFromPicture),
        partOp(std::string(HostMessage::WallpaperApplied), &OwnPictures::WallpaperApplied),
    };
    return ops;
}
