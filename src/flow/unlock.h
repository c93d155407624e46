#pragma once
// Unlocking a picture by a rewarded video: the watch-video panel and its three looks, the
// connectivity check behind them, the request, and the decision a second later.
#include <functional>
#include <string>

#include "flow/gallery.h"
#include "flow/modal_stack.h"
#include "flow/part_operations.h"
#include "flow/picked_picture.h"
#include "platform/base/color.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/ui/ui.h"

class Unlock {
  public:
    Unlock(eng::Behaviour& owner, PickedPicture& picked, Gallery& gallery, ModalStack& stack)
        : owner(owner), picked(picked), gallery(gallery), stack(stack) {}

    // Set in the scene.
    eng::Handle<eng::SceneObject> watchVideoPanel;
    eng::Handle<eng::Button> watchVideoButton, watchVideoButton1, watchVideoButton2;
    eng::Handle<eng::Text> watchVideoText;

    // What follows an unlock: the picked picture goes on to the difficulty panel, the own
    // picture's place to choosing a photo.
    std::function<void()> pictureUnlocked, ownPictureUnlocked;

    // Result of the last connectivity check.
    bool online = false;

    // The connectivity check.
    void CheckForVideo();
    // The start of the answer at `resource`, or the empty text when there is none.
    std::string GetHtmlFromUri(const std::string& resource);
    void ShowVideoPanel();
    void WatchVideoToUnlock();
    void UnlockImageAfterVideo();

    // A locked picture was picked: the panel, with what a video request would meet now.
    void lockedPick(int picture);
    // The own picture's place is locked: the panel, with the look of what a request would meet.
    void offerOwnPicture();
    void closePanel();

    static const PartOperations<Unlock>& operations();

  private:
    void showPanel();
    void showVideoReady();
    void showNoVideo();
    void showNoConnection(const char* key = "NO INTERNET CONNECTION");
    void colourVideoButtons(eng::Color colour);
    eng::Text& wiredText() const;
    void showUnlockFailed();

    eng::Behaviour& owner;
    PickedPicture& picked;
    Gallery& gallery;
    ModalStack& stack;
    // The panel was opened for the own picture.
    bool forOwnPicture = false;
};
