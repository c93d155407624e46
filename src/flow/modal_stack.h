#pragma once
// The panels open over the screen, in the order they opened: the back key closes the top-most
// one that is still on screen, and only that one. A panel that opens pushes itself with what the
// back key does to it; a panel shown behind another (the difficulty panel behind the continue
// menu) goes under that one. Panels that closed some other way are passed over and dropped.
#include <functional>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/scene_object.h"

class ModalStack {
  public:
    using BackAction = std::function<void()>;

    // `panel` opened on top of the others (or moves there); the back key then runs `onBack`.
    void opened(eng::SceneObject* panel, BackAction onBack);
    // `panel` opened right under `above`, or on top when `above` is not open.
    void openedUnder(eng::SceneObject* panel, eng::SceneObject* above, BackAction onBack);
    void closed(eng::SceneObject* panel);
    // Runs the back action of the top-most panel still shown; false when none is.
    bool back();
    // The top-most panel still shown, or nullptr.
    eng::SceneObject* top() const;
    // How many times a panel has opened: what waits for the player's answer from a screen
    // (the gallery, for a photo) can tell whether they went elsewhere meanwhile.
    unsigned long openings() const { return openCount; }

  private:
    struct Entry {
        eng::Handle<eng::SceneObject> panel;
        BackAction onBack;
    };
    void dropClosed();
    std::vector<Entry> entries;
    unsigned long openCount = 0;
};
