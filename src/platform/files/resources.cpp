/*
 * Finds the assets folder and reads resources from it by relative name. The root is settled on
 * first use, from the environment, the executable's folder or the current folder, and then held in
 * a file-wide variable that the lookups share. A load goes through the name check, the search over
 * extensions and the read in that order, and yields nullopt when one of them fails. Changing the
 * root affects later lookups only.
 */
#include "platform/files/resources.h"

#include "platform/base/log.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace eng {

namespace {

namespace fs = std::filesystem;

// Holds a root that was set as well as the default once root() has worked it out; empty means not
// decided yet.
std::optional<fs::path> rootOverride;

const char* assetsVariable() {
    const char* assets = std::getenv("JIGSAW_ASSETS");
    return assets && *assets ? assets : nullptr;
}

// Relies on the Linux /proc link to the running program; where it cannot be read, the caller moves
// on to its next choice.
std::optional<fs::path> executableFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return std::nullopt;
    return exe.parent_path();
}

std::vector<fs::path> placesBeside(const fs::path& folder) {
    // lexically_normal() folds ".." away by text alone, without touching the disk:
    // "/usr/bin/../share/x" becomes "/usr/share/x".
    return {folder / "assets", (folder / JIGSAW_INSTALLED_ASSETS).lexically_normal()};
}

fs::path defaultRoot() {
    // The variable is taken as it is, with no check that the folder exists.
    if (const char* assets = assetsVariable()) return assets;
    if (const auto folder = executableFolder())
        if (auto found = Resources::besideExecutable(*folder)) return *found;
    return "assets";
}

// Resource names come from game data (a language code in the settings, for
// one), so they must not reach outside the assets folder.
bool acceptable(std::string_view relative) {
    // A zero byte would end the path early in system calls, so the file opened would differ from
    // the name checked.
    if (relative.empty() || relative.find('\0') != std::string_view::npos) return false;
    const fs::path path(relative);
    // Joining an absolute path to the root would drop the root altogether.
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
    // Compared part by part, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

template <typename Bytes> std::optional<Bytes> readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        logWarning("Cannot open resource " + file.string());
        return std::nullopt;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        logWarning("Cannot read resource " + file.string());
        return std::nullopt;
    }
    return bytes;
}

std::optional<fs::path> findText(std::string_view relative) {
    return Resources::find(relative, {".txt", ".xml", ".bytes"});
}

} // namespace

void Resources::setRoot(const fs::path& root) {
    if (root.empty())
        rootOverride.reset();
    else
        rootOverride = root;
}

std::optional<fs::path> Resources::besideExecutable(const fs::path& executableFolder) {
    // The build defines where the install puts the assets relative to the executable, so a
    // prefix chosen at install time, or a moved install, still finds them.
    for (const fs::path& candidate : placesBeside(executableFolder)) {
        std::error_code ec;
        if (fs::is_directory(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::vector<fs::path> Resources::placesLookedIn() {
    std::error_code ec;
    if (rootOverride) return {fs::absolute(*rootOverride, ec)};
    if (const char* assets = assetsVariable()) return {fs::absolute(assets, ec)};
    std::vector<fs::path> places;
    if (const auto folder = executableFolder()) places = placesBeside(*folder);
    places.push_back(fs::absolute("assets", ec));
    return places;
}

const fs::path& Resources::root() {
    // The default is computed once and kept until setRoot() gets an empty path. The reference
    // returned points into rootOverride, so don't hold it across a setRoot() call.
    if (!rootOverride) rootOverride = defaultRoot();
    return *rootOverride;
}

std::optional<fs::path> Resources::find(std::string_view relative,
                                        std::initializer_list<std::string_view> extensions) {
    if (!acceptable(relative)) {
        logWarning("Refused resource path \"" + std::string(relative) + "\"");
        return std::nullopt;
    }
    // With an error code, a missing or unreadable path counts as not found instead of throwing.
    std::error_code ec;
    const fs::path exact = root() / fs::path(relative);
    if (fs::is_regular_file(exact, ec)) return exact;
    for (std::string_view extension : extensions) {
        fs::path candidate = exact;
        // Appends to the whole name and replaces nothing: "local.v2" becomes "local.v2.txt".
        candidate += extension;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::loadText(std::string_view relative) {
    auto file = findText(relative);
    if (!file) return std::nullopt;
    auto text = readFile<std::string>(*file);
    // The mark is three bytes long in UTF-8. loadBytes() leaves it in, returning the file's
    // contents unchanged.
    if (text && text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
    return text;
}

std::optional<std::vector<uint8_t>> Resources::loadBytes(std::string_view relative) {
    auto file = findText(relative);
    if (!file) return std::nullopt;
    return readFile<std::vector<uint8_t>>(*file);
}

} // namespace eng
