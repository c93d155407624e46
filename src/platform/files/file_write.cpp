/*
 * Replaces a file in one step: the target is checked, the bytes go to a new file in the same
 * folder, and a rename puts it in place. Staying in one folder matters because rename() does not
 * work across file systems. Until the rename succeeds, each early return leaves cleanup to the
 * destructor of the new file's holder.
 */
#include "platform/files/file_write.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace eng {

namespace fs = std::filesystem;

namespace {

const char* kindName(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// Closes the descriptor and removes the new file unless it was kept.
struct NewFile {
    fs::path path;
    int fd = -1;
    bool kept = false;
    ~NewFile() {
        if (fd >= 0) close(fd);
        if (!kept && !path.empty()) unlink(path.c_str());
    }
};

// A file of a new name beside `target`, created here and so nothing else:
// O_EXCL fails on any name already taken, a link included.
bool makeBeside(const fs::path& target, NewFile& out, std::string& error) {
    // The process id separates running games and the atomic counter separates threads and calls,
    // giving names such as ".shot.png.part-1234-0". A name left over from an earlier run only
    // costs another attempt.
    static std::atomic<unsigned> counter{0};
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path name =
            folder / ("." + target.filename().string() + ".part-" + std::to_string(getpid()) + "-" +
                      std::to_string(counter.fetch_add(1)));
        const int fd =
            open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0) {
            out.path = name;
            out.fd = fd;
            return true;
        }
        if (errno != EEXIST) {
            error = std::strerror(errno);
            return false;
        }
    }
    error = "no free name for a new file beside it";
    return false;
}

} // namespace

std::string writeRegularFile(const fs::path& file, std::string_view bytes) {
    fs::path target = file;
    struct stat info {};
    // stat() follows links, so this describes the file a link leads to. ENOENT is no error here:
    // the file may be new.
    const bool exists = stat(file.c_str(), &info) == 0;
    if (!exists && errno != ENOENT) return std::strerror(errno);
    if (exists && !S_ISREG(info.st_mode))
        return std::string("it is ") + kindName(info.st_mode) + ", not a file";
    struct stat link {};
    if (lstat(file.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        if (!exists) return "it is a link to nothing";
        std::error_code ec;
        // Renaming over the link would replace the link itself, so the target becomes the path it
        // resolves to.
        target = fs::canonical(file, ec);
        if (ec) return ec.message();
    }

    NewFile part;
    std::string error;
    if (!makeBeside(target, part, error)) return error;
    for (std::size_t written = 0; written < bytes.size();) {
        // write() may take fewer bytes than asked, so the loop goes on from where it stopped.
        const ssize_t n = write(part.fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::strerror(errno);
        written += static_cast<std::size_t>(n);
    }
    // The file it replaces keeps its permissions.
    if (exists) fchmod(part.fd, info.st_mode & 07777);
    // Closed by hand because close() can still report a failed write. The descriptor is cleared
    // before the result is tested, or the destructor would close it a second time.
    const int closed = close(part.fd);
    part.fd = -1;
    if (closed != 0) return std::strerror(errno);
    if (rename(part.path.c_str(), target.c_str()) != 0) return std::strerror(errno);
    // From here the temporary name is gone and the destructor must not unlink it.
    part.kept = true;
    return {};
}

} // namespace eng
