#include "platform/files/file_read.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace {

constexpr std::uintmax_t mebibyte = 1024 * 1024;

std::string tooBig(std::uintmax_t size, std::uintmax_t maxBytes) {
    return "the file is " + std::to_string((size + mebibyte - 1) / mebibyte) +
           " MiB, over the limit of " + std::to_string(maxBytes / mebibyte) + " MiB";
}

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
};

} // namespace

FileBytes readRegularFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    FileBytes out;
    // Non-blocking, so that opening a FIFO does not wait for a writer.
    Descriptor in{open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (in.fd < 0) {
        out.error = errno == ENOENT ? "no such file" : std::strerror(errno);
        return out;
    }
    struct stat info {};
    if (fstat(in.fd, &info) != 0) {
        out.error = std::strerror(errno);
        return out;
    }
    if (!S_ISREG(info.st_mode)) {
        out.error = "not a file";
        return out;
    }
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    // A 32-bit address space (a browser's) holds less than some limits allow.
    if (size > maxBytes || size > SIZE_MAX) {
        out.error = tooBig(size, maxBytes);
        return out;
    }
    out.bytes.resize(static_cast<std::size_t>(size));
    std::size_t got = 0;
    while (got < out.bytes.size()) {
        const ssize_t n = read(in.fd, out.bytes.data() + got, out.bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            out.error = std::strerror(errno);
            return out;
        }
        if (n == 0) break; // it shrank meanwhile: what is there is the file
        got += static_cast<std::size_t>(n);
    }
    out.bytes.resize(got);
    return out;
}

} // namespace eng
