#pragma once
// The persistent settings store: ints, floats and strings by key, kept in an
// SQLite file. The whole store lives in memory, so reads see every write at
// once; flush() commits the pending changes to the file in one transaction.
//
// Nothing the player did is dropped silently:
// - A damaged file is moved aside to "<name>.corrupt-<date>", untouched, and
//   every row that can still be read from it is copied into the new store.
//   A file that is not a store of ours (not SQLite, or another layout) is
//   moved aside before anything is written into it; the rows of a settings
//   table of ours in it are kept, whatever else it holds.
// - Only regular files are opened: a FIFO, a device or a socket in the place
//   of the file or of a file SQLite keeps beside it is moved aside unopened.
// - The file records a generation, which goes up each time the write-ahead
//   log is folded into it; a log of an older generation beside it (an old
//   copy) is moved aside to "<name>-wal.stale-<date>" instead of replayed
//   over the newer file.
// - A flush that fails (a full disk, a file held by another program) keeps
//   its changes for the next flush, and saveProblem() says why until a flush
//   succeeds. A held lock is waited for a few milliseconds only, so a flush
//   never holds up a frame. A failure is logged once, and once when it clears.
// - A file held by another program when the store opens is not waited for:
//   what it last saved is read without taking a lock, changes are kept in
//   memory, and each flush tries the file again; once it is free, it is read
//   anew and the changes made meanwhile are written over it.
// - A file that can be read but not written is read, and the store keeps
//   what changes in memory only (saveProblem() says so); so does a file that
//   cannot be opened at all, with nothing read.
// - Closing writes what is pending and folds the write-ahead log back into
//   the file, so the file alone is a complete copy of the settings.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class SettingsStore {
  public:
    static std::unique_ptr<SettingsStore> open(const std::filesystem::path& file);
    static std::unique_ptr<SettingsStore> openInMemory();

    // Flushes what is pending and leaves the file whole on its own.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // A key holds one type: a set replaces the old value whatever its type,
    // and a get of another type returns the default.
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string value);
    int getInt(std::string_view key, int def = 0) const;
    float getFloat(std::string_view key, float def = 0) const;
    std::string getString(std::string_view key, std::string def = "") const;
    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();
    std::vector<std::string> keys() const;

    // False (and logged) when the commit failed; the changes then stay
    // pending for the next flush.
    bool flush();

    // Why changes cannot be kept right now, for the player ("the disk is
    // full"); empty while saving works.
    const std::string& saveProblem() const { return problem.empty() ? storageProblem : problem; }
    // A problem below the file that the store cannot see itself (a browser that does not keep
    // the page's files): the save problem while the store has none of its own; empty clears it.
    void setStorageProblem(std::string why) { storageProblem = std::move(why); }
    bool hasPending() const { return pendingWipe || !pending.empty(); }
    // False for a store kept in memory only (a file that cannot be written).
    bool isWritable() const { return writable; }
    // Whether a flush may succeed later with nothing new to write: changes
    // wait after a failed write, or the file was held by another program.
    bool worthRetrying() const { return writable ? hasPending() : waitingForFile; }

    // Goes up on every change of a value.
    uint64_t version() const { return changes; }
    // The store's file; empty for a store opened in memory. Files the game keeps beside its
    // settings (the player's own photo) go in its folder.
    const std::filesystem::path& filePath() const { return file; }

  private:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    // What a file turned out to hold when it was opened.
    enum class Found { ours, damaged, foreign, unreadable };

    SettingsStore() = default;
    void connect(int busyMs);
    bool reconnect(int busyMs);
    bool stillHeld(int busyMs) const;
    bool setAsideOddFiles();
    void readWhileHeld();
    Found attach(const std::string& target, int flags, int busyMs, Values& rows);
    Found inspect(Values& rows);
    Values salvageRows() const;
    bool prepareWrites();
    void openFresh();
    void keepInMemory(std::string why);
    void closeDatabase();
    bool commitPending();
    bool writePending();
    bool stampGeneration(bool next);
    void fold(int checkpointMode);
    void reportFailure(const std::string& line);
    void put(std::string_view key, Value value);

    Values values;
    // Changes since the last flush; nullopt marks a deleted key.
    std::map<std::string, std::optional<Value>, std::less<>> pending;
    bool pendingWipe = false;
    uint64_t changes = 0;

    std::filesystem::path file;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    sqlite3_stmt* readGeneration = nullptr;
    bool writable = false;
    // The file was held by another program: flushes try it again.
    bool waitingForFile = false;
    // The generation this store writes into the file, and whether the log
    // has grown enough to be folded in after the next flush.
    uint32_t generation = 0;
    bool generationKnown = false;
    bool foldDue = false;
    std::string name;           // for log lines
    int openCode = 0;           // the database's result when opening failed
    bool holdsOurTable = false; // a foreign file with a settings table of ours in it
    std::string openProblem;    // the database's own words, for log lines
    std::string problem;        // the player's words
    std::string reported;       // the problem already logged
    std::string storageProblem; // below the file: see setStorageProblem
};

} // namespace eng
