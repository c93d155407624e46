/*
 * Opens the main scene with one extra object that enters a puzzle code on the controller's code
 * panel. startFromCode hands that object its controller and code while the scene is being built,
 * and onStart puts the entry off through invoke.
 */
#include "scenes/code_start.h"

#include "board/puzzle_code.h"
#include "flow/main_menu_control.h"
#include "scenes/home_work/home_work.h"

namespace {

// Enters the code once the controller has started, as a delayed call of the first frame.
class CodeStart : public eng::Behaviour {
  public:
    eng::Handle<MainMenuControl> control;
    std::string code;

    void onStart() override { invoke("Enter", 0); }

    void Enter() {
        if (control) control->codeEntry.EnterCode(code);
    }

    const eng::Operations& operations() const override {
        // The text must stay equal to the one onStart passes to invoke.
        static const eng::Operations ops{eng::op("Enter", &CodeStart::Enter)};
        return ops;
    }
    std::string_view typeName() const override { return "CodeStart"; }
};

} // namespace

void startFromCode(eng::Engine& engine, const std::string& code) {
    engine.openScene("HomeWork", [&](eng::Scene& scene) {
        buildHomeWork(scene);
        auto& start = scene.create("CodeStart").addComponent<CodeStart>();
        start.control = &controllerOf(scene);
        start.code = code;
    });
}

std::optional<std::string> whyNoCode(const std::string& text) {
    CodeRefusal why;
    // The reason is read only after decoding has failed.
    if (decodePuzzleCode(text, &why)) return std::nullopt;
    return why.text();
}
