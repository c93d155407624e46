#pragma once
// The data folder of a page lives in memory, on a file system the page fills from the browser's
// storage (IndexedDB) before the game starts (page/pre.js). After every frame in which the
// settings store's files changed (a flush), they are written back to the browser's storage;
// so is everything when the page is hidden or left. A storage that is full or that the browser
// refuses is reported with the player's words, until keeping works again.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace eng::web {

class BrowserStorage {
  public:
    using ProblemHook = std::function<void(const std::string& problem)>;

    // `storeFile` is the settings store's file; its journal files beside it count with it.
    BrowserStorage(std::filesystem::path storeFile, ProblemHook problem)
        : storeFile(std::move(storeFile)), problem(std::move(problem)) {}

    void afterFrame();
    // Writes back whatever changed, now (the page is going away).
    void keepNow();
    // The browser's storage could not be read at the start: nothing of an earlier visit is
    // there, and nothing will be kept.
    void startedWithout(const std::string& why);

  private:
    uint64_t filesState() const;
    void keep();

    std::filesystem::path storeFile;
    ProblemHook problem;
    uint64_t keptState = 0;
    bool keeping = false;
    bool changedWhileKeeping = false;
};

} // namespace eng::web
