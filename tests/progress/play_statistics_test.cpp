// The statistics as the store keeps them: the run of days played, the best time of a picture at
// each count, the last completions.
#include "progress/play_statistics.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/engine.h"
#include "progress/stored_keys.h"

namespace {

// Takes a date written as year, month and day in one number, 20240301 for 1 March 2024. The result
// is dereferenced unchecked, so the number must name a real day.
CalendarDay day(int number) {
    return *CalendarDay::fromNumber(number);
}

TEST(PlayStatistics, TheRunOfDaysGrowsOnlyFromOneDayToTheNext) {
    const struct {
        const char* what;
        std::vector<int> played;
        // `run` is the stored length of the last run, `current` what it is worth on `today`.
        // Played on the 1st and 2nd, it still counts 2 on the 3rd, but 0 on the 4th, while the
        // stored length stays 2.
        int today, run, current;
    } cases[] = {
        {"one day", {20240301}, 20240301, 1, 1},
        {"twice the same day", {20240301, 20240301}, 20240301, 1, 1},
        {"three days in a row, across a month's end",
         {20240228, 20240229, 20240301},
         20240301,
         3,
         3},
        {"the run holds the day after", {20240301, 20240302}, 20240303, 2, 2},
        {"a day missed ends it", {20240301, 20240302}, 20240304, 2, 0},
        {"a gap starts again", {20240301, 20240302, 20240305}, 20240305, 1, 1},
        {"the calendar set back starts again", {20240310, 20240301}, 20240301, 1, 1},
        {"across a year's end", {20231231, 20240101}, 20240101, 2, 2},
    };
    for (const auto& c : cases) {
        // A new engine for each case, so the days noted for one do not count in the next.
        eng::Engine engine;
        for (int d : c.played)
            notePlayDay(day(d));
        const PlayStatistics s = readStatistics(day(c.today));
        EXPECT_EQ(s.daysInARow, c.run) << c.what;
        EXPECT_EQ(s.currentRun(), c.current) << c.what;
    }
}

TEST(PlayStatistics, AStoredDayThatNamesNoDayStartsTheRunAgain) {
    eng::Engine engine;
    // The second number has month 13 and day 40, the third is 30 February.
    for (int stored : {0, 20241340, 20240230, -5}) {
        StoredValue(keys::lastDayPlayed).setInt(stored);
        // A run of 9 must count for nothing when the day it ended on cannot be read; the next day
        // noted then starts at 1.
        StoredValue(keys::daysInARow).setInt(9);
        EXPECT_EQ(readStatistics(day(20240301)).currentRun(), 0) << stored;
        notePlayDay(day(20240301));
        EXPECT_EQ(readStatistics(day(20240301)).currentRun(), 1) << stored;
    }
}

TEST(PlayStatistics, CompletionsKeepTheBestAtEachCountAndTheLastTwenty) {
    eng::Engine engine;
    // Passes on whether the time is a new best for that picture and piece count.
    auto done = [](int picture, int pieces, int seconds, PuzzleKind kind = PuzzleKind::Dovetail) {
        return recordCompletion({day(20240301), picture, pieces, kind, false, seconds});
    };
    EXPECT_TRUE(done(3, 9, 60));
    EXPECT_FALSE(done(3, 9, 60)) << "an equal time is no new best";
    EXPECT_TRUE(done(3, 9, 45));
    EXPECT_TRUE(done(3, 16, 300)) << "another count has a best of its own";
    EXPECT_FALSE(done(3, 16, 301));
    EXPECT_EQ(bestTimeAtCount(3, 9), 45);
    EXPECT_EQ(bestTimeAtCount(3, 16), 300);
    EXPECT_FALSE(bestTimeAtCount(4, 9));
    EXPECT_EQ(StoredValue(keys::bestTimeAt, 3, 9).name(), "bestTimeAt3x9");

    // Twenty more after the five above: all 25 are counted, but the list keeps the newest twenty,
    // latest first. The front is i = 19 with 119 seconds, odd and so Round; the back is i = 0.
    for (int i = 0; i < 20; ++i)
        done(i, 25, 100 + i, i % 2 ? PuzzleKind::Round : PuzzleKind::Square);
    const PlayStatistics s = readStatistics(day(20240301));
    EXPECT_EQ(s.puzzlesCompleted, 25);
    ASSERT_EQ(s.recent.size(), recentCompletionsKept);
    EXPECT_EQ(s.recent.front(),
              (CompletedPuzzle{day(20240301), 19, 25, PuzzleKind::Round, false, 119}));
    EXPECT_EQ(s.recent.back().picture, 0);
    EXPECT_EQ(s.recent.back().kind, PuzzleKind::Square);
}

TEST(PlayStatistics, AnEntryThatDoesNotReadIsLeftOut) {
    eng::Engine engine;
    // Six entries, of which the first and last read. Those between fail on their form, on month
    // 13, on the kind X and on a negative picture.
    StoredValue(keys::recentCompletions)
        .setString("20240301|2|9|R|1|70;garbage;20241399|2|9|D|0|5;20240301|2|9|X|0|5;"
                   "20240301|-1|9|D|0|5;20240229|5|16|S|0|80;");
    const PlayStatistics s = readStatistics(day(20240301));
    ASSERT_EQ(s.recent.size(), 2u);
    EXPECT_EQ(s.recent[0], (CompletedPuzzle{day(20240301), 2, 9, PuzzleKind::Round, true, 70}));
    EXPECT_EQ(s.recent[1], (CompletedPuzzle{day(20240229), 5, 16, PuzzleKind::Square, false, 80}));
}

TEST(PlayStatistics, TimePlayedAddsUp) {
    eng::Engine engine;
    addTimePlayed(30);
    addTimePlayed(0);
    addTimePlayed(-10);
    addTimePlayed(12);
    // 30 + 12; the zero and the negative amount change nothing.
    EXPECT_EQ(readStatistics(day(20240301)).secondsPlayed, 42);
}

} // namespace
