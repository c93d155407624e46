#include "platform/files/settings_store.h"

#include "platform/base/log.h"
#include "platform/files/file_uri.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <ctime>
#include <set>
#include <sqlite3.h>
#include <system_error>

namespace eng {

namespace {

namespace fs = std::filesystem;

// Opening and closing may wait for another program's lock; a flush during
// play may not: the frame goes on and the changes wait for the next flush.
constexpr int openBusyMs = 2000;
constexpr int flushBusyMs = 5;
constexpr int closeBusyMs = 1000;
constexpr const char* typeInt = "int";
constexpr const char* typeFloat = "float";
constexpr const char* typeString = "string";
constexpr std::string_view ourTable = "settings";
constexpr std::string_view ourKeyIndex = "sqlite_autoindex_settings_1";
constexpr const char* onlyInMemory = "; nothing new will be kept";

bool sameValue(const auto& a, const auto& b) {
    if (a.index() != b.index()) return false;
    if (auto* f = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text,
                              static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

fs::path withSuffix(const fs::path& file, const std::string& suffix) {
    return fs::path(file.string() + suffix);
}

// The reason a write failed, in the player's words.
std::string playerReason(sqlite3* db, int code) {
    const int systemError = db ? sqlite3_system_errno(db) : 0;
    if ((code & 0xff) == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT)
        return "the disk is full";
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "another program is using the settings file";
    case SQLITE_CANTOPEN:
        return "the settings file cannot be opened";
    case SQLITE_READONLY:
        return "the settings file is read-only";
    default:
        return "the settings file cannot be written";
    }
}

// "20261223-061502": when the damage was found, so the player's old files sort by date.
std::string stamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Moves the file, with its journals, to "<name>.corrupt-<date>" (with "-<n>"
// added when that name is taken). A rename: the file itself stays as it was.
std::optional<fs::path> moveAside(const fs::path& file) {
    std::error_code ec;
    const std::string base = ".corrupt-" + stamp();
    fs::path target;
    for (int n = 1;; ++n) {
        target = withSuffix(file, n == 1 ? base : base + "-" + std::to_string(n));
        if (!fs::exists(target, ec) && !fs::exists(withSuffix(target, "-wal"), ec)) break;
    }
    fs::rename(file, target, ec);
    if (ec) return std::nullopt;
    // A journal left behind would be replayed into the fresh database.
    for (const char* journal : {"-wal", "-journal"}) {
        if (fs::exists(withSuffix(file, journal), ec))
            fs::rename(withSuffix(file, journal), withSuffix(target, journal), ec);
    }
    fs::remove(withSuffix(file, "-shm"), ec);
    return target;
}

// Runs `sql` and hands each row to `row`; the result code of the last step.
template <class Row> int eachRow(sqlite3* db, const char* sql, Row&& row) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
        row(statement);
        rc = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return rc;
}

} // namespace

namespace {

using StoredVariant = std::variant<int, float, std::string>;

// Columns first .. first + 2 of a row: key, type and value; nothing for a
// type this build does not know.
std::optional<std::pair<std::string, StoredVariant>> readRow(sqlite3_stmt* row, int first) {
    std::string key = columnText(row, first);
    const std::string type = columnText(row, first + 1);
    StoredVariant value;
    if (type == typeInt)
        value = sqlite3_column_int(row, first + 2);
    else if (type == typeFloat)
        value = static_cast<float>(sqlite3_column_double(row, first + 2));
    else if (type == typeString)
        value = columnText(row, first + 2);
    else
        return std::nullopt;
    return std::pair{std::move(key), std::move(value)};
}

} // namespace

std::unique_ptr<SettingsStore> SettingsStore::open(const fs::path& file) {
    std::unique_ptr<SettingsStore> store(new SettingsStore);
    store->name = file.string();
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);

    Found found = store->attach(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    std::string cannotWrite;
    if (found == Found::unreadable) {
        // A read-only folder or mount: what the file holds is still shown.
        cannotWrite = store->problem;
        const std::string uri = fileUri(file);
        found = store->attach(uri + "?mode=ro", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        if (found == Found::unreadable)
            found = store->attach(uri + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        if (found == Found::unreadable) {
            logWarning("Settings store " + store->name + " cannot be opened (" +
                       store->openProblem + "); settings will not be saved");
            store->keepInMemory(cannotWrite);
            return store;
        }
    }

    Values salvaged;
    if (found == Found::damaged) salvaged = store->salvageRows();
    if (found == Found::ours) {
        if (cannotWrite.empty() && store->prepareWrites()) return store;
        if (cannotWrite.empty()) cannotWrite = store->problem;
        logWarning("Settings store " + store->name + " can be read but not written (" +
                   store->openProblem + "); changes are kept in memory only");
        store->keepInMemory(cannotWrite);
        return store;
    }

    const std::string reason = store->openProblem;
    store->closeDatabase();
    const std::string what = found == Found::damaged ? "is damaged" : "is not a settings store";
    auto target = cannotWrite.empty() ? moveAside(file) : std::nullopt;
    if (!target) {
        logWarning("Settings store " + store->name + " " + what + " (" + reason +
                   ") and could not be moved aside; kept " + std::to_string(salvaged.size()) +
                   " rows in memory, settings will not be saved");
        store->values = std::move(salvaged);
        store->keepInMemory(found == Found::damaged
                                ? "the settings file is damaged and cannot be replaced"
                                : "the settings file is another program's and cannot be replaced");
        return store;
    }
    logWarning("Settings store " + store->name + " " + what + " (" + reason + "); moved it to " +
               target->string() + " and saved " + std::to_string(salvaged.size()) +
               " rows that could still be read");
    store->openFresh(file);
    for (auto& [key, value] : salvaged)
        store->put(key, std::move(value));
    store->flush();
    return store;
}

std::unique_ptr<SettingsStore> SettingsStore::openInMemory() {
    std::unique_ptr<SettingsStore> store(new SettingsStore);
    store->name = ":memory:";
    if (store->attach(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) != Found::ours ||
        !store->prepareWrites()) {
        logWarning("Settings store in memory cannot be opened: " + store->openProblem);
        store->keepInMemory(store->problem);
    }
    return store;
}

SettingsStore::~SettingsStore() {
    if (db && writable) {
        // Quitting is no frame: a brief lock is worth waiting for.
        sqlite3_busy_timeout(db, closeBusyMs);
        flush();
        // Fold the write-ahead log into the file, so the file alone is complete.
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    } else if (hasPending()) {
        flush(); // says what is lost
    }
    closeDatabase();
}

void SettingsStore::openFresh(const fs::path& file) {
    const Found found = attach(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (found == Found::ours && prepareWrites()) return;
    logWarning("Settings store " + name + " cannot be made anew (" + openProblem +
               "); settings will not be saved");
    keepInMemory(problem.empty() ? "the settings file cannot be written" : problem);
}

void SettingsStore::keepInMemory(std::string why) {
    closeDatabase();
    writable = false;
    problem = why.empty() ? "the settings file cannot be written" : std::move(why);
    problem += onlyInMemory;
}

SettingsStore::Found SettingsStore::attach(const std::string& target, int flags) {
    closeDatabase();
    values.clear();
    const int rc = sqlite3_open_v2(target.c_str(), &db, flags, nullptr);
    if (!db) {
        openProblem = "out of memory";
        return Found::unreadable;
    }
    if (rc != SQLITE_OK) {
        openProblem = sqlite3_errmsg(db);
        problem = playerReason(db, rc);
        return Found::unreadable;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, openBusyMs);
    // Until the file is known to be ours, closing must not write into it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return inspect();
}

// Reads only: whether the file is a store of ours, whole, and its rows.
SettingsStore::Found SettingsStore::inspect() {
    auto failed = [this](int rc) {
        openProblem = sqlite3_errmsg(db);
        problem = playerReason(db, rc);
        if ((rc & 0xff) == SQLITE_NOTADB) return Found::foreign;
        return (rc & 0xff) == SQLITE_CORRUPT ? Found::damaged : Found::unreadable;
    };
    bool hasTable = false;
    std::string stranger;
    int rc = eachRow(db, "SELECT type, name FROM sqlite_master", [&](sqlite3_stmt* row) {
        const std::string type = columnText(row, 0), objectName = columnText(row, 1);
        if (type == "table" && objectName == ourTable)
            hasTable = true;
        else if (!(type == "index" && objectName == ourKeyIndex))
            stranger = type + " " + objectName;
    });
    if (rc != SQLITE_DONE) return failed(rc);
    if (!stranger.empty()) {
        openProblem = "it holds the " + stranger;
        return Found::foreign;
    }
    if (!hasTable) return Found::ours; // a new file

    std::vector<std::string> columns;
    rc = eachRow(db, "PRAGMA table_info(settings)",
                 [&](sqlite3_stmt* row) { columns.push_back(columnText(row, 1)); });
    if (rc != SQLITE_DONE) return failed(rc);
    if (columns != std::vector<std::string>{"key", "type", "value"}) {
        openProblem = "its settings table has other columns";
        return Found::foreign;
    }

    std::string verdict;
    rc = eachRow(db, "PRAGMA quick_check", [&](sqlite3_stmt* row) {
        if (verdict.empty()) verdict = columnText(row, 0);
    });
    if (rc != SQLITE_DONE) return failed(rc);
    if (verdict != "ok") {
        // One log line: the check's report lists its findings a line each.
        std::replace(verdict.begin(), verdict.end(), '\n', ' ');
        openProblem = "integrity check: " + verdict;
        return Found::damaged;
    }

    rc = eachRow(db, "SELECT key, type, value FROM settings", [&](sqlite3_stmt* row) {
        if (auto read = readRow(row, 0))
            values.insert_or_assign(std::move(read->first), std::move(read->second));
        else
            logWarning("Settings store " + name + ": skipped key \"" + columnText(row, 0) +
                       "\" of unknown type \"" + columnText(row, 1) + "\"");
    });
    if (rc != SQLITE_DONE) return failed(rc);
    return Found::ours;
}

// Every row of a damaged file that still reads, one at a time: the table from
// both ends, then each key of the key index, so one bad page costs only the
// rows on it.
SettingsStore::Values SettingsStore::salvageRows() const {
    Values saved;
    auto keep = [&](sqlite3_stmt* row) {
        if (auto read = readRow(row, 0)) saved.insert(std::move(*read));
    };
    eachRow(db, "SELECT key, type, value FROM settings", keep);
    eachRow(db, "SELECT key, type, value FROM settings ORDER BY rowid DESC", keep);

    std::set<std::string> indexed;
    auto note = [&](sqlite3_stmt* row) { indexed.insert(columnText(row, 0)); };
    eachRow(db, "SELECT key FROM settings ORDER BY key", note);
    eachRow(db, "SELECT key FROM settings ORDER BY key DESC", note);
    sqlite3_stmt* one = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM settings WHERE key = ?1", -1, &one,
                           nullptr) == SQLITE_OK) {
        for (const std::string& key : indexed) {
            if (saved.contains(key)) continue;
            sqlite3_bind_text(one, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (sqlite3_step(one) == SQLITE_ROW) keep(one);
            sqlite3_reset(one);
        }
    }
    sqlite3_finalize(one);
    return saved;
}

bool SettingsStore::prepareWrites() {
    auto failed = [this](int rc) {
        openProblem = sqlite3_errmsg(db);
        problem = playerReason(db, rc);
        return false;
    };
    // WAL with synchronous=NORMAL: a commit is atomic and survives a crash of
    // the game; only a power cut may lose the last commits.
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
                            "CREATE TABLE IF NOT EXISTS settings("
                            "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)"}) {
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return failed(rc);
    }
    const char* statements[] = {
        "INSERT OR REPLACE INTO settings(key, type, value) VALUES(?1, ?2, ?3)",
        "DELETE FROM settings WHERE key = ?1", "DELETE FROM settings"};
    sqlite3_stmt** targets[] = {&upsert, &remove, &removeAll};
    for (int i = 0; i < 3; ++i) {
        const int rc = sqlite3_prepare_v2(db, statements[i], -1, targets[i], nullptr);
        if (rc != SQLITE_OK) return failed(rc);
    }
    if (sqlite3_db_readonly(db, "main") == 1) {
        openProblem = "the file is read-only";
        problem = "the settings file is read-only";
        return false;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    sqlite3_busy_timeout(db, flushBusyMs);
    writable = true;
    problem.clear();
    return true;
}

void SettingsStore::closeDatabase() {
    for (sqlite3_stmt** statement : {&upsert, &remove, &removeAll}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close(db);
    db = nullptr;
    writable = false;
}
void SettingsStore::put(std::string_view key, Value value) {
    auto found = values.find(key);
    if (found != values.end() && sameValue(found->second, value)) return;
    pending.insert_or_assign(std::string(key), value);
    values.insert_or_assign(std::string(key), std::move(value));
    ++changes;
}

void SettingsStore::setInt(std::string_view key, int value) {
    put(key, value);
}

void SettingsStore::setFloat(std::string_view key, float value) {
    put(key, value);
}

void SettingsStore::setString(std::string_view key, std::string value) {
    put(key, std::move(value));
}

int SettingsStore::getInt(std::string_view key, int def) const {
    auto found = values.find(key);
    if (found == values.end()) return def;
    auto* value = std::get_if<int>(&found->second);
    return value ? *value : def;
}

float SettingsStore::getFloat(std::string_view key, float def) const {
    auto found = values.find(key);
    if (found == values.end()) return def;
    auto* value = std::get_if<float>(&found->second);
    return value ? *value : def;
}

std::string SettingsStore::getString(std::string_view key, std::string def) const {
    auto found = values.find(key);
    if (found == values.end()) return def;
    auto* value = std::get_if<std::string>(&found->second);
    return value ? *value : def;
}

bool SettingsStore::hasKey(std::string_view key) const {
    return values.contains(key);
}

void SettingsStore::deleteKey(std::string_view key) {
    auto found = values.find(key);
    if (found == values.end()) return;
    values.erase(found);
    pending.insert_or_assign(std::string(key), std::nullopt);
    ++changes;
}

void SettingsStore::deleteAll() {
    // Also clears rows this build could not read.
    pendingWipe = true;
    pending.clear();
    if (values.empty()) return;
    values.clear();
    ++changes;
}

std::vector<std::string> SettingsStore::keys() const {
    std::vector<std::string> out;
    out.reserve(values.size());
    for (const auto& [key, value] : values)
        out.push_back(key);
    return out;
}

bool SettingsStore::writePending() {
    auto run = [](sqlite3_stmt* statement) {
        const int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return rc == SQLITE_DONE;
    };
    if (pendingWipe && !run(removeAll)) return false;
    for (const auto& [key, change] : pending) {
        if (!change) {
            sqlite3_bind_text(remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (!run(remove)) return false;
            continue;
        }
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (auto* i = std::get_if<int>(&*change)) {
            sqlite3_bind_text(upsert, 2, typeInt, -1, SQLITE_STATIC);
            sqlite3_bind_int(upsert, 3, *i);
        } else if (auto* f = std::get_if<float>(&*change)) {
            sqlite3_bind_text(upsert, 2, typeFloat, -1, SQLITE_STATIC);
            sqlite3_bind_double(upsert, 3, *f);
        } else {
            const auto& s = std::get<std::string>(*change);
            sqlite3_bind_text(upsert, 2, typeString, -1, SQLITE_STATIC);
            sqlite3_bind_text(upsert, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
        if (!run(upsert)) return false;
    }
    return true;
}

bool SettingsStore::flush() {
    if (!hasPending()) return true;
    if (!writable) {
        logWarning("Settings store " + name + " cannot be written (" + problem + "); " +
                   std::to_string(pending.size()) + " changes are kept in memory only");
        return false;
    }
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = writePending() ? SQLITE_OK : sqlite3_extended_errcode(db);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        const std::string reason = sqlite3_errmsg(db);
        problem = playerReason(db, rc);
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        logWarning("Settings store " + name + ": flush failed (" + reason +
                   "); the changes are kept for the next flush");
        return false;
    }
    pending.clear();
    pendingWipe = false;
    problem.clear();
    return true;
}

} // namespace eng
