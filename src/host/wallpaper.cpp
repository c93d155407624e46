#include "host/wallpaper.h"

#include <string_view>
#include <vector>

#include "platform/base/log.h"
#include "platform/files/file_uri.h"
#include "platform/system/opener.h"

namespace {

constexpr std::string_view gnomeSchema = "org.gnome.desktop.background";
// gsettings answers at once; a hung session bus must not hold the worker for ever.
constexpr double gsettingsTimeout = 10;

bool hasLine(const std::string& output, std::string_view line) {
    size_t start = 0;
    while (start < output.size()) {
        size_t end = output.find('\n', start);
        if (end == std::string::npos) end = output.size();
        if (std::string_view(output).substr(start, end - start) == line) return true;
        start = end + 1;
    }
    return false;
}

eng::ProgramResult gsettings(std::vector<std::string> args) {
    args.insert(args.begin(), "gsettings");
    return eng::runProgram(args, gsettingsTimeout);
}

bool gnomeBackgroundExists() {
    if (!eng::programExists("gsettings")) return false;
    eng::ProgramResult schemas = gsettings({"list-schemas"});
    return schemas.exitCode == 0 && hasLine(schemas.output, gnomeSchema);
}

bool setGnomeBackground(const std::string& uri) {
    const std::string schema(gnomeSchema);
    if (gsettings({"set", schema, "picture-uri", uri}).exitCode != 0) return false;
    // The dark style has its own picture since GNOME 42.
    eng::ProgramResult keys = gsettings({"list-keys", schema});
    if (keys.exitCode == 0 && hasLine(keys.output, "picture-uri-dark"))
        gsettings({"set", schema, "picture-uri-dark", uri});
    return true;
}

} // namespace

bool applyWallpaper(const std::filesystem::path& picture) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(picture, error)) {
        eng::logWarning("Wallpaper: " + picture.string() + " is not a picture file");
        return false;
    }
    const std::filesystem::path file = std::filesystem::absolute(picture).lexically_normal();
    if (gnomeBackgroundExists()) {
        if (setGnomeBackground(eng::fileUri(file))) {
            eng::log("Wallpaper set to " + file.string());
            return true;
        }
        eng::logWarning("Wallpaper: gsettings refused " + file.string() + "; opening it instead");
    }
    return eng::openLocalFile(file);
}
