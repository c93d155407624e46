#include "host/picture_folder.h"

#include "platform/base/utf8.h"
#include "platform/files/data_folder.h"

namespace {
// Most file systems allow 255 bytes; room is left for ".png" and ".part".
constexpr size_t maxNameBytes = 200;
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

std::filesystem::path savedPicturePath(std::string_view name) {
    return savedPicturesFolder() / (safeFileName(name) + ".png");
}
