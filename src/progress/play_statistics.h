#pragma once
// The player's statistics, kept in the store: puzzles completed, time played, the best time of
// each picture at each piece count, the last 20 completions and the days played in a row. The
// calendar day is given by the caller, so a test can play across days.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// A day of the calendar, local to the player.
struct CalendarDay {
    int year = 1970, month = 1, day = 1;

    // yyyymmdd.
    int number() const { return year * 10000 + month * 100 + day; }
    static CalendarDay fromNumber(int number);
    // The day after.
    CalendarDay next() const;
    friend bool operator==(const CalendarDay&, const CalendarDay&) = default;
};

// Today on the machine's clock, in its time zone.
CalendarDay localToday();

struct Completion {
    CalendarDay day;
    int picture = 0;
    int pieces = 0;
    // The round style, and pieces that started turned.
    bool round = false;
    bool rotated = false;
    int seconds = 0;
};

struct PlayStatistics {
    int puzzlesCompleted = 0;
    int secondsPlayed = 0;
    // Newest first.
    std::vector<Completion> recent;
    // Days played in a row up to the last day played (0 before any), and whether that run
    // still holds today (the last day played is today or yesterday).
    int daysInARow = 0;
    bool runHoldsToday = false;
};

inline constexpr std::size_t recentCompletionsKept = 20;

// Counts a day played (a puzzle started or continued): the run of days grows on the day after
// the last day played, starts again after a gap, and stays on the same day.
void notePlayDay(CalendarDay today);
// Adds play time of a puzzle (the seconds its clock ran in this session).
void addTimePlayed(int seconds);
// Records a completion; answers whether it is a new best time for its picture at its count.
bool recordCompletion(const Completion& done);
// The best time of `picture` at `pieces`, if it was ever completed so.
std::optional<int> bestTimeAtCount(int picture, int pieces);
PlayStatistics readStatistics(CalendarDay today);
