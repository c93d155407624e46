#include "platform/web/browser_storage.h"

#include <sys/stat.h>

#include "platform/web/page.h"

namespace eng::web {

namespace {

// SQLite's write-ahead journal and its index beside the database.
constexpr const char* journals[] = {"", "-wal", "-shm"};

uint64_t mix(uint64_t state, uint64_t value) {
    return (state ^ value) * 0x100000001b3ull;
}

} // namespace

// Sizes and change times of the store's files, folded into one number that changes with them.
uint64_t BrowserStorage::filesState() const {
    uint64_t state = 0xcbf29ce484222325ull;
    for (const char* suffix : journals) {
        struct stat info {};
        const std::string file = storeFile.string() + suffix;
        if (stat(file.c_str(), &info) != 0) {
            state = mix(state, 0);
            continue;
        }
        state = mix(state, static_cast<uint64_t>(info.st_size));
        state = mix(state, static_cast<uint64_t>(info.st_mtim.tv_sec));
        state = mix(state, static_cast<uint64_t>(info.st_mtim.tv_nsec));
    }
    return state;
}

void BrowserStorage::afterFrame() {
    if (filesState() == keptState) return;
    if (keeping) {
        changedWhileKeeping = true;
        return;
    }
    keep();
}

void BrowserStorage::keepNow() {
    if (keeping)
        changedWhileKeeping = true;
    else
        keep();
}

void BrowserStorage::startedWithout(const std::string& why) {
    if (problem) problem(why);
}

void BrowserStorage::keep() {
    keeping = true;
    changedWhileKeeping = false;
    keptState = filesState();
    keepDataFolder([this](std::string why) {
        keeping = false;
        if (problem) problem(why);
        // After a failure, the next change (or the page going away) tries again.
        if (changedWhileKeeping) keep();
    });
}

} // namespace eng::web
