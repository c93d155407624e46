#pragma once
// What the game and the host activity agree on: the methods the game calls,
// the messages the host sends back, and the names of the scene objects that
// receive those messages. Every caller and every host uses these names.
#include <array>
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
} // namespace HostMessage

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
