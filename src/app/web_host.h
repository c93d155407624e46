#pragma once
// The host activity of the browser game: what the phone's activity does, done the way a page
// can. No ads are shown and no data leaves the machine: a rewarded video is the desktop's short
// interlude, analytics are lines in a file of the data folder, store and share links open in a
// new tab, the player's own photo comes from the page's file input (the camera on a phone), a
// saved picture is a download and sharing it uses the system's share sheet where the browser
// has one. A page cannot set the wallpaper: that button is hidden.
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/scene_object.h"
#include "platform/system/host.h"

namespace eng {
class Engine;
}

class WebHost : public eng::HostActivity {
  public:
    // Throws eng::HostError for a method that is not in the contract and for arguments a
    // method cannot use.
    void call(std::string_view method, std::span<const eng::HostArg> args) override;

    // The page's file input gave this file.
    void picturePicked(const std::string& file);
    // Hides what a page cannot do (the wallpaper button) once the scene that has it is built;
    // the web main calls it after every frame.
    void hideUnavailable(eng::Engine& engine);

  private:
    void reportEvent(std::string_view method, std::span<const eng::HostArg> args);
    void openConfigured(std::string_view method);
    void savePicture(std::span<const eng::HostArg> args);
    void sharePicture(std::span<const eng::HostArg> args);

    // The last picture saved under each name, for sharing it.
    std::map<std::string, std::vector<uint8_t>, std::less<>> saved;
    eng::Handle<eng::SceneObject> hiddenButton;
};
