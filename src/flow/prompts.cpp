#include "flow/prompts.h"

#include <array>
#include <string>

#include "flow/scene_wiring.h"
#include "host/ad_manager.h"
#include "host/host_contract.h"
#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/system/host.h"
#include "progress/flush_together.h"
#include "progress/stored_keys.h"

namespace {

// The rating prompt opens at this launch.
constexpr int rateAtLaunch = 3;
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

} // namespace

void Prompts::countLaunch() {
    StoredValue stored(keys::brUlaza);
    launches = stored.getInt() + 1;
    stored.setInt(launches);
    flushSettings();
}

void Prompts::askForRatingIfDue() {
    launches = StoredValue(keys::brUlaza).getInt();
    if (launches != rateAtLaunch) return;
    eng::log("Asking for a rating");
    show(rateMenu, true);
    // An exit question asked before the prompt came is drawn over it, and closes first.
    stack.openedUnder(rateMenu.get(), exitMenu.get(), [this] { closeRateMenu(); });
}

void Prompts::showExitQuestion() {
    show(exitMenu, true);
    stack.opened(exitMenu.get(), [this] { closeExitMenu(); });
}

void Prompts::closeRateMenu() {
    show(rateMenu, false);
    stack.closed(rateMenu.get());
}

void Prompts::closeExitMenu() {
    show(exitMenu, false);
    stack.closed(exitMenu.get());
}

void Prompts::RateApp() {
    closeRateMenu();
    callHost(HostMethod::Rate);
    StoredValue(keys::rated).setInt(1);
    flushSettings();
    AdManager::FlurrySingle("RateClicked");
}

void Prompts::RateLater() {
    launches = rateLaterCounter;
    StoredValue(keys::brUlaza).setInt(launches);
    flushSettings();
    eng::log("Launch counter: " + std::to_string(launches));
    closeRateMenu();
}

void Prompts::DontRateEver() {
    launches = neverRateCounter;
    StoredValue(keys::brUlaza).setInt(launches);
    StoredValue(keys::dontRateEver).setInt(1);
    flushSettings();
    closeRateMenu();
}

void Prompts::ShareApp() {
    if (eng::host()) callHost(HostMethod::Share);
}

void Prompts::QuitGame() {
    eng::engine().quit();
    eng::log("Quit Game");
}

const PartOperations<Prompts>& Prompts::operations() {
    static const PartOperations<Prompts> ops{
        partOp("RateApp", &Prompts::RateApp),           partOp("RateLater", &Prompts::RateLater),
        partOp("DontRateEver", &Prompts::DontRateEver), partOp("ShareApp", &Prompts::ShareApp),
        partOp("QuitGame", &Prompts::QuitGame),
    };
    return ops;
}
