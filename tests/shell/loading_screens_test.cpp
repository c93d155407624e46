// The two loading screens as the game builds them, opening a stand-in main
// scene whose load takes twenty steps.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "board/jigsaw/splash_piece_script.h"
#include "catalogue/set_files.h"
#include "host/host_contract.h"
#include "localisation/languages.h"
#include "localisation/text_manager.h"
#include "platform/files/settings_store.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/system/host.h"
#include "platform/ui/ui.h"
#include "scenes/loading/loading_screens.h"
#include "scenes/loading/title_puzzle.h"
#include "scenes/shared/picture_sets.h"
#include "shell/load_scene.h"
#include "shell/main_scene.h"
#include "shell/splash_load.h"

namespace {

constexpr double frameTime = 1.0 / 60;
// The steps do nothing; only their number matters. The load runs one a frame, and the frame counts
// expected below follow from that.
constexpr int mainSceneSteps = 20;

class LoadingScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Screen::setSize(540, 960);
        engine.registerScene(std::string(mainSceneName), [](eng::Scene& s) {
            s.create("MainMenu");
            for (int k = 0; k < mainSceneSteps; ++k)
                s.addLoadStep([] {});
        });
        engine.registerScene(std::string(splashScreenScene), buildSplashScreen);
        engine.registerScene(std::string(countingScreenScene), buildCountingScreen);
    }
    // The engine owns the host; the reference stays good as long as the engine keeps it. Call this
    // before open: with a host the screen asks it to go on, without one it shows its own continue
    // button.
    eng::ScriptedHost& withHost() {
        auto host = std::make_unique<eng::ScriptedHost>();
        eng::ScriptedHost& kept = *host;
        engine.setHost(std::move(host));
        return kept;
    }
    void open(std::string_view screen) { engine.loadScene(screen); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.step(frameTime);
    }
    bool onMainScene() const { return engine.activeScene().name() == mainSceneName; }
    eng::SceneObject& continueButton() const {
        return *engine.activeScene().find("LoadingCanvas/ContinueBtn");
    }
    // Only posts the message; it takes effect in a following frame, so the waits after it allow
    // one frame more than the 0.25 s.
    void goAhead() {
        engine.postMessage(std::string(HostReceiver::sceneLoader),
                           std::string(HostMessage::nastaviContinueIzAS), "");
    }
    eng::Engine engine;
};

TEST_F(LoadingScreenTest, TheSplashBarFollowsTheRealLoadAndTheHostIsAskedOnce) {
    eng::ScriptedHost& host = withHost();
    open(splashScreenScene);
    SplashLoad& splash = *engine.findObjectOfType<SplashLoad>();
    frames(1);
    EXPECT_EQ(host.count(HostMethod::prikaziContinue), 0);
    EXPECT_TRUE(engine.find("LoadingCanvas/LoadingGO"));
    frames(1);
    // One frame after the load started, not when it ends.
    EXPECT_EQ(host.count(HostMethod::prikaziContinue), 1);
    EXPECT_FALSE(engine.find("LoadingCanvas/LoadingGO"));
    EXPECT_FALSE(continueButton().activeSelf());

    // Collects the different fills seen. A bar that jumped from empty to full would leave only a
    // few, one that follows the load leaves about one for each step.
    std::set<float> fills;
    while (splash.load()->progress < heldBackProgress) {
        frames(1);
        fills.insert(splash.loadingProgress->fillAmount);
        // Ends the test if the load never gets as far as heldBackProgress, instead of looping for
        // ever.
        ASSERT_LT(engine.frameCount(), 100);
    }
    EXPECT_GE(fills.size(), size_t(mainSceneSteps) - 1);
    // The bar is drawn from what the load said in the frame before.
    frames(1);
    EXPECT_FLOAT_EQ(splash.loadingProgress->fillAmount, heldBackProgress);
    // Held back: no go-ahead yet, so the screen stays however long it waits.
    frames(200);
    EXPECT_FALSE(onMainScene());
    EXPECT_EQ(host.count(HostMethod::prikaziContinue), 1);

    goAhead();
    // 0.25 s is 15 frames; with the frame that delivers the message that makes 16. So 15 frames
    // are still too few, and the two that follow are enough.
    frames(15); // the message, then 0.25 s
    EXPECT_FALSE(onMainScene());
    frames(2);
    EXPECT_TRUE(onMainScene());
    EXPECT_EQ(host.count(HostMethod::prikaziContinue), 1);
}

TEST_F(LoadingScreenTest, AnEarlyGoAheadSwitchesOnlyWhenTheLoadIsComplete) {
    withHost();
    open(splashScreenScene);
    frames(2);
    // Shared ownership, because the SplashLoad goes away with its scene and the progress is read
    // after the switch.
    const std::shared_ptr<eng::SceneLoad> load = engine.findObjectOfType<SplashLoad>()->load();
    // Sent after frame 2, the message and its 15 frames are over at about frame 18, while the load
    // needs until frame 22.
    goAhead();
    // The go-ahead's 0.25 s pass long before the twenty steps are done.
    int framesToSwitch = 2;
    while (!onMainScene()) {
        frames(1);
        ++framesToSwitch;
        ASSERT_LT(framesToSwitch, 100);
    }
    // Built in the first frame, a step a frame, then the switch.
    EXPECT_EQ(framesToSwitch, 1 + mainSceneSteps + 1);
    EXPECT_FLOAT_EQ(load->progress, 1);
}

TEST_F(LoadingScreenTest, WithoutAHostTheContinueButtonLeadsOn) {
    for (std::string_view screen : {splashScreenScene, countingScreenScene}) {
        SCOPED_TRACE(screen);
        open(screen);
        // Splash: one frame after start; counting: in the frame after the 141st count.
        const int shownAt = screen == splashScreenScene ? 2 : 142;
        // Stopping one frame short and then running that one frame pins the button to its exact
        // frame.
        frames(shownAt - 1);
        EXPECT_FALSE(continueButton().activeSelf());
        frames(1);
        EXPECT_TRUE(continueButton().activeSelf());
        frames(300);
        EXPECT_FALSE(onMainScene());

        continueButton().getComponent<eng::Button>()->click();
        // The click starts the 0.25 s directly, with no message to deliver first, so the switch
        // comes in the 15th frame and not the 16th.
        frames(14);
        EXPECT_FALSE(onMainScene());
        frames(1);
        EXPECT_TRUE(onMainScene());
    }
}

TEST_F(LoadingScreenTest, TheCountingScreenCountsTo100AndThenAsksTheHostOnce) {
    eng::ScriptedHost& host = withHost();
    open(countingScreenScene);
    LoadScene& loader = *engine.findObjectOfType<LoadScene>();
    frames(1);
    // The first-start full-screen ad comes as the screen opens, once.
    EXPECT_EQ(host.count(HostMethod::Eclipse_Reklame), 1);
    EXPECT_EQ(loader.text->text, "2%"); // 1.7, to the nearest
    EXPECT_FALSE(engine.find("LoadingCanvas/BlackScreen"));
    frames(140);
    EXPECT_EQ(loader.text->text, "100%");
    EXPECT_EQ(host.count(HostMethod::prikaziContinue), 0);
    EXPECT_TRUE(engine.find("LoadingCanvas/LoadingGO"));
    // Frame 142: the label was already full in frame 141, and the host is asked one frame later,
    // the same frame in which the button appears without a host.
    frames(1);
    EXPECT_EQ(host.count(HostMethod::prikaziContinue), 1);
    EXPECT_FALSE(engine.find("LoadingCanvas/LoadingGO"));
    frames(100);
    EXPECT_EQ(host.count(HostMethod::prikaziContinue), 1);
    EXPECT_EQ(host.count(HostMethod::Eclipse_Reklame), 1);
    EXPECT_EQ(loader.text->text, "100%");

    goAhead();
    frames(1);
    EXPECT_TRUE(engine.find("LoadingCanvas/LoadingGO"));
    // With the frame above, 16 since the go-ahead: one for the message and 15 for the 0.25 s.
    frames(15);
    EXPECT_TRUE(onMainScene());
}

// The played set's title is shown in the player's language, and every set has a title in every
// language.
TEST_F(LoadingScreenTest, TheSetsTitleIsInThePlayersLanguage) {
    engine.setSettings(eng::SettingsStore::openInMemory());
    // Set before a screen opens, as the screens take their title from it; 2 stands for German
    // here, as the expected title shows.
    eng::settings().setInt("Wjezik", 2);
    for (std::string_view screen : {splashScreenScene, countingScreenScene}) {
        SCOPED_TRACE(screen);
        open(screen);
        frames(2);
        EXPECT_EQ(
            engine.activeScene().find("LoadingCanvas/SetTitle")->getComponent<eng::Text>()->text,
            "Klassische Sammlung");
    }
    for (const Language& language : languages) {
        ASSERT_TRUE(TextManager::LoadLanguage(std::string(language.code)));
        // A title equal to its own key is taken as missing, so a set added without a text in one
        // of the languages fails here by name.
        for (const SetEntry& set : readSetList())
            EXPECT_NE(TextManager::GetText(setTitleKey(set)), setTitleKey(set))
                << language.code << " has no title for " << set.setName;
    }
}

TEST_F(LoadingScreenTest, TheTitlePuzzleFliesApartWhenTheLoadIsComplete) {
    withHost();
    open(splashScreenScene);
    frames(2);
    auto pieces = engine.findObjectsOfType<SplashPieceScript>();
    // The hundred clones; the template stays hidden.
    ASSERT_EQ(pieces.size(), 100u);
    // The resting place after two frames, against which both the standing still and the flight are
    // measured.
    const eng::Vec3 corner = pieces.front()->transform().position();
    SplashLoad& splash = *engine.findObjectOfType<SplashLoad>();
    TitlePuzzle& title = *engine.findObjectOfType<TitlePuzzle>();
    while (splash.load()->progress < heldBackProgress) {
        EXPECT_FALSE(title.flying());
        EXPECT_FALSE(pieces.front()->doAnimate);
        frames(1);
    }
    // The load has only just reached its held-back point and nothing has moved yet; the pieces are
    // let go in the next frame.
    EXPECT_EQ(pieces.front()->transform().position(), corner);
    frames(1);
    EXPECT_TRUE(title.flying());
    EXPECT_TRUE(pieces.front()->doAnimate);
    // Half a second of flight, enough to tell real movement from rounding.
    frames(30);
    EXPECT_GT((pieces.front()->transform().position() - corner).magnitude(), 0.1f);
}

} // namespace
