// The fonts are load steps of the main scene: they are found and opened while the loading screen
// shows, and its progress counts them, a share each.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/files/settings_store.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/ui/font_loader.h"
#include "scenes/home_work/home_work.h"
#include "shell/main_scene.h"

namespace {

class CountingFonts : public eng::FontLoader {
  public:
    std::vector<int> ran;
    int loadSteps() const override { return 3; }
    void runLoadStep(int step) override { ran.push_back(step); }
};

TEST(FontLoadSteps, TheMainSceneFindsAndOpensTheFontsAsLoadStepsTheProgressCounts) {
    eng::Screen::setSize(540, 960);
    eng::setAudioBackend(std::make_unique<eng::NullAudio>());
    CountingFonts fonts;
    eng::setFontLoader(&fonts);
    auto loadedSteps = [] {
        eng::Engine engine;
        engine.setSettings(eng::SettingsStore::openInMemory());
        engine.registerScene(std::string(mainSceneName), buildHomeWork);
        engine.openScene("Loading", [](eng::Scene& scene) { scene.create("Screen"); });
        const auto load = engine.loadSceneAsync(mainSceneName);
        load->allowSceneActivation = false;
        engine.step(1.0 / 60); // built: its steps begin in the next frame
        int steps = 0;
        float progress = load->progress;
        while (progress < 0.9f && steps < 1000) {
            engine.step(1.0 / 60);
            EXPECT_GT(load->progress, progress);
            progress = load->progress;
            ++steps;
        }
        return steps;
    };
    const int withFonts = loadedSteps();
    EXPECT_EQ(fonts.ran, (std::vector<int>{0, 1, 2}));
    eng::setFontLoader(nullptr);
    EXPECT_EQ(loadedSteps(), withFonts - 3);
    eng::setAudioBackend(nullptr);
}

} // namespace
