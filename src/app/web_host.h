#pragma once
// The host activity of the browser game: what the phone's activity does, done the way a page
// can (what every host answers alike is ContractHost's). Store and share links open in a new
// tab, the player's own photo comes from the page's file input (the camera on a phone), a
// saved picture is a download and sharing it uses the system's share sheet where the browser
// has one. A page cannot set the wallpaper: that button is hidden.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/contract_host.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_object.h"

namespace eng {
class Engine;
}

class WebHost : public ContractHost {
  public:
    // The page's file input gave this file.
    void picturePicked(const std::string& file);
    // Hides what a page cannot do (the wallpaper button) once the scene that has it is built;
    // the web main calls it after every frame.
    void hideUnavailable(eng::Engine& engine);

  private:
    std::string_view place() const override { return "in the browser"; }
    void openAddress(std::string_view method, const std::string& address) override;
    void pickImage() override;
    void savePicture(PictureToSave picture) override;
    void sharePicture(const std::string& name) override;
    void setWallpaper(const std::string& file) override;

    // The last picture saved under each name, for sharing it.
    std::map<std::string, std::vector<uint8_t>, std::less<>> saved;
    eng::Handle<eng::SceneObject> hiddenButton;
};
