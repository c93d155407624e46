#pragma once
// A strip near the bottom of the screen that tells the player when progress
// cannot be saved ("Progress cannot be saved: the disk is full"), in the
// player's language, above the bars of buttons along the bottom. It stays
// while the settings store reports a problem, and while it does, it tries the
// store again every few seconds, so a freed disk or a released lock saves the
// pending changes without waiting for the next snap. When saving works again,
// it says so for a few seconds in another colour, then goes.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
    // The texts' keys, and their English; the key of a reason the store gives is the reason
    // after this.
    static constexpr const char* reasonKeyPrefix = "WHY ";
    static constexpr const char* cannotSaveKey = "CANNOT SAVE";
    static constexpr const char* savedAgainKey = "SAVED AGAIN";
    static constexpr const char* prefix = "Progress cannot be saved: ";
    static constexpr const char* savedAgain = "Progress is saved again";
    static constexpr double retrySeconds = 2;
    static constexpr double savedAgainSeconds = 4;

    eng::Handle<eng::SceneObject> banner;
    eng::Handle<eng::Image> strip;
    eng::Handle<eng::Text> message;
    // The bars along the bottom of the screen: the notice sits above the ones that show.
    std::vector<eng::Handle<eng::SceneObject>> bottomBars;
    // The player's words for a key; without it, or where the language has none, the notice
    // speaks English.
    std::function<std::string(std::string_view)> translate;

    void keepClearOf(eng::SceneObject& bar) { bottomBars.emplace_back(&bar); }

    void onUpdate() override;
    std::string_view typeName() const override { return "SaveNotice"; }

  private:
    std::string words(const std::string& key, std::string_view english) const;
    // How far above the bottom of the screen the shown bars reach, in the notice's canvas units.
    float barsTop() const;

    double nextRetry = 0;
    bool failing = false;
    double savedAgainUntil = 0; // while the strip says saving works again
};

// The notice on a canvas of its own, drawn over everything else and taking no
// pointer hits.
SaveNotice& addSaveNotice(eng::Scene& scene);
