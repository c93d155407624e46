/*
 * Works out two folders from the environment: one for the game's own files, one for the player's
 * pictures. Each lookup runs down a chain of sources and takes the first usable one, ending at a
 * folder under the home folder. An override kept in a file-wide variable comes before that chain,
 * for the data folder only. Results are not cached, so a later call sees a changed environment.
 */
#include "platform/files/data_folder.h"

#include "platform/base/log.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <pwd.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace eng {

namespace {

namespace fs = std::filesystem;

fs::path overrideFolder;

const char* env(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to an empty string counts as unset, so callers need only test for null.
    return value && *value ? value : nullptr;
}

fs::path homeFolder() {
    if (const char* home = env("HOME")) return home;
    // Without HOME the user database is asked; the current folder is the last resort.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return fs::current_path();
}

// An XDG base folder from the environment; relative values are ignored, as
// the XDG rules ask.
fs::path xdgFolder(const char* variable, const char* fallbackUnderHome) {
    if (const char* value = env(variable); value && value[0] == '/') return value;
    return homeFolder() / fallbackUnderHome;
}

// The value of `XDG_PICTURES_DIR="..."` in a user-dirs.dirs file: "$HOME/..."
// or an absolute path, with backslash escapes.
std::optional<fs::path> picturesFromUserDirs(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    constexpr std::string_view prefix = "XDG_PICTURES_DIR=\"";
    // The first usable line wins; an unclosed or relative value is skipped and the search goes on.
    // A file that cannot be opened yields no lines, hence nullopt.
    while (std::getline(in, line)) {
        const auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, prefix.size(), prefix) != 0) continue;
        std::string value;
        bool closed = false;
        for (std::size_t i = start + prefix.size(); i < line.size(); ++i) {
            // An escaped quote joins the value instead of ending it.
            if (line[i] == '\\' && i + 1 < line.size()) {
                value += line[++i];
            } else if (line[i] == '"') {
                closed = true;
                break;
            } else {
                value += line[i];
            }
        }
        if (!closed) continue;
        if (value.starts_with("$HOME")) {
            // For "$HOME/Pics" the rest is "/Pics". relative_path() drops its slash, because
            // joining an absolute path would discard the home folder. "$HOMEX/a" names another
            // variable and is skipped.
            std::string rest = value.substr(5);
            if (!rest.empty() && rest[0] != '/') continue;
            const fs::path below = fs::path(rest).relative_path();
            return below.empty() ? homeFolder() : homeFolder() / below;
        }
        if (value.starts_with("/")) return fs::path(value);
    }
    return std::nullopt;
}

} // namespace

fs::path dataFolder() {
    fs::path folder = overrideFolder;
    if (folder.empty()) {
        if (const char* data = env("JIGSAW_DATA"))
            folder = data;
        else
            folder = xdgFolder("XDG_DATA_HOME", ".local/share") / "jigsaw-puzzle";
    }
    // A failure is only logged; the caller gets the path all the same.
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) logWarning("Cannot create the data folder " + folder.string() + ": " + ec.message());
    return folder;
}

void setDataFolder(const fs::path& folder) {
    overrideFolder = folder;
}

fs::path picturesFolder() {
    if (const char* pictures = env("JIGSAW_PICTURES")) return pictures;
    const fs::path userDirs = xdgFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs";
    if (auto configured = picturesFromUserDirs(userDirs)) return *configured;
    return homeFolder() / "Pictures";
}

} // namespace eng
