#pragma once
// The game's log: plain lines at three levels.
//   log()         what the game says as it goes (its debug lines)
//   logWarning()  something failed and the game goes on without it
//   logError()    a fault in the game itself (an exception, a mistake in its wiring)
// Every line goes to the log file when one is open, after the local time it was logged at
// (ISO 8601 to the millisecond, with the offset from UTC: "2024-05-01T14:03:07.125+02:00");
// warnings and errors also go to standard error, as they stand, debug lines only when verbose.
// Tests capture the lines of every level.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

void log(std::string_view line);
void logWarning(std::string_view line);
void logError(std::string_view line);

// Debug lines to standard error too (--verbose).
void setVerboseLog(bool verbose);

// Also append every line to `file` (empty path: stop). When the file grows past `maxBytes`
// it is moved to "<file>.1", replacing the one before, and a new one is begun: the log never
// takes more than twice that.
void logToFile(const std::filesystem::path& file, std::uintmax_t maxBytes = 1 << 20);

// While alive, collects every logged line; the lines still go to standard
// error only when `echo` is true.
class LogCapture {
  public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return captured; }
    bool contains(std::string_view text) const;
    int count(std::string_view line) const;
    void clear() { captured.clear(); }

  private:
    friend struct LogSink;
    std::vector<std::string> captured;
    bool echo;
    LogCapture* previous;
};

} // namespace eng
