#pragma once
// The persistent settings store: ints, floats and strings by key, kept in an
// SQLite file. The whole store lives in memory, so reads see every write at
// once; flush() commits the pending changes to the file in one transaction.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class SettingsStore {
  public:
    // A file that is not a readable database is moved aside to
    // "<name>.corrupt-<n>" and the store starts empty. When the file cannot be
    // opened at all, the store works in memory and every flush fails.
    static std::unique_ptr<SettingsStore> open(const std::filesystem::path& file);
    static std::unique_ptr<SettingsStore> openInMemory();

    // Flushes what is pending.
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
    // Forgets the changes not flushed yet, so that closing the store writes
    // nothing the game did not flush (quitting the desktop game). Reads still
    // see them until the store is closed.
    void discardPending();

    // Goes up on every change of a value.
    uint64_t version() const { return changes; }

  private:
    using Value = std::variant<int, float, std::string>;

    enum class OpenResult { ok, damaged, failed };

    SettingsStore() = default;
    OpenResult connect(const std::string& target);
    OpenResult load();
    OpenResult failure(int sqliteCode);
    void closeDatabase();
    bool writePending();
    void put(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> values;
    // Changes since the last flush; nullopt marks a deleted key.
    std::map<std::string, std::optional<Value>, std::less<>> pending;
    bool pendingWipe = false;
    uint64_t changes = 0;

    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    std::string name; // for log lines
    std::string openProblem;
};

} // namespace eng
