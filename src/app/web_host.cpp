#include "app/web_host.h"

#include <memory>
#include <string>

#include "host/analytics_log.h"
#include "host/host_contract.h"
#include "host/reward_interlude.h"
#include "platform/base/log.h"
#include "platform/files/data_folder.h"
#include "platform/render/texture.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/system/opener.h"
#include "platform/web/page.h"
#include "progress/stored_keys.h"

namespace {

// The completion menu's wallpaper button.
constexpr std::string_view wallpaperButton = "WallpaperButton";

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

// What a player's browser calls the file of a picture saved under `name`.
std::string downloadName(std::string_view name) {
    std::string out;
    for (char c : name)
        out += (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) ? '_' : c;
    if (out.empty() || out.front() == '.') out.insert(out.begin(), 'p');
    return out + ".png";
}

eng::SceneObject* findNamed(eng::SceneObject& object, std::string_view name) {
    if (object.name == name) return &object;
    for (int i = 0; i < object.childCount(); ++i)
        if (eng::SceneObject* found = findNamed(*object.child(i), name)) return found;
    return nullptr;
}

} // namespace

void WebHost::call(std::string_view method, std::span<const eng::HostArg> args) {
    if (method == HostMethod::ShowBanner || method == HostMethod::HideBanner ||
        method == HostMethod::Eclipse_Reklame) {
        eng::log(std::string(method) + ": no ads in the browser");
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
        eng::web::askPageForPicture();
    } else if (method == HostMethod::createDirectoryAndSaveFile) {
        savePicture(args);
    } else if (method == HostMethod::ShareMore) {
        sharePicture(args);
    } else if (method == HostMethod::setImageAsWallpaperPicker) {
        eng::log("setImageAsWallpaperPicker: a page cannot set the wallpaper");
    } else {
        throw eng::HostError("the host has no method \"" + std::string(method) + "\"");
    }
}

void WebHost::picturePicked(const std::string& file) {
    answer(HostReceiver::mainMenuControl, HostMessage::PostaviSliku, file);
}

void WebHost::reportEvent(std::string_view method, std::span<const eng::HostArg> args) {
    const std::string& text = stringArg(method, args, 0);
    AnalyticsLog log(eng::dataFolder() / std::string(AnalyticsLog::fileName));
    const size_t at = method == HostMethod::callFlurry ? text.find(HostMethod::eventValueSeparator)
                                                       : std::string::npos;
    if (at == std::string::npos)
        log.append(text, std::nullopt);
    else
        log.append(std::string_view(text).substr(0, at),
                   std::string_view(text).substr(at + HostMethod::eventValueSeparator.size()));
}

void WebHost::openConfigured(std::string_view method) {
    const StoredKey& key = method == HostMethod::Rate    ? keys::rateAddress
                           : method == HostMethod::Share ? keys::shareAddress
                                                         : keys::moreGamesAddress;
    const std::string address = StoredValue(key).getString();
    if (!eng::openAddress(address))
        throw eng::HostError(std::string(method) + ": cannot open " + address);
}

void WebHost::savePicture(std::span<const eng::HostArg> args) {
    const auto* bitmap =
        args.empty() ? nullptr : std::get_if<std::shared_ptr<const eng::Texture>>(&args[0]);
    if (!bitmap || !*bitmap)
        throw eng::HostError("createDirectoryAndSaveFile: argument 1 must be a bitmap");
    const std::string& name = stringArg(HostMethod::createDirectoryAndSaveFile, args, 1);
    std::vector<uint8_t> png = eng::encodePng(**bitmap);
    if (png.empty()) throw eng::HostError("createDirectoryAndSaveFile: the bitmap has no pixels");
    eng::web::downloadPicture(downloadName(name), png);
    saved[name] = std::move(png);
    eng::log("Picture offered as the download " + downloadName(name));
}

void WebHost::sharePicture(std::span<const eng::HostArg> args) {
    const std::string& name = stringArg(HostMethod::ShareMore, args, 0);
    const auto found = saved.find(name);
    if (found == saved.end()) {
        eng::logWarning("ShareMore: no picture was saved under \"" + name + "\"");
        return;
    }
    eng::web::sharePicture(downloadName(name), found->second);
}

void WebHost::hideUnavailable(eng::Engine& engine) {
    if (hiddenButton) return;
    for (eng::Scene* scene : engine.liveScenes())
        for (int i = 0; i < scene->rootCount(); ++i)
            if (eng::SceneObject* button = findNamed(*scene->root(i), wallpaperButton))
                if (!button->destroyRequested()) {
                    button->setActive(false);
                    hiddenButton = button;
                    return;
                }
}
