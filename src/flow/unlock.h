#pragma once
// Unlocking a picture by a rewarded video: the watch-video panel and its three looks, the
// connectivity check behind them, the request, and the decision a second later.
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "flow/gallery.h"
#include "flow/modal_stack.h"
#include "flow/part_operations.h"
#include "flow/picked_picture.h"
#include "platform/base/color.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/engine.h"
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

    Unlock(const Unlock&) = delete;
    Unlock& operator=(const Unlock&) = delete;
    ~Unlock();

    // Result of the last connectivity check.
    bool online = false;

    // The connectivity check. The probe is asked off the main thread, and its answer comes back
    // on it as the message ProbeAnswered between two frames; until then `online` keeps the last
    // check's answer (none before the first: not connected), and a panel opened meanwhile shows
    // that, then what the answer says. Without a probe address the game counts as connected at
    // once.
    void CheckForVideo();
    // The probe numbered `number` answered; any other number (a probe given up, a forged
    // message) changes nothing.
    void ProbeAnswered(std::string number);
    // A probe is under way.
    bool probing() const { return askedProbe != answeredProbe; }
    // The start of the answer at `resource`, or the empty text when there is none. Waits on the
    // calling thread.
    static std::string GetHtmlFromUri(const std::string& resource);
    void ShowVideoPanel();
    void WatchVideoToUnlock();
    void UnlockImageAfterVideo();

    // A locked picture was picked: the panel, with what a video request would meet now.
    void lockedPick(int picture);
    // Called every frame: a panel that says no video is ready offers one as soon as the host
    // has one.
    void followVideo();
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
    void connectionKnown(bool connected);
    // The look of what a video request would meet now.
    void showWhatARequestWouldMeet();

    enum class Look { VideoReady, NoVideo, NoConnection };

    eng::Behaviour& owner;
    PickedPicture& picked;
    Gallery& gallery;
    ModalStack& stack;
    // The panel was opened for the own picture.
    bool forOwnPicture = false;
    Look look = Look::NoVideo;
    // A video was asked for, and its unlock decision is still to come.
    bool awaitingDecision = false;
    // What the probe's thread hands back, shared with it: it may outlive the game.
    struct ProbeAnswer {
        std::mutex lock;
        eng::Engine* engine = nullptr;
        int number = 0;
        bool connected = false;
    };
    std::shared_ptr<ProbeAnswer> probeAnswer = std::make_shared<ProbeAnswer>();
    int askedProbe = 0, answeredProbe = 0;
};
