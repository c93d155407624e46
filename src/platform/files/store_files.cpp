/*
 * Handles the store and the files beside it by path and raw bytes, with no call into SQLite.
 * Setting a store aside goes first through the general rename, whose chosen name the log and
 * journal then follow. The reading half looks at the store's header and the log's size alone.
 * File-system failures come back as plain values (none, 0, false), and no state is kept between
 * calls.
 */
#include "platform/files/store_files.h"

#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace eng::store_files {

namespace fs = std::filesystem;

namespace {

// An SQLite file begins with these 16 bytes; its header's user version is the
// big-endian word at byte 60.
constexpr char fileMagic[] = "SQLite format 3";
constexpr std::size_t headerBytes = 100;
constexpr std::size_t userVersionAt = 60;
// A write-ahead log begins with a header of this size, then its frames.
constexpr std::uintmax_t logHeaderBytes = 32;

// "20261223-061502": when it was set aside, so the player's old files sort by date.
std::string stamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// The "-wal" name is looked at as well because setStoreAside moves the log there, and a rename
// would replace a file already standing at it.
bool taken(const fs::path& name) {
    std::error_code ec;
    // A dangling link is a name in use too.
    return fs::symlink_status(name, ec).type() != fs::file_type::not_found ||
           fs::symlink_status(withSuffix(name, walSuffix), ec).type() != fs::file_type::not_found;
}

} // namespace

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    return fs::path(file.string() + std::string(suffix));
}

FileKind kindOf(const fs::path& file) {
    struct stat info {};
    if (stat(file.c_str(), &info) != 0) {
        // The default FileKind, Kind::none with an empty `what`. Other failures, such as a folder
        // that may not be searched, keep the system's message.
        if (errno == ENOENT) return {};
        return {Kind::unknown, std::strerror(errno)};
    }
    if (S_ISREG(info.st_mode)) return {Kind::regular, "a file"};
    if (S_ISDIR(info.st_mode)) return {Kind::folder, "a folder"};
    if (S_ISFIFO(info.st_mode)) return {Kind::other, "a FIFO"};
    if (S_ISSOCK(info.st_mode)) return {Kind::other, "a socket"};
    if (S_ISCHR(info.st_mode)) return {Kind::other, "a character device"};
    if (S_ISBLK(info.st_mode)) return {Kind::other, "a block device"};
    return {Kind::other, "not a file"};
}

// The last parts of the path need not exist, so a store not yet created still resolves through its
// folder. On an error the path comes back as given.
fs::path realPath(const fs::path& file) {
    std::error_code ec;
    fs::path real = fs::weakly_canonical(file, ec);
    return ec ? file : real;
}

std::optional<fs::path> setAside(const fs::path& file, std::string_view label) {
    const std::string base = "." + std::string(label) + "-" + stamp();
    fs::path target;
    // The first try has no number and the second ends in "-2", so two files set aside within one
    // second get different names.
    for (int n = 1;; ++n) {
        target = withSuffix(file, n == 1 ? base : base + "-" + std::to_string(n));
        if (!taken(target)) break;
    }
    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec) return std::nullopt;
    return target;
}

std::optional<fs::path> setStoreAside(const fs::path& store) {
    // The store moves first: if that fails, its log and journal stay beside it under their old
    // names.
    auto target = setAside(store, "corrupt");
    if (!target) return std::nullopt;
    std::error_code ec;
    for (std::string_view journal : {walSuffix, journalSuffix}) {
        if (fs::symlink_status(withSuffix(store, journal), ec).type() != fs::file_type::not_found)
            fs::rename(withSuffix(store, journal), withSuffix(*target, journal), ec);
    }
    fs::remove(withSuffix(store, shmSuffix), ec);
    return target;
}

uint32_t fileGeneration(const fs::path& store) {
    // Non-blocking and checked to be a file, so that nothing but a file is read.
    const int fd = open(store.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return 0;
    unsigned char header[headerBytes];
    struct stat info {};
    const bool read = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                      pread(fd, header, sizeof header, 0) == ssize_t(sizeof header);
    close(fd);
    // The comparison takes in the text's closing zero, the 16th byte. A file shorter than 100
    // bytes has already failed the read.
    if (!read || std::memcmp(header, fileMagic, sizeof fileMagic) != 0) return 0;
    const unsigned char* word = header + userVersionAt;
    // Each byte is widened before its shift, since a byte of 128 or more shifted by 24 would not
    // fit an int. Bytes 0, 0, 1, 2 give 258.
    return uint32_t(word[0]) << 24 | uint32_t(word[1]) << 16 | uint32_t(word[2]) << 8 |
           uint32_t(word[3]);
}

bool logHoldsFrames(const fs::path& store) {
    std::error_code ec;
    const auto size = fs::file_size(withSuffix(store, walSuffix), ec);
    return !ec && size > logHeaderBytes;
}

} // namespace eng::store_files
