/*
 * Turns piece counts into text and a clock reading into an int without overflow.
 */
#include "progress/progress_entries.h"

#include <climits>
#include <cmath>

std::string savedDataText(int placed, int total) {
    return std::to_string(placed) + "/" + std::to_string(total);
}

int savedTimeSeconds(std::chrono::duration<double> clock) {
    const double seconds = std::nearbyint(clock.count()); // the default rounding: halves to even
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(seconds)) return 0;
    if (seconds <= static_cast<double>(INT_MIN)) return INT_MIN;
    if (seconds >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(seconds);
}
