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
// The longest time a stored clock or best time may hold.
constexpr long long centurySeconds = 100LL * 36525 * 24 * 60 * 60 / 100;

} // namespace

int savedTimeSeconds(std::chrono::duration<double> clock) {
    return clampedToInt(std::nearbyint(clock.count())); // the default rounding: halves to even
}

int wholeSecondsOf(std::chrono::duration<double> clock) {
    return clampedToInt(std::floor(clock.count() + addedUpShortfall));
}

std::optional<int> storedSeconds(const StoredValue& stored) {
    if (!stored.exists()) return std::nullopt;
    const int seconds = stored.getInt();
    if (seconds < 0 || seconds > centurySeconds) {
        eng::logWarning("Stored time " + stored.name() + " = " + std::to_string(seconds) +
                        " s is not a time of play (0 to a century); it is ignored");
        return std::nullopt;
    }
    return seconds;
}
