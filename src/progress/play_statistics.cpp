/*
 * Keeps play statistics as separate store entries: counters, a best time for each picture and
 * piece count, and one text of recent completions. recordCompletion writes that text through
 * entryOf, and readStatistics reads it back through completionOf, so the two must agree on the
 * order of fields and on the letters. Day arithmetic goes through daysOf, which turns calendar
 * days into a running count. None of the writers calls flushSettings, so asking for the flush is
 * left to their callers.
 */
#include "progress/play_statistics.h"

#include <chrono>
#include <ctime>
#include <sstream>

#include "platform/base/format.h"
#include "progress/stored_keys.h"

namespace {

constexpr char entrySeparator = ';', fieldSeparator = '|';

// These letters are stored, and kindOf must accept the same ones: a changed letter would make
// older entries unreadable.
char letterOf(PuzzleKind kind) {
    return kind == PuzzleKind::Round ? 'R' : kind == PuzzleKind::Square ? 'S' : 'D';
}

std::optional<PuzzleKind> kindOf(const std::string& letter) {
    if (letter == "D") return PuzzleKind::Dovetail;
    if (letter == "R") return PuzzleKind::Round;
    if (letter == "S") return PuzzleKind::Square;
    return std::nullopt;
}

// Six fields in the order completionOf expects. Picture 3 with 49 round pieces, not turned, done
// in 312 seconds, gives the day number followed by "|3|49|R|0|312".
std::string entryOf(const CompletedPuzzle& c) {
    std::ostringstream out;
    out << c.day.number() << fieldSeparator << c.picture << fieldSeparator << c.pieces
        << fieldSeparator << letterOf(c.kind) << fieldSeparator << (c.rotated ? 1 : 0)
        << fieldSeparator << c.seconds;
    return out.str();
}

// Empty parts are dropped, so the separator after the last entry adds none. An empty field inside
// an entry leaves fewer than six, and completionOf then refuses it.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// An entry that does not read is left out: the list is a record of the past, not a save.
std::optional<CompletedPuzzle> completionOf(const std::string& entry) {
    const std::vector<std::string> f = split(entry, fieldSeparator);
    if (f.size() != 6) return std::nullopt;
    int day = 0, picture = 0, pieces = 0, rotated = 0, seconds = 0;
    if (!eng::parseInt(f[0], day) || !eng::parseInt(f[1], picture) ||
        !eng::parseInt(f[2], pieces) || !eng::parseInt(f[4], rotated) ||
        !eng::parseInt(f[5], seconds))
        return std::nullopt;
    const std::optional<CalendarDay> date = CalendarDay::fromNumber(day);
    const std::optional<PuzzleKind> kind = kindOf(f[3]);
    if (!date || !kind || seconds < 0 || pieces <= 0 || picture < 0) return std::nullopt;
    return CompletedPuzzle{*date, picture, pieces, *kind, rotated != 0, seconds};
}

// The day must be valid. Subtracting two results gives real days, so the last day of a month and
// the first of the next are 1 apart, which their yyyymmdd numbers are not.
std::chrono::sys_days daysOf(CalendarDay d) {
    using namespace std::chrono;
    return year_month_day{year{d.year}, month{unsigned(d.month)}, day{unsigned(d.day)}};
}

// The last day played as the store has it; nothing when it names no day.
std::optional<CalendarDay> lastDay() {
    const StoredValue last(keys::lastDayPlayed);
    if (!last.exists()) return std::nullopt;
    return CalendarDay::fromNumber(last.getInt());
}

} // namespace

std::optional<CalendarDay> CalendarDay::fromNumber(int number) {
    // Splits by decimal places: 1231 becomes year 0, month 12, day 31, and is refused because
    // years start at 1.
    const CalendarDay d{number / 10000, (number / 100) % 100, number % 100};
    if (number <= 0 || !d.valid()) return std::nullopt;
    return d;
}

bool CalendarDay::valid() const {
    using namespace std::chrono;
    // The lower bounds are tested before the casts, as a negative month or day would turn into a
    // large unsigned number. ok() then refuses month 13 or a day its month does not have.
    return year >= 1 && year <= 9999 && month >= 1 && day >= 1 &&
           year_month_day{std::chrono::year{year}, std::chrono::month{unsigned(month)},
                          std::chrono::day{unsigned(day)}}
               .ok();
}

CalendarDay CalendarDay::next() const {
    using namespace std::chrono;
    const year_month_day ymd{daysOf(*this) + days{1}};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
}

CalendarDay localToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void notePlayDay(CalendarDay today) {
    if (!today.valid()) return;
    StoredValue last(keys::lastDayPlayed), run(keys::daysInARow);
    const std::optional<CalendarDay> before = lastDay();
    // With no earlier day the gap is -1, which takes the same path as a calendar gone back: the
    // run starts at 1.
    const int gap = before ? int((daysOf(today) - daysOf(*before)).count()) : -1;
    if (gap == 0) return;
    // A run of 4 becomes 5 when the gap is 1, and 1 when the gap is 3.
    run.setInt(gap == 1 ? run.getInt() + 1 : 1);
    last.setInt(today.number());
}

void addTimePlayed(int seconds) {
    if (seconds <= 0) return;
    StoredValue played(keys::secondsPlayed);
    played.setInt(played.getInt() + seconds);
}

bool recordCompletion(const CompletedPuzzle& done) {
    StoredValue count(keys::puzzlesCompleted);
    count.setInt(count.getInt() + 1);

    StoredValue recent(keys::recentCompletions);
    std::vector<std::string> entries = split(recent.getString(), entrySeparator);
    entries.insert(entries.begin(), entryOf(done));
    // The newest entry stands first, so cutting the end drops the oldest. Entries are not parsed
    // here, so an unreadable one takes up a place until it is pushed out.
    if (entries.size() > recentCompletionsKept) entries.resize(recentCompletionsKept);
    std::string joined;
    for (const std::string& e : entries)
        joined += e + entrySeparator;
    recent.setString(joined);

    StoredValue best(keys::bestTimeAt, done.picture, done.pieces);
    // Equalling the best is no new best: against a stored 600, a time of 600 answers false and 599
    // is stored. The first completion at this count always is one.
    if (best.exists() && best.getInt() <= done.seconds) return false;
    best.setInt(done.seconds);
    return true;
}

std::optional<int> bestTimeAtCount(int picture, int pieces) {
    const StoredValue best(keys::bestTimeAt, picture, pieces);
    if (!best.exists()) return std::nullopt;
    return best.getInt();
}

PlayStatistics readStatistics(CalendarDay today) {
    PlayStatistics s;
    s.puzzlesCompleted = StoredValue(keys::puzzlesCompleted).getInt();
    s.secondsPlayed = StoredValue(keys::secondsPlayed).getInt();
    for (const std::string& entry :
         split(StoredValue(keys::recentCompletions).getString(), entrySeparator))
        if (auto c = completionOf(entry)) s.recent.push_back(*c);
    // Without a readable last day or a valid today, the run stays at 0 and does not hold.
    if (const std::optional<CalendarDay> last = lastDay(); last && today.valid()) {
        s.daysInARow = StoredValue(keys::daysInARow).getInt();
        const int gap = int((daysOf(today) - daysOf(*last)).count());
        // A last day later than today gives a negative gap, so the run does not hold then either.
        s.runHoldsToday = gap == 0 || gap == 1;
    }
    return s;
}
