// Every text of the first screens, in every language, drawn headless: each
// code point it shows must come from a font that has it, never a box.
#include <SDL.h>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "flow/main_menu_control.h"
#include "localisation/language_choice.h"
#include "localisation/languages.h"
#include "localisation/text_manager.h"
#include "platform/audio/audio.h"
#include "platform/files/settings_store.h"
#include "platform/frame/draw_list.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/window.h"
#include "platform/temp_folder.h"
#include "scenes/home_work/home_work.h"
#include "scenes/scenes.h"

namespace {

class GlyphCoverageTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { SDL_Init(0); }
    static void TearDownTestSuite() { SDL_Quit(); }

    eng::sdl::Window window{{540, 960, true}};
    eng::sdl::Renderer renderer{window.renderer()};
    TempFolder folder;

    void SetUp() override { eng::setAudioBackend(std::make_unique<eng::NullAudio>()); }
    void TearDown() override { eng::setAudioBackend(nullptr); }

    // The texts of the frame with the code points no font has, one line each.
    std::string missing(int& texts) {
        std::ostringstream out;
        eng::DrawList list = eng::buildDrawList();
        renderer.draw(list);
        for (const eng::DrawItem& item : list.items) {
            if (item.kind != eng::DrawKind::Text || item.text.empty()) continue;
            ++texts;
            for (char32_t cp : renderer.texts().missingGlyphs(item))
                out << "U+" << std::hex << static_cast<uint32_t>(cp) << std::dec << " in \""
                    << item.text << "\"\n";
        }
        return out.str();
    }
};

TEST_F(GlyphCoverageTest, EveryLanguageHasItsLettersOnTheFirstScreensAndThePages) {
    ASSERT_TRUE(renderer.texts().available());
    // The check itself: a code point no font has is reported.
    eng::DrawItem unknown;
    unknown.kind = eng::DrawKind::Text;
    unknown.fontPixels = 30;
    unknown.text = "a\U0010FFFD";
    EXPECT_EQ(renderer.texts().missingGlyphs(unknown), std::vector<char32_t>{0x10FFFD});
    for (const Language& language : languages) {
        SCOPED_TRACE(language.code);
        eng::Engine engine;
        engine.setSettings(eng::SettingsStore::openInMemory());
        registerScenes(engine);
        eng::settings().setInt("Wjezik", language.index);
        eng::settings().setString("jezik", std::string(language.code));

        engine.loadScene(firstScene());
        engine.step(1.0 / 60);
        int loadingTexts = 0;
        EXPECT_EQ(missing(loadingTexts), "") << "the loading screen";

        engine.loadScene("HomeWork");
        engine.step(1.0 / 60);
        controllerOf(engine.activeScene()).settings.ShowSettingsMenu(false);
        engine.step(1.0 / 60);
        int settingsTexts = 0;
        EXPECT_EQ(missing(settingsTexts), "") << "the settings menu";
        controllerOf(engine.activeScene()).settings.CloseSettingsMenu();
        engine.findObjectOfType<LanguageChoice>()->OpenChooser();
        engine.step(1.0 / 60);
        int texts = 0;
        EXPECT_EQ(missing(texts), "");
        EXPECT_GT(texts, 30); // the chooser's 25 languages and the menu around it

        for (const char* page : {"GamePage", "GalleryPage"}) {
            SCOPED_TRACE(page);
            engine.loadScene(page);
            engine.step(1.0 / 60);
            engine.step(0.2); // the picture languages' pictures come a moment later
            texts = 0;
            EXPECT_EQ(missing(texts), "");
            EXPECT_GT(texts, 25);
        }
    }
}

} // namespace
