/*
 * Passes a one-time signal between scenes: Leave puts a named object in the persistent scene and
 * then loads the main scene, where ChooserAfterPage finds it, destroys it and clicks its own
 * button.
 */
#include "scenes/kit/page_return.h"

#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/input.h"
#include "platform/ui/ui.h"

namespace kit {

namespace {
constexpr std::string_view marker = "BackFromPage";
constexpr std::string_view mainScene = "HomeWork";
} // namespace

void PageBack::Leave() {
    eng::Engine& engine = eng::engine();
    // A second Leave before the scene changes adds no duplicate, which matters because onStart
    // destroys just the one object it finds.
    if (!engine.persistentScene().find(marker))
        engine.persistentScene().create(std::string(marker));
    engine.loadScene(mainScene);
}

void PageBack::onUpdate() {
    if (eng::Input::backKeyDown()) Leave();
}

const eng::Operations& PageBack::operations() const {
    static const eng::Operations ops{eng::op("Leave", &PageBack::Leave)};
    return ops;
}

void ChooserAfterPage::onStart() {
    eng::SceneObject* back = eng::engine().persistentScene().find(marker);
    if (!back) return;
    // Used up before the click, so the next start of the main scene finds no marker unless a page
    // was left again.
    eng::destroy(*back);
    if (auto* button = getComponent<eng::Button>()) button->click();
}

} // namespace kit
