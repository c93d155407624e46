#include "progress/play_statistics.h"

#include <chrono>
#include <ctime>
#include <sstream>

#include "platform/base/format.h"
#include "progress/stored_keys.h"

namespace {

constexpr char entrySeparator = ';', fieldSeparator = '|';

std::string entryOf(const Completion& c) {
    std::ostringstream out;
    out << c.day.number() << fieldSeparator << c.picture << fieldSeparator << c.pieces
        << fieldSeparator << (c.round ? 'R' : 'D') << fieldSeparator << (c.rotated ? 1 : 0)
        << fieldSeparator << c.seconds;
    return out.str();
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// An entry that does not read is left out: the list is a record of the past, not a save.
std::optional<Completion> completionOf(const std::string& entry) {
    const std::vector<std::string> f = split(entry, fieldSeparator);
    if (f.size() != 6) return std::nullopt;
    int day = 0, picture = 0, pieces = 0, rotated = 0, seconds = 0;
    if (!eng::parseInt(f[0], day) || !eng::parseInt(f[1], picture) ||
        !eng::parseInt(f[2], pieces) || !eng::parseInt(f[4], rotated) ||
        !eng::parseInt(f[5], seconds) || (f[3] != "R" && f[3] != "D"))
        return std::nullopt;
    if (seconds < 0 || pieces <= 0 || picture < 0) return std::nullopt;
    return Completion{
        CalendarDay::fromNumber(day), picture, pieces, f[3] == "R", rotated != 0, seconds};
}

int daysBetween(CalendarDay from, CalendarDay to) {
    using namespace std::chrono;
    const sys_days a =
        year_month_day{year{from.year}, month{unsigned(from.month)}, day{unsigned(from.day)}};
    const sys_days b =
        year_month_day{year{to.year}, month{unsigned(to.month)}, day{unsigned(to.day)}};
    return int((b - a).count());
}

} // namespace

CalendarDay CalendarDay::fromNumber(int number) {
    return {number / 10000, (number / 100) % 100, number % 100};
}

CalendarDay CalendarDay::next() const {
    using namespace std::chrono;
    const sys_days d =
        sys_days{year_month_day{std::chrono::year{year}, std::chrono::month{unsigned(month)},
                                std::chrono::day{unsigned(day)}}} +
        days{1};
    const year_month_day ymd{d};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
}

CalendarDay localToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void notePlayDay(CalendarDay today) {
    StoredValue last(keys::lastDayPlayed), run(keys::daysInARow);
    if (!last.exists()) {
        run.setInt(1);
    } else {
        const int gap = daysBetween(CalendarDay::fromNumber(last.getInt()), today);
        if (gap == 0) return;
        run.setInt(gap == 1 ? run.getInt() + 1 : 1);
    }
    last.setInt(today.number());
}

void addTimePlayed(int seconds) {
    if (seconds <= 0) return;
    StoredValue played(keys::secondsPlayed);
    played.setInt(played.getInt() + seconds);
}

bool recordCompletion(const Completion& done) {
    StoredValue count(keys::puzzlesCompleted);
    count.setInt(count.getInt() + 1);

    StoredValue recent(keys::recentCompletions);
    std::vector<std::string> entries = split(recent.getString(), entrySeparator);
    entries.insert(entries.begin(), entryOf(done));
    if (entries.size() > recentCompletionsKept) entries.resize(recentCompletionsKept);
    std::string joined;
    for (const std::string& e : entries)
        joined += e + entrySeparator;
    recent.setString(joined);

    StoredValue best(keys::bestTimeAt, done.picture, done.pieces);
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
    const StoredValue last(keys::lastDayPlayed);
    if (last.exists()) {
        s.daysInARow = StoredValue(keys::daysInARow).getInt();
        const int gap = daysBetween(CalendarDay::fromNumber(last.getInt()), today);
        s.runHoldsToday = gap == 0 || gap == 1;
    }
    return s;
}
