/*
 * Keeps settings in memory and saves their changes to an SQLite table. Opening loads the readable
 * rows into values, and the getters look only there. A setter or delete updates values at once and
 * notes the change in pending, or in pendingWipe for deleteAll; flush writes these in one
 * transaction, and the destructor flushes a last time. When the database cannot be opened, db is
 * null and the store goes on working from memory, with flush returning false if there is something
 * to save.
 */
#include "platform/settings_store.h"

#include <ctime>

#include "platform/log.h"

#include <bit>
#include <sqlite3.h>
#include <system_error>

namespace eng {

namespace {

namespace fs = std::filesystem;

// How long SQLite keeps trying a locked database before it gives up with SQLITE_BUSY.
constexpr int busyTimeoutMs = 2000;
constexpr const char* typeInt = "int";
constexpr const char* typeFloat = "float";
constexpr const char* typeString = "string";

// Floats are compared by their bits: going from 0.0 to -0.0 counts as a change, while setting the
// same NaN again does not.
bool sameValue(const auto& a, const auto& b) {
    if (a.index() != b.index()) return false;
    if (auto* f = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

// A NULL column reads as an empty string. The byte count is passed on so that text with a zero
// byte inside is not cut short.
std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

fs::path withSuffix(const fs::path& file, const std::string& suffix) {
    return fs::path(file.string() + suffix);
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

// Moves the damaged file, with its journals, to "<name>.corrupt-<date>" (with
// "-<n>" added when that name is taken).
std::optional<fs::path> moveAside(const fs::path& file) {
    std::error_code ec;
    const std::string base = ".corrupt-" + stamp();
    fs::path target;
    for (int n = 1;; ++n) {
        target = withSuffix(file, n == 1 ? base : base + "-" + std::to_string(n));
        // A name also counts as taken when only its -wal exists, so an earlier journal is not
        // overwritten. The second try ends in "-2".
        if (!fs::exists(target, ec) && !fs::exists(withSuffix(target, "-wal"), ec)) break;
    }
    fs::rename(file, target, ec);
    if (ec) return std::nullopt;
    // A journal left behind would be replayed into the fresh database.
    for (const char* journal : {"-wal", "-journal"}) {
        if (fs::exists(withSuffix(file, journal), ec))
            fs::rename(withSuffix(file, journal), withSuffix(target, journal), ec);
    }
    // The -shm file is only an index into the WAL, which SQLite builds again when needed.
    fs::remove(withSuffix(file, "-shm"), ec);
    return target;
}

} // namespace

// Returns a store in every case. A damaged file is moved aside and a fresh one tried once; any
// other failure leaves the file where it is and the store in memory only.
std::unique_ptr<SettingsStore> SettingsStore::open(const fs::path& file) {
    std::unique_ptr<SettingsStore> store(new SettingsStore);
    store->name = file.string();
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);

    OpenResult result = store->connect(file.string());
    if (result == OpenResult::damaged) {
        const std::string reason = store->openProblem;
        // The connection is closed before its file is renamed, and values is emptied because load
        // may have read some rows before it met the damage.
        store->closeDatabase();
        store->values.clear();
        auto target = moveAside(file);
        if (!target) {
            logWarning("Settings store " + store->name + " is damaged (" + reason +
                       ") and could not be moved aside; settings will not be saved");
            return store;
        }
        logWarning("Settings store " + store->name + " is damaged (" + reason + "); moved it to " +
                   target->string() + " and starting with empty settings");
        result = store->connect(file.string());
    }
    if (result != OpenResult::ok) {
        logWarning("Settings store " + store->name + " cannot be opened (" + store->openProblem +
                   "); settings will not be saved");
        // This leaves db null, which is how flush knows that nothing can be saved.
        store->closeDatabase();
        store->values.clear();
    }
    return store;
}

std::unique_ptr<SettingsStore> SettingsStore::openInMemory() {
    std::unique_ptr<SettingsStore> store(new SettingsStore);
    store->name = ":memory:";
    if (store->connect(":memory:") != OpenResult::ok) {
        logWarning("Settings store in memory cannot be opened: " + store->openProblem);
        store->closeDatabase();
    }
    return store;
}

// Flushing comes first because it needs the statements and the connection that closeDatabase
// releases.
SettingsStore::~SettingsStore() {
    flush();
    closeDatabase();
}

// Sorts an SQLite error into damaged, which makes open replace the file, or failed, which leaves
// it alone, as for a busy or read-only one. Extended codes keep the primary code in the low byte:
// SQLITE_CORRUPT_INDEX, 779, becomes 779 & 0xff = 11, SQLITE_CORRUPT.
SettingsStore::OpenResult SettingsStore::failure(int code) {
    openProblem = sqlite3_errmsg(db);
    code &= 0xff;
    // SQLITE_ERROR here means a database, but not one laid out as ours.
    const bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    return damaged ? OpenResult::damaged : OpenResult::failed;
}

SettingsStore::OpenResult SettingsStore::connect(const std::string& target) {
    int rc =
        sqlite3_open_v2(target.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite leaves the handle null only when it could not allocate one. After other failures the
    // handle exists, carries the message for failure() and still has to be closed by the caller.
    if (!db) {
        openProblem = "out of memory";
        return OpenResult::failed;
    }
    if (rc != SQLITE_OK) return failure(rc);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeoutMs);

    // WAL with synchronous=NORMAL: a commit is atomic and survives a crash of
    // the game; only a power cut may lose the last commits.
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
                            "CREATE TABLE IF NOT EXISTS settings("
                            "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)"}) {
        rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return failure(rc);
    }
    return load();
}

// Checks the file before any setting is read from it. A sound database answers quick_check with
// the single row "ok"; otherwise the first row describes a problem and becomes the reason logged.
SettingsStore::OpenResult SettingsStore::load() {
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(check);
    // The text is copied here because it belongs to the statement, which is finalized next.
    const std::string verdict = rc == SQLITE_ROW ? columnText(check, 0) : "";
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW) return failure(rc);
    if (verdict != "ok") {
        openProblem = "integrity check: " + verdict;
        return OpenResult::damaged;
    }

    const char* statements[] = {
        "INSERT OR REPLACE INTO settings(key, type, value) VALUES(?1, ?2, ?3)",
        "DELETE FROM settings WHERE key = ?1", "DELETE FROM settings"};
    // Same order as the SQL above, as the loop pairs them by index.
    sqlite3_stmt** targets[] = {&upsert, &remove, &removeAll};
    for (int i = 0; i < 3; ++i) {
        // Preparing tests the layout too: a settings table lacking one of these columns passes
        // CREATE TABLE IF NOT EXISTS but fails here with SQLITE_ERROR, which failure() counts as
        // damage.
        rc = sqlite3_prepare_v2(db, statements[i], -1, targets[i], nullptr);
        if (rc != SQLITE_OK) return failure(rc);
    }

    sqlite3_stmt* select = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM settings", -1, &select, nullptr);
    // A failed prepare skips the loop. Each row sets rc back to SQLITE_OK to go on, so afterwards
    // SQLITE_DONE means that the rows were read to the end and anything else is an error.
    while (rc == SQLITE_OK && (rc = sqlite3_step(select)) == SQLITE_ROW) {
        std::string key = columnText(select, 0);
        const std::string type = columnText(select, 1);
        if (type == typeInt) {
            values.insert_or_assign(std::move(key), sqlite3_column_int(select, 2));
        } else if (type == typeFloat) {
            values.insert_or_assign(std::move(key),
                                    static_cast<float>(sqlite3_column_double(select, 2)));
        } else if (type == typeString) {
            values.insert_or_assign(std::move(key), columnText(select, 2));
        } else {
            // The row stays in the table, though hasKey does not find it. Setting the same key
            // replaces it, and deleteAll removes it.
            logWarning("Settings store " + name + ": skipped key \"" + key +
                       "\" of unknown type \"" + type + "\"");
        }
        rc = SQLITE_OK;
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) return failure(rc);
    return OpenResult::ok;
}

// Works after a connect that stopped halfway, since SQLite accepts null in both calls, and may run
// twice, since the pointers are reset. The statements go first because sqlite3_close refuses while
// any are open.
void SettingsStore::closeDatabase() {
    for (sqlite3_stmt** statement : {&upsert, &remove, &removeAll}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close(db);
    db = nullptr;
}

// An equal value of the same type is dropped here, so it causes no write and leaves changes as it
// was; int 1 replaced by float 1.0 is a change. Pending holds one entry per key: setting 1, 2,
// then 3 before a flush writes only 3.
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

// The getters do not convert: a key holding a float gives def here, just as a missing one does.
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
    // An empty optional stands for a delete. If the key was set but not yet flushed, this replaces
    // that write, and deleting a row that is not there does no harm.
    pending.insert_or_assign(std::string(key), std::nullopt);
    ++changes;
}

void SettingsStore::deleteAll() {
    // Also clears rows this build could not read.
    pendingWipe = true;
    // The wipe covers these earlier changes. Those made after it gather in pending again and are
    // written after the wipe.
    pending.clear();
    // With no values in memory changes stays as it is, but the wipe is still carried out by the
    // next flush.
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

// Runs inside flush's transaction and stops at the first failure, leaving the rollback to flush.
// The wipe must come first: after deleteAll and setInt("a", 1), the table ends up with just "a".
bool SettingsStore::writePending() {
    auto run = [](sqlite3_stmt* statement) {
        const int rc = sqlite3_step(statement);
        // The reset makes the statement ready for the next entry, and clearing drops its pointers
        // into pending.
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
        // SQLITE_STATIC means that SQLite does not copy the text. The entry in pending stays
        // unchanged until the statement has run and its bindings are cleared.
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (auto* i = std::get_if<int>(&*change)) {
            sqlite3_bind_text(upsert, 2, typeInt, -1, SQLITE_STATIC);
            sqlite3_bind_int(upsert, 3, *i);
        } else if (auto* f = std::get_if<float>(&*change)) {
            sqlite3_bind_text(upsert, 2, typeFloat, -1, SQLITE_STATIC);
            // A double holds every finite float exactly, so the cast back in load gives the same
            // number.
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

// Returns true when there is nothing to write, even without a database. On failure pending and
// pendingWipe stay as they are, so the next call tries the whole set again.
bool SettingsStore::flush() {
    if (!pendingWipe && pending.empty()) return true;
    if (!db) {
        logWarning("Settings store " + name + " is not open; " + std::to_string(pending.size()) +
                   " changes not saved");
        return false;
    }
    // IMMEDIATE takes the write lock at the start, so waiting for another writer happens here and
    // not in the middle of the changes.
    bool ok = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    ok = ok && writePending() && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        // Read before the rollback, which would replace the message.
        const std::string reason = sqlite3_errmsg(db);
        // Autocommit is off only while a transaction is open. There is none if BEGIN failed or
        // SQLite has already rolled back by itself.
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        logWarning("Settings store " + name + ": flush failed (" + reason +
                   "); the changes are kept for the next flush");
        return false;
    }
    pending.clear();
    pendingWipe = false;
    return true;
}

// Drops only what was waiting to be saved. Values keeps the changes, so the getters go on
// returning them while the table holds what was last flushed.
void SettingsStore::discardPending() {
    pending.clear();
    pendingWipe = false;
}

} // namespace eng
