#pragma once
// The player's own photo as picture 40, and pictures taken out of the game: saved among the
// player's pictures, shared, or offered as wallpaper. The host does the picking, saving,
// sharing and the wallpaper; this side turns a file into a puzzle picture and back.
//
// The photo lasts: cut to its centre square (1024 x 1024, turned upright by its EXIF
// orientation) it is kept beside the settings store and comes back at the next start, with its
// saved puzzle. There is one place for it: a new photo replaces one whose puzzle is in progress
// only once the player says so. A photo answers only the request the gallery is waiting for;
// one that comes when the player has gone elsewhere (started another picture meanwhile) is kept
// for the place and never touches the puzzle in play.
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "flow/gallery.h"
#include "flow/modal_stack.h"
#include "flow/outside_notice.h"
#include "flow/part_operations.h"
#include "flow/picked_picture.h"
#include "flow/play.h"
#include "flow/puzzle_choice.h"
#include "flow/unlock.h"
#include "platform/render/texture.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/ui/ui.h"

class OwnPictures {
  public:
    OwnPictures(eng::Behaviour& owner, PickedPicture& picked, ModalStack& stack,
                PuzzleChoice& choice, Unlock& unlock, Gallery& gallery, Play& play,
                OutsideNotice& notice)
        : owner(owner), picked(picked), stack(stack), choice(choice), unlock(unlock),
          gallery(gallery), play(play), notice(notice) {}

    // Set in the scene.
    // The question asked before a new photo replaces one whose puzzle is in progress, and the
    // new photo shown on it.
    eng::Handle<eng::SceneObject> replacePhotoPanel;
    eng::Handle<eng::Image> replacePhotoPreview;
    // On the own picture's tile while it holds a photo: asks for another one.
    eng::Handle<eng::SceneObject> newPhotoButton;
    // Without a host, the stand-by for a photo from the device's gallery.
    std::shared_ptr<eng::Texture> test;

    // The own picture's tile: plays the photo it holds, or asks for one.
    void OpenOwnPicture();
    // Asks for a photo: from the host's chooser, or the stand-by without a host.
    void AddImage();
    // The host's answer to "pickImage": the chosen file.
    void PostaviSliku(std::string path);
    // The answers of the question above.
    void ReplacePhoto();
    void KeepPhoto();
    // The current picture, 1024 x 1024, saved among the player's pictures.
    void MoveImageToGalery();
    void OpenShareMore();
    // Only a picture this game saved in this run may become the wallpaper.
    void SetWallpaper(std::string path);
    // The current picture saved, then offered as wallpaper.
    void WallpaperFromPicture();
    // The host's word on the wallpaper: one of WallpaperOutcome.
    void WallpaperApplied(std::string outcome);

    // The photo kept from an earlier run, back in its place and on its tile.
    void restoreKeptPhoto();
    // The place holds a photo of the player's.
    bool holdsPhoto() const { return keptPhoto; }
    // The file name of the last exported picture, empty before any.
    const std::string& lastExport() const { return shareName; }
    // Where the photo is kept: beside the settings store; empty for a store kept in memory.
    static std::filesystem::path keptPhotoFile();

    static const PartOperations<OwnPictures>& operations();

  private:
    // A photo the player picked, as it arrived: `asked` when the gallery was waiting for it.
    void takePhoto(std::shared_ptr<eng::Texture> photo, bool asked);
    void askToReplace();
    // The photo becomes the own picture: kept on disk, in its place and on its tile, and the
    // old photo's saved puzzles, best time and check mark go.
    void keep(std::shared_ptr<eng::Texture> photo);
    void showOnTile(const eng::Texture& photo);
    bool waitingForPhoto() const;
    // The photo held has a puzzle in progress, saved or in play.
    bool photoInProgress() const;
    // The current picture saved under its export name: the set's name, "Puzzle", its index.
    void exportPicture();
    std::string exportName() const;

    eng::Behaviour& owner;
    PickedPicture& picked;
    ModalStack& stack;
    PuzzleChoice& choice;
    Unlock& unlock;
    Gallery& gallery;
    Play& play;
    OutsideNotice& notice;

    bool keptPhoto = false;
    // The last "pickImage", while no answer has come: the panels opened by then.
    struct PhotoRequest {
        bool open = false;
        unsigned long openings = 0;
    } request;
    // A new photo waiting for the player's yes.
    std::shared_ptr<eng::Texture> offered;
    // The file name of the last exported picture, and every picture file exported in this run.
    std::string shareName;
    std::set<std::filesystem::path> exported;
};
