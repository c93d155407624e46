#include "platform/files/settings_store.h"

#include "platform/base/log.h"
#include "platform/files/file_uri.h"
#include "platform/files/store_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>
#include <sqlite3.h>
#include <system_error>

namespace eng {

namespace {

namespace fs = std::filesystem;
using namespace store_files;

// Opening and closing may wait a little for another program's lock; a flush
// during play may not: the frame goes on and the changes wait for the next
// flush. A lock held for longer at the start is not waited for either: the
// store reads what it can and tries the file again with each flush.
constexpr int openBusyMs = 200;
constexpr int flushBusyMs = 5;
constexpr int closeBusyMs = 1000;
// SQLite folds the log into the file at about this many pages; the store does
// it itself, to count a generation with each fold.
constexpr int foldPages = 1000;
constexpr const char* typeInt = "int";
constexpr const char* typeFloat = "float";
constexpr const char* typeString = "string";
constexpr std::string_view ourTable = "settings";
constexpr std::string_view ourKeyIndex = "sqlite_autoindex_settings_1";
constexpr const char* onlyInMemory = "; nothing new will be kept";

bool sameValue(const auto& a, const auto& b) {
    if (a.index() != b.index()) return false;
    if (auto* f = std::get_if<float>(&a))
        return std::memcmp(f, &std::get<float>(b), sizeof(float)) == 0;
    return a == b;
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text,
                              static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

std::string changeCount(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " change" : " changes");
}

bool heldByAnother(int code) {
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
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
    store->file = file;
    store->name = file.string();
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    store->connect(openBusyMs);
    return store;
}

// Opens the file as the store, whatever it turns out to hold; `values` is
// what it holds (or could still be read from it) afterwards.
void SettingsStore::connect(int busyMs) {
    waitingForFile = false;
    values.clear();
    if (!setAsideOddFiles()) {
        logWarning("Settings store " + name + " cannot be opened (" + openProblem +
                   "); settings will not be saved");
        keepInMemory("the settings file cannot be opened");
        return;
    }

    // A log left beside the file is replayed over it when it belongs to it (a
    // run that did not quit); one of an older generation is an old copy.
    const fs::path real = realPath(file);
    const bool logLeft = logHoldsFrames(real);
    const uint32_t generationOfFile = fileGeneration(real);
    Values rows;
    Found found = attach(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, busyMs, rows);
    if (generationKnown && logLeft && generation < generationOfFile) {
        const uint32_t generationOfLog = generation;
        closeDatabase();
        auto target = setAside(withSuffix(real, walSuffix), "stale");
        if (target) {
            std::error_code ec;
            fs::remove(withSuffix(real, shmSuffix), ec);
            logWarning("Settings store " + name + ": its write-ahead log is older than the file " +
                       "(generation " + std::to_string(generationOfLog) + " of " +
                       std::to_string(generationOfFile) + "); moved it to " + target->string() +
                       " and kept the file as it is");
        } else {
            openProblem = "its write-ahead log is older than the file and cannot be moved aside";
            logWarning("Settings store " + name + " cannot be opened (" + openProblem +
                       "); settings will not be saved");
            keepInMemory("the settings file cannot be opened");
            return;
        }
        rows.clear();
        found = attach(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, busyMs, rows);
    }
    if (found == Found::unreadable && heldByAnother(openCode)) {
        readWhileHeld();
        return;
    }

    std::string cannotWrite;
    if (found == Found::unreadable) {
        // A read-only folder or mount: what the file holds is still shown.
        cannotWrite = problem;
        const std::string uri = fileUri(file);
        found = attach(uri + "?mode=ro", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, busyMs, rows);
        if (found == Found::unreadable)
            found =
                attach(uri + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, busyMs, rows);
        if (found == Found::unreadable) {
            logWarning("Settings store " + name + " cannot be opened (" + openProblem +
                       "); settings will not be saved");
            keepInMemory(cannotWrite);
            return;
        }
    }

    if (found == Found::ours) {
        if (cannotWrite.empty() && prepareWrites()) {
            values = std::move(rows);
            if (logLeft)
                fold(SQLITE_CHECKPOINT_TRUNCATE); // what the last run left, in the file now
            return;
        }
        if (cannotWrite.empty()) cannotWrite = problem;
        logWarning("Settings store " + name + " can be read but not written (" + openProblem +
                   "); changes are kept in memory only");
        values = std::move(rows);
        keepInMemory(cannotWrite);
        return;
    }

    Values salvaged;
    if (found == Found::damaged || holdsOurTable) salvaged = salvageRows();
    const std::string reason = openProblem;
    closeDatabase();
    const std::string what = found == Found::damaged ? "is damaged" : "is not a settings store";
    auto target = cannotWrite.empty() ? setStoreAside(file) : std::nullopt;
    if (!target) {
        logWarning("Settings store " + name + " " + what + " (" + reason +
                   ") and could not be moved aside; kept " + std::to_string(salvaged.size()) +
                   " rows in memory, settings will not be saved");
        values = std::move(salvaged);
        keepInMemory(found == Found::damaged
                         ? "the settings file is damaged and cannot be replaced"
                         : "the settings file is another program's and cannot be replaced");
        return;
    }
    logWarning("Settings store " + name + " " + what + " (" + reason + "); moved it to " +
               target->string() + " and saved " + std::to_string(salvaged.size()) +
               " rows that could still be read");
    openFresh();
    for (auto& [key, value] : salvaged)
        put(key, std::move(value));
    commitPending();
}

// A FIFO would hang the read of the file, a device is no file at all: what
// stands in the place of the store, or of a file SQLite keeps beside it, and
// is not a regular file is moved aside unopened. A folder in the store's place
// is left alone (SQLite cannot open it). False when something could not be
// moved aside, so nothing may be opened.
bool SettingsStore::setAsideOddFiles() {
    const FileKind store = kindOf(file);
    if (store.kind == Kind::other) {
        auto target = setStoreAside(file);
        if (!target) {
            openProblem = "it is " + store.what + ", and cannot be moved aside";
            return false;
        }
        logWarning("Settings store " + name + " is " + store.what + ", not a file; moved it to " +
                   target->string() + " unopened and began a new store");
    }
    const fs::path real = realPath(file);
    for (std::string_view suffix : {walSuffix, shmSuffix, journalSuffix}) {
        const fs::path companion = withSuffix(real, suffix);
        const FileKind kind = kindOf(companion);
        if (kind.kind == Kind::none || kind.kind == Kind::regular) continue;
        auto target = setAside(companion, "corrupt");
        if (!target) {
            openProblem =
                companion.filename().string() + " is " + kind.what + ", and cannot be moved aside";
            return false;
        }
        logWarning("Settings store " + name + ": " + companion.filename().string() + " is " +
                   kind.what + ", not a file; moved it to " + target->string() + " unopened");
    }
    return true;
}

// Another program holds the file (a lock that outlasts a short wait): what it
// last saved is read without taking a lock, and the file is tried again with
// each flush.
void SettingsStore::readWhileHeld() {
    const std::string why = problem, reason = openProblem;
    Values rows;
    const Found found =
        attach(fileUri(file) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, 0, rows);
    if (found == Found::damaged) rows = salvageRows(); // perhaps caught in the middle of a write
    if (found == Found::foreign) rows.clear();
    values = std::move(rows);
    closeDatabase();
    waitingForFile = true;
    problem = why;
    reported = why;
    logWarning("Settings store " + name + " is held by another program (" + reason + "); read " +
               std::to_string(values.size()) +
               " settings it saved before, and will try it again with each flush");
}

// Tries a file that was held by another program. While it still is, nothing
// changes. Once it is free, it is opened as at the start, and the changes made
// meanwhile go over what it holds and are written.
bool SettingsStore::reconnect(int busyMs) {
    if (stillHeld(busyMs)) return false;
    auto made = std::move(pending);
    const bool wiped = pendingWipe;
    pending.clear();
    pendingWipe = false;
    const Values before = values;
    connect(busyMs);
    if (waitingForFile) {
        // Taken again meanwhile: the game goes on with what it had.
        values = before;
        pending = std::move(made);
        pendingWipe = wiped;
        return false;
    }
    if (wiped) deleteAll();
    for (auto& [key, change] : made) {
        if (change)
            put(key, std::move(*change));
        else
            deleteKey(key);
    }
    ++changes; // the file's own values came in too
    return commitPending();
}

// Whether another program still holds the file: a look at its schema, which
// needs the lock it holds. (Something that is no file at all is not held; the
// opening then moves it aside.)
bool SettingsStore::stillHeld(int busyMs) const {
    if (kindOf(file).kind == Kind::other) return false;
    sqlite3* probe = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &probe, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(probe, busyMs);
        rc = sqlite3_exec(probe, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    sqlite3_close(probe);
    return heldByAnother(rc);
}

std::unique_ptr<SettingsStore> SettingsStore::openInMemory() {
    std::unique_ptr<SettingsStore> store(new SettingsStore);
    store->name = ":memory:";
    Values none;
    if (store->attach(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, openBusyMs, none) !=
            Found::ours ||
        !store->prepareWrites()) {
        logWarning("Settings store in memory cannot be opened: " + store->openProblem);
        store->keepInMemory(store->problem);
    }
    return store;
}

SettingsStore::~SettingsStore() {
    // Quitting is no frame: a brief lock is worth waiting for.
    if (waitingForFile) reconnect(closeBusyMs);
    if (db && writable) {
        sqlite3_busy_timeout(db, closeBusyMs);
        commitPending();
        // Fold the write-ahead log into the file, so the file alone is complete.
        fold(SQLITE_CHECKPOINT_TRUNCATE);
    }
    if (hasPending())
        logWarning("Settings store " + name + ": " + changeCount(pending.size()) +
                   " could not be saved (" + problem + ")");
    closeDatabase();
}

void SettingsStore::openFresh() {
    Values none;
    const Found found =
        attach(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, openBusyMs, none);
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
    reported = problem; // the line that said so was logged
}

SettingsStore::Found SettingsStore::attach(const std::string& target, int flags, int busyMs,
                                           Values& rows) {
    closeDatabase();
    holdsOurTable = false;
    generation = 0;
    generationKnown = false;
    const int rc = sqlite3_open_v2(target.c_str(), &db, flags, nullptr);
    if (!db) {
        openProblem = "out of memory";
        openCode = SQLITE_NOMEM;
        return Found::unreadable;
    }
    if (rc != SQLITE_OK) {
        openProblem = sqlite3_errmsg(db);
        openCode = rc;
        problem = playerReason(db, rc);
        return Found::unreadable;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyMs);
    // Until the file is known to be ours, closing must not write into it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return inspect(rows);
}

// Reads only: whether the file is a store of ours, whole, and its rows.
SettingsStore::Found SettingsStore::inspect(Values& rows) {
    auto failed = [this](int rc) {
        openProblem = sqlite3_errmsg(db);
        openCode = rc;
        problem = playerReason(db, rc);
        if ((rc & 0xff) == SQLITE_NOTADB) return Found::foreign;
        return (rc & 0xff) == SQLITE_CORRUPT ? Found::damaged : Found::unreadable;
    };
    // The generation the file holds as the log has it (the log's latest copy of the header).
    int rc = eachRow(db, "PRAGMA user_version", [&](sqlite3_stmt* row) {
        generation = static_cast<uint32_t>(sqlite3_column_int64(row, 0));
        generationKnown = true;
    });
    if (rc != SQLITE_DONE) return failed(rc);
    bool hasTable = false;
    std::string stranger;
    rc = eachRow(db, "SELECT type, name FROM sqlite_master", [&](sqlite3_stmt* row) {
        const std::string type = columnText(row, 0), objectName = columnText(row, 1);
        if (type == "table" && objectName == ourTable)
            hasTable = true;
        else if (!(type == "index" && objectName == ourKeyIndex))
            stranger = type + " " + objectName;
    });
    if (rc != SQLITE_DONE) return failed(rc);
    if (!hasTable && stranger.empty()) return Found::ours; // a new file

    std::vector<std::string> columns;
    if (hasTable) {
        rc = eachRow(db, "PRAGMA table_info(settings)",
                     [&](sqlite3_stmt* row) { columns.push_back(columnText(row, 1)); });
        if (rc != SQLITE_DONE) return failed(rc);
    }
    const bool ourColumns = columns == std::vector<std::string>{"key", "type", "value"};
    if (!stranger.empty()) {
        openProblem = "it holds the " + stranger;
        holdsOurTable = ourColumns;
        return Found::foreign;
    }
    if (!ourColumns) {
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
            rows.insert_or_assign(std::move(read->first), std::move(read->second));
        else
            logWarning("Settings store " + name + ": skipped key \"" + columnText(row, 0) +
                       "\" of unknown type \"" + columnText(row, 1) + "\"");
    });
    if (rc != SQLITE_DONE) return failed(rc);
    return Found::ours;
}

// Every row of the settings table that still reads, one at a time: the table
// from both ends, then each key of the key index, so one bad page costs only
// the rows on it. Only that table is read, whatever else the file holds.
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
        "DELETE FROM settings WHERE key = ?1", "DELETE FROM settings", "PRAGMA user_version"};
    sqlite3_stmt** targets[] = {&upsert, &remove, &removeAll, &readGeneration};
    for (int i = 0; i < 4; ++i) {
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
    // In the place of SQLite's own folding of the log, which would not count generations.
    sqlite3_wal_hook(
        db,
        [](void* self, sqlite3*, const char*, int pages) {
            if (pages >= foldPages) static_cast<SettingsStore*>(self)->foldDue = true;
            return SQLITE_OK;
        },
        this);
    writable = true;
    problem.clear();
    return true;
}

void SettingsStore::closeDatabase() {
    for (sqlite3_stmt** statement : {&upsert, &remove, &removeAll, &readGeneration}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close(db);
    db = nullptr;
    writable = false;
}

// Inside a write: the file's generation is written with every commit, so each
// log holds it, and a log's age can be told from the file's. It never goes
// down, whichever game wrote last.
bool SettingsStore::stampGeneration(bool next) {
    uint32_t current = 0;
    if (sqlite3_step(readGeneration) == SQLITE_ROW)
        current = static_cast<uint32_t>(sqlite3_column_int64(readGeneration, 0));
    const int rc = sqlite3_reset(readGeneration);
    if (rc != SQLITE_OK) return false;
    generation = std::max(generation, current) + (next ? 1 : 0);
    const std::string stamp =
        "PRAGMA user_version = " + std::to_string(static_cast<int32_t>(generation));
    return sqlite3_exec(db, stamp.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Folds the log into the file with a new generation, so that a copy of the log
// as it was is known for an old one.
void SettingsStore::fold(int checkpointMode) {
    foldDue = false;
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) {
        const bool stamped = stampGeneration(true);
        if (!stamped || sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_wal_checkpoint_v2(db, nullptr, checkpointMode, nullptr, nullptr);
}

// One line when saving stops working, not one per flush that fails after it.
void SettingsStore::reportFailure(const std::string& line) {
    if (problem == reported) return;
    reported = problem;
    logWarning(line);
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
    if (waitingForFile) return reconnect(flushBusyMs);
    return commitPending();
}

bool SettingsStore::commitPending() {
    if (!hasPending() && !foldDue) return true;
    if (!writable) {
        reportFailure("Settings store " + name + " cannot be written (" + problem + "); " +
                      changeCount(pending.size()) + " kept in memory only");
        return false;
    }
    if (hasPending()) {
        int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) rc = writePending() ? SQLITE_OK : sqlite3_extended_errcode(db);
        if (rc == SQLITE_OK) rc = stampGeneration(false) ? SQLITE_OK : sqlite3_extended_errcode(db);
        if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            const std::string reason = sqlite3_errmsg(db);
            problem = playerReason(db, rc);
            if (!sqlite3_get_autocommit(db))
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            reportFailure("Settings store " + name + ": flush failed (" + reason +
                          "); the changes are kept for the next flush");
            return false;
        }
        if (!reported.empty())
            log("Settings store " + name + ": saving works again; wrote " +
                changeCount(pending.size()) + " that waited");
        pending.clear();
        pendingWipe = false;
        problem.clear();
        reported.clear();
    }
    if (foldDue) fold(SQLITE_CHECKPOINT_PASSIVE);
    return true;
}

} // namespace eng
