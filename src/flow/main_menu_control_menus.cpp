// The settings menu with its help page and information tab, the rating prompt, sharing,
// quitting and the outside links.
#include <array>
#include <string>

#include "flow/main_menu_control.h"
#include "flow/outside_links.h"
#include "flow/scene_wiring.h"
#include "host/ad_manager.h"
#include "host/host_contract.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/system/host.h"
#include "platform/system/opener.h"
#include "progress/flush_together.h"
#include "progress/stored_keys.h"

namespace {

// The prompt comes back at the fifth start after "later", and the 203rd after "never": the
// counter starts again below the launch that opens it.
constexpr int rateLaterCounter = -2;
constexpr int neverRateCounter = -200;

// A call the game relies on: without a host it fails, ending the operation that made it.
void callHost(std::string_view method) {
    eng::HostActivity* host = eng::host();
    if (!host) throw eng::HostError(std::string(method) + ": no host activity");
    const std::array<eng::HostArg, 1> args{std::string()};
    host->call(method, args);
}

void openPage(const StoredValue& page) {
    const std::string address = page.getString();
    if (!eng::openAddress(address)) eng::log("Cannot open " + address);
}

} // namespace

void MainMenuControl::ShowSettingsMenu(bool isFromGame) {
    show(backButton, true);
    show(settingsMain, true);
    show(helpSettings, false);
    show(imgSelection, false);
    show(downMenu, false);
    show(InfoSttings, true);
    isSettingsOpenedFromGame = isFromGame;
    AdManager::ShowBanner();
    if (isFromGame) {
        show(menuCanvas, true);
        wired(mainMenu, "mainMenu").gameObject().setActive(true);
        for (const auto* hidden : {&dificultPanel, &continuePuzzleMenu, &puzzleDoneMenu, &gameMenu})
            show(*hidden, false);
    }
    show(settingsMenu, true);
    if (soundImage)
        soundImage->sprite =
            StoredValue(keys::SoundOn).getInt() == 1 ? soundOnSprite : soundOffSprite;
}

void MainMenuControl::CloseSettingsMenu() {
    show(settingsMenu, false);
    if (isSettingsOpenedFromGame) {
        // The play screen's back button stays: it is the way out of the puzzle.
        show(menuCanvas, false);
        show(gameMenu, true);
        wired(mainMenu, "mainMenu").gameObject().setActive(false);
        return;
    }
    show(backButton, false);
    show(downMenu, true);
    show(imgSelection, true);
    AdManager::HideBanner();
}

void MainMenuControl::ShowHelp() {
    show(helpSettings, true);
    show(settingsMain, false);
}

void MainMenuControl::CloseHelp() {
    show(helpSettings, false);
    show(settingsMain, true);
}

void MainMenuControl::OpenInfo() {
    show(InfoTab, true);
    AdManager::HideBanner();
}

void MainMenuControl::RateApp() {
    show(rateMenu, false);
    callHost(HostMethod::Rate);
    StoredValue(keys::rated).setInt(1);
    flushSettings();
    AdManager::FlurrySingle("RateClicked");
}

void MainMenuControl::RateLater() {
    brUlaza = rateLaterCounter;
    StoredValue(keys::brUlaza).setInt(brUlaza);
    flushSettings();
    eng::log("Broj ulaza:" + std::to_string(brUlaza));
    show(rateMenu, false);
}

void MainMenuControl::DontRateEver() {
    brUlaza = neverRateCounter;
    StoredValue(keys::brUlaza).setInt(brUlaza);
    StoredValue(keys::dontRateEver).setInt(1);
    flushSettings();
    show(rateMenu, false);
}

void MainMenuControl::ShareApp() {
    if (eng::host()) callHost(HostMethod::Share);
}

void MainMenuControl::QuitGame() {
    eng::engine().quit();
    eng::log("Quit Game");
}

void MainMenuControl::OpenFacebook() {
    openPage(StoredValue(linkKeys::socialPage));
}

void MainMenuControl::FaceBook() {
    openPage(StoredValue(linkKeys::secondSocialPage));
}

void MainMenuControl::OpenPrivacyPolicy() {
    openPage(StoredValue(linkKeys::privacyPolicy));
}

void MainMenuControl::MoreGames() {
    eng::log("MoreGames");
    openPage(StoredValue(linkKeys::developerPage));
}

void MainMenuControl::OpenOtherApp(int app) {
    if (app < 0 || app >= linkKeys::otherApps) {
        eng::log("OpenOtherApp: no app " + std::to_string(app));
        return;
    }
    const StoredValue page(linkKeys::otherAppPage, app);
    openPage(page.exists() ? page : StoredValue(linkKeys::developerPage));
}
