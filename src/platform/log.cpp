/*
 * Writes each line to the active capture, standard error and the log file, as far as each is in
 * use. Captures form a stack through `previous`, and only the newest one receives lines.
 */
#include "platform/log.h"

#include <cstdio>
#include <fstream>
#include <mutex>

namespace eng {

namespace {
LogCapture* activeCapture = nullptr;
std::ofstream logFile;
// Worker threads (file choosers, programs that run long) log too.
std::mutex logLock;
} // namespace

void log(std::string_view line) {
    std::lock_guard lock(logLock);
    bool toStderr = true;
    if (activeCapture) {
        activeCapture->captured.emplace_back(line);
        toStderr = activeCapture->echo;
    }
    if (toStderr) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (logFile.is_open()) {
        logFile << line << '\n';
        // Flushed line by line, so the file already holds the last message if the program dies.
        logFile.flush();
    }
}

void logToFile(const std::filesystem::path& file) {
    if (logFile.is_open()) logFile.close();
    if (!file.empty()) logFile.open(file, std::ios::app);
}

LogCapture::LogCapture(bool echo) : echo(echo), previous(activeCapture) {
    activeCapture = this;
}

// Restores the capture that was active before, so nested captures must end in reverse order of
// their creation.
LogCapture::~LogCapture() {
    activeCapture = previous;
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
