#pragma once
// A strip near the bottom of the screen that tells the player when progress
// cannot be saved ("Progress cannot be saved: the disk is full"). It stays
// while the settings store reports a problem, and while it does, it tries the
// store again every few seconds, so a freed disk or a released lock saves the
// pending changes without waiting for the next snap. When saving works again,
// it says so for a few seconds in another colour, then goes.
#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"

namespace eng {
class Scene;
class Image;
class SceneObject;
class Text;
} // namespace eng

class SaveNotice : public eng::Behaviour {
  public:
    static constexpr const char* prefix = "Progress cannot be saved: ";
    static constexpr const char* savedAgain = "Progress is saved again";
    static constexpr double retrySeconds = 2;
    static constexpr double savedAgainSeconds = 4;

    eng::Handle<eng::SceneObject> banner;
    eng::Handle<eng::Image> strip;
    eng::Handle<eng::Text> message;
    // While this bar along the bottom shows, the notice sits above it.
    eng::Handle<eng::SceneObject> bottomBar;
    float bottomBarHeight = 0;

    void keepClearOf(eng::SceneObject& bar, float height) {
        bottomBar = &bar;
        bottomBarHeight = height;
    }

    void onUpdate() override;
    std::string_view typeName() const override { return "SaveNotice"; }

  private:
    double nextRetry = 0;
    bool failing = false;
    double savedAgainUntil = 0; // while the strip says saving works again
};

// The notice on a canvas of its own, drawn over everything else and taking no
// pointer hits.
SaveNotice& addSaveNotice(eng::Scene& scene);
