// The back key closes the top-most thing that is open, and only that: each row of its table
// opened the way a player (or the game's own flow) opens it, one press of Escape, and exactly
// that row's action on the panels; then the presses in a row that the menus are known for.
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "home_work_fixture.h"
#include "host/host_contract.h"
#include "platform/base/log.h"
#include "platform/render/texture.h"
#include "progress/stored_keys.h"
#include "scenes/scenes.h"

namespace {

const std::string settingsCard = "MenuCanvas/settingsMenu/Card/";
const std::string settingsPage = settingsCard + "settingsMain/";

// The objects whose own active flag the back key's actions set.
const std::vector<std::string> watched = {
    "MenuCanvas/InfoTab",
    settingsPage + "InfoSttings",
    settingsPage + "InfoSttings/InfoBtn",
    "MenuCanvas/settingsMenu",
    settingsCard + "settingsMain",
    settingsCard + "helpSettings",
    "gameMenu/GameCanvas/restartPanel",
    "MenuCanvas/exitMenu",
    "MenuCanvas/rateMenu",
    "MenuCanvas/watchVideoPanel",
    "MenuCanvas/continuePuzzleMenu",
    "MenuCanvas/puzzleDoneMenu",
    "MenuCanvas/dificultPanel",
    "MenuCanvas/languagePanel",
    "gameMenu/GameCanvas/saveProgressPanel",
    "gameMenu",
    "gameMenu/GameCanvas/TopBar/backButton",
    "MenuCanvas",
    "MenuCanvas/imgSelection",
    "MenuCanvas/downMenu",
};

using Flags = std::map<std::string, bool>;

class BackKeyTest : public HomeWorkFixture {
  public:
    Flags flags() const {
        Flags now;
        for (const std::string& path : watched)
            now[path] = object(path).activeSelf();
        return now;
    }

    // From the gallery to a running 3 x 3 board of the picture.
    void play(int picture) {
        StoredValue(keys::slika, picture + 1).setString(std::string(keys::unlocked));
        startNine(picture);
    }

    // A saved puzzle of the picture, left by the save question.
    void savePuzzle(int picture) {
        play(picture);
        leaveSaving();
        ASSERT_TRUE(StoredValue(keys::lastDificult, picture).exists());
    }

    // The third start of the game: the rating prompt opens half a second in.
    void openThirdStart() {
        StoredValue(keys::brUlaza).setInt(2);
        open();
    }

    // The own picture's place with a photo the player picked, started as a 3 x 3 board.
    void playOwnPhoto() {
        StoredValue(keys::slika, 41).setString(std::string(keys::unlocked));
        const auto photo = folder / "photo.png";
        ASSERT_TRUE(eng::savePng(eng::Texture(64, 64, eng::Color::white()), photo));
        pick(40);
        engine.postMessage("MainMenuControl", std::string(HostMessage::PostaviSliku),
                           photo.string());
        step();
        slideTo(0.001f);
        tap("MenuCanvas/dificultPanel/StartButton");
        ASSERT_TRUE(shown(control().screens.gameMenu));
    }
};

// A row of the back key's table: how its panels come to be open, and what one press changes
// of the watched objects (every other one keeps its flag).
struct Row {
    const char* name;
    std::function<void(BackKeyTest&)> openPanels;
    Flags changed;
    // What else the row's action must have done, or not done.
    std::function<void(BackKeyTest&)> alsoCheck = [](BackKeyTest&) {};
};

const Row rows[] = {
    {"InfoTabShown",
     [](BackKeyTest& t) {
         t.open();
         t.tap("MenuCanvas/downMenu/SettingsButton");
         t.tap(settingsPage + "InfoSttings/InfoBtn");
     },
     {{"MenuCanvas/InfoTab", false}, {"gameMenu/GameCanvas/TopBar/backButton", false}},
     [](BackKeyTest& t) { EXPECT_TRUE(t.shown("MenuCanvas/settingsMenu")); }},
    // No button of the game opens the information tab over the difficulty panel; the row's
    // condition is met through the tab's own operation.
    {"InfoTabShownOverTheDifficultyPanel",
     [](BackKeyTest& t) {
         t.open();
         t.pick(0);
         t.control().call("OpenInfo");
     },
     {{"MenuCanvas/InfoTab", false}},
     [](BackKeyTest& t) { EXPECT_TRUE(t.shown("MenuCanvas/dificultPanel")); }},
    {"RestartPanelShown",
     [](BackKeyTest& t) {
         t.open();
         t.play(3);
         t.tap("gameMenu/GameCanvas/OptionsBar/OptionsButton");
         t.tap("gameMenu/GameCanvas/gameOptionsPanel/RestartButton");
     },
     {{"gameMenu/GameCanvas/restartPanel", false}},
     [](BackKeyTest& t) { EXPECT_FALSE(t.board().pieces().empty()) << "play goes on"; }},
    // The exit question asked before the third start's rating prompt came: the question is
    // drawn over the prompt, and it is the one the back key closes.
    {"ExitMenuActive",
     [](BackKeyTest& t) {
         t.openThirdStart();
         t.backKey();
         ASSERT_TRUE(t.shown("MenuCanvas/exitMenu"));
         t.stepSeconds(0.6);
         ASSERT_TRUE(t.shown("MenuCanvas/rateMenu"));
     },
     {{"MenuCanvas/exitMenu", false}}},
    {"RateMenuActive",
     [](BackKeyTest& t) {
         t.openThirdStart();
         t.stepSeconds(0.6);
         ASSERT_TRUE(t.shown("MenuCanvas/rateMenu"));
     },
     {{"MenuCanvas/rateMenu", false}},
     [](BackKeyTest&) { EXPECT_EQ(StoredValue(keys::brUlaza).getInt(), 3) << "no answer"; }},
    {"WatchVideoPanelActive",
     [](BackKeyTest& t) {
         t.open();
         t.pick(6);
     },
     {{"MenuCanvas/watchVideoPanel", false}}},
    // The difficulty panel comes up behind the continue menu: one press closes both.
    {"ContinuePuzzleMenuActive",
     [](BackKeyTest& t) {
         t.open();
         t.savePuzzle(3);
         t.pick(3);
         t.step(3);
         ASSERT_TRUE(t.object("MenuCanvas/dificultPanel").activeSelf());
     },
     {{"MenuCanvas/continuePuzzleMenu", false},
      {"MenuCanvas/dificultPanel", false},
      {"MenuCanvas/downMenu", true}},
     [](BackKeyTest&) {
         EXPECT_TRUE(StoredValue(keys::lastDificult, 3).exists()) << "the puzzle stays saved";
     }},
    {"PuzzleDoneMenuActive",
     [](BackKeyTest& t) {
         t.open();
         t.play(2);
         t.solve();
         t.stepSeconds(2.5);
         ASSERT_TRUE(t.shown("MenuCanvas/puzzleDoneMenu"));
     },
     {{"MenuCanvas/puzzleDoneMenu", false}, {"MenuCanvas/downMenu", true}},
     [](BackKeyTest& t) { EXPECT_TRUE(t.board().pieces().empty()) << "the board ended"; }},
    {"DificultPanelActive",
     [](BackKeyTest& t) {
         t.open();
         t.pick(0);
     },
     {{"MenuCanvas/dificultPanel", false},
      {"gameMenu/GameCanvas/TopBar/backButton", false},
      {"MenuCanvas/imgSelection", true},
      {"MenuCanvas/downMenu", true}}},
    {"SettingsMenuWithTheHelpPage",
     [](BackKeyTest& t) {
         t.open();
         t.tap("MenuCanvas/downMenu/SettingsButton");
         t.tap(settingsPage + "HelpButton");
     },
     {{settingsCard + "helpSettings", false}, {settingsCard + "settingsMain", true}}},
    {"SettingsMenuActive",
     [](BackKeyTest& t) {
         t.open();
         t.tap("MenuCanvas/downMenu/SettingsButton");
     },
     {{"MenuCanvas/settingsMenu", false},
      {"gameMenu/GameCanvas/TopBar/backButton", false},
      {"MenuCanvas/imgSelection", true},
      {"MenuCanvas/downMenu", true}}},
    {"SaveProgressPanelActive",
     [](BackKeyTest& t) {
         t.open();
         t.play(3);
         t.backKey();
         ASSERT_TRUE(t.shown("gameMenu/GameCanvas/saveProgressPanel"));
     },
     {{"gameMenu/GameCanvas/saveProgressPanel", false}},
     [](BackKeyTest& t) { EXPECT_FALSE(t.board().pieces().empty()) << "play goes on"; }},
    {"GameMenuActive",
     [](BackKeyTest& t) {
         t.open();
         t.play(3);
     },
     {{"gameMenu/GameCanvas/saveProgressPanel", true}}},
    // The set's last picture and the own photo ask as every other picture does: the puzzle and
    // its saved record stay.
    {"GameMenuActiveOfPicture39",
     [](BackKeyTest& t) {
         t.open();
         t.play(39);
         t.solve(8);
         t.stepSeconds(1);
     },
     {{"gameMenu/GameCanvas/saveProgressPanel", true}},
     [](BackKeyTest& t) {
         EXPECT_FALSE(t.board().pieces().empty());
         EXPECT_TRUE(StoredValue(keys::lastDificult, 39).exists());
     }},
    {"GameMenuActiveOfTheOwnPhoto",
     [](BackKeyTest& t) {
         t.open();
         t.playOwnPhoto();
         t.solve(8);
         t.stepSeconds(1);
     },
     {{"gameMenu/GameCanvas/saveProgressPanel", true}},
     [](BackKeyTest& t) {
         EXPECT_FALSE(t.board().pieces().empty());
         EXPECT_TRUE(StoredValue(keys::lastDificult, 40).exists());
     }},
    {"NothingOpenInTheGallery",
     [](BackKeyTest& t) { t.open(); },
     {{"MenuCanvas/exitMenu", true}},
     [](BackKeyTest& t) { EXPECT_FALSE(t.engine.quitRequested()); }},
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

class BackKeyRow : public BackKeyTest, public ::testing::WithParamInterface<Row> {};

TEST_P(BackKeyRow, OnePressDoesExactlyTheRowsAction) {
    const Row& row = GetParam();
    row.openPanels(*this);
    if (HasFatalFailure()) return;
    stepSeconds(0.1);
    Flags expected = flags();
    for (const auto& [path, on] : row.changed) {
        ASSERT_NE(expected.find(path), expected.end()) << path << " is not watched";
        ASSERT_NE(expected[path], on) << path << " already is as the row leaves it";
        expected[path] = on;
    }
    eng::LogCapture log;
    backKey();
    const Flags after = flags();
    for (const std::string& path : watched)
        EXPECT_EQ(after.at(path), expected.at(path)) << path;
    EXPECT_EQ(log.count("BackButton Escape"), 1) << "one press, one back key";
    row.alsoCheck(*this);
}

INSTANTIATE_TEST_SUITE_P(TheTable, BackKeyRow, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return std::to_string(info.index + 1) + "_" + info.param.name;
                         });

TEST_F(BackKeyTest, InTheGalleryItAsksBeforeQuittingAndASecondPressTakesItBack) {
    open();
    backKey();
    EXPECT_TRUE(shown("MenuCanvas/exitMenu"));
    backKey();
    EXPECT_FALSE(shown("MenuCanvas/exitMenu"));
    EXPECT_TRUE(shown("MenuCanvas/imgSelection"));
    EXPECT_FALSE(engine.quitRequested());

    backKey();
    tap("MenuCanvas/exitMenu/Card/QuitButton");
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(BackKeyTest, DuringPlayItAsksToSaveAndASecondPressGoesOnPlaying) {
    open();
    play(3);
    stepSeconds(2);
    backKey();
    EXPECT_TRUE(shown("gameMenu/GameCanvas/saveProgressPanel"));
    backKey();
    EXPECT_FALSE(shown("gameMenu/GameCanvas/saveProgressPanel"));
    EXPECT_TRUE(shown(control().screens.gameMenu)) << "play goes on";
    const std::string before = control().play.timerGameDisplay->text;
    stepSeconds(1.1);
    EXPECT_NE(control().play.timerGameDisplay->text, before) << "the clock runs again";
}

TEST_F(BackKeyTest, TheHelpPageGoesFirstThenTheSettings) {
    open();
    tap("MenuCanvas/downMenu/SettingsButton");
    tap(settingsPage + "HelpButton");
    ASSERT_TRUE(shown(settingsCard + "helpSettings"));
    backKey();
    EXPECT_TRUE(shown(settingsCard + "settingsMain"));
    EXPECT_FALSE(shown(settingsCard + "helpSettings"));
    backKey();
    EXPECT_FALSE(shown("MenuCanvas/settingsMenu"));
    EXPECT_TRUE(shown("MenuCanvas/imgSelection"));
    EXPECT_TRUE(shown("MenuCanvas/downMenu"));
    EXPECT_FALSE(shown("MenuCanvas/exitMenu"));
}

// The third start's rating prompt came while a puzzle was already being played, and the
// restart question was opened over the board.
TEST_F(BackKeyTest, WithTheRestartQuestionAndTheRatingPromptOpenOnlyTheQuestionCloses) {
    openThirdStart();
    play(3);
    stepSeconds(0.6);
    ASSERT_TRUE(control().prompts.rateMenu->activeSelf());
    tap("gameMenu/GameCanvas/OptionsBar/OptionsButton");
    tap("gameMenu/GameCanvas/gameOptionsPanel/RestartButton");
    ASSERT_TRUE(shown("gameMenu/GameCanvas/restartPanel"));
    backKey();
    EXPECT_FALSE(shown("gameMenu/GameCanvas/restartPanel"));
    EXPECT_TRUE(control().prompts.rateMenu->activeSelf());
    EXPECT_TRUE(shown(control().screens.gameMenu));
    EXPECT_FALSE(shown("gameMenu/GameCanvas/saveProgressPanel"));
}

// The language chooser opens over the gallery or over the settings menu, and the back key closes
// it before anything under it.
TEST_F(BackKeyTest, TheLanguageChooserClosesBeforeThePanelsUnderIt) {
    open();
    tap("MenuCanvas/downMenu/LanguageButton");
    ASSERT_TRUE(shown("MenuCanvas/languagePanel"));
    backKey();
    EXPECT_FALSE(shown("MenuCanvas/languagePanel"));
    EXPECT_FALSE(shown("MenuCanvas/exitMenu"));
    EXPECT_TRUE(shown("MenuCanvas/imgSelection"));

    tap("MenuCanvas/downMenu/SettingsButton");
    tap(settingsPage + "LanguageButton");
    ASSERT_TRUE(shown("MenuCanvas/languagePanel"));
    backKey();
    EXPECT_FALSE(shown("MenuCanvas/languagePanel"));
    EXPECT_TRUE(shown("MenuCanvas/settingsMenu"));
    backKey();
    EXPECT_FALSE(shown("MenuCanvas/settingsMenu"));
    EXPECT_TRUE(shown("MenuCanvas/imgSelection"));
}

// The text pages open from the chooser over it: the back key, like their Back button, leaves a
// page for the main scene with the chooser open again, and a second press closes the chooser.
TEST_F(BackKeyTest, TheTextPagesGoBackToTheChooserTheyWereOpenedFrom) {
    registerScenes(engine);
    open();
    for (const char* page : {"GamePage", "GalleryPage"})
        for (const bool byButton : {false, true}) {
            SCOPED_TRACE(std::string(page) + (byButton ? ", its Back button" : ", the back key"));
            tap("MenuCanvas/downMenu/LanguageButton");
            tap(std::string("MenuCanvas/languagePanel/Card/") + page);
            step();
            ASSERT_EQ(engine.activeScene().name(), page);
            if (byButton)
                tap("PageCanvas/BackButton");
            else
                backKey();
            step();
            ASSERT_EQ(engine.activeScene().name(), "HomeWork");
            EXPECT_TRUE(shown("MenuCanvas/languagePanel"));
            backKey();
            EXPECT_FALSE(shown("MenuCanvas/languagePanel"));
            EXPECT_FALSE(shown("MenuCanvas/exitMenu"));
            EXPECT_TRUE(shown("MenuCanvas/imgSelection"));
        }
}

// Right after a continue the menu canvas still shows over the running board for a moment, and
// both report the key: one press is one back key.
TEST_F(BackKeyTest, OnePressWhereTheBoardAndTheMenusBothListenIsOneBackKey) {
    open();
    savePuzzle(3);
    pick(3);
    stepSeconds(0.5);
    tap("MenuCanvas/continuePuzzleMenu/Card/ContinueButton");
    ASSERT_TRUE(shown(control().screens.gameMenu));
    ASSERT_TRUE(shown(control().screens.menuCanvas));
    eng::LogCapture log;
    backKey();
    EXPECT_EQ(log.count("BackButton Escape"), 1);
    EXPECT_TRUE(shown("gameMenu/GameCanvas/saveProgressPanel"));
}

} // namespace
