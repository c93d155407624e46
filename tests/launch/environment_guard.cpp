// Preloaded into the game by the launch test. Writing the environment while a
// second thread runs races with that thread's reads: getenv walks the array
// that setenv may move and free. The guard ends such a launch at once, with
// the name written and the number of threads, so the race is seen every time
// and not one launch in hundreds.
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <dlfcn.h>
#include <unistd.h>

namespace {

// The guard's own exit code, which the test tells from the game's.
constexpr int guardExitCode = 70;

int threadCount() {
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks) return 1;
    int count = 0;
    while (const dirent* entry = readdir(tasks))
        if (entry->d_name[0] != '.') ++count;
    closedir(tasks);
    return count;
}

void check(const char* call, const char* name) {
    const int threads = threadCount();
    if (threads <= 1) return;
    dprintf(STDERR_FILENO, "environment guard: %s(\"%s\") while %d threads run\n", call,
            name ? name : "", threads);
    _exit(guardExitCode);
}

template <class Function> Function next(const char* symbol) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, symbol));
}

} // namespace

extern "C" int setenv(const char* name, const char* value, int overwrite) noexcept {
    check("setenv", name);
    static const auto real = next<int (*)(const char*, const char*, int)>("setenv");
    return real(name, value, overwrite);
}

extern "C" int unsetenv(const char* name) noexcept {
    check("unsetenv", name);
    static const auto real = next<int (*)(const char*)>("unsetenv");
    return real(name);
}

extern "C" int putenv(char* text) noexcept {
    check("putenv", text);
    static const auto real = next<int (*)(char*)>("putenv");
    return real(text);
}

extern "C" int clearenv() noexcept {
    check("clearenv", nullptr);
    static const auto real = next<int (*)()>("clearenv");
    return real();
}
