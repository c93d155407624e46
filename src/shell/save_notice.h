#pragma once
// A strip near the bottom of the screen that tells the player when progress
// cannot be saved ("Progress cannot be saved: the disk is full"). It stays
// while the settings store reports a problem, and while it does, it tries the
// pending changes again every few seconds, so a freed disk or a released lock
// saves them without waiting for the next snap.
#include <string>

#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"

namespace eng {
class Scene;
class SceneObject;
class Text;
} // namespace eng

class SaveNotice : public eng::Behaviour {
  public:
    static constexpr const char* prefix = "Progress cannot be saved: ";
    static constexpr double retrySeconds = 2;

    eng::Handle<eng::SceneObject> banner;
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
};

// The notice on a canvas of its own, drawn over everything else and taking no
// pointer hits.
SaveNotice& addSaveNotice(eng::Scene& scene);
