/*
 * Polls the settings store each frame and turns its problem text into a strip on the screen.
 * `onUpdate` first retries a failed save, then reads the problem again, works out from the change
 * whether to show the failure, the recovery or nothing, and places the strip above the visible
 * bars. `addSaveNotice` builds the objects and wires the handles that `onUpdate` uses.
 */
#include "shell/save_notice.h"

#include <algorithm>

#include "platform/base/color.h"
#include "platform/files/settings_store.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui.h"

namespace {

constexpr int noticeCanvasOrder = 1000;
// Below the lowest buttons of the menus, two lines at most.
constexpr float bannerHeight = 84;
constexpr int messageSize = 27;
constexpr eng::Color bannerColour{0.55f, 0.08f, 0.08f, 0.92f};
constexpr eng::Color savedAgainColour{0.1f, 0.4f, 0.18f, 0.92f};
constexpr eng::Color messageColour{1, 0.97f, 0.92f, 1};

} // namespace

void SaveNotice::onUpdate() {
    eng::SettingsStore& store = eng::settings();
    const double now = eng::engine().time();
    if (!store.saveProblem().empty() && store.worthRetrying()) {
        // Zero means no retry is planned. A problem first seen at 10 s is retried at about 12 s,
        // then 14 s, while it lasts.
        if (nextRetry == 0) nextRetry = now + retrySeconds;
        if (now + 1e-6 >= nextRetry) {
            nextRetry = now + retrySeconds;
            store.flush();
        }
    } else {
        nextRetry = 0;
    }
    // Read after the flush, so a retry that works changes the strip in the same frame.
    const std::string& problem = store.saveProblem();
    // `failing` still holds the last frame's state here, so this catches the one frame where the
    // problem goes away; at 16 s it keeps the recovery message until 20 s.
    if (failing && problem.empty()) savedAgainUntil = now + savedAgainSeconds;
    failing = !problem.empty();
    const bool savedAgainShown = !failing && now < savedAgainUntil;
    const bool show = failing || savedAgainShown;
    if (banner && banner->activeSelf() != show) banner->setActive(show);
    if (!show || !banner) return;
    if (message)
        message->text =
            failing ? words(cannotSaveKey, prefix) + " " + words(reasonKeyPrefix + problem, problem)
                    : words(savedAgainKey, savedAgain);
    if (strip) strip->color = failing ? bannerColour : savedAgainColour;
    if (auto* rect = banner->getComponent<eng::RectTransform>())
        rect->anchoredPosition = {0, barsTop()};
}

std::string SaveNotice::words(const std::string& key, std::string_view english) const {
    std::string said = translate ? translate(key) : key;
    // A key the language has no text for comes back as it is.
    if (said == key) said = std::string(english);
    // `prefix` ends in a space and the caller adds one, so trimming keeps the gap before the
    // reason single.
    while (!said.empty() && said.back() == ' ')
        said.pop_back();
    return said;
}

float SaveNotice::barsTop() const {
    const auto* canvas = getComponent<eng::Canvas>();
    float top = 0;
    for (const auto& bar : bottomBars) {
        if (!bar || !bar->activeInHierarchy()) continue;
        if (const auto* rect = bar->getComponent<eng::RectTransform>())
            top = std::max(top, rect->screenRect().yMax());
    }
    // A bar reaching 168 pixels at a scale factor of 2 gives 84 canvas units.
    return canvas ? top / canvas->scaleFactor() : top;
}

SaveNotice& addSaveNotice(eng::Scene& scene) {
    eng::SceneObject& root = scene.create("SaveNotice");
    root.addComponent<eng::Canvas>().sortingOrder = noticeCanvasOrder;
    root.addComponent<eng::RectTransform>().fill();
    auto& notice = root.addComponent<SaveNotice>();

    eng::SceneObject& banner = root.addChild("Banner");
    auto& bannerRect = banner.addComponent<eng::RectTransform>();
    bannerRect.anchorMin = {0, 0};
    bannerRect.anchorMax = {1, 0};
    bannerRect.pivot = {0.5f, 0};
    bannerRect.sizeDelta = {0, bannerHeight};
    auto& strip = banner.addComponent<eng::Image>();
    strip.color = bannerColour;
    strip.raycastTarget = false;

    eng::SceneObject& message = banner.addChild("Message");
    auto& messageRect = message.addComponent<eng::RectTransform>();
    messageRect.fill();
    messageRect.sizeDelta = {-60, 0};
    auto& text = message.addComponent<eng::Text>();
    text.fontSize = messageSize;
    text.color = messageColour;

    // Only the child is hidden: the notice sits on the root, whose updates must go on to show it
    // again.
    banner.setActive(false);
    notice.banner = &banner;
    notice.strip = &strip;
    notice.message = &text;
    return notice;
}
