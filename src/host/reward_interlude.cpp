#include "host/reward_interlude.h"

#include <cmath>
#include <string>

#include "host/host_contract.h"
#include "localisation/text_manager.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/input.h"

namespace {

// Over every canvas of the game.
constexpr int interludeSortingOrder = 30000;
constexpr std::string_view titleKey = "REWARD VIDEO";
constexpr std::string_view skipKey = "SKIP";

eng::RectTransform& placeCentred(eng::SceneObject& o, eng::Vec2 position, eng::Vec2 size) {
    auto& rect = o.addComponent<eng::RectTransform>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

RewardInterlude::Look& look() {
    static RewardInterlude::Look shown;
    return shown;
}

eng::Text& addText(eng::SceneObject& o, std::string text, int fontSize, eng::Color color) {
    auto& label = o.addComponent<eng::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

} // namespace

void RewardInterlude::setLook(Look l) {
    look() = std::move(l);
}

// The one interlude is the object of its name in the scene that survives scene changes.
bool RewardInterlude::showing() {
    return eng::engine().persistentScene().find(objectName) != nullptr;
}

bool RewardInterlude::show() {
    if (showing()) return false;
    eng::Engine& engine = eng::engine();
    eng::SceneObject& root = engine.persistentScene().create(std::string(objectName));
    // Hidden while it is put together, so no hook sees half an interlude.
    root.setActive(false);
    root.addComponent<eng::Canvas>().sortingOrder = interludeSortingOrder;
    root.addComponent<eng::RectTransform>();
    auto& interlude = root.addComponent<RewardInterlude>();

    // The shade takes every press, so the game below cannot be played meanwhile.
    eng::SceneObject& shade = root.addChild("Shade");
    shade.addComponent<eng::RectTransform>().fill();
    shade.addComponent<eng::Image>().color = {0.05f, 0.05f, 0.08f, 0.92f};

    eng::SceneObject& title = root.addChild("Title");
    placeCentred(title, {0, 320}, {960, 160});
    addText(title, TextManager::GetText(titleKey), 72, eng::Color::white());

    eng::SceneObject& count = root.addChild("Countdown");
    placeCentred(count, {0, 20}, {600, 360});
    interlude.countdown = &addText(count, "", 240, eng::Color::white());
    interlude.showSecondsLeft();

    eng::SceneObject& skip = root.addChild("SkipButton");
    placeCentred(skip, {0, -420}, skipSize);
    auto& face = skip.addComponent<eng::Image>();
    face.sprite = look().skipFace;
    if (!face.sprite) face.color = {0.92f, 0.92f, 0.92f, 1};
    skip.addComponent<eng::Button>().onClick.push_back(
        eng::bind(interlude, &RewardInterlude::Skip));
    eng::SceneObject& label = skip.addChild("Label");
    label.addComponent<eng::RectTransform>().fill();
    addText(label, TextManager::GetText(skipKey), 56, look().skipCaption).bold = look().boldCaption;

    interlude.timeScaleBefore = engine.timeScale();
    engine.setTimeScale(0);
    root.setActive(true);
    return true;
}

void RewardInterlude::onUpdate() {
    if (answered) return;
    // The back key stops the video as Skip does.
    if (eng::Input::backKeyDown()) {
        finish(false);
        return;
    }
    secondsLeft -= eng::engine().unscaledDeltaTime();
    if (secondsLeft <= 0) {
        finish(true);
        return;
    }
    showSecondsLeft();
    // The countdown shows whole seconds: a waiting window wakes when the next one begins.
    eng::engine().wakeWithin(secondsLeft - std::ceil(secondsLeft) + 1);
}

void RewardInterlude::Skip() {
    if (!answered) finish(false);
}

// Rounds up, so the last part of a second still shows 1; 0 is never shown, as `onUpdate` finishes
// first.
void RewardInterlude::showSecondsLeft() {
    if (countdown) countdown->text = std::to_string(static_cast<int>(std::ceil(secondsLeft)));
}

void RewardInterlude::finish(bool watched) {
    // Set before anything else, so that another press or update can't answer twice and `onDestroy`
    // leaves the time scale alone, even if the game has changed it since.
    answered = true;
    eng::Engine& engine = eng::engine();
    engine.setTimeScale(timeScaleBefore);
    engine.postMessage(
        std::string(HostReceiver::adManager),
        std::string(watched ? HostMessage::IzAS_OdgledaoVideo : HostMessage::PrekinuoVideo), "");
    eng::destroy(gameObject());
}

// Taken away without an answer (the game is closing): the game's time must
// not stay stopped.
void RewardInterlude::onDestroy() {
    // The engine may already be gone when the game closes, so its existence is tested before it is
    // asked for.
    if (!answered && eng::Engine::exists()) eng::engine().setTimeScale(timeScaleBefore);
}

const eng::Operations& RewardInterlude::operations() const {
    static const eng::Operations ops{
        eng::op("Skip", &RewardInterlude::Skip),
    };
    return ops;
}
