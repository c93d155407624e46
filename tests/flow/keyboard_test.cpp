// The main scene from the keyboard and the window: the keys reach the top-most panel only, the
// count slider moves a count a key, the screen is told while a puzzle is being played (the
// screensaver), and the settings' fullscreen switch is the window's, remembered.
#include <set>
#include <string>

#include "board/board_view.h"
#include "board/keyboard_pieces.h"
#include "home_work_fixture.h"
#include "host/reward_interlude.h"
#include "platform/ui/keyboard_focus.h"
#include "progress/stored_keys.h"

namespace {

class KeyboardTest : public HomeWorkFixture {
  public:
    void TearDown() override {
        eng::Screen::setFullscreen(false);
        HomeWorkFixture::TearDown();
    }
    eng::KeyboardFocus& focus() const { return *engine.findObjectOfType<eng::KeyboardFocus>(); }
    void key(eng::KeyPress press, int times = 1) {
        for (int i = 0; i < times; ++i) {
            input.key(press);
            step();
        }
    }
    // Whether the focused control lies under `panel`.
    bool focusIn(const eng::SceneObject& panel) const {
        for (const eng::SceneObject* o = focus().focused(); o; o = o->parent())
            if (o == &panel) return true;
        return false;
    }
};

TEST_F(KeyboardTest, TheKeysReachTheTopMostPanelAndComeBackWhereTheyWere) {
    open();
    stepSeconds(1);
    key({eng::Key::Tab});
    key({eng::Key::Right});
    ASSERT_EQ(focus().focused(), &object(tilePath(1)));

    control().settings.ShowSettingsMenu(false);
    step();
    const eng::SceneObject& settings = *control().settings.settingsMenu;
    std::set<std::string> reached;
    for (int i = 0; i < 20; ++i) {
        key({eng::Key::Tab});
        EXPECT_TRUE(focusIn(settings)) << focus().focused()->name;
        reached.insert(focus().focused()->name);
    }
    EXPECT_TRUE(reached.count("SoundSwitch"));
    backKey();
    EXPECT_EQ(focus().focused(), &object(tilePath(1)));

    // The desktop's video stands in front of everything, and its skip button answers Return.
    ASSERT_TRUE(RewardInterlude::show());
    step();
    ASSERT_NE(focus().focused(), nullptr);
    EXPECT_EQ(focus().focused()->name, "SkipButton");
    key({eng::Key::Return});
    step();
    EXPECT_FALSE(RewardInterlude::showing());
    EXPECT_EQ(focus().focused(), &object(tilePath(1)));

    key({eng::Key::Return});
    ASSERT_TRUE(shown(control().choice.dificultPanel));
    EXPECT_EQ(focus().focused(), &object("MenuCanvas/dificultPanel/StartButton"));
}

TEST_F(KeyboardTest, TheCountSliderMovesOneCountAKey) {
    open();
    pick(2);
    key({eng::Key::Tab});
    ASSERT_TRUE(focus().focus(control().choice.slider->pieceSlider->gameObject()));
    key({eng::Key::Left}, 3);
    ASSERT_EQ(control().choices.pieces, 9);
    std::vector<int> counts;
    for (int i = 0; i < 9; ++i) {
        key({eng::Key::Right});
        counts.push_back(control().choices.pieces);
    }
    EXPECT_EQ(counts, (std::vector<int>{16, 25, 49, 81, 121, 144, 196, 256, 256}));
    key({eng::Key::Left});
    EXPECT_EQ(control().choices.pieces, 196);
}

// Zoomed in, the view moves to each piece the keys choose and goes along as the keys carry it.
TEST_F(KeyboardTest, TheViewKeepsThePieceTheKeysHoldInSight) {
    open();
    pick(2);
    slideTo(0.4f);
    ASSERT_EQ(control().choices.pieces, 49);
    tap("MenuCanvas/dificultPanel/StartButton");
    const BoardView& view = *engine.findObjectOfType<BoardView>();
    key({eng::Key::Plus}, 6);
    ASSERT_LT(view.halfHeight(), view.wholeTableHalfHeight() / 2) << "zoomed in";
    const KeyboardPieces& keys = *board().gameObject().getComponent<KeyboardPieces>();
    auto inSight = [&] {
        const eng::Vec2 at = onScreen(keys.chosen()->transform().position());
        return at.x > 0 && at.x < 540 && at.y > 960 * view.bottomBarShare &&
               at.y < 960 * (1 - view.topBarShare);
    };
    key({eng::Key::Tab});
    for (int i = 0; i < 8; ++i) {
        ASSERT_NE(keys.chosen(), nullptr);
        EXPECT_TRUE(inSight()) << keys.chosen()->gameObject().name;
        key({eng::Key::Tab});
    }
    key({eng::Key::Tab, true});
    const eng::Vec2 from = keys.chosen()->transform().position().xy();
    for (int i = 0; i < 6; ++i) {
        key({eng::Key::Left, true});
        EXPECT_TRUE(inSight());
    }
    EXPECT_LT(keys.chosen()->transform().position().x, from.x - 1) << "it went some way";
}

// Held off only while a puzzle is played: not behind the settings or the save question, not once
// it is complete, not in the gallery. The screen hears of a change by the next frame.
TEST_F(KeyboardTest, TheScreenIsToldWhileAPuzzleIsBeingPlayed) {
    open();
    EXPECT_FALSE(eng::Screen::playing());
    startNine(3);
    step();
    EXPECT_TRUE(eng::Screen::playing());

    tap(std::string(gameCanvas) + "OptionsBar/SettingsButton");
    EXPECT_FALSE(eng::Screen::playing());
    backKey();
    step();
    EXPECT_TRUE(eng::Screen::playing());
    backKey();
    step();
    ASSERT_TRUE(shown(control().play.saveProgressPanel));
    EXPECT_FALSE(eng::Screen::playing());
    backKey();
    step();
    EXPECT_TRUE(eng::Screen::playing());

    solve();
    step();
    EXPECT_FALSE(eng::Screen::playing()) << "complete";
    stepSeconds(2.5);
    ASSERT_TRUE(shown(control().completion.puzzleDoneMenu));
    tap("MenuCanvas/puzzleDoneMenu/Card/CloseMenuButton");
    EXPECT_FALSE(eng::Screen::playing());

    startNine(4);
    step();
    EXPECT_TRUE(eng::Screen::playing());
    leaveSaving();
    EXPECT_FALSE(eng::Screen::playing());
}

TEST_F(KeyboardTest, TheFullscreenSwitchIsTheWindowsAndIsRemembered) {
    open();
    tap("MenuCanvas/downMenu/SettingsButton");
    const std::string fullscreen = "MenuCanvas/settingsMenu/Card/settingsMain/FullscreenSwitch";
    const eng::Image& look = *control().settings.fullscreenImage;
    EXPECT_EQ(look.sprite, control().settings.fullscreenOffSprite);
    tap(fullscreen);
    EXPECT_TRUE(eng::Screen::fullscreen());
    EXPECT_EQ(look.sprite, control().settings.fullscreenOnSprite);
    EXPECT_EQ(eng::SettingsStore::open(folder / "settings.db")->getInt("windowFullscreen"), 1)
        << "on disk at once";

    // F11 changes the window, and the switch follows it.
    key({eng::Key::F11});
    EXPECT_FALSE(eng::Screen::fullscreen());
    EXPECT_EQ(look.sprite, control().settings.fullscreenOffSprite);
    tap(fullscreen);
    tap(fullscreen);
    EXPECT_FALSE(eng::Screen::fullscreen());
    EXPECT_EQ(eng::SettingsStore::open(folder / "settings.db")->getInt("windowFullscreen"), 0);
}

} // namespace
