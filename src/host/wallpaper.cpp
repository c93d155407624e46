/*
 * Makes a picture the desktop's background, going from the most general way to the last resort.
 * applyWallpaper checks the file and the session, asks the desktop portal, then runs the
 * command-line setters listed in a table, and at the end opens the picture in a viewer. A setter
 * counts as successful by the exit code of its commands, and a refusal by the player at the portal
 * ends the attempt at once.
 */
#include "host/wallpaper.h"

#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/log.h"
#include "platform/files/file_uri.h"
#include "platform/system/desktop_portal.h"
#include "platform/system/opener.h"

namespace {

constexpr std::string_view gnomeSchema = "org.gnome.desktop.background";
constexpr std::string_view cinnamonSchema = "org.cinnamon.desktop.background";
constexpr std::string_view xfceChannel = "xfce4-desktop";
// The setters answer at once; a hung session bus must not hold the worker for ever.
constexpr double setterTimeout = 10;

// Compares whole lines, so a longer name that merely contains the wanted one does not match:
// "picture-uri-dark" is no hit for "picture-uri". A last line without a line break counts too.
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

// Empty lines are dropped: "a\n\nb\n" gives "a" and "b".
std::vector<std::string> linesOf(const std::string& output) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < output.size()) {
        size_t end = output.find('\n', start);
        if (end == std::string::npos) end = output.size();
        if (end > start) lines.push_back(output.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Every setter command goes through here, so that each one gets the time limit.
eng::ProgramResult run(std::vector<std::string> args) {
    return eng::runProgram(args, setterTimeout);
}

eng::ProgramResult gsettings(std::vector<std::string> args) {
    args.insert(args.begin(), "gsettings");
    return run(std::move(args));
}

bool schemaExists(std::string_view schema) {
    if (!eng::programExists("gsettings")) return false;
    eng::ProgramResult schemas = gsettings({"list-schemas"});
    return schemas.exitCode == 0 && hasLine(schemas.output, schema);
}

// GNOME and Cinnamon keep the picture as an address; GNOME 42 and later keep a second one for
// the dark style.
bool setBackgroundSchema(std::string_view schemaName, const std::filesystem::path& file) {
    if (!schemaExists(schemaName)) return false;
    const std::string schema(schemaName), uri = eng::fileUri(file);
    // This key alone decides success; the dark one is set only where the schema lists it, and its
    // result is not looked at.
    if (gsettings({"set", schema, "picture-uri", uri}).exitCode != 0) return false;
    eng::ProgramResult keys = gsettings({"list-keys", schema});
    if (keys.exitCode == 0 && hasLine(keys.output, "picture-uri-dark"))
        gsettings({"set", schema, "picture-uri-dark", uri});
    return true;
}

bool setGnome(const std::filesystem::path& file) {
    return setBackgroundSchema(gnomeSchema, file);
}

bool setCinnamon(const std::filesystem::path& file) {
    return setBackgroundSchema(cinnamonSchema, file);
}

bool setPlasma(const std::filesystem::path& file) {
    if (!eng::programExists("plasma-apply-wallpaperimage")) return false;
    return run({"plasma-apply-wallpaperimage", file.string()}).exitCode == 0;
}

// Xfce keeps a picture for each screen and workspace: every one of them is set.
bool setXfce(const std::filesystem::path& file) {
    if (!eng::programExists("xfconf-query")) return false;
    const std::string channel(xfceChannel);
    eng::ProgramResult properties = run({"xfconf-query", "-c", channel, "-l"});
    if (properties.exitCode != 0) return false;
    bool set = false;
    // Of the listed properties only those such as
    // "/backdrop/screen0/monitor0/workspace0/last-image" hold a picture. The command runs for each
    // of them even after one has succeeded, and a single success is enough for true; with no such
    // property the result is false.
    for (const std::string& property : linesOf(properties.output))
        if (property.starts_with("/backdrop/") && property.ends_with("/last-image"))
            set |= run({"xfconf-query", "-c", channel, "-p", property, "-s", file.string()})
                       .exitCode == 0;
    return set;
}

struct Setter {
    std::string_view desktop; // as XDG_CURRENT_DESKTOP names it
    bool (*apply)(const std::filesystem::path&);
};
// The order matters when the desktop is not recognised: the setters are then tried from the top.
constexpr Setter setters[] = {
    {"GNOME", setGnome},
    {"KDE", setPlasma},
    {"XFCE", setXfce},
    {"X-Cinnamon", setCinnamon},
};

bool inDesktopSession() {
    // A display variable that is set but empty counts as unset; a session bus alone is enough,
    // since the portal is reached over it.
    for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(display); value && *value) return true;
    return !eng::portal::sessionBusAddress().empty();
}

// Walks the colon-separated list entry by entry and compares each as a whole. For "ubuntu:GNOME"
// and "GNOME", the first entry "ubuntu" fails, the rest "GNOME" has no colon left and matches.
bool onDesktop(std::string_view desktops, std::string_view name) {
    while (!desktops.empty()) {
        const size_t colon = desktops.find(':');
        if (desktops.substr(0, colon) == name) return true;
        desktops = colon == std::string_view::npos ? "" : desktops.substr(colon + 1);
    }
    return false;
}

// The desktop's own setter when it names itself; when it does not, the first that works, in
// the order above. A setter of another desktop would set a picture nobody shows.
bool setWithDesktopsTool(const std::filesystem::path& file) {
    const char* current = std::getenv("XDG_CURRENT_DESKTOP");
    // A string_view must not be built from null, so an unset variable becomes an empty list, which
    // matches no setter.
    const std::string_view desktops = current ? current : "";
    bool known = false;
    for (const Setter& setter : setters)
        if (onDesktop(desktops, setter.desktop)) {
            known = true;
            if (setter.apply(file)) return true;
        }
    // The desktop was recognised but its setter failed: the others are not tried, and the caller
    // goes on to the viewer.
    if (known) return false;
    for (const Setter& setter : setters)
        if (setter.apply(file)) return true;
    return false;
}

} // namespace

WallpaperResult applyWallpaper(const std::filesystem::path& picture,
                               eng::OpenerFailed viewerFailed) {
    std::error_code error;
    // With the error code passed in, a missing or unreadable path gives false instead of throwing.
    if (!std::filesystem::is_regular_file(picture, error)) {
        eng::logWarning("Wallpaper: " + picture.string() + " is not a picture file");
        return WallpaperResult::notAFile;
    }
    if (!inDesktopSession()) {
        eng::logWarning("Wallpaper: no desktop session (no display, no session bus)");
        return WallpaperResult::noDesktopSession;
    }
    // A file address needs a full path; "." and ".." are resolved by text alone, so
    // "/home/ann/x/../cat.png" becomes "/home/ann/cat.png".
    const std::filesystem::path file = std::filesystem::absolute(picture).lexically_normal();
    const eng::portal::Answer answer = eng::portal::setWallpaper(eng::fileUri(file));
    switch (answer.status) {
    case eng::portal::Answer::Status::Done:
        eng::log("Wallpaper set to " + file.string() + " through the desktop portal");
        return WallpaperResult::set;
    // Going on to the tools here would set the very picture the player has just refused.
    case eng::portal::Answer::Status::Cancelled:
        eng::log("Wallpaper: the player kept the one they had");
        return WallpaperResult::declined;
    case eng::portal::Answer::Status::Failed:
    case eng::portal::Answer::Status::Unavailable:
        eng::log("Wallpaper: " + answer.reason + "; the desktop's own tools are tried");
        break;
    }
    if (setWithDesktopsTool(file)) {
        eng::log("Wallpaper set to " + file.string());
        return WallpaperResult::set;
    }
    eng::logWarning("Wallpaper: no setter of this desktop took " + file.string() +
                    "; opening it instead");
    // The viewer does not change the background, so the caller gets a result of its own for it;
    // viewerFailed is handed over only on this path.
    return eng::openLocalFile(file, std::move(viewerFailed)) ? WallpaperResult::inViewer
                                                             : WallpaperResult::noTool;
}
