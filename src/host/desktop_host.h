#pragma once
// The host activity of the desktop game: what the phone's activity does,
// done the way a desktop player expects. No ads are shown and no data leaves
// the machine: a rewarded video is a short interlude, analytics are lines in
// a file of the data folder, store and share links open with the desktop's
// opener, and pictures are picked, saved and set as wallpaper with the
// desktop's own tools, always started without a shell.
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "host/picture_chooser.h"
#include "platform/system/host.h"

class DesktopHost : public eng::HostActivity {
  public:
    // Throws eng::HostError for a method that is not in the contract and for
    // arguments a method cannot use.
    void call(std::string_view method, std::span<const eng::HostArg> args) override;

    // Headless runs: "pickImage" answers with this file instead of asking.
    void setPickImagePath(std::filesystem::path path);
    // The desktop's file chooser is open for "pickImage".
    bool choosingPicture() const { return chooser.isOpen(); }

  private:
    void noAdsHere(std::string_view method);
    void reportEvent(std::string_view method, std::span<const eng::HostArg> args);
    void openConfigured(std::string_view method);
    void pickImage();
    void savePicture(std::span<const eng::HostArg> args);
    void showSavedPicture(std::span<const eng::HostArg> args);
    void setWallpaper(std::span<const eng::HostArg> args);

    PictureChooser chooser;
    std::optional<std::filesystem::path> pickImagePath;
};
