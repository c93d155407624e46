// The player's statistics after a series of completions across two days: the store's keys, the
// completion menu's word on a best time at its count, and the panel's figures, before and after
// a restart.
#include <chrono>
#include <string>
#include <vector>

#include "board/puzzle_code.h"
#include "home_work_fixture.h"
#include "localisation/text_manager.h"
#include "platform/base/format.h"
#include "progress/play_statistics.h"
#include "progress/stored_keys.h"

namespace {

class StatisticsTest : public HomeWorkFixture {
  protected:
    StatisticsPanel& statistics() const { return control().statistics; }

    // The day the game's calendar shows from now on.
    void setToday(int yyyymmdd) {
        today = *CalendarDay::fromNumber(yyyymmdd);
        statistics().today = [this] { return today; };
    }

    // A puzzle of a code, played a little over a second, solved, and completed with its clock at
    // `seconds`. The whole seconds its clock ran on the way count as played.
    void complete(int picture, int pieces, int seconds) {
        control().codeEntry.EnterCode(encodePuzzleCode(
            {picture, pieces, PieceStyle::Dovetail, false, uint32_t(picture * 1000 + pieces)}));
        step();
        ASSERT_NE(control().play.session(), nullptr);
        stepSeconds(1.2);
        solve();
        ticked += control().play.session()->wholeSeconds();
        control().play.session()->clock = std::chrono::seconds(seconds);
        control().call("ShowPuzzleDoneMenu");
        ASSERT_TRUE(shown(control().completion.puzzleDoneMenu));
    }
    void closeCompletion() { tap("MenuCanvas/puzzleDoneMenu/Card/CloseMenuButton"); }
    bool saysNewBestAtCount() const {
        return statistics().newBestAtCount->gameObject().activeSelf();
    }

    void openFromSettings() {
        tap("MenuCanvas/downMenu/SettingsButton");
        tap("MenuCanvas/settingsMenu/Card/settingsMain/StatisticsButton");
        ASSERT_TRUE(shown(statistics().statisticsPanel));
    }

    std::string textOf(const eng::Handle<eng::Text>& t) const { return t ? t->text : ""; }
    std::string textAt(const std::string& path) const {
        return object(path).getComponent<eng::Text>()->text;
    }

    CalendarDay today;
    int ticked = 0;
};

TEST_F(StatisticsTest, CompletionsAcrossTwoDaysAreKeptAndShownAndSurviveARestart) {
    ASSERT_TRUE(TextManager::LoadLanguage("local_en"));
    open();
    setToday(20240301);
    complete(0, 9, 100);
    EXPECT_TRUE(saysNewBestAtCount());
    EXPECT_EQ(textOf(statistics().newBestAtCount), "New best for 9 pieces!");
    closeCompletion();
    complete(0, 9, 120);
    EXPECT_FALSE(saysNewBestAtCount()) << "slower";
    closeCompletion();
    complete(0, 9, 80);
    EXPECT_TRUE(saysNewBestAtCount());
    closeCompletion();
    complete(1, 16, 300);
    EXPECT_TRUE(saysNewBestAtCount());
    closeCompletion();

    setToday(20240302);
    // Picture 0's best is 80 s; at 16 pieces it has none yet: a best at its count, not the
    // picture's.
    complete(0, 16, 200);
    EXPECT_TRUE(saysNewBestAtCount());
    EXPECT_EQ(textOf(statistics().newBestAtCount), "New best for 16 pieces!");
    EXPECT_FALSE(control().completion.newBestTime->activeSelf());
    closeCompletion();

    eng::SettingsStore& store = eng::settings();
    EXPECT_EQ(store.getInt("puzzlesCompleted"), 5);
    EXPECT_EQ(store.getInt("bestTimeAt0x9"), 80);
    EXPECT_EQ(store.getInt("bestTimeAt0x16"), 200);
    EXPECT_EQ(store.getInt("bestTimeAt1x16"), 300);
    EXPECT_EQ(store.getInt("bestTime0"), 80) << "the picture's own best stays as it was kept";
    EXPECT_EQ(store.getInt("lastDayPlayed"), 20240302);
    EXPECT_EQ(store.getInt("daysInARow"), 2);
    EXPECT_GT(ticked, 0);
    EXPECT_EQ(store.getInt("secondsPlayed"), ticked);
    EXPECT_EQ(store.getString("recentCompletions"),
              "20240302|0|16|D|0|200;20240301|1|16|D|0|300;20240301|0|9|D|0|80;"
              "20240301|0|9|D|0|120;20240301|0|9|D|0|100;");

    auto checkPanel = [&] {
        SCOPED_TRACE("the panel");
        openFromSettings();
        EXPECT_EQ(textOf(statistics().puzzlesCompletedValue), "5");
        EXPECT_EQ(textOf(statistics().timePlayedValue), eng::formatTimeSpan(ticked));
        EXPECT_EQ(textOf(statistics().daysInARowValue), "2");
        int bars = 0;
        for (const auto& bar : statistics().chartBars)
            bars += bar->gameObject().activeSelf();
        EXPECT_EQ(bars, 5);
        // The longest time fills the chart; the newest bar stands last.
        EXPECT_EQ(textOf(statistics().chartTop), "00:05:00");
        EXPECT_FLOAT_EQ(statistics().chartBars[18]->sizeDelta.y, statistics().chartHeight);
        EXPECT_FLOAT_EQ(statistics().chartBars[19]->sizeDelta.y,
                        statistics().chartHeight * 200 / 300);

        // The picture last completed first, its best at each count.
        const std::string cells = "MenuCanvas/statisticsPanel/Card/overviewPage/";
        EXPECT_EQ(statistics().shownPicture(), 0);
        EXPECT_EQ(textAt(cells + "Picture/Name"), "Picture 1");
        EXPECT_EQ(textAt(cells + "Cell9/Time"), "00:01:20");
        EXPECT_EQ(textAt(cells + "Cell16/Time"), "00:03:20");
        EXPECT_EQ(textAt(cells + "Cell25/Time"), "\u2014");
        tap(cells + "Picture/NextButton");
        EXPECT_EQ(statistics().shownPicture(), 1);
        EXPECT_EQ(textAt(cells + "Cell9/Time"), "\u2014");
        EXPECT_EQ(textAt(cells + "Cell16/Time"), "00:05:00");
        tap(cells + "Picture/NextButton");
        EXPECT_EQ(statistics().shownPicture(), 0) << "round again";

        tap("MenuCanvas/statisticsPanel/Card/RecentTab");
        const std::string rows = "MenuCanvas/statisticsPanel/Card/recentPage/";
        EXPECT_TRUE(shown(rows + "Row4"));
        EXPECT_FALSE(shown(rows + "Row5"));
        EXPECT_EQ(textAt(rows + "Row0/Day"), "2024-03-02");
        EXPECT_EQ(textAt(rows + "Row0/Picture"), "1");
        EXPECT_EQ(textAt(rows + "Row0/Pieces"), "16");
        EXPECT_EQ(textAt(rows + "Row0/Style"), "Dovetail");
        EXPECT_EQ(textAt(rows + "Row0/Time"), "00:03:20");
        EXPECT_EQ(textAt(rows + "Row1/Picture"), "2");
        EXPECT_EQ(textAt(rows + "Row4/Time"), "00:01:40");
        backKey();
        EXPECT_FALSE(shown(statistics().statisticsPanel));
    };
    checkPanel();

    eng::settings().flush();
    openStore();
    open();
    setToday(20240302);
    checkPanel();

    // A day missed ends the run.
    setToday(20240304);
    backKey();
    openFromSettings();
    EXPECT_EQ(textOf(statistics().daysInARowValue), "0");
}

// From the completion menu the panel shows the finished picture's best times.
TEST_F(StatisticsTest, TheCompletionMenuOpensTheFinishedPicturesStatistics) {
    open();
    setToday(20240301);
    complete(2, 9, 50);
    closeCompletion();
    complete(5, 9, 70);
    tap("MenuCanvas/puzzleDoneMenu/Card/StatisticsButton");
    ASSERT_TRUE(shown(statistics().statisticsPanel));
    EXPECT_EQ(statistics().shownPicture(), 5);
    backKey();
    EXPECT_TRUE(shown(control().completion.puzzleDoneMenu)) << "back to the completion menu";
}

TEST_F(StatisticsTest, BeforeAnyCompletionThePanelSaysSo) {
    open();
    setToday(20240301);
    openFromSettings();
    EXPECT_EQ(textOf(statistics().puzzlesCompletedValue), "0");
    EXPECT_TRUE(shown(statistics().chartEmpty));
    EXPECT_FALSE(shown(statistics().bestPictureRow));
    tap("MenuCanvas/statisticsPanel/Card/RecentTab");
    EXPECT_TRUE(shown(statistics().recentEmpty));
}

} // namespace
