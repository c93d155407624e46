#pragma once
// The settings store's files on disk, as they are handled before SQLite opens
// any of them: what kind of file stands at each name, setting a file aside
// under a dated name, and the generation the store file records on its own.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng::store_files {

// The files SQLite keeps beside the store: its write-ahead log, the log's
// shared index and a rollback journal.
inline constexpr std::string_view walSuffix = "-wal";
inline constexpr std::string_view shmSuffix = "-shm";
inline constexpr std::string_view journalSuffix = "-journal";

std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix);

// What stands at a name (symbolic links followed): nothing (or a link to
// nothing), a regular file, a folder, something else, which no file may be
// opened as (a FIFO would hang the reader, a device is no file at all), or
// unknown (the name cannot be looked at: the opening will say why).
enum class Kind { none, regular, folder, other, unknown };
struct FileKind {
    Kind kind = Kind::none;
    std::string what; // "a FIFO", "a folder", "a character device", ...
};
FileKind kindOf(const std::filesystem::path& file);

// The file a path names, links resolved: SQLite keeps its files beside it.
std::filesystem::path realPath(const std::filesystem::path& file);

// Renames `file` to "<file>.<label>-<date>" (with "-<n>" added when that is
// taken), never opening it; the new name, or nothing when the rename failed.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& file,
                                              std::string_view label);

// Sets a damaged store aside as "<store>.corrupt-<date>", its write-ahead log
// and journal with it (a journal left behind would be replayed into the new
// store), and drops the log's index.
std::optional<std::filesystem::path> setStoreAside(const std::filesystem::path& store);

// The generation the store file itself holds (its header's user version, 0
// for a file with no header): what the last fold of the log into the file
// wrote, whatever a log beside it says.
uint32_t fileGeneration(const std::filesystem::path& store);

// Whether a write-ahead log beside the store holds anything: a log of its
// header alone (or none) changes nothing.
bool logHoldsFrames(const std::filesystem::path& store);

} // namespace eng::store_files
