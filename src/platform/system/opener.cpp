/*
 * Starts child processes with posix_spawn after looking up the program's path. Addresses and files
 * are checked first and then given to a desktop opener, whose end is awaited on a detached thread.
 * Running a program for its output instead blocks the caller, which reads a pipe until it closes
 * and then waits for the exit, both under one deadline. Either way the child is reaped by the code
 * that started it.
 */
#include "platform/system/opener.h"

#include "platform/base/log.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace eng {

namespace {

// The regular-file test matters because folders can carry execute permission too. stat follows
// symbolic links, so a link to a program counts.
bool isExecutableFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           access(path.c_str(), X_OK) == 0;
}

// The file `name` names: itself when it holds a "/", otherwise the first
// executable of that name in a folder of PATH. An empty or relative PATH entry
// is skipped: it would mean a folder below wherever the game was started from.
std::optional<std::string> findProgram(std::string_view name) {
    if (name.empty()) return std::nullopt;
    if (name.find('/') != std::string_view::npos) {
        if (isExecutableFile(std::string(name))) return std::string(name);
        return std::nullopt;
    }
    const char* pathVariable = std::getenv("PATH");
    // The fallback serves only an unset PATH. One that is set but empty has a single empty entry,
    // so nothing is found.
    const std::string_view path = pathVariable ? pathVariable : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = path.find(':', start);
        // For the last entry end is npos, and substr stops at the end of the text. With
        // "/usr/bin::bin:/opt/x" only /usr/bin and /opt/x are tried.
        const std::string_view folder = path.substr(start, end - start);
        if (folder.starts_with('/')) {
            std::string candidate = std::string(folder) + "/" + std::string(name);
            if (isExecutableFile(candidate)) return candidate;
        }
        if (end == std::string_view::npos) return std::nullopt;
        start = end + 1;
    }
}

// Starts argv from /dev/null and, when outputFd >= 0, stdout into it.
// Returns the child's id, or -1 with the reason logged.
pid_t spawn(const std::vector<std::string>& argv, int outputFd) {
    if (argv.empty() || argv[0].empty()) {
        logWarning("Cannot start a program without a name");
        return -1;
    }
    // Resolved here because posix_spawn takes a path and does no PATH search of its own. The child
    // still sees the name as the caller wrote it in argv[0].
    const std::optional<std::string> program = findProgram(argv[0]);
    if (!program) {
        logWarning("Cannot start " + argv[0] + ": no such program");
        return -1;
    }
    std::vector<char*> args;
    for (const auto& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    // The list must end in a null pointer. Its other entries point into argv's strings, which
    // outlive the spawn call.
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The copy made by dup2 does not inherit close-on-exec, so the child keeps its stdout while
    // the original pipe ends close when the program starts.
    if (outputFd >= 0) posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
    pid_t pid = -1;
    // posix_spawn returns its error number instead of setting errno, so rc is what gets logged.
    const int rc = posix_spawn(&pid, program->c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        logWarning("Cannot start " + argv[0] + ": " + std::strerror(rc));
        return -1;
    }
    return pid;
}

// Turns a wait status into a shell-style code: exit 3 gives 3, death by SIGKILL (9) gives 137.
int exitCodeOf(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

} // namespace

namespace {

// Hands `target` to the desktop's opener and lets it run on its own.
bool startOpener(const std::string& target, OpenerFailed failed) {
    const char* custom = std::getenv("JIGSAW_OPENER");
    // An empty variable counts as unset. The value is one program name, not split at spaces, so it
    // cannot carry options.
    const std::string opener = custom && *custom ? custom : "xdg-open";
    const pid_t pid = spawn({opener, target}, -1);
    if (pid < 0) return false;
    // Not waited for here, but reaped when it ends, so it leaves no zombie.
    std::thread([pid, opener, failed = std::move(failed)] {
        using Clock = std::chrono::steady_clock;
        const auto started = Clock::now();
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        const int code = exitCodeOf(status);
        const double ran = std::chrono::duration<double>(Clock::now() - started).count();
        // An exit code of 3 after 0.4 s is reported as a failure; the same code after 12 s is not.
        if (code == 0 || ran > openerVerdictSeconds) return;
        logWarning(opener + " could not open what it was given (exit " + std::to_string(code) +
                   ")");
        if (failed) failed();
    }).detach();
    return true;
}

} // namespace

bool openAddress(const std::string& address, OpenerFailed failed) {
    // Tested before the scheme, so an address with both faults is logged for its hidden
    // characters.
    if (holdsHiddenCharacters(address)) {
        logWarning("Refused to open the address \"" + shownAddress(address) +
                   "\": it holds control or reordering characters");
        return false;
    }
    if (!webOrMailAddress(address)) {
        logWarning("Refused to open the address \"" + shownAddress(address) +
                   "\": only http, https and mailto addresses are opened");
        return false;
    }
    return startOpener(address, std::move(failed));
}

bool openLocalFile(const std::filesystem::path& file, OpenerFailed failed) {
    // With an error code, exists does not throw; a path that cannot be examined is refused like a
    // missing one.
    std::error_code ec;
    if (!file.is_absolute() || !std::filesystem::exists(file, ec)) {
        logWarning("Refused to open \"" + file.string() +
                   "\": not an absolute path of a file or folder");
        return false;
    }
    return startOpener(file.string(), std::move(failed));
}

ProgramResult runProgram(const std::vector<std::string>& argv, double timeoutSeconds) {
    ProgramResult result;
    int pipeFds[2];
    // Close-on-exec keeps programs started from other threads from inheriting the write end, which
    // would hold back the end of output.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        logWarning(std::string("Cannot make a pipe: ") + std::strerror(errno));
        return result;
    }
    const pid_t pid = spawn(argv, pipeFds[1]);
    // The parent must drop its write end, or read would never see the end of output. This also
    // covers a failed spawn.
    close(pipeFds[1]);
    if (pid < 0) {
        close(pipeFds[0]);
        return result;
    }
    result.started = true;

    using Clock = std::chrono::steady_clock;
    // With no time limit this moment has already passed, but neither loop then consults it.
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(timeoutSeconds));
    bool timedOut = false;
    char buffer[4096];
    for (;;) {
        int waitMs = -1;
        if (timeoutSeconds > 0) {
            // Rounded up so that 0.3 ms left still waits 1 ms instead of counting as run out.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) {
                timedOut = true;
                break;
            }
            waitMs = static_cast<int>(std::min<long long>(left.count(), 1 << 30));
        }
        pollfd fd{pipeFds[0], POLLIN, 0};
        const int ready = poll(&fd, 1, waitMs);
        if (ready < 0 && errno == EINTR) continue;
        // poll's time ran out; the top of the loop decides whether the deadline has really passed.
        if (ready == 0) continue;
        const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break; // end of output (or a broken pipe)
        result.output.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeFds[0]);

    // The program may close its output and still run: the time limit holds until it ends.
    int status = 0;
    for (;;) {
        // The child is not yet reaped, so its id cannot belong to another process. SIGKILL cannot
        // be caught, so the blocking wait that follows collects it.
        if (timedOut) kill(pid, SIGKILL);
        const bool block = timedOut || timeoutSeconds <= 0;
        const pid_t done = waitpid(pid, &status, block ? 0 : WNOHANG);
        if (done == pid || (done < 0 && errno != EINTR)) break;
        // Reached only with a time limit. If output closes at 0.5 s of a 2 s limit, the child is
        // checked about every 5 ms until 2 s, then killed on the next pass.
        if (done == 0 && Clock::now() >= deadline)
            timedOut = true;
        else if (done == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (timedOut)
        logWarning("Program " + argv[0] + " ran longer than " + std::to_string(timeoutSeconds) +
                   " s; stopped it");
    // A timed-out child would otherwise give 137, the same as one killed from outside. Output read
    // before the kill is kept.
    result.exitCode = timedOut ? -1 : exitCodeOf(status);
    return result;
}

bool programExists(std::string_view name) {
    return findProgram(name).has_value();
}

} // namespace eng
