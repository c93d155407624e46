// The watch-video panel's three looks, and the connectivity check behind them.
#include <string>

#include "flow/main_menu_control.h"
#include "flow/scene_wiring.h"
#include "host/ad_manager.h"
#include "host/host_settings.h"
#include "localisation/text_manager.h"
#include "platform/base/color.h"
#include "platform/base/log.h"
#include "platform/system/http.h"
#include "progress/stored_keys.h"

namespace {

constexpr eng::Color grey{159 / 255.f, 159 / 255.f, 159 / 255.f, 1};
constexpr eng::Color white{1, 1, 1, 1};
constexpr int messageFontSize = 25, noConnectionFontSize = 20;
// The answer's first characters are all the check reads.
constexpr size_t probeLength = 80;
// A desktop without network must not freeze the window for long.
constexpr double probeTimeout = 1.5;

} // namespace

void MainMenuControl::showVideoReady() {
    wired(watchVideoText, "watchVideoText").text = TextManager::GetText("WATCH VIDEO");
    watchVideoText->fontSize = messageFontSize;
    colourVideoButtons(white);
    if (watchVideoButton) watchVideoButton->gameObject().setActive(true);
}

void MainMenuControl::showNoVideo() {
    wired(watchVideoText, "watchVideoText").text = TextManager::GetText("NO VIDEO");
    watchVideoText->fontSize = messageFontSize;
    colourVideoButtons(grey);
}

void MainMenuControl::showNoConnection(const char* key) {
    wired(watchVideoText, "watchVideoText").text = TextManager::GetText(key);
    watchVideoText->fontSize = noConnectionFontSize;
    colourVideoButtons(grey);
}

void MainMenuControl::colourVideoButtons(eng::Color colour) {
    for (const auto* button : {&watchVideoButton, &watchVideoButton1, &watchVideoButton2})
        if (*button)
            if (auto* image = (*button)->getComponent<eng::Image>()) image->color = colour;
}

void MainMenuControl::CheckForVideo() {
    if (GetHtmlFromUri(StoredValue(hostKeys::probeAddress).getString()).empty()) {
        Internet = false;
        eng::log("internet No connection");
    } else {
        Internet = true;
        AdManager::CheckIfVideoAvailable();
        eng::log("internet success");
    }
    eng::log("CheckIfVideoAvailable");
}

// With no probe address there is nothing to ask, and the game counts as connected. An answer
// with a status from 200 to 298 gives its first 80 characters, NUL-padded, so it is never empty.
std::string MainMenuControl::GetHtmlFromUri(const std::string& resource) {
    if (resource.empty()) return std::string(probeLength, '\0');
    const eng::HttpResponse answer = eng::httpGet(resource, probeTimeout);
    if (answer.status < 200 || answer.status > 298) return {};
    std::string start = answer.body.substr(0, probeLength);
    start.resize(probeLength, '\0');
    return start;
}
