/*
 * Sorts each host call by its method name and either answers it here or hands it to a virtual
 * method of the subclass. Calls that expect a reply get it as a message posted to a named scene
 * object, not as a return value. Arguments are checked and unpacked before a subclass sees them,
 * so it receives plain text or finished PNG bytes, and a call that cannot be used ends in
 * eng::HostError.
 */
#include "host/contract_host.h"

#include <memory>

#include "host/analytics_log.h"
#include "host/host_contract.h"
#include "host/reward_interlude.h"
#include "platform/base/log.h"
#include "platform/files/data_folder.h"
#include "platform/render/texture.h"
#include "platform/scene/engine.h"
#include "progress/stored_keys.h"

void ContractHost::call(std::string_view method, std::span<const eng::HostArg> args) {
    if (method == HostMethod::ShowBanner || method == HostMethod::HideBanner ||
        method == HostMethod::Eclipse_Reklame) {
        eng::log(std::string(method) + ": no ads " + std::string(place()));
    } else if (method == HostMethod::ImaLiVideoReward) {
        // The interlude is always at hand.
        answer(HostReceiver::adManager, HostMessage::IzAS_statusRewardVideo);
    } else if (method == HostMethod::ShowRewardVide0) {
        // When an interlude is already up, show() returns false and the request is only logged.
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
        savePicture(pictureArgs(args));
    } else if (method == HostMethod::ShareMore) {
        sharePicture(stringArg(method, args, 0));
    } else if (method == HostMethod::setImageAsWallpaperPicker) {
        setWallpaper(stringArg(method, args, 0));
    } else {
        // A name outside the contract fails loudly, so a method added to the contract needs a
        // branch here too.
        throw eng::HostError("the host has no method \"" + std::string(method) + "\"");
    }
}

void ContractHost::answer(std::string_view receiver, std::string_view message, std::string arg) {
    // Goes through the engine's posted messages, the receiver being found by its object name, so
    // both strings must match the contract's.
    eng::engine().postMessage(std::string(receiver), std::string(message), std::move(arg));
}

const std::string& ContractHost::stringArg(std::string_view method,
                                           std::span<const eng::HostArg> args, size_t index) {
    // Covers both a list that is too short and an argument of another type. The message counts
    // from one: index 0 is reported as "argument 1".
    if (index < args.size())
        if (const auto* text = std::get_if<std::string>(&args[index])) return *text;
    throw eng::HostError(std::string(method) + ": argument " + std::to_string(index + 1) +
                         " must be a string");
}

// "callFlurry" carries a value after the separator; "callFlurry_single" is the event alone.
void ContractHost::reportEvent(std::string_view method, std::span<const eng::HostArg> args) {
    const std::string& text = stringArg(method, args, 0);
    AnalyticsLog log(eng::dataFolder() / std::string(AnalyticsLog::fileName));
    // Only callFlurry is searched, so a single event containing "***" stays whole. The first
    // separator counts: "level***3***x" gives name "level" and value "3***x".
    const size_t at = method == HostMethod::callFlurry ? text.find(HostMethod::eventValueSeparator)
                                                       : std::string::npos;
    // A callFlurry text without a separator is also kept, as an event with no value.
    if (at == std::string::npos)
        log.append(text, std::nullopt);
    else
        log.append(std::string_view(text).substr(0, at),
                   std::string_view(text).substr(at + HostMethod::eventValueSeparator.size()));
}

void ContractHost::openConfigured(std::string_view method) {
    // The last case stands for More without testing it, so call() must send only Rate, Share and
    // More here.
    const StoredKey& key = method == HostMethod::Rate    ? keys::rateAddress
                           : method == HostMethod::Share ? keys::shareAddress
                                                         : keys::moreGamesAddress;
    openAddress(method, StoredValue(key).getString());
}

ContractHost::PictureToSave ContractHost::pictureArgs(std::span<const eng::HostArg> args) {
    const auto* bitmap =
        args.empty() ? nullptr : std::get_if<std::shared_ptr<const eng::Texture>>(&args[0]);
    // Two failures share this error: no bitmap as the first argument, or a bitmap pointer that is
    // null. Past this point **bitmap can be read.
    if (!bitmap || !*bitmap)
        throw eng::HostError("createDirectoryAndSaveFile: argument 1 must be a bitmap");
    // Braced initialisers run left to right, so a missing name throws before the picture is
    // encoded.
    PictureToSave picture{stringArg(HostMethod::createDirectoryAndSaveFile, args, 1),
                          eng::encodePng(**bitmap)};
    if (picture.png.empty())
        throw eng::HostError("createDirectoryAndSaveFile: the bitmap has no pixels");
    return picture;
}
