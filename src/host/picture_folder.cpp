#include "host/picture_folder.h"

#include "platform/data_folder.h"

namespace {
// Most file systems allow 255 bytes; room is left for ".png" and ".part".
constexpr size_t maxNameBytes = 200;
} // namespace

std::filesystem::path savedPicturesFolder() {
    return eng::picturesFolder() / std::string(gameFolderName);
}

std::string safeFileName(std::string_view name) {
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
        size_t cut = maxNameBytes;
        // Not in the middle of a UTF-8 character.
        while (cut > 0 && (static_cast<unsigned char>(safe[cut]) & 0xC0) == 0x80)
            --cut;
        safe.resize(cut);
    }
    return safe.empty() ? "picture" : safe;
}

std::filesystem::path savedPicturePath(std::string_view name) {
    return savedPicturesFolder() / (safeFileName(name) + ".png");
}
