// The end of a puzzle: the effect and the menu after the last snap, the best time and the check
// mark, the ways on from the menu, and a board left or continued finished.
#include <chrono>
#include <optional>

#include "home_work_fixture.h"
#include "host/host_contract.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "progress/stored_keys.h"

namespace {

class CompletionTest : public HomeWorkFixture {
  protected:
    // The completion menu of a 3 x 3 puzzle of the picture, finished with the clock at `seconds`.
    void finishAt(int picture, double seconds) {
        if (picture == 40) {
            // The own picture's place, with a photo in it as the host's answer leaves it.
            control().picked.replace(40, control().picked.spriteOf(0));
            control().call("CheckIfCanContinue", 40);
            slideTo(0.001f);
            tap("MenuCanvas/dificultPanel/StartButton");
        } else {
            startNine(picture);
        }
        solve();
        control().play.session()->clock = std::chrono::duration<double>(seconds);
        control().call("ShowPuzzleDoneMenu");
        ASSERT_TRUE(shown(completion().puzzleDoneMenu));
    }

    Completion& completion() const { return control().completion; }

    std::string timeOn(const eng::Handle<eng::Text>& text) const { return text->text; }
};

TEST_F(CompletionTest, TheBestTimeIsKeptOnlyWhenStrictlyFaster) {
    const struct {
        std::optional<int> stored;
        double clock;
        int expected;
        bool newBest;
    } cases[] = {
        {std::nullopt, 190, 190, true},
        {190, 200, 190, false},
        {190, 150, 150, true},
        {190, 190, 190, false},
        {190, 190.9, 190, false}, // the whole seconds the clock
                                  // shows
        {190, 189.6, 189, true},
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clock);
        if (c.stored)
            StoredValue(keys::bestTime, 5).setInt(*c.stored);
        else
            StoredValue(keys::bestTime, 5).erase();
        finishAt(5, c.clock);
        EXPECT_EQ(StoredValue(keys::bestTime, 5).getInt(), c.expected);
        EXPECT_EQ(completion().newBestTime->activeSelf(), c.newBest);
        EXPECT_EQ(timeOn(completion().puzzleDoneBestTime), eng::formatTimeSpan(c.expected));
        EXPECT_TRUE(onDisk("checkCheckMark5")) << "flushed with the best time";
        EXPECT_TRUE(onDisk("bestTime5"));
        tap("MenuCanvas/puzzleDoneMenu/Card/CloseMenuButton");
    }
}

// A whole game: 9 pieces in place, the effect 1 s later for 1 s, the menu at 2 s with the time of
// the last snap; closing it shows the badge and the check mark.
TEST_F(CompletionTest, ThePuzzleEndsWithTheEffectThenTheMenuAndTheGalleryShowsIt) {
    open();
    startNine(4);
    stepSeconds(5.5); // between two ticks
    solve();
    const std::string atSnap = timeOn(control().play.timerGameDisplay);
    EXPECT_FALSE(completion().puzzleDoneEffect->activeSelf());
    stepSeconds(1.05);
    EXPECT_TRUE(shown(completion().puzzleDoneEffect));
    EXPECT_FALSE(completion().puzzleDoneMenu->activeSelf());
    // The whole picture over the placed pieces, the board's size: no seam shows.
    const auto* picture =
        object("gameMenu/Board/FinishedPicture").getComponent<eng::SpriteRenderer>();
    EXPECT_EQ(picture->sprite, board().pictureShown());
    EXPECT_NEAR(picture->bounds().size().x, 3 * board().scale(), 1e-4);
    stepSeconds(1);
    EXPECT_FALSE(completion().puzzleDoneEffect->activeSelf());
    ASSERT_TRUE(shown(completion().puzzleDoneMenu));
    EXPECT_FALSE(shown(control().screens.gameMenu));
    EXPECT_FALSE(shown(control().screens.downMenu));
    EXPECT_EQ(eng::formatTimeSpan(StoredValue(keys::bestTime, 4).getInt()), atSnap)
        << "the time at the last snap";
    EXPECT_EQ(timeOn(completion().puzzleDoneTime),
              eng::formatTimeSpan(StoredValue(keys::bestTime, 4).getInt()));
    EXPECT_EQ(completion().puzzleDoneImgPreview->sprite, control().picked.spriteOf(4));
    EXPECT_FALSE(StoredValue(keys::lastDificult, 4).exists());
    EXPECT_FALSE(StoredValue(keys::savedData, 4).exists());
    EXPECT_TRUE(StoredValue(keys::savedTime, 4).exists());
    const std::string clockAtMenu = timeOn(control().play.timerGameDisplay);
    stepSeconds(3);
    EXPECT_EQ(timeOn(control().play.timerGameDisplay), clockAtMenu) << "the clock stopped";

    // The gallery behind still shows the old state; leaving the menu refreshes it.
    const eng::SceneObject& checkMark = object(tilePath(4) + "/checkMark");
    const eng::SceneObject& badge = object(tilePath(4) + "/badge");
    EXPECT_FALSE(checkMark.activeSelf());
    tap("MenuCanvas/puzzleDoneMenu/Card/CloseMenuButton");
    EXPECT_FALSE(completion().puzzleDoneMenu->activeSelf());
    EXPECT_TRUE(shown(control().screens.downMenu));
    EXPECT_TRUE(checkMark.activeInHierarchy());
    EXPECT_TRUE(badge.activeInHierarchy());
    EXPECT_EQ(object(tilePath(4) + "/badge/Time").getComponent<eng::Text>()->text,
              timeOn(completion().puzzleDoneTime));
    step();
    EXPECT_TRUE(board().pieces().empty());
    EXPECT_EQ(control().play.session(), nullptr);
    // Finished is not offered again: the next pick starts anew.
    pick(4);
    EXPECT_TRUE(shown("MenuCanvas/dificultPanel"));
    EXPECT_FALSE(shown("MenuCanvas/continuePuzzleMenu"));
}

// The time taken is the time to the last snap: a solve of 12.7 s records 12 s (the whole seconds
// the clock showed), and from the snap on the clock stands and ticks no more.
TEST_F(CompletionTest, TheTimeTakenIsTheTimeToTheLastSnap) {
    open();
    startNine(2);
    solve(1);
    stepSeconds(12.7 - control().play.session()->clock.count());
    ASSERT_NE(dropHome(lastLoose()), nullptr);
    ASSERT_NEAR(control().play.session()->clock.count(), 12.7, 0.1);
    const int ticks = sounds->count("timer_tick");
    EXPECT_EQ(timeOn(control().play.timerGameDisplay), "00:00:12");
    stepSeconds(2.5);
    ASSERT_TRUE(shown(completion().puzzleDoneMenu));
    EXPECT_EQ(StoredValue(keys::bestTime, 2).getInt(), 12);
    EXPECT_EQ(timeOn(completion().puzzleDoneTime), "00:00:12");
    EXPECT_EQ(timeOn(control().play.timerGameDisplay), "00:00:12");
    EXPECT_EQ(sounds->count("timer_tick"), ticks);
}

// A stored time below 0 is none this game wrote: it is ignored, so a
// negative saved clock does not make a best time below 0 that nothing could beat.
TEST_F(CompletionTest, AStoredTimeOutOfRangeIsIgnored) {
    open();
    startNine(5);
    solve(1);
    leaveSaving();
    StoredValue(keys::savedTime, 5).setInt(-100);
    StoredValue(keys::bestTime, 5).setInt(-100);
    eng::LogCapture log;
    control().gallery.CheckLocked();
    EXPECT_FALSE(object(tilePath(5) + "/badge").activeSelf());
    EXPECT_TRUE(log.contains("Stored time bestTime5 = -100 s is not a time of play"));

    pick(5);
    tap("MenuCanvas/continuePuzzleMenu/Card/ContinueButton");
    EXPECT_EQ(timeOn(control().play.timerGameDisplay), "00:00:00");
    EXPECT_TRUE(log.contains("Stored time savedTime5 = -100 s"));
    stepSeconds(6);
    ASSERT_NE(dropHome(lastLoose()), nullptr);
    stepSeconds(2.5);
    ASSERT_TRUE(shown(completion().puzzleDoneMenu));
    EXPECT_EQ(StoredValue(keys::bestTime, 5).getInt(), 6);
    EXPECT_TRUE(completion().newBestTime->activeSelf());
    EXPECT_EQ(timeOn(completion().puzzleDoneBestTime), "00:00:06");
}

// Once the last piece is counted the puzzle is completed: the autosave that a piece ending its
// snap or its flight afterwards asks for writes nothing, also while the completion menu shows
// the finished board.
TEST_F(CompletionTest, ACompletedPuzzleIsNeverSavedAgain) {
    open();
    startNine(5);
    solve();
    stepSeconds(2.5);
    ASSERT_TRUE(shown(completion().puzzleDoneMenu));
    ASSERT_FALSE(board().pieces().empty()) << "the finished board is still there";
    const uint64_t atTheMenu = eng::settings().version();
    control().call("SaveProgres");
    EXPECT_EQ(eng::settings().version(), atTheMenu);
    EXPECT_FALSE(StoredValue(keys::lastDificult, 5).exists());
    EXPECT_FALSE(StoredValue(keys::savedData, 5).exists());
}

// Leaving within the last piece's snap completes the puzzle at once; the snap cut short by the
// play screen going must not save the finished puzzle again.
TEST_F(CompletionTest, LeavingDuringTheLastSnapKeepsTheCompletionAndNoSavedPuzzle) {
    const struct {
        const char* how;
        int picture;
        bool byBackButton;
    } cases[] = {
        {"back key", 2, false}, {"back button", 3, true}, {"back key, last picture", 39, false}};
    eng::settings().setString("slika40", "otkljucan");
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        const std::string picture = std::to_string(c.picture);
        eng::LogCapture log;
        startNine(c.picture);
        stepSeconds(2);
        solve(1);
        DraggablePiece* last = dropHome(lastLoose());
        ASSERT_NE(last, nullptr);
        ASSERT_TRUE(last->snapping());
        if (c.byBackButton)
            tap(std::string(gameCanvas) + "TopBar/backButton");
        else
            backKey();
        EXPECT_TRUE(shown(completion().puzzleDoneMenu));
        EXPECT_FALSE(shown(control().play.saveProgressPanel));
        stepSeconds(3);
        EXPECT_TRUE(shown(completion().puzzleDoneMenu));
        EXPECT_EQ(log.count("First best time of picture " + picture), 1) << "completed once";
        for (const char* key : {"bestTime", "checkCheckMark"})
            EXPECT_TRUE(onDisk(key + picture)) << key;
        for (const char* key : {"lastDificult", "savedData"})
            EXPECT_FALSE(onDisk(key + picture)) << key;
        tap("MenuCanvas/puzzleDoneMenu/Card/CloseMenuButton");
        pick(c.picture);
        EXPECT_TRUE(shown("MenuCanvas/dificultPanel")) << "a new game is offered";
        EXPECT_FALSE(shown("MenuCanvas/continuePuzzleMenu"));
        tap("MenuCanvas/dificultPanel/CloseButton");
    }
}

TEST_F(CompletionTest, AContinuedPuzzleCompletesAndAFinishedRecordEndsWhenContinued) {
    open();
    startNine(3);
    stepSeconds(4);
    // A record saved finished (by an older game, or a crash within the 2 s): continued, it ends.
    solve();
    control().cancelInvoke("ShowPuzzleDoneEffect");
    control().cancelInvoke("ShowPuzzleDoneMenu");
    control().play.session()->writeRecord(true, control().choices.puzzleOpt);
    control().play.endBoards();
    control().play.Home();
    ASSERT_TRUE(StoredValue(keys::lastDificult, 3).exists());
    const int saved = StoredValue(keys::savedTime, 3).getInt();
    pick(3);
    ASSERT_TRUE(shown("MenuCanvas/continuePuzzleMenu"));
    tap("MenuCanvas/continuePuzzleMenu/Card/ContinueButton");
    EXPECT_TRUE(shown(completion().puzzleDoneMenu));
    EXPECT_EQ(StoredValue(keys::bestTime, 3).getInt(), saved);
    EXPECT_FALSE(StoredValue(keys::lastDificult, 3).exists());
    EXPECT_FALSE(StoredValue(keys::savedData, 3).exists());
    EXPECT_EQ(StoredValue(keys::savedTime, 3).getInt(), saved) << "left in place";
}

// Without Next the two other ways on close up where the three stood, leaving no gap.
TEST_F(CompletionTest, TheNextButtonLeadsOnUpToPicture38) {
    for (int lock = 38; lock <= 41; ++lock)
        eng::settings().setString("slika" + std::to_string(lock), "otkljucan");
    open();
    const std::string card = "MenuCanvas/puzzleDoneMenu/Card/";
    auto y = [&](const char* button) {
        return object(card + button).getComponent<eng::RectTransform>()->anchoredPosition.y;
    };
    float withNext[3] = {};
    for (const auto& [picture, next] :
         {std::pair{37, true}, {38, true}, {39, false}, {40, false}}) {
        SCOPED_TRACE(picture);
        finishAt(picture, 30);
        step();
        EXPECT_EQ(completion().nexstButton->activeSelf(), next);
        if (next) {
            withNext[0] = y("nexstButton");
            withNext[1] = y("AgainButton");
            withNext[2] = y("CloseMenuButton");
        } else {
            EXPECT_FLOAT_EQ(y("AgainButton"), (withNext[0] + withNext[1]) / 2);
            EXPECT_FLOAT_EQ(y("CloseMenuButton"), (withNext[1] + withNext[2]) / 2);
        }
        tap(card + "CloseMenuButton");
    }
}

// A host that cannot set a wallpaper (a browser) hides its button: the other small buttons stand
// evenly across the card's middle, as the four did.
TEST_F(CompletionTest, TheSmallButtonsCloseUpWithoutTheWallpaperButton) {
    open();
    finishAt(5, 30);
    const std::string card = "MenuCanvas/puzzleDoneMenu/Card/";
    auto x = [&](const char* button) {
        return object(card + button).getComponent<eng::RectTransform>()->anchoredPosition.x;
    };
    step();
    EXPECT_FLOAT_EQ(x("SaveButton") + x("StatisticsButton"), 0);
    EXPECT_FLOAT_EQ(x("ShareButton") + x("WallpaperButton"), 0);
    const float step4 = x("ShareButton") - x("SaveButton");
    object(card + "WallpaperButton").setActive(false);
    step();
    EXPECT_FLOAT_EQ(x("ShareButton"), 0);
    EXPECT_FLOAT_EQ(x("SaveButton"), -step4);
    EXPECT_FLOAT_EQ(x("StatisticsButton"), step4);
}

TEST_F(CompletionTest, NextPicksTheFollowingPictureWithItsLockTest) {
    const struct {
        const char* state;
        bool unlocked, saved;
    } cases[] = {
        {"locked", false, false}, {"unlocked", true, false}, {"with a record", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        TearDown();
        SetUp();
        eng::settings().deleteAll();
        if (c.unlocked) eng::settings().setString("slika19", "otkljucan");
        open();
        if (c.saved) {
            startNine(18);
            leaveSaving();
        }
        finishAt(17, 30);
        tap("MenuCanvas/puzzleDoneMenu/Card/nexstButton");
        EXPECT_EQ(control().picked.index, 18);
        EXPECT_FALSE(completion().puzzleDoneMenu->activeSelf());
        EXPECT_EQ(shown("MenuCanvas/watchVideoPanel"), !c.unlocked);
        EXPECT_EQ(shown("MenuCanvas/continuePuzzleMenu"), c.saved);
        EXPECT_EQ(shown("MenuCanvas/dificultPanel"), c.unlocked && !c.saved);
        EXPECT_TRUE(object(tilePath(17) + "/checkMark").activeSelf())
            << "the gallery behind shows the finished picture's mark";
    }
}

TEST_F(CompletionTest, TheFinishedPictureIsScaledByTheScreenShapeAndStaysSquare) {
    const struct {
        int width, height;
        eng::Vec3 scale;
    } cases[] = {
        {540, 960, {0.765f, 0.99f, 0.99f}}, // 0.5625
        {600, 1000, {0.765f, 0.99f, 0.99f}},  {750, 1000, {0.78f, 1.1f, 1.1f}},
        {500, 1000, {0.76f, 0.995f, 0.995f}}, {660, 1000, {1, 1, 1}}, // keeps its scale
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        TearDown();
        SetUp();
        eng::Screen::setSize(c.width, c.height);
        open();
        finishAt(2, 30);
        const eng::Image& preview = *completion().puzzleDoneImgPreview;
        EXPECT_EQ(preview.transform().localScale(), c.scale);
        step();
        const eng::Rect r = preview.getComponent<eng::RectTransform>()->screenRect();
        EXPECT_NEAR(r.width, r.height, 1) << "drawn square";
    }
}

// A hint flies the last piece home while the save question is open: the completion that follows
// closes the question, and the completion menu stands alone for the back key.
TEST_F(CompletionTest, TheCompletionMenuStandsAlone) {
    open();
    startNine(2);
    solve(1);
    tap(std::string(gameCanvas) + "TopBar/hintButton");
    ASSERT_TRUE(lastLoose().flying());
    ASSERT_NE(host->last(HostMethod::callFlurry_single), nullptr) << "the hint is reported";
    EXPECT_EQ(host->last(HostMethod::callFlurry_single)->text(), "UsedPuzzle");
    backKey();
    ASSERT_TRUE(shown(control().play.saveProgressPanel));
    stepSeconds(3.5);
    EXPECT_FALSE(control().play.saveProgressPanel->activeSelf());
    EXPECT_TRUE(shown(completion().puzzleDoneMenu));
    backKey();
    EXPECT_FALSE(completion().puzzleDoneMenu->activeSelf()) << "the back key closes it";
    EXPECT_TRUE(shown(control().screens.downMenu));
}

} // namespace
