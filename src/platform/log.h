#pragma once
// The game's log: plain lines without levels, to standard error and, when
// asked, to a file. Tests capture the lines to check what was said.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

void log(std::string_view line);

// Also append every line to this file (empty path: stop).
void logToFile(const std::filesystem::path& file);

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
    friend void log(std::string_view);
    std::vector<std::string> captured;
    bool echo;
    LogCapture* previous;
};

} // namespace eng
