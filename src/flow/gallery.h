#pragma once
// The gallery's picture tiles kept current: the best-time badge of each picture, the check mark
// of each finished one, and the padlocks of the locked ones.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "flow/part_operations.h"
#include "platform/render/sprite.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui.h"

// Pictures 6 to 11, 18 to 23 and 33 to 40 can be locked.
bool isLockable(int picture);
// A lockable picture whose lock key does not say "otkljucan".
bool isLocked(int picture);

class Gallery {
  public:
    explicit Gallery(eng::Behaviour& owner) : owner(owner) {}

    // Set in the scene.
    // The padlock overlay and the best-time text of each picture, and the content that holds
    // the tiles.
    std::vector<eng::Handle<eng::SceneObject>> padlocks;
    std::vector<eng::Handle<eng::Text>> bestTimeLabels;
    eng::Handle<eng::Transform> contentPuzzle;
    // The frame of a tile once its picture is unlocked.
    std::shared_ptr<eng::Sprite> puzzleUnlockedFrame;
    // Whether a tile's place holds a picture, set by the controller: one that holds none (the
    // own photo's, before a photo) shows no best time and no check mark.
    std::function<bool(int)> holdsPicture;

    // Badges and check marks now, the padlocks a second later.
    void CheckLocked();
    // The best-time badges and the check marks as the store has them.
    void showRecords();
    // The padlocks.
    void proveraLockGo();
    // The padlocks a second from now (after a video).
    void CheckRemoveLocks();
    // The padlocks after an unlock decision, this long from now.
    void refreshLocksIn(double seconds);
    // An unlocked picture's tile takes the unlocked frame and loses its padlock.
    void dressUnlocked(int picture);

    static const PartOperations<Gallery>& operations();

  private:
    bool holds(int picture) const { return !holdsPicture || holdsPicture(picture); }

    eng::Behaviour& owner;
    // Running tile number of the refresh.
    int counter = 0;
};
