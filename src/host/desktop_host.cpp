#include "host/desktop_host.h"

#include <memory>
#include <string>
#include <system_error>
#include <thread>

#include "host/host_contract.h"
#include "host/picture_folder.h"
#include "host/wallpaper.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/system/opener.h"

namespace {

namespace fs = std::filesystem;

// The game is told what is missing for an action, from whichever thread finds out. Made on
// the main thread, where the engine is known to be there.
eng::OpenerFailed
reportMissing(std::string_view what,
              std::shared_ptr<eng::MessagePoster> poster = eng::engine().poster()) {
    return [poster = std::move(poster), what] {
        poster->post(std::string(HostReceiver::mainMenuControl),
                     std::string(HostMessage::OutsideActionFailed), std::string(what));
    };
}

// A call that cannot go ahead tells the game what is missing, and fails.
[[noreturn]] void cannot(std::string_view what, std::string why) {
    reportMissing(what)();
    throw eng::HostError(std::move(why));
}

} // namespace

void DesktopHost::setPickImagePath(fs::path path) {
    pickImagePath = std::move(path);
}

void DesktopHost::openAddress(std::string_view method, const std::string& address) {
    const std::string why = std::string(method) + ": cannot open " + address;
    if (!eng::openableAddress(address)) cannot(OutsideMissing::address, why);
    if (!eng::openAddress(address, reportMissing(OutsideMissing::openerOf(address))))
        cannot(OutsideMissing::openerOf(address), why);
}

void DesktopHost::pickImage() {
    if (pickImagePath) {
        std::error_code ignored;
        fs::path file = fs::absolute(*pickImagePath, ignored);
        answer(HostReceiver::mainMenuControl, HostMessage::PostaviSliku, file.string());
        return;
    }
    if (std::string why = chooser.open(eng::engine()); !why.empty())
        cannot(OutsideMissing::fileChooser, "pickImage: " + why);
}

void DesktopHost::savePicture(PictureToSave picture) {
    const SavedPictureFile saved = savePictureFile(picture.png, picture.name);
    if (saved.file.empty())
        cannot(OutsideMissing::pictureFolder, "createDirectoryAndSaveFile: " + saved.error);
    eng::log("Picture saved to " + saved.file.string());
}

// A desktop shares a file from its folder: the folder opens with the picture in it.
void DesktopHost::sharePicture(const std::string& name) {
    const fs::path file = savedPicturePath(name);
    std::error_code error;
    if (name.empty() || !fs::is_regular_file(file, error)) {
        eng::logWarning("ShareMore: no picture was saved under \"" + name + "\"");
        return;
    }
    if (!eng::openLocalFile(fs::absolute(file.parent_path()),
                            reportMissing(OutsideMissing::fileManager)))
        cannot(OutsideMissing::fileManager,
               "ShareMore: cannot open " + file.parent_path().string());
}

// The game hears how it ended: set, opened in the viewer, declined, or what is missing.
void DesktopHost::setWallpaper(const std::string& file) {
    fs::path picture = file;
    // gsettings and the opener may take a moment; the game goes on meanwhile.
    std::thread([picture = std::move(picture), poster = eng::engine().poster()] {
        const auto applied = [&](std::string_view outcome) {
            poster->post(std::string(HostReceiver::mainMenuControl),
                         std::string(HostMessage::WallpaperApplied), std::string(outcome));
        };
        const auto missing = [&](std::string_view what) { return reportMissing(what, poster); };
        switch (applyWallpaper(picture, missing(OutsideMissing::wallpaperTool))) {
        case WallpaperResult::set:
            applied(WallpaperOutcome::set);
            break;
        case WallpaperResult::inViewer:
            applied(WallpaperOutcome::inViewer);
            break;
        case WallpaperResult::declined:
            applied(WallpaperOutcome::declined);
            break;
        case WallpaperResult::noDesktopSession:
            missing(OutsideMissing::desktopSession)();
            break;
        case WallpaperResult::notAFile:
        case WallpaperResult::noTool:
            missing(OutsideMissing::wallpaperTool)();
            break;
        }
    }).detach();
}
