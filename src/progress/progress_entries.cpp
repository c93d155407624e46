#include "progress/progress_entries.h"

#include <climits>
#include <cmath>

#include "platform/base/log.h"

std::string savedDataText(int placed, int total) {
    return std::to_string(placed) + "/" + std::to_string(total);
}

namespace {

int clampedToInt(double seconds) {
    if (std::isnan(seconds)) return 0;
    if (seconds <= static_cast<double>(INT_MIN)) return INT_MIN;
    if (seconds >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(seconds);
}

// Frame times added up may fall this far short of a whole second.
constexpr double addedUpShortfall = 1e-6;

} // namespace

int savedTimeSeconds(std::chrono::duration<double> clock) {
    return clampedToInt(std::nearbyint(clock.count())); // the default rounding: halves to even
}

int wholeSecondsOf(std::chrono::duration<double> clock) {
    return clampedToInt(std::floor(clock.count() + addedUpShortfall));
}

std::optional<int> storedSeconds(const StoredValue& stored) {
    if (!stored.exists()) return std::nullopt;
    // Only a time below 0 needs refusing: a stored int holds at most 68 years.
    const int seconds = stored.getInt();
    if (seconds < 0) {
        eng::logWarning("Stored time " + stored.name() + " = " + std::to_string(seconds) +
                        " s is not a time of play (below 0); it is ignored");
        return std::nullopt;
    }
    return seconds;
}
