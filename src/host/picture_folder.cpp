#include "host/picture_folder.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <system_error>
#include <vector>

#include "platform/base/utf8.h"
#include "platform/files/data_folder.h"

namespace {

namespace fs = std::filesystem;

// Most file systems allow 255 bytes; room is left for "-NNN", ".png" and ".part".
constexpr size_t maxNameBytes = 200;
// Past this many pictures of one name something else is wrong (a folder that refuses files).
constexpr int maxNumber = 999;

// The file each name's picture last went to, for the share and the wallpaper that follow a save.
struct SavedFiles {
    std::mutex lock;
    std::map<std::string, fs::path, std::less<>> byName;
};
SavedFiles& savedFiles() {
    static SavedFiles files;
    return files;
}

bool holdsBytes(const fs::path& file, std::span<const uint8_t> bytes) {
    std::error_code ec;
    if (fs::file_size(file, ec) != bytes.size() || ec) return false;
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> held((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
    return held.size() == bytes.size() && std::memcmp(held.data(), bytes.data(), held.size()) == 0;
}

// Moves `from` to `to` unless `to` exists, in one step, so no other writer's file is replaced.
bool moveIfFree(const fs::path& from, const fs::path& to, int& error) {
#ifdef RENAME_NOREPLACE // a C library without renameat2 (a browser's) goes straight to the link
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    error = errno;
    if (error != EINVAL && error != ENOSYS) return false;
#endif
    // A file system without the flag: a hard link fails the same way on a taken name.
    if (link(from.c_str(), to.c_str()) != 0) {
        error = errno;
        return false;
    }
    unlink(from.c_str());
    return true;
}

} // namespace

std::filesystem::path savedPicturesFolder() {
    return eng::picturesFolder() / std::string(gameFolderName);
}

std::string safeFileName(std::string_view original) {
    // File names are UTF-8 on the desktop: broken sequences are replaced first.
    const std::string name = eng::utf8::repaired(original);
    std::string safe;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const auto byte = static_cast<unsigned char>(c);
        if (c == '.' && i + 1 < name.size() && name[i + 1] == '.') {
            safe += '_';
            ++i;
        } else {
            const bool unsafe = c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F;
            safe += unsafe ? '_' : c;
        }
    }
    if (!safe.empty() && safe.front() == '.') safe.front() = '_';
    if (safe.size() > maxNameBytes) {
        // Cut between characters, never inside one.
        size_t cut = 0;
        for (const eng::utf8::CodePoint& c : eng::utf8::CodePoints(safe)) {
            if (c.at + c.length > maxNameBytes) break;
            cut = c.at + c.length;
        }
        safe.resize(cut);
    }
    return safe.empty() ? "picture" : safe;
}

fs::path savedPicturePath(std::string_view name) {
    {
        SavedFiles& files = savedFiles();
        std::lock_guard guard(files.lock);
        if (auto it = files.byName.find(name); it != files.byName.end()) return it->second;
    }
    return savedPicturesFolder() / (safeFileName(name) + ".png");
}

SavedPictureFile savePictureFile(std::span<const uint8_t> png, std::string_view name) {
    const fs::path folder = savedPicturesFolder();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return {{}, "cannot make " + folder.string() + ": " + ec.message()};
    const std::string stem = safeFileName(name);
    const fs::path part = folder / (stem + ".png.part");
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        out.close();
        if (!out) {
            fs::remove(part, ec);
            return {{}, "cannot write " + part.string()};
        }
    }
    for (int number = 1; number <= maxNumber; ++number) {
        const fs::path file =
            folder / (stem + (number == 1 ? "" : "-" + std::to_string(number)) + ".png");
        int error = 0;
        const bool saved = moveIfFree(part, file, error);
        if (!saved && error != EEXIST) {
            fs::remove(part, ec);
            return {{}, "cannot write " + file.string() + ": " + std::strerror(error)};
        }
        if (!saved && !holdsBytes(file, png)) continue;
        if (!saved) fs::remove(part, ec);
        SavedFiles& files = savedFiles();
        std::lock_guard guard(files.lock);
        files.byName.insert_or_assign(std::string(name), file);
        return {file, {}};
    }
    fs::remove(part, ec);
    return {{}, "every name of " + stem + " is taken in " + folder.string()};
}
