// The end of a puzzle: the effect and the menu after the last snap, the best time and the check
// mark, the ways on from the menu, and a board left or continued finished.
#include <optional>

#include "catalogue/assets_holder.h"
#include "home_work_fixture.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "progress/stored_keys.h"

namespace {

class CompletionTest : public HomeWorkFixture {
  protected:
    // The completion menu of a picture finished with the clock at `seconds`.
    void finishAt(int picture, double seconds) {
        MainMenuControl::selectedImage = picture;
        control().timer = std::chrono::duration<double>(seconds);
        control().ShowPuzzleDoneMenu();
    }
};

TEST_F(CompletionTest, TheBestTimeIsKeptOnlyWhenStrictlyFaster) {
    const struct {
        std::optional<int> stored;
        double clock;
        int expected;
        bool newBest;
    } cases[] = {
        {std::nullopt, 190, 190, true}, {190, 200, 190, false},  {190, 150, 150, true},
        {190, 190, 190, false},         {190, 189.6, 190, true}, // rounded, yet faster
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
        EXPECT_EQ(control().newBestTime->activeSelf(), c.newBest);
        EXPECT_EQ(control().puzzleDoneBestTime->text, eng::formatTimeSpan(c.expected));
        EXPECT_TRUE(onDisk("checkCheckMark5")) << "flushed with the best time";
        EXPECT_TRUE(onDisk("bestTime5"));
        control().ClosePuzzleDoneMenu();
    }
}

// A whole game: 9 pieces in place, the effect 1 s later for 1 s, the menu at 2 s with the time
// that includes those 2 s; closing it shows the badge and the check mark.
TEST_F(CompletionTest, ThePuzzleEndsWithTheEffectThenTheMenuAndTheGalleryShowsIt) {
    open();
    startNine(4);
    stepSeconds(5.5); // between two ticks
    solve();
    MainMenuControl& c = control();
    const std::string atSnap = c.timerGameDisplay->text;
    EXPECT_FALSE(c.puzzleDoneEffect->activeSelf());
    stepSeconds(1.05);
    EXPECT_TRUE(shown(c.puzzleDoneEffect));
    EXPECT_FALSE(c.puzzleDoneMenu->activeSelf());
    // The whole picture over the placed pieces, the board's size: no seam shows.
    const auto* picture =
        object("gameMenu/Board/FinishedPicture").getComponent<eng::SpriteRenderer>();
    EXPECT_EQ(picture->sprite, PieceGenerator::tex);
    EXPECT_NEAR(picture->bounds().size().x, 3 * PieceGenerator::pomozi, 1e-4);
    stepSeconds(1);
    EXPECT_FALSE(c.puzzleDoneEffect->activeSelf());
    ASSERT_TRUE(shown(c.puzzleDoneMenu));
    EXPECT_FALSE(shown(c.gameMenu));
    EXPECT_FALSE(shown(c.downMenu));
    EXPECT_EQ(StoredValue(keys::bestTime, 4).getInt(), StoredValue(keys::savedTime, 4).getInt() + 2)
        << "the clock ran on for the 2 s, the last autosave was at the snap (" << atSnap << ")";
    EXPECT_EQ(c.puzzleDoneTime->text, eng::formatTimeSpan(StoredValue(keys::bestTime, 4).getInt()));
    EXPECT_EQ(c.puzzleDoneImgPreview->sprite,
              AssetsHolder::Instance->importedSet.setImages[4].sprite());
    EXPECT_FALSE(StoredValue(keys::lastDificult, 4).exists());
    EXPECT_FALSE(StoredValue(keys::savedData, 4).exists());
    EXPECT_TRUE(StoredValue(keys::savedTime, 4).exists());
    const std::string clockAtMenu = c.timerGameDisplay->text;
    stepSeconds(3);
    EXPECT_EQ(c.timerGameDisplay->text, clockAtMenu) << "the clock stopped";

    // The gallery behind still shows the old state; leaving the menu refreshes it.
    eng::SceneObject& tile = *c.lockGO[4]->parent();
    EXPECT_FALSE(tile.child(2)->activeSelf());
    tap("MenuCanvas/puzzleDoneMenu/Card/CloseMenuButton");
    EXPECT_FALSE(c.puzzleDoneMenu->activeSelf());
    EXPECT_TRUE(shown(c.downMenu));
    EXPECT_TRUE(tile.child(2)->activeSelf()) << "check mark";
    EXPECT_TRUE(tile.child(3)->activeSelf()) << "badge";
    EXPECT_EQ(c.vremena[4]->text, c.puzzleDoneTime->text);
    step();
    EXPECT_TRUE(PieceGenerator::pieces.empty() || !PieceGenerator::pieces.front());
    // Finished is not offered again: the next pick starts anew.
    pick(4);
    EXPECT_TRUE(c.dificultPanel->activeSelf());
    EXPECT_FALSE(c.continuePuzzleMenu->activeSelf());
}

// Leaving the board before the menu came no longer loses the completion: it comes at once,
// exactly once, and nothing finished is saved to be continued.
TEST_F(CompletionTest, LeavingAFinishedBoardCompletesItAtOnce) {
    const struct {
        const char* how;
        int picture;
    } cases[] = {{"back key", 2}, {"back key, last picture", 39}};
    eng::settings().setString("slika40", "otkljucan");
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        eng::LogCapture log;
        startNine(c.picture);
        stepSeconds(2);
        solve();
        stepSeconds(0.5);
        input.backKey();
        step();
        EXPECT_TRUE(shown(control().puzzleDoneMenu));
        EXPECT_FALSE(control().saveProgressPanel->activeSelf());
        EXPECT_FALSE(StoredValue(keys::lastDificult, c.picture).exists());
        EXPECT_TRUE(StoredValue(keys::bestTime, c.picture).exists());
        stepSeconds(3);
        EXPECT_EQ(log.count("Snimiiii: " + std::to_string(c.picture)), 1);
        EXPECT_TRUE(shown(control().puzzleDoneMenu));
        control().ClosePuzzleDoneMenu();
        step();
    }
}

TEST_F(CompletionTest, AContinuedPuzzleCompletesAndAFinishedRecordEndsWhenContinued) {
    open();
    MainMenuControl& c = control();
    startNine(3);
    stepSeconds(4);
    solve();
    // A record saved finished (by an older game, or a crash in the 2 s): continued, it ends.
    c.cancelInvoke("ShowPuzzleDoneEffect");
    c.cancelInvoke("ShowPuzzleDoneMenu");
    c.SaveProgress();
    ASSERT_TRUE(StoredValue(keys::lastDificult, 3).exists());
    const int saved = StoredValue(keys::savedTime, 3).getInt();
    pick(3);
    ASSERT_TRUE(c.continuePuzzleMenu->activeSelf());
    tap("MenuCanvas/continuePuzzleMenu/Card/ContinueButton");
    EXPECT_TRUE(shown(c.puzzleDoneMenu));
    EXPECT_EQ(StoredValue(keys::bestTime, 3).getInt(), saved);
    EXPECT_FALSE(StoredValue(keys::lastDificult, 3).exists());
    EXPECT_FALSE(StoredValue(keys::savedData, 3).exists());
    EXPECT_EQ(StoredValue(keys::savedTime, 3).getInt(), saved) << "left in place";
}

TEST_F(CompletionTest, TheNextButtonLeadsOnUpToPicture38) {
    open();
    AssetsHolder::Instance->importedSet.setImages[40] =
        LazyPicture::of(AssetsHolder::Instance->importedSet.setImages[0].sprite());
    for (const auto& [picture, next] :
         {std::pair{37, true}, {38, true}, {39, false}, {40, false}}) {
        SCOPED_TRACE(picture);
        finishAt(picture, 30);
        EXPECT_EQ(control().nexstButton->activeSelf(), next);
        control().ClosePuzzleDoneMenu();
    }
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
        if (c.unlocked) eng::settings().setString("slika19", "otkljucan");
        open();
        if (c.saved) {
            startNine(18);
            input.backKey();
            step();
            tap("gameMenu/GameCanvas/saveProgressPanel/Card/SaveButton");
        }
        finishAt(17, 30);
        tap("MenuCanvas/puzzleDoneMenu/Card/nexstButton");
        MainMenuControl& m = control();
        EXPECT_EQ(MainMenuControl::selectedImage, 18);
        EXPECT_FALSE(m.puzzleDoneMenu->activeSelf());
        EXPECT_EQ(m.watchVideoPanel->activeSelf(), !c.unlocked);
        EXPECT_EQ(m.continuePuzzleMenu->activeSelf(), c.saved);
        EXPECT_EQ(m.dificultPanel->activeSelf() && !c.saved, c.unlocked && !c.saved);
        EXPECT_EQ(m.counter, 41) << "check marks counted from 0 again";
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
        eng::Image& preview = *control().puzzleDoneImgPreview;
        EXPECT_EQ(preview.transform().localScale(), c.scale);
        step();
        const eng::Rect r = preview.getComponent<eng::RectTransform>()->screenRect();
        EXPECT_NEAR(r.width, r.height, 1) << "drawn square";
    }
}

// Home hides the save question too, so a completion never stacks on it.
TEST_F(CompletionTest, TheCompletionMenuStandsAlone) {
    open();
    startNine(2);
    control().saveProgressPanel->setActive(true);
    finishAt(2, 30);
    EXPECT_FALSE(control().saveProgressPanel->activeSelf());
    EXPECT_TRUE(shown(control().puzzleDoneMenu));
    input.backKey();
    step();
    EXPECT_FALSE(control().puzzleDoneMenu->activeSelf()) << "the back key closes it";
    EXPECT_TRUE(shown(control().downMenu));
}

} // namespace
