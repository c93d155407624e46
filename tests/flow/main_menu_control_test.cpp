// The main scene as the player meets it: the gallery, the difficulty panel and its choices, the
// start of a timed board, leaving it, and continuing it, driven through presses on the screen.
#include "flow/main_menu_control.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "home_work_fixture.h"
#include "host/ad_manager.h"
#include "localisation/text_manager.h"
#include "platform/base/log.h"
#include "platform/frame/draw_list.h"
#include "platform/test_server.h"
#include "progress/stored_keys.h"
#include "shell/audio_manager.h"

namespace {

// The using-declaration keeps the fixture's own onDisk callable beside the two-argument one
// declared below, which would otherwise hide it: a derived class's function hides base functions
// of the same name whatever their parameters.
class HomeWorkTest : public HomeWorkFixture {
  protected:
    using HomeWorkFixture::onDisk;

    // `name` is a path below the difficulty panel and may itself hold slashes, as in
    // "RotationToggle/Box/Tick".
    eng::SceneObject& panelPart(const std::string& name) const {
        return object("MenuCanvas/dificultPanel/" + name);
    }

    eng::ScrollRect& gallery() const {
        return *object("MenuCanvas/imgSelection/Viewport").getComponent<eng::ScrollRect>();
    }

    // The text of the play clock as the player reads it, hours, minutes and seconds, so the tests
    // check the display rather than the time kept behind it.
    std::string clock() const { return control().play.timerGameDisplay->text; }

    // Frames go by until the connectivity probe's answer has come back.
    void waitForTheProbe() {
        // The probe runs off the main thread and takes real time, so stepped game time alone would
        // not bring its answer. The loop sleeps 5 ms of wall clock, then steps a frame in which
        // the answer can be taken up, and gives up after ten seconds so that a lost answer fails
        // the test instead of hanging it.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (control().unlock.probing() && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            step();
        }
        // A failed ASSERT leaves only this helper; the calling test is marked failed but goes on
        // with its next line.
        ASSERT_FALSE(control().unlock.probing());
    }

    // Opens the store file a second time, so it sees what has reached the disk and not what the
    // running game holds in memory. The hasKey check keeps a missing entry from passing as
    // whatever getInt gives for it, which matters where the expected value is 0.
    bool onDisk(const std::string& key, int value) const {
        auto store = eng::SettingsStore::open(folder / "settings.db");
        return store->hasKey(key) && store->getInt(key) == value;
    }

    // The object must carry an Image, since the component is used without a check. Comparing two
    // results compares pointers: they are equal only when both are the same Sprite object.
    static std::shared_ptr<eng::Sprite> imageOf(const eng::SceneObject& o) {
        return o.getComponent<eng::Image>()->sprite;
    }

    Set& set() const { return *control().picked.set; }
};

// The two entries are stored with opposite senses: SoundOn 1 means music plays, while EffectsOn 1
// means effects are silent. With no entry, music is off and effects are on.
TEST_F(HomeWorkTest, TheScenePlaysMusicAndEffectsAsTheStoredSettingsSay) {
    struct Case {
        const char* what;
        int soundOn, effectsOn; // -1: no entry
        bool music, effects;
    };
    const Case cases[] = {
        {"fresh install", -1, -1, false, true},
        {"music turned on", 1, -1, true, true},
        {"effects turned off", -1, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The entries must be in place before open(), and the previous case's must be gone, or the
        // "no entry" cases would read a leftover value.
        eng::settings().deleteAll();
        if (c.soundOn >= 0) eng::settings().setInt("SoundOn", c.soundOn);
        if (c.effectsOn >= 0) eng::settings().setInt("EffectsOn", c.effectsOn);
        open();
        AudioManager& audio = *AudioManager::Instance;
        EXPECT_EQ(audio.musicAsrc->isPlaying(), c.music);
        // The click count is compared as a difference, so clicks from the opening or from an
        // earlier case do not matter; the pick itself should add exactly one, or none with effects
        // off.
        const int clicks = sounds->count("click");
        pick(0);
        EXPECT_EQ(sounds->count("click") - clicks, c.effects ? 1 : 0);
        // The sound objects live on through scene changes; the next case starts them anew.
        eng::destroy(audio.gameObject());
        step();
    }
}

// Works the switches by presses and follows each change through three places: the sound that
// plays, the sprite on the switch and the entry on disk. The entries' senses differ, so switching
// music on stores 1 and switching effects off stores 1 as well.
TEST_F(HomeWorkTest, TheSwitchesTurnMusicAndEffectsOnAndOffAndKeepTheChoice) {
    open();
    const SettingsMenu& settings = control().settings;
    AudioManager& audio = *AudioManager::Instance;
    ASSERT_FALSE(audio.musicAsrc->isPlaying()) << "music starts off on a fresh install";
    // The switches are in the settings menu.
    tap("MenuCanvas/downMenu/SettingsButton");
    const std::string page = "MenuCanvas/settingsMenu/Card/settingsMain/";
    const eng::SceneObject& musicLook = object(page + "SoundSwitch/Switch");
    const eng::SceneObject& effectsLook = object(page + "EffectsSwitch/Switch");
    EXPECT_EQ(imageOf(musicLook), settings.soundOffSprite);
    EXPECT_EQ(imageOf(effectsLook), settings.effectsOnSprite);

    tap(page + "SoundSwitch");
    EXPECT_TRUE(audio.musicAsrc->isPlaying());
    EXPECT_EQ(imageOf(musicLook), settings.soundOnSprite);
    // The game is still running here with its store open, so this holds only if the switch writes
    // its entry through at once.
    EXPECT_TRUE(onDisk("SoundOn", 1));

    tap(page + "EffectsSwitch");
    EXPECT_EQ(imageOf(effectsLook), settings.effectsOffSprite);
    EXPECT_TRUE(onDisk("EffectsOn", 1));
    // Counted after effects went off; the next tap presses a switch and changes the music, and
    // neither may add a click.
    const int clicks = sounds->count("click");
    tap(page + "SoundSwitch");
    EXPECT_EQ(sounds->count("click"), clicks) << "effects are off";
    EXPECT_FALSE(audio.musicAsrc->isPlaying());
    EXPECT_TRUE(onDisk("SoundOn", 0));
}

TEST_F(HomeWorkTest, TheGalleryOpensAloneAndAPickOpensTheDifficultyPanel) {
    open();
    const Screens& screens = control().screens;
    EXPECT_TRUE(shown(screens.imgSelection));
    EXPECT_TRUE(shown(screens.downMenu));
    for (const char* panel : {"dificultPanel", "continuePuzzleMenu", "watchVideoPanel"})
        EXPECT_FALSE(shown(std::string("MenuCanvas/") + panel)) << panel;
    EXPECT_FALSE(shown(screens.backButton));
    // The thumbnail a tile shows is the one its picture's controller tile carries.
    EXPECT_EQ(imageOf(object(tilePath(7))), set().setIcons[7]);

    // Opening the panel replaces the gallery and its lower menu, and sets the defaults: 16 pieces
    // and no rotation. The slider has a scale of its own, on which the value 12 stands for 16
    // pieces.
    pick(4);
    EXPECT_EQ(control().picked.index, 4);
    EXPECT_TRUE(shown("MenuCanvas/dificultPanel/StartButton"));
    EXPECT_FALSE(shown(screens.imgSelection));
    EXPECT_FALSE(shown(screens.downMenu));
    EXPECT_EQ(control().choices.pieces, 16);
    EXPECT_EQ(control().choice.slider->pieceSlider->value(), 12);
    EXPECT_EQ(control().choice.dificultyImagePreview->sprite, set().setImages[4].sprite());
    EXPECT_FALSE(shown("MenuCanvas/dificultPanel/RotationToggle/Box/Tick"));

    // Closing goes back to the gallery and lets the full picture go.
    tap(panelPart("CloseButton"));
    EXPECT_TRUE(shown(screens.imgSelection));
    EXPECT_TRUE(shown(screens.downMenu));
    // The full picture is held only while it is needed; a close that kept it would leave one more
    // large image in memory for each picture looked at.
    EXPECT_FALSE(set().setImages[4].loaded());
}

// Presses on a tile and drags from there, so the same gesture could be taken for a pick or a
// scroll; once it has moved this far it must count only as a scroll.
TEST_F(HomeWorkTest, TheGalleryScrollsByDragAndWheelAndAScrollIsNotAPick) {
    open();
    eng::ScrollRect& scroll = gallery();
    ASSERT_GT(scroll.maxScroll(), 0);
    const eng::Rect r = object(tilePath(4)).getComponent<eng::RectTransform>()->screenRect();
    const eng::Vec2 from{r.x + r.width / 2, r.y + r.height / 2};
    input.press(from);
    step();
    // Ten moves of 20 make a drag of 200, spread over frames as a real pointer would send them;
    // the release comes at the point of the last move.
    for (int i = 1; i <= 10; ++i) {
        input.move({from.x, from.y + float(i) * 20});
        step();
    }
    input.release({from.x, from.y + 200});
    step();
    EXPECT_GT(scroll.scrollPosition(), 0);
    EXPECT_FALSE(shown("MenuCanvas/dificultPanel")) << "the drag scrolled, it did not pick";
    // Gives any movement left over from the drag time to end before the position is set by hand
    // for the wheel checks.
    stepSeconds(2);

    scroll.setScrollPosition(0);
    // Negative wheel steps go down the list and positive ones up. Two down give 2 * wheelStep;
    // five up would then end at -3 * wheelStep, so the position has to be held at 0.
    input.wheel(from, -2);
    step();
    EXPECT_FLOAT_EQ(scroll.scrollPosition(), 2 * scroll.wheelStep);
    input.wheel(from, 5);
    step();
    EXPECT_FLOAT_EQ(scroll.scrollPosition(), 0) << "the list stops at its top";
}

TEST_F(HomeWorkTest, ReopeningThePanelStartsAgainAtSixteenPieces) {
    open();
    pick(0);
    struct Case {
        const char* what;
        float share; // where the slider is pressed before, or -1
        int staleCount;
    };
    // A share of -1 leaves the slider alone and a stale count of 0 leaves the count alone, so each
    // case disturbs just one of the two.
    const Case cases[] = {
        {"slider moved to the end", 0.999f, 0},
        // The slider still at the value the panel sets: the count is chosen all the same.
        {"slider untouched, count from an old puzzle", -1, 81},
    };
    // Each case needs the panel open when it begins: the first has it from the pick above, the
    // second from the reopening at the end of the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.share >= 0) {
            slideTo(c.share);
            ASSERT_EQ(control().choices.pieces, 256);
        }
        // Changes the count behind the slider's back. The slider stays at 12, so reopening sets it
        // to the value it already has, and a count that was updated only on a slider change would
        // stay at 81.
        if (c.staleCount) control().choices.pieces = c.staleCount;
        tap(panelPart("CloseButton"));
        pick(0);
        EXPECT_EQ(control().choices.pieces, 16);
        EXPECT_EQ(control().choice.slider->pieceSlider->value(), 12);
        EXPECT_EQ(control().choice.slider->pieceCountLabel->text, "16");
    }
}

// Both buttons share two sprites: puzzleSprite marks the chosen style and quadSprite the other. On
// a fresh panel the right button, Dovetail, is marked; pressing the left one chooses Round and
// must swap both looks, not just its own.
TEST_F(HomeWorkTest, TheStyleButtonsSwapTheirLooksThePatternAndTheStyle) {
    open();
    pick(0);
    const PuzzleChoice& choice = control().choice;
    const eng::SceneObject& left = panelPart("PuzzleLeft");
    const eng::SceneObject& right = panelPart("PuzzleRight");
    const eng::Image& mask = *choice.slider->puzzleMask;
    EXPECT_EQ(imageOf(right), choice.puzzleSprite);
    EXPECT_EQ(imageOf(left), choice.quadSprite);
    EXPECT_EQ(mask.sprite->name, "pattern_classic_1");

    eng::LogCapture log;
    tap(left);
    EXPECT_EQ(control().choices.style, PieceStyle::Round);
    EXPECT_FALSE(control().choices.puzzleOpt);
    EXPECT_EQ(imageOf(left), choice.puzzleSprite);
    EXPECT_EQ(imageOf(right), choice.quadSprite);
    EXPECT_EQ(mask.sprite->name, "pattern_quad_1");
    // Changing the style must leave the chosen count as it was.
    EXPECT_EQ(control().choices.pieces, 16);
    EXPECT_TRUE(log.contains("NewQuad"));

    tap(right);
    EXPECT_EQ(control().choices.style, PieceStyle::Dovetail);
    EXPECT_EQ(imageOf(right), choice.puzzleSprite);
    EXPECT_EQ(imageOf(left), choice.quadSprite);
    EXPECT_EQ(mask.sprite->name, "pattern_classic_1");
}

// A continued puzzle's board is cut in its own style, which the next board keeps: restarting it
// from the options opens the panel marking that style, whatever the buttons showed before.
TEST_F(HomeWorkTest, TheStyleButtonsShowTheStyleTheNextBoardWillHave) {
    const std::string game = gameCanvas;
    // Run for both styles, because a panel that fell back to one fixed style would still pass for
    // that one.
    for (const bool round : {true, false}) {
        SCOPED_TRACE(round ? "a round puzzle" : "a dovetail puzzle");
        open();
        pick(3);
        tap(panelPart(round ? "PuzzleLeft" : "PuzzleRight"));
        tap(panelPart("StartButton"));
        // The saved record is what carries the style over to the next opening.
        leaveSaving();

        // The game starts again; before the continue the other style is marked.
        open();
        // Another picture is used to mark the opposite style, as picture 3 now has a saved puzzle
        // and would offer to continue it. The panel is closed without starting, so only the
        // marking changes.
        pick(5);
        tap(panelPart(round ? "PuzzleRight" : "PuzzleLeft"));
        tap(panelPart("CloseButton"));
        pick(3);
        tap("MenuCanvas/continuePuzzleMenu/Card/ContinueButton");
        ASSERT_EQ(control().play.session()->setup().style,
                  round ? PieceStyle::Round : PieceStyle::Dovetail);
        // Restarting goes through the game's options and a confirming question, and ends at the
        // difficulty panel rather than at a new board.
        tap(game + "OptionsBar/OptionsButton");
        tap(game + "gameOptionsPanel/RestartButton");
        tap(game + "restartPanel/Card/RestartButton");
        ASSERT_TRUE(shown("MenuCanvas/dificultPanel"));
        const PuzzleChoice& choice = control().choice;
        EXPECT_EQ(imageOf(panelPart("PuzzleLeft")),
                  round ? choice.puzzleSprite : choice.quadSprite);
        EXPECT_EQ(imageOf(panelPart("PuzzleRight")),
                  round ? choice.quadSprite : choice.puzzleSprite);
        // The style is not pressed again before starting, so the new board shows whether the
        // marked button and the style in force agree.
        tap(panelPart("StartButton"));
        EXPECT_EQ(control().play.session()->setup().style,
                  round ? PieceStyle::Round : PieceStyle::Dovetail);
        // Picture 3 must have no saved puzzle left, or the next round's pick would bring up the
        // continue menu instead of the difficulty panel.
        leaveWithoutSaving();
    }
}

// The entry's sense is inverted: useRotation0 holds 0 when rotation is on and 1 when it is off.
// The number at the end of the key is the picture's index.
TEST_F(HomeWorkTest, TheRotationChoiceIsStoredPerPictureAndReachesTheDisk) {
    open();
    pick(0);
    const std::string tick = "MenuCanvas/dificultPanel/RotationToggle/Box/Tick";
    tap(panelPart("RotationToggle"));
    EXPECT_TRUE(shown(tick));
    EXPECT_TRUE(control().choices.rotate);
    EXPECT_TRUE(onDisk("useRotation0", 0));

    tap(panelPart("RotationToggle"));
    EXPECT_FALSE(shown(tick));
    EXPECT_TRUE(onDisk("useRotation0", 1));

    // Another picture has its own choice; coming back shows the first one's tick again.
    tap(panelPart("RotationToggle"));
    tap(panelPart("CloseButton"));
    pick(1);
    EXPECT_FALSE(shown(tick));
    // Opening the panel for a picture shows its choice but stores nothing; an entry appears only
    // once the toggle is pressed.
    EXPECT_FALSE(eng::settings().hasKey("useRotation1"));
    tap(panelPart("CloseButton"));
    pick(0);
    EXPECT_TRUE(shown(tick));
}

TEST_F(HomeWorkTest, StartBuildsABoardOfTheChosenCount) {
    struct Case {
        float share;
        int pieces, side;
    };
    // The share is how far along the slider the press lands, and the count is the side squared:
    // 0.001 gives 3 * 3 = 9, 0.4 gives 7 * 7 = 49 and 0.999 gives 16 * 16 = 256.
    const Case cases[] = {{0.001f, 9, 3}, {0.4f, 49, 7}, {0.999f, 256, 16}};
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pieces);
        pick(2);
        slideTo(c.share);
        ASSERT_EQ(control().choices.pieces, c.pieces);
        tap(panelPart("StartButton"));
        EXPECT_EQ(board().pieces().size(), size_t(c.pieces));
        EXPECT_EQ(board().side(), c.side);
        EXPECT_EQ(board().pieceCount(), c.pieces);
        ASSERT_NE(control().play.session(), nullptr);
        EXPECT_EQ(control().play.session()->setup().side, c.side);
        // Leaving without saving keeps the same picture free of a record, so the next case's pick
        // opens the difficulty panel again.
        leaveWithoutSaving();
        EXPECT_TRUE(shown(control().screens.imgSelection));
        EXPECT_EQ(control().play.session(), nullptr) << "the session ends with the board";
    }
}

TEST_F(HomeWorkTest, StartShowsTheBoardTimesItAndReportsThePicture) {
    open();
    pick(1);
    tap(panelPart("RotationToggle"));
    // Forgets the host calls made while the scene opened and the panel was set up, so the counts
    // below belong to the start of the board alone.
    host->clear();
    const int ticksBefore = sounds->count("timer_tick");

    tap(panelPart("StartButton"));
    const Screens& screens = control().screens;
    EXPECT_TRUE(shown(screens.gameMenu));
    EXPECT_FALSE(screens.menuCamera()->activeSelf());
    EXPECT_FALSE(screens.menuCanvas->activeSelf());
    EXPECT_TRUE(shown(screens.backButton));
    EXPECT_TRUE(control().choices.rotate);
    EXPECT_TRUE(board().pieceTable().rotate) << "the pieces start turned";
    EXPECT_EQ(board().pictureShown(), set().setImages[1].sprite());
    ASSERT_NE(host->last("callFlurry"), nullptr);
    // The reported number is the picture's index counted from 0, the same one pick() takes.
    EXPECT_EQ(host->last("callFlurry")->text(), "PuzzleSelected***1");
    EXPECT_EQ(host->count("HideBanner"), 1);

    // The clock shows the whole seconds played, from 00:00:00, and ticks as each one passes.
    EXPECT_EQ(clock(), "00:00:00");
    EXPECT_EQ(sounds->count("timer_tick"), ticksBefore);
    // The steps add up to 0.95, 1.05, 3.55 and 60.55 s. The clock drops the fraction, so they read
    // as 0, 1, 3 and 60 seconds, and a clock that rounded would already show 00:00:01 at the
    // first. By 3.55 s three whole seconds have passed, which makes three ticks.
    stepSeconds(0.95);
    EXPECT_EQ(clock(), "00:00:00");
    stepSeconds(0.1);
    EXPECT_EQ(clock(), "00:00:01");
    stepSeconds(2.5);
    EXPECT_EQ(clock(), "00:00:03");
    EXPECT_EQ(sounds->count("timer_tick") - ticksBefore, 3);
    stepSeconds(57);
    EXPECT_EQ(clock(), "00:01:00");

    // The clock stands while the question is open, and goes on from where it stood.
    backKey();
    EXPECT_TRUE(shown(control().play.saveProgressPanel));
    // Were these three seconds counted, the clock would read 00:01:03 when the question closes.
    stepSeconds(3);
    EXPECT_EQ(clock(), "00:01:00");
    backKey();
    EXPECT_FALSE(shown(control().play.saveProgressPanel));
    stepSeconds(0.3); // 60.55 s played before the question, 60.87 s now
    EXPECT_EQ(clock(), "00:01:00");
    // Carries the played time past 61 s. That the second turns here and not earlier shows that the
    // fraction from before the question was kept and not started afresh.
    stepSeconds(0.2);
    EXPECT_EQ(clock(), "00:01:01");
}

// Exactly one of the two panels opens for a pick: the video offer for a locked picture, the
// difficulty panel for an open one.
TEST_F(HomeWorkTest, ALockedPickOffersAVideoInsteadOfAGame) {
    const struct {
        const char* what;
        int picture;
        const char* stored; // nullptr: no entry
        bool offline;
        bool panel;
    } cases[] = {
        {"picture 5 is never locked, even offline", 5, nullptr, true, false},
        {"picture 6 is locked on a fresh install", 6, nullptr, false, true},
        {"picture 6 locked by its key", 6, "zakljucan", false, true},
        {"picture 6 unlocked", 6, "otkljucan", false, false},
        {"picture 19 is locked", 19, nullptr, false, true},
    };
    for (const auto& lc : cases) {
        SCOPED_TRACE(lc.what);
        eng::settings().deleteAll();
        // The lock entries are numbered from 1 and the pictures from 0, so picture 6 is ruled by
        // "slika7".
        if (lc.stored)
            eng::settings().setString("slika" + std::to_string(lc.picture + 1), lc.stored);
        if (lc.offline) eng::settings().setString("probeAddress", "http://127.0.0.1:9/");
        open();
        pick(lc.picture);
        EXPECT_EQ(shown("MenuCanvas/watchVideoPanel"), lc.panel);
        EXPECT_EQ(shown("MenuCanvas/dificultPanel"), !lc.panel);
        // The audio object outlives a scene change, so it is removed before the next case opens
        // the scene with other settings.
        eng::destroy(AudioManager::Instance->gameObject());
        step();
    }
}

TEST_F(HomeWorkTest, TheWatchVideoPanelShowsWhetherAVideoOrTheNetworkIsThere) {
    // No network known from the start-up check: no new check for pictures 6 to 11.
    eng::settings().setString("probeAddress", "http://127.0.0.1:9/");
    open();
    // The start-up check has to be over first; until then `online` is not settled and the pick
    // below could meet a probe still under way.
    waitForTheProbe();
    const Unlock& unlock = control().unlock;
    ASSERT_FALSE(unlock.online);
    // Capturing begins after the start-up check, so that check's own messages cannot be mistaken
    // for a new one made by the pick.
    eng::LogCapture log;
    pick(7);
    EXPECT_EQ(unlock.watchVideoText->text, TextManager::GetText("NO INTERNET CONNECTION"));
    // The look tells the cases apart beyond the text: size 20 and buttons greyed to 159 of 255
    // without a connection, size 25 for the text when only the video is missing, and white once a
    // video is there.
    EXPECT_EQ(unlock.watchVideoText->fontSize, 20);
    EXPECT_EQ(unlock.watchVideoButton->getComponent<eng::Image>()->color.r, 159 / 255.f);
    EXPECT_EQ(unlock.watchVideoButton2->getComponent<eng::Image>()->color.g, 159 / 255.f);
    EXPECT_FALSE(log.contains("internet No connection")) << "no new check";
    EXPECT_TRUE(log.contains("Internet: False"));
    tap("MenuCanvas/watchVideoPanel/Card/LaterButton");
    EXPECT_FALSE(shown("MenuCanvas/watchVideoPanel"));

    // Pictures 18 to 23 check again; with the desktop's empty address the game is connected.
    eng::settings().setString("probeAddress", "");
    pick(20);
    EXPECT_TRUE(unlock.online);
    EXPECT_EQ(unlock.watchVideoText->text, TextManager::GetText("NO VIDEO"));
    EXPECT_EQ(unlock.watchVideoText->fontSize, 25);
    backKey();
    EXPECT_FALSE(shown("MenuCanvas/watchVideoPanel"));

    // Picture 8 is in the range that makes no new check, so it relies on `online` having become
    // true with the pick of picture 20.
    AdManager::Instance->isVideoAvailable = true;
    pick(8);
    EXPECT_EQ(unlock.watchVideoText->text, TextManager::GetText("WATCH VIDEO"));
    EXPECT_EQ(unlock.watchVideoButton1->getComponent<eng::Image>()->color, eng::Color::white());
}

// The probe reads the start of a good answer; anything else is no connection.
TEST_F(HomeWorkTest, TheConnectivityProbeAnswersWithTheStartOfAGoodAnswer) {
    // Keeps a proxy set in the environment from being asked for addresses on this machine, which
    // would make the answers depend on where the test runs.
    ScopedEnv noProxy{"NO_PROXY", "127.0.0.1"};
    TestServer server;
    open();
    Unlock& unlock = control().unlock;
    // A good answer is 80 characters long, with a shorter body filled up by zero characters:
    // "hello" is 5, plus 75 makes 80. An empty string stands for no connection, so the 80 zeros
    // returned for an empty address count as connected.
    const std::string padding(75, '\0');
    const struct {
        const char* what;
        std::string address, answer;
    } cases[] = {
        {"no address: connected", "", std::string(80, '\0')},
        {"a good answer", server.url("/ok"), "hello" + padding},
        {"not found", server.url("/missing"), ""},
        {"no answer in time", server.url("/slow"), ""},
        {"nobody there", "http://127.0.0.1:9/", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Called directly, the function gives its answer as a return value; the lines after it run
        // the same address through the probe in the background and look at the outcome in
        // `online`.
        EXPECT_EQ(unlock.GetHtmlFromUri(c.address), c.answer);
        eng::settings().setString("probeAddress", c.address);
        // Set to the opposite of what is expected, so the check below passes only if the probe's
        // answer really changed it.
        unlock.online = c.answer.empty();
        control().call("CheckForVideo");
        waitForTheProbe();
        EXPECT_EQ(unlock.online, !c.answer.empty());
    }
}

// A probe that never answers holds up nothing: start-up goes on, a locked picture picked
// meanwhile opens its panel at once as with no connection, and the answer, when it comes
// between two frames, sets the panel's look.
TEST_F(HomeWorkTest, TheConnectivityProbeRunsOffTheMainThread) {
    ScopedEnv noProxy{"NO_PROXY", "127.0.0.1"};
    TestServer server;
    // The connected case comes last on purpose of the final check, which needs `online` to be true
    // when the loop ends.
    for (const auto& [path, connected] : {std::pair{"/slow", false}, {"/ok", true}}) {
        SCOPED_TRACE(path);
        eng::settings().setString("probeAddress", server.url(path));
        open();
        const Unlock& unlock = control().unlock;
        if (connected) waitForTheProbe(); // "/ok" may answer before the pick
        pick(20);
        ASSERT_TRUE(shown("MenuCanvas/watchVideoPanel"));
        if (!connected) {
            EXPECT_TRUE(unlock.probing()) << "the start-up went on without the answer";
            EXPECT_EQ(unlock.watchVideoText->text, TextManager::GetText("NO INTERNET CONNECTION"));
        }
        // The pick of picture 20 makes a check of its own, so the wait is needed here even in the
        // connected case, which already waited once before the pick.
        waitForTheProbe();
        EXPECT_EQ(unlock.online, connected);
        EXPECT_EQ(unlock.watchVideoText->text,
                  TextManager::GetText(connected ? "NO VIDEO" : "NO INTERNET CONNECTION"));
        backKey();
    }
    // An answer for no probe under way changes nothing.
    control().call("ProbeAnswered", std::string("7"));
    EXPECT_TRUE(control().unlock.online);
}

TEST_F(HomeWorkTest, ASavedPuzzleIsOfferedWithItsProgressAndContinuedAsItWas) {
    open();
    pick(3);
    tap(panelPart("PuzzleLeft")); // the A/B/C style
    tap(panelPart("RotationToggle"));
    slideTo(0.4f);
    ASSERT_EQ(control().choices.pieces, 49);
    tap(panelPart("StartButton"));
    ASSERT_EQ(board().pieces().size(), 49u);
    // Played long enough that the saved time needs both minutes and seconds: the 125 s stored
    // below must come back as 00:02:05.
    stepSeconds(124.5);
    leaveSaving();
    EXPECT_TRUE(shown(control().screens.imgSelection));
    EXPECT_EQ(eng::settings().getString("savedData3"), "0/49");
    EXPECT_EQ(eng::settings().getInt("savedTime3"), 125);
    stepSeconds(2);

    // The style is chosen anew elsewhere; the record keeps its own.
    control().choices.style = PieceStyle::Dovetail;
    pick(3);
    EXPECT_TRUE(shown("MenuCanvas/continuePuzzleMenu"));
    EXPECT_EQ(control().choice.savedDataDisplay->text, "0/49");
    EXPECT_FALSE(shown("MenuCanvas/dificultPanel"));
    // The difficulty panel is switched on a little after the continue menu, so it takes these
    // frames before activeSelf() is true.
    step(2);
    EXPECT_TRUE(control().choice.dificultPanel->activeSelf()) << "behind the continue menu";

    tap("MenuCanvas/continuePuzzleMenu/Card/ContinueButton");
    EXPECT_EQ(board().pieceCount(), 49);
    EXPECT_EQ(control().choices.pieces, 49);
    EXPECT_EQ(board().side(), 7);
    EXPECT_EQ(control().choices.style, PieceStyle::Round);
    EXPECT_EQ(control().play.session()->setup().style, PieceStyle::Round);
    EXPECT_TRUE(control().choices.rotate);
    EXPECT_TRUE(control().choice.useRotToggle->activeSelf());
    EXPECT_EQ(clock(), "00:02:05") << "exactly the saved seconds";
    // The clock starts again at a whole 125 s: 0.9 s more is 125.9 and still reads 00:02:05, and
    // 0.2 s after that is 126.1 and reads 00:02:06. A clock that resumed with half a second over
    // would have turned within the first step.
    stepSeconds(0.9);
    EXPECT_EQ(clock(), "00:02:05");
    stepSeconds(0.2);
    EXPECT_EQ(clock(), "00:02:06");
    EXPECT_TRUE(shown(control().screens.backButton));
    step(3);
    EXPECT_FALSE(control().screens.menuCanvas->activeSelf());

    // Finished (by hints, which turn the pieces upright) and played again from the completion
    // menu: the same count, a new board.
    for (int hint = 0; hint < 60 && !board().complete(); ++hint) {
        tap(std::string(gameCanvas) + "TopBar/hintButton");
        stepSeconds(1.1);
    }
    stepSeconds(2.5);
    tap("MenuCanvas/puzzleDoneMenu/Card/AgainButton");
    EXPECT_EQ(board().side(), 7);
    EXPECT_EQ(board().pieceCount(), 49);
    EXPECT_EQ(board().piecesPlaced(), 0);
}

// Continue pressed within the moment in which the difficulty panel waits to come up behind the
// continue menu: it stays away, and the back key then asks to save.
TEST_F(HomeWorkTest, AContinueRightAfterThePickKeepsTheDifficultyPanelAway) {
    open();
    startNine(3);
    // The number is how many pieces stay loose: solve(8) on nine pieces places one, which is
    // enough for a saved puzzle with progress.
    solve(8);
    leaveSaving();
    pick(3);
    ASSERT_TRUE(shown("MenuCanvas/continuePuzzleMenu"));
    // Calls the handler without stepping first, while the panel's delayed opening is still
    // pending. The five frames after it are more than the two in which the panel comes up when
    // nothing stops it.
    control().call("ContinuePuzzle");
    step(5);
    ASSERT_TRUE(shown(control().screens.gameMenu));
    EXPECT_FALSE(control().choice.dificultPanel->activeSelf());
    backKey();
    EXPECT_TRUE(shown(control().play.saveProgressPanel));
}

// Compares the store's keys before and after the discard, so an entry wrongly removed shows up
// just as one wrongly kept does.
TEST_F(HomeWorkTest, LeavingWithoutSavingForgetsExactlyThePuzzle) {
    open();
    eng::SettingsStore& store = eng::settings();
    // These must outlive the puzzle: the picture's best time and check mark are results of earlier
    // games, and "slika7" is another picture's lock.
    store.setInt("bestTime3", 80);
    store.setInt("checkCheckMark3", 1);
    store.setString("slika7", "otkljucan");
    pick(3);
    tap(panelPart("StartButton"));
    stepSeconds(1);
    leaveSaving();
    pick(3);
    tap("MenuCanvas/continuePuzzleMenu/Card/ContinueButton");
    // Written by hand so that the store also holds these two entries of the puzzle, which have to
    // go together with its record.
    store.setFloat("SliderValue3", 12);
    store.setInt("BojaLinije3", 0);
    const auto before = store.keys();
    leaveWithoutSaving();
    const auto after = store.keys();
    std::vector<std::string> gone;
    for (const std::string& k : before)
        if (std::find(after.begin(), after.end(), k) == after.end()) gone.push_back(k);
    // Sorting makes the comparison independent of the order in which the store lists its keys.
    // Capitals sort before small letters, so the expected list begins with BojaLinije3 and
    // SliderValue3.
    std::sort(gone.begin(), gone.end());
    EXPECT_EQ(gone, (std::vector<std::string>{"BojaLinije3", "SliderValue3", "lastDificult3",
                                              "savedData3", "savedTime3", "savedView3"}));
    EXPECT_TRUE(board().pieces().empty());
    EXPECT_FALSE(onDisk("lastDificult3")) << "flushed at once";
}

// The save question's buttons say what they do; discarding a puzzle with placed pieces asks once
// more, and only that answer takes the saved puzzle away.
TEST_F(HomeWorkTest, DiscardingAPuzzleWithPlacedPiecesAsksOnceMore) {
    const std::string game = gameCanvas;
    const std::string question = game + "saveProgressPanel", discard = game + "discardQuestion";
    auto caption = [this](const std::string& button) {
        return object(button + "/Label").getComponent<eng::Text>()->text;
    };
    open();
    startNine(3);
    tap(game + "TopBar/backButton");
    EXPECT_EQ(caption(question + "/Card/SaveButton"), TextManager::GetText("KEEP FOR LATER"));
    EXPECT_EQ(caption(question + "/Card/DontSaveButton"), TextManager::GetText("DISCARD PUZZLE"));
    // With nothing placed there is nothing to lose: no second question.
    tap(question + "/Card/DontSaveButton");
    EXPECT_FALSE(shown(discard));
    EXPECT_TRUE(shown("MenuCanvas/imgSelection"));

    startNine(3);
    // Leaves seven of the nine pieces loose, so two are placed and the progress reads "2/9"; one
    // placed piece or more is what brings up the second question.
    solve(7);
    tap(game + "TopBar/backButton");
    tap(question + "/Card/DontSaveButton");
    ASSERT_TRUE(shown(discard));
    EXPECT_EQ(caption(discard + "/Card/DiscardButton"), TextManager::GetText("DISCARD"));
    const std::string standing = clock();
    stepSeconds(2);
    EXPECT_EQ(clock(), standing) << "the clock stands";
    // The back key and Cancel go back to the save question, with the puzzle kept.
    backKey();
    EXPECT_FALSE(shown(discard));
    EXPECT_TRUE(shown(question));
    tap(question + "/Card/DontSaveButton");
    tap(discard + "/Card/CancelButton");
    EXPECT_FALSE(shown(discard));
    EXPECT_TRUE(shown(question));
    // After both ways back, the saved progress must be untouched; only the Discard button below
    // may remove it.
    EXPECT_EQ(eng::settings().getString("savedData3"), "2/9");
    tap(question + "/Card/DontSaveButton");
    tap(discard + "/Card/DiscardButton");
    EXPECT_FALSE(shown(discard));
    EXPECT_TRUE(shown("MenuCanvas/imgSelection"));
    // The record has to be gone from the running store and, with the next check, its progress text
    // from the file too, or a restart would offer the discarded puzzle again.
    EXPECT_FALSE(eng::settings().hasKey("lastDificult3"));
    EXPECT_FALSE(onDisk("savedData3"));
}

TEST_F(HomeWorkTest, ADamagedRecordIsSetAsideAndThePictureOffersANewGame) {
    open();
    // The record lists two pieces, and 2 is not the square of any side; the progress text agrees
    // with it, so the pair is consistent and still cannot be continued.
    eng::settings().setString("lastDificult5", "RRUA*(0.0, 0.0, -1.0)*0/RRUA*(1.0, 0.0, -1.0)*0/");
    eng::settings().setString("savedData5", "0/2");
    eng::LogCapture log;
    pick(5);
    EXPECT_FALSE(shown("MenuCanvas/continuePuzzleMenu"));
    EXPECT_TRUE(shown("MenuCanvas/dificultPanel"));
    EXPECT_FALSE(eng::settings().hasKey("lastDificult5"));
    EXPECT_FALSE(eng::settings().hasKey("savedData5"));
    // The record is moved to an entry of its own rather than dropped, which frees the picture for
    // a new game without losing the data.
    EXPECT_TRUE(eng::settings().hasKey("unreadableRecord5"));
    EXPECT_TRUE(log.contains("Saved puzzle of picture 5 cannot be continued"));
    // The new game is a fresh board of the count chosen.
    tap(panelPart("StartButton"));
    EXPECT_EQ(board().pieceCount(), 16);
    EXPECT_EQ(board().piecesPlaced(), 0);
}

// The set's last picture and the own photo ask before their puzzle goes, as every picture does;
// kept, it is offered again.
TEST_F(HomeWorkTest, TheLastPictureAndTheOwnPhotoAskBeforeTheirPuzzleGoes) {
    // The lock entries count from 1, so these two open pictures 39 and 40, the ones used below.
    eng::settings().setString("slika40", "otkljucan");
    eng::settings().setString("slika41", "otkljucan");
    open();
    control().picked.replace(40, control().picked.spriteOf(0)); // a photo in the own place
    for (const int picture : {39, 40}) {
        SCOPED_TRACE(picture);
        // Calls the handler that decides between the continue menu and the difficulty panel
        // directly, without a press on a tile.
        control().call("CheckIfCanContinue", picture);
        // The lowest end of the slider gives nine pieces, so solve(8) places one and the progress
        // offered later reads "1/9".
        slideTo(0.001f);
        tap(panelPart("StartButton"));
        solve(8);
        backKey();
        EXPECT_TRUE(shown(control().play.saveProgressPanel));
        EXPECT_TRUE(shown(control().screens.gameMenu));
        tap(std::string(gameCanvas) + "saveProgressPanel/Card/SaveButton");
        control().call("CheckIfCanContinue", picture);
        EXPECT_TRUE(shown("MenuCanvas/continuePuzzleMenu"));
        EXPECT_EQ(control().choice.savedDataDisplay->text, "1/9");
        // Closes the continue menu so the next picture starts from the gallery.
        backKey();
    }
}

// From the gallery's first frame on: no padlock, time or check mark comes in late.
TEST_F(HomeWorkTest, TheGalleryShowsLocksBestTimesAndCheckMarks) {
    // These entries are written before open(), since the first frame must already show them. 75 s
    // is one minute and 15 s, shown as 00:01:15, and "slika20" unlocks picture 19.
    eng::settings().setInt("bestTime3", 75);
    eng::settings().setInt("checkCheckMark0", 1);
    eng::settings().setInt("checkCheckMark12", 1);
    eng::settings().setString("slika20", "otkljucan");
    open();
    auto lockShown = [&](int i) { return shown(tilePath(i) + "/lockOverlay"); };
    const eng::DrawList first = eng::buildDrawList();
    // Looks for the object among the items of the first draw list, which is stricter than asking
    // whether it is active: an object that is switched on but not drawn yet would not be found.
    auto drawn = [&](const std::string& path) {
        const eng::SceneObject* o = &object(path);
        return std::any_of(first.items.begin(), first.items.end(),
                           [&](const eng::DrawItem& item) { return item.source == o; });
    };
    EXPECT_TRUE(drawn(tilePath(6) + "/lockOverlay/Padlock"));
    EXPECT_TRUE(drawn(tilePath(3) + "/badge/Time"));
    EXPECT_TRUE(drawn(tilePath(0) + "/checkMark"));
    // The same after the controller's redraws at 0.5 s and 0.7 s.
    for (double after : {0.0, 1.25}) {
        SCOPED_TRACE(after);
        stepSeconds(after);
        for (int i = 0; i <= 40; ++i)
            EXPECT_EQ(lockShown(i), isLockable(i) && i != 19) << i;
        EXPECT_TRUE(shown(tilePath(3) + "/badge"));
        EXPECT_EQ(object(tilePath(3) + "/badge/Time").getComponent<eng::Text>()->text, "00:01:15");
        EXPECT_FALSE(shown(tilePath(4) + "/badge"));
        for (int i : {0, 12})
            EXPECT_TRUE(shown(tilePath(i) + "/checkMark")) << i;
        EXPECT_FALSE(shown(tilePath(1) + "/checkMark"));
    }
    EXPECT_EQ(eng::settings().getInt("numberOfHints"), 256);
    EXPECT_EQ(eng::settings().getInt("brUlaza"), 1);
}

} // namespace
