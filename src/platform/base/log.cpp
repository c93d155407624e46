/*
 * Sends every logged line through one shared sink, which under a single lock hands it to the
 * current capture, to standard error and to the log file. The setters and LogCapture's constructor
 * and destructor take the same lock, since they change fields that a write on another thread
 * reads. The file is flushed after each line and swapped for a fresh one once its byte count
 * reaches the limit.
 */
#include "platform/base/log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <mutex>
#include <system_error>

namespace eng {

namespace fs = std::filesystem;

enum class Level { Debug, Warning, Error };

std::string localTimeStamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(
                            now.time_since_epoch() % std::chrono::seconds(1))
                            .count();
    std::tm local{};
    localtime_r(&seconds, &local);
    char day[32], zone[8];
    std::strftime(day, sizeof day, "%Y-%m-%dT%H:%M:%S", &local);
    std::strftime(zone, sizeof zone, "%z", &local); // +0100
    char stamp[48];
    // Splits the zone around a colon: "+0100" gives "+01" from its first three characters and "00"
    // from offset 3, so the stamp ends in "+01:00".
    std::snprintf(stamp, sizeof stamp, "%s.%03d%.3s:%.2s", day, static_cast<int>(millis), zone,
                  zone + 3);
    return stamp;
}

struct LogSink {
    LogCapture* capture = nullptr;
    bool verbose = false;
    fs::path path;
    std::uintmax_t maxBytes = 0;
    std::uintmax_t written = 0;
    std::ofstream file;
    // Worker threads (file choosers, programs that run long) log too.
    std::mutex lock;

    // Runs with the lock held, as logToFile() calls it. Bytes already in the file count toward the
    // limit; a file whose size can't be read counts as 0.
    void open() {
        std::error_code ec;
        written = fs::file_size(path, ec);
        if (ec) written = 0;
        if (written >= maxBytes) rotate();
        file.open(path, std::ios::app | std::ios::binary);
    }

    void rotate() {
        file.close();
        std::error_code ec;
        // The error code keeps a failed rename from throwing out of a log call.
        fs::rename(path, fs::path(path).concat(".1"), ec);
        written = 0;
    }

    void write(Level level, std::string_view line) {
        std::lock_guard guard(lock);
        bool toStderr = level != Level::Debug || verbose;
        // A capture's echo flag replaces the level and verbose rule, so a captured warning stays
        // off standard error unless echo is set.
        if (capture) {
            capture->captured.emplace_back(line);
            toStderr = capture->echo;
        }
        if (toStderr) {
            std::fwrite(line.data(), 1, line.size(), stderr);
            std::fputc('\n', stderr);
        }
        if (!file.is_open()) return;
        const char* mark = level == Level::Error     ? "error: "
                           : level == Level::Warning ? "warning: "
                                                     : "";
        const std::string stamp = localTimeStamp();
        file << stamp << ' ' << mark << line << '\n';
        file.flush();
        // Stamp, space, mark, line and newline: a ten-character error adds 29 + 1 + 7 + 10 + 1 =
        // 48 bytes.
        written += stamp.size() + 1 + std::char_traits<char>::length(mark) + line.size() + 1;
        if (written >= maxBytes) {
            rotate();
            file.open(path, std::ios::app | std::ios::binary);
        }
    }
};

namespace {
// Never destroyed: objects torn down at exit may still log.
LogSink& sink() {
    static LogSink* s = new LogSink;
    return *s;
}
} // namespace

void log(std::string_view line) {
    sink().write(Level::Debug, line);
}

void logWarning(std::string_view line) {
    sink().write(Level::Warning, line);
}

void logError(std::string_view line) {
    sink().write(Level::Error, line);
}

void setVerboseLog(bool verbose) {
    std::lock_guard guard(sink().lock);
    sink().verbose = verbose;
}

void logToFile(const fs::path& file, std::uintmax_t maxBytes) {
    LogSink& s = sink();
    std::lock_guard guard(s.lock);
    if (s.file.is_open()) s.file.close();
    s.path = file;
    s.maxBytes = maxBytes;
    if (!file.empty()) s.open();
}

LogCapture::LogCapture(bool echoed) : echo(echoed) {
    LogSink& s = sink();
    std::lock_guard guard(s.lock);
    // Keeps the capture that was active, so that nested captures can hand back to it; they must be
    // destroyed innermost first.
    previous = s.capture;
    s.capture = this;
}

LogCapture::~LogCapture() {
    LogSink& s = sink();
    std::lock_guard guard(s.lock);
    s.capture = previous;
}

bool LogCapture::contains(std::string_view text) const {
    for (const auto& l : captured)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::count(std::string_view line) const {
    int n = 0;
    for (const auto& l : captured)
        if (l == line) ++n;
    return n;
}

} // namespace eng
