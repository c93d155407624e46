#pragma once
// The player's own photo as picture 40, and pictures taken out of the game: saved among the
// player's pictures, shared, or offered as wallpaper. The host does the picking, saving,
// sharing and the wallpaper; this side turns a file into a puzzle picture and back.
#include <memory>
#include <string>

#include "flow/gallery.h"
#include "flow/modal_stack.h"
#include "flow/part_operations.h"
#include "flow/picked_picture.h"
#include "flow/puzzle_choice.h"
#include "flow/unlock.h"
#include "platform/render/texture.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/ui/ui.h"

class OwnPictures {
  public:
    OwnPictures(eng::Behaviour& owner, PickedPicture& picked, ModalStack& stack,
                PuzzleChoice& choice, Unlock& unlock)
        : owner(owner), picked(picked), stack(stack), choice(choice), unlock(unlock) {}

    // Set in the scene: a short message about pictures (a photo that cannot be opened, a
    // picture saved), and its text.
    eng::Handle<eng::SceneObject> pictureNotice;
    eng::Handle<eng::Text> pictureNoticeText;
    // Without a host, the stand-by for a photo from the device's gallery.
    std::shared_ptr<eng::Texture> test;

    void AddImage();
    // The host's answer to "pickImage": the chosen file.
    void PostaviSliku(std::string path);
    // The current picture, 1024 x 1024, saved among the player's pictures.
    void MoveImageToGalery();
    void OpenShareMore();
    void SetWallpaper(std::string path);
    // The current picture saved, then offered as wallpaper.
    void WallpaperFromPicture();
    void ClosePictureNotice();
    // The file name of the last exported picture, empty before any.
    const std::string& lastExport() const { return shareName; }

    static const PartOperations<OwnPictures>& operations();

  private:
    void showPictureNotice(std::string message);
    // The picked photo becomes picture 40: thumbnail, full picture, no saved puzzle of another.
    void setOwnPicture(std::shared_ptr<eng::Texture> photo);
    std::string exportName(int picture) const;

    eng::Behaviour& owner;
    PickedPicture& picked;
    ModalStack& stack;
    PuzzleChoice& choice;
    Unlock& unlock;
    // The last photo the player picked, as picture 40 plays it.
    std::shared_ptr<eng::Texture> photo;
    // The file name of the last exported picture.
    std::string shareName;
};
