#pragma once
// What the game and the host activity agree on: the methods the game calls,
// the messages the host sends back, and the names of the scene objects that
// receive those messages. Every caller and every host uses these names.
#include <array>
#include <cstddef>
#include <string_view>

namespace HostMethod {
inline constexpr std::string_view ShowBanner = "ShowBanner";
inline constexpr std::string_view HideBanner = "HideBanner";
inline constexpr std::string_view ImaLiVideoReward = "ImaLiVideoReward";
inline constexpr std::string_view ShowRewardVide0 = "ShowRewardVide0";
inline constexpr std::string_view Eclipse_Reklame = "Eclipse_Reklame";
inline constexpr std::string_view callFlurry_single = "callFlurry_single";
inline constexpr std::string_view callFlurry = "callFlurry";
inline constexpr std::string_view Rate = "Rate";
inline constexpr std::string_view Share = "Share";
inline constexpr std::string_view More = "More";
inline constexpr std::string_view prikaziContinue = "prikaziContinue";
inline constexpr std::string_view pickImage = "pickImage";
inline constexpr std::string_view setImageAsWallpaperPicker = "setImageAsWallpaperPicker";
inline constexpr std::string_view createDirectoryAndSaveFile = "createDirectoryAndSaveFile";
inline constexpr std::string_view ShareMore = "ShareMore";

inline constexpr std::array all{ShowBanner,
                                HideBanner,
                                ImaLiVideoReward,
                                ShowRewardVide0,
                                Eclipse_Reklame,
                                callFlurry_single,
                                callFlurry,
                                Rate,
                                Share,
                                More,
                                prikaziContinue,
                                pickImage,
                                setImageAsWallpaperPicker,
                                createDirectoryAndSaveFile,
                                ShareMore};

// Joins an analytics event name and its value for "callFlurry".
inline constexpr std::string_view eventValueSeparator = "***";
} // namespace HostMethod

namespace HostMessage {
inline constexpr std::string_view IzAS_statusRewardVideo = "IzAS_statusRewardVideo";
inline constexpr std::string_view IzAS_OdgledaoVideo = "IzAS_OdgledaoVideo";
inline constexpr std::string_view PrekinuoVideo = "PrekinuoVideo";
inline constexpr std::string_view nastaviContinueIzAS = "nastaviContinueIzAS";
inline constexpr std::string_view PostaviSliku = "PostaviSliku";

// The desktop's answers beyond the phone's, to MainMenuControl. An outside action that cannot
// be done, with what is missing (one of OutsideMissing below): sent at once by a call that
// cannot go ahead (which also fails, ending the operation that made it), or later by one that
// failed after it started.
inline constexpr std::string_view OutsideActionFailed = "OutsideActionFailed";
// How "setImageAsWallpaperPicker" ended: one of WallpaperOutcome below.
inline constexpr std::string_view WallpaperApplied = "WallpaperApplied";
} // namespace HostMessage

namespace OutsideMissing {
// No desktop portal answers, and neither zenity nor kdialog is installed.
inline constexpr std::string_view fileChooser = "fileChooser";
// Nothing opens a web page, or a mail.
inline constexpr std::string_view browser = "browser";
inline constexpr std::string_view mailProgram = "mailProgram";
// Nothing opens the folder of saved pictures.
inline constexpr std::string_view fileManager = "fileManager";
// The pictures folder cannot be written.
inline constexpr std::string_view pictureFolder = "pictureFolder";
// No display and no session bus: nothing shows a wallpaper.
inline constexpr std::string_view desktopSession = "desktopSession";
// No setter of this desktop took the picture, and no viewer opened it.
inline constexpr std::string_view wallpaperTool = "wallpaperTool";
// A page address the game will not open (a setting that is not a web or mail address).
inline constexpr std::string_view address = "address";

// What opens an address: a mail program for a mail, else a browser.
constexpr std::string_view openerOf(std::string_view page) {
    constexpr std::string_view mail = "mailto:";
    if (page.size() < mail.size()) return browser;
    for (size_t i = 0; i < mail.size(); ++i) {
        const char c = page[i];
        if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != mail[i]) return browser;
    }
    return mailProgram;
}
} // namespace OutsideMissing

namespace WallpaperOutcome {
inline constexpr std::string_view set = "set";
// The picture opened in the desktop's viewer, to be set from there.
inline constexpr std::string_view inViewer = "inViewer";
// The player kept the wallpaper they had, in the desktop's own dialog.
inline constexpr std::string_view declined = "declined";
} // namespace WallpaperOutcome

// The scene objects the host addresses. Each scene that holds one of these
// behaviours names its object so.
namespace HostReceiver {
// Holds AdManager; receives the three rewarded-video messages.
inline constexpr std::string_view adManager = "AdManager";
// Holds the loading screen's controller (SplashLoad or LoadScene); receives
// nastaviContinueIzAS.
inline constexpr std::string_view sceneLoader = "SceneLoader";
// Holds MainMenuControl; receives PostaviSliku.
inline constexpr std::string_view mainMenuControl = "MainMenuControl";
} // namespace HostReceiver
