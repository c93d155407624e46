#include "host/desktop_host.h"

#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "host/analytics_log.h"
#include "host/host_contract.h"
#include "host/picture_folder.h"
#include "host/reward_interlude.h"
#include "host/wallpaper.h"
#include "platform/base/log.h"
#include "platform/files/data_folder.h"
#include "platform/render/texture.h"
#include "platform/scene/engine.h"
#include "platform/system/opener.h"
#include "progress/stored_keys.h"

namespace {

namespace fs = std::filesystem;

const std::string& stringArg(std::string_view method, std::span<const eng::HostArg> args,
                             size_t index) {
    if (index < args.size())
        if (const auto* text = std::get_if<std::string>(&args[index])) return *text;
    throw eng::HostError(std::string(method) + ": argument " + std::to_string(index + 1) +
                         " must be a string");
}

void answer(std::string_view receiver, std::string_view message, std::string arg = {}) {
    eng::engine().postMessage(std::string(receiver), std::string(message), std::move(arg));
}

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

void DesktopHost::call(std::string_view method, std::span<const eng::HostArg> args) {
    if (method == HostMethod::ShowBanner || method == HostMethod::HideBanner ||
        method == HostMethod::Eclipse_Reklame) {
        noAdsHere(method);
    } else if (method == HostMethod::ImaLiVideoReward) {
        // The interlude is always at hand.
        answer(HostReceiver::adManager, HostMessage::IzAS_statusRewardVideo);
    } else if (method == HostMethod::ShowRewardVide0) {
        if (!RewardInterlude::show()) eng::log("ShowRewardVide0: the reward interlude is showing");
    } else if (method == HostMethod::callFlurry_single || method == HostMethod::callFlurry) {
        reportEvent(method, args);
    } else if (method == HostMethod::Rate || method == HostMethod::Share ||
               method == HostMethod::More) {
        openConfigured(method);
    } else if (method == HostMethod::prikaziContinue) {
        answer(HostReceiver::sceneLoader, HostMessage::nastaviContinueIzAS);
    } else if (method == HostMethod::pickImage) {
        pickImage();
    } else if (method == HostMethod::createDirectoryAndSaveFile) {
        savePicture(args);
    } else if (method == HostMethod::ShareMore) {
        showSavedPicture(args);
    } else if (method == HostMethod::setImageAsWallpaperPicker) {
        setWallpaper(args);
    } else {
        throw eng::HostError("the host has no method \"" + std::string(method) + "\"");
    }
}

void DesktopHost::noAdsHere(std::string_view method) {
    eng::log(std::string(method) + ": no ads on the desktop");
}

void DesktopHost::reportEvent(std::string_view method, std::span<const eng::HostArg> args) {
    const std::string& text = stringArg(method, args, 0);
    AnalyticsLog log(eng::dataFolder() / std::string(AnalyticsLog::fileName));
    if (method == HostMethod::callFlurry_single) {
        log.append(text, std::nullopt);
        return;
    }
    const size_t at = text.find(HostMethod::eventValueSeparator);
    if (at == std::string::npos)
        log.append(text, std::nullopt);
    else
        log.append(std::string_view(text).substr(0, at),
                   std::string_view(text).substr(at + HostMethod::eventValueSeparator.size()));
}

void DesktopHost::openConfigured(std::string_view method) {
    const StoredKey& key = method == HostMethod::Rate    ? keys::rateAddress
                           : method == HostMethod::Share ? keys::shareAddress
                                                         : keys::moreGamesAddress;
    const std::string address = StoredValue(key).getString();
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

void DesktopHost::savePicture(std::span<const eng::HostArg> args) {
    const auto* bitmap =
        args.empty() ? nullptr : std::get_if<std::shared_ptr<const eng::Texture>>(&args[0]);
    if (!bitmap || !*bitmap)
        throw eng::HostError("createDirectoryAndSaveFile: argument 1 must be a bitmap");
    const std::string& name = stringArg(HostMethod::createDirectoryAndSaveFile, args, 1);
    const std::vector<uint8_t> png = eng::encodePng(**bitmap);
    if (png.empty()) throw eng::HostError("createDirectoryAndSaveFile: the bitmap has no pixels");
    const SavedPictureFile saved = savePictureFile(png, name);
    if (saved.file.empty())
        cannot(OutsideMissing::pictureFolder, "createDirectoryAndSaveFile: " + saved.error);
    eng::log("Picture saved to " + saved.file.string());
}

// A desktop shares a file from its folder: the folder opens with the picture in it.
void DesktopHost::showSavedPicture(std::span<const eng::HostArg> args) {
    const std::string& name = stringArg(HostMethod::ShareMore, args, 0);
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
void DesktopHost::setWallpaper(std::span<const eng::HostArg> args) {
    fs::path picture = stringArg(HostMethod::setImageAsWallpaperPicker, args, 0);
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
