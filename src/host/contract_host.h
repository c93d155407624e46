#pragma once
// The host contract's calls, told apart by their method names, and what every host of this game
// answers alike: no ads are shown and no data leaves the machine, so the ad calls are only
// logged, a rewarded video is the short reward interlude, analytics are lines in a file of the
// data folder, the store and share links are the stored addresses, and continuing goes on at
// once. What a host does its own way (opening an address, picking, saving and sharing a
// picture, the wallpaper) is its subclass's.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/host.h"

class ContractHost : public eng::HostActivity {
  public:
    // Throws eng::HostError for a method that is not in the contract and for arguments a
    // method cannot use.
    void call(std::string_view method, std::span<const eng::HostArg> args) final;

  protected:
    // A picture "createDirectoryAndSaveFile" was given: its name and its PNG file's bytes.
    struct PictureToSave {
        std::string name;
        std::vector<uint8_t> png;
    };

    // Where the game runs, for the log lines of the calls it does not answer ("on the desktop").
    virtual std::string_view place() const = 0;
    // "Rate", "Share" and "More": the stored address of each.
    virtual void openAddress(std::string_view method, const std::string& address) = 0;
    virtual void pickImage() = 0;
    virtual void savePicture(PictureToSave picture) = 0;
    // "ShareMore": the picture saved under this name.
    virtual void sharePicture(const std::string& name) = 0;
    // "setImageAsWallpaperPicker": the picture file.
    virtual void setWallpaper(const std::string& file) = 0;

    // The message the game hears from the host.
    static void answer(std::string_view receiver, std::string_view message, std::string arg = {});
    // Argument `index` of a call as text; throws eng::HostError when it is none.
    static const std::string& stringArg(std::string_view method, std::span<const eng::HostArg> args,
                                        size_t index);

  private:
    void reportEvent(std::string_view method, std::span<const eng::HostArg> args);
    void openConfigured(std::string_view method);
    static PictureToSave pictureArgs(std::span<const eng::HostArg> args);
};
