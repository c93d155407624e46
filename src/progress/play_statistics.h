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
    // The day a yyyymmdd number names; nothing for a number that names no day.
    static std::optional<CalendarDay> fromNumber(int number);
    bool valid() const;
    // The day after.
    CalendarDay next() const;
    friend bool operator==(const CalendarDay&, const CalendarDay&) = default;
};

// Today on the machine's clock, in its time zone.
CalendarDay localToday();

// What a puzzle was played on: the jigsaw board in one of its two styles, or the square board.
enum class PuzzleKind { Dovetail, Round, Square };

struct CompletedPuzzle {
    CalendarDay day;
    int picture = 0;
    int pieces = 0;
    PuzzleKind kind = PuzzleKind::Dovetail;
    // The pieces started turned.
    bool rotated = false;
    int seconds = 0;
    friend bool operator==(const CompletedPuzzle&, const CompletedPuzzle&) = default;
};

struct PlayStatistics {
    int puzzlesCompleted = 0;
    int secondsPlayed = 0;
    // Newest first.
    std::vector<CompletedPuzzle> recent;
    // Days played in a row up to the last day played (0 before any), and whether that run
    // still holds today (the last day played is today or yesterday).
    int daysInARow = 0;
    bool runHoldsToday = false;
    // The run of days as it stands today: 0 once a day was missed.
    int currentRun() const { return runHoldsToday ? daysInARow : 0; }
};

inline constexpr std::size_t recentCompletionsKept = 20;

// Counts a day played (a puzzle started, continued or completed): the run of days grows on the
// day after the last day played, starts again after a gap (or when the calendar went back), and
// stays on the same day.
void notePlayDay(CalendarDay today);
// Adds play time of a puzzle (the seconds its clock ran in this session).
void addTimePlayed(int seconds);
// Records a completion; answers whether it is a new best time for its picture at its count.
bool recordCompletion(const CompletedPuzzle& done);
// The best time of `picture` at `pieces`, if it was ever completed so.
std::optional<int> bestTimeAtCount(int picture, int pieces);
PlayStatistics readStatistics(CalendarDay today);
