/*
 * Appends each analytics event to a file as one JSON line stamped with UTC time, opening and
 * closing the file for every event.
 */
#include "host/analytics_log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "platform/base/log.h"
#include "platform/files/json.h"

namespace {

// UTC with milliseconds: "2024-05-01T12:00:00.123Z".
std::string timeNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // The part below a whole second: 1714564800123 ms gives 123, and a remainder of 5 is printed
    // as "005".
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(millis));
    return text;
}

} // namespace

AnalyticsLog::AnalyticsLog(std::filesystem::path file) : path(std::move(file)) {}

bool AnalyticsLog::append(std::string_view name, std::optional<std::string_view> value) {
    // An absent value becomes null, while an empty one stays an empty string, so the two can be
    // told apart.
    const eng::Json event{{"time", timeNow()},
                          {"name", name},
                          {"value", value ? eng::Json(*value) : eng::Json(nullptr)}};
    const std::string line = eng::jsonLine(event) + "\n";
    // One write of the whole line, so a line is never split between events.
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << line;
    // Flushed before the check, since a full disk may show only when the buffered bytes are really
    // written.
    out.flush();
    if (!out) {
        eng::logWarning("Analytics: cannot write to " + path.string());
        return false;
    }
    return true;
}
