#pragma once
// The host activity of the desktop game: what the phone's activity does, done the way a
// desktop player expects (what every host answers alike is ContractHost's). Store and share
// links open with the desktop's opener, and pictures are picked, saved and set as wallpaper
// with the desktop's own tools, always started without a shell; what is missing for one of
// them is told to the game.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "host/contract_host.h"
#include "host/picture_chooser.h"

class DesktopHost : public ContractHost {
  public:
    // Headless runs: "pickImage" answers with this file instead of asking.
    void setPickImagePath(std::filesystem::path path);
    // The desktop's file chooser is open for "pickImage".
    bool choosingPicture() const { return chooser.isOpen(); }

  private:
    std::string_view place() const override { return "on the desktop"; }
    void openAddress(std::string_view method, const std::string& address) override;
    void pickImage() override;
    void savePicture(PictureToSave picture) override;
    void sharePicture(const std::string& name) override;
    void setWallpaper(const std::string& file) override;

    PictureChooser chooser;
    std::optional<std::filesystem::path> pickImagePath;
};
