// The Debian package: made by CPack from the same install, depending on every package the
// game needs, so `apt-get install ./jigsaw_*.deb` on a clean machine brings them all. CTest
// makes the package once, before these tests (tests/CMakeLists.txt).
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/system/opener.h"
#include "platform/temp_folder.h"

#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The shared libraries the executable names itself (not those they bring along), where the
// dynamic loader finds them.
std::vector<fs::path> linkedLibraries(const fs::path& executable) {
    std::set<std::string> needed;
    std::istringstream dynamic(eng::runProgram({"readelf", "-d", executable.string()}, 30).output);
    const std::regex neededLine(R"(\(NEEDED\)\s+Shared library: \[([^\]]+)\])");
    for (std::string line; std::getline(dynamic, line);)
        if (std::smatch m; std::regex_search(line, m, neededLine)) needed.insert(m[1]);

    std::vector<fs::path> libraries;
    std::istringstream loaded(eng::runProgram({"ldd", executable.string()}, 30).output);
    const std::regex loadedLine(R"(^\s*(\S+)\s+=>\s+(/\S+))");
    for (std::string line; std::getline(loaded, line);)
        if (std::smatch m; std::regex_search(line, m, loadedLine) && needed.erase(m[1]))
            libraries.emplace_back(m[2].str());
    EXPECT_TRUE(needed.empty()) << "not found by the loader: " << *needed.begin();
    return libraries;
}

// "libsdl2-2.0-0" for ".../x86_64-linux-gnu/libSDL2-2.0.so.0", from the package database. Only
// the folder's own name is matched: /lib is /usr/lib on a merged system, and the same name in
// another architecture's folder belongs to another package.
std::string packageOf(const fs::path& library) {
    const std::string pattern =
        "*/" + library.parent_path().filename().string() + "/" + library.filename().string();
    auto owner = eng::runProgram({"dpkg", "-S", pattern}, 30);
    const std::string first = owner.output.substr(0, owner.output.find('\n'));
    return first.substr(0, first.find_first_of(":,"));
}

constexpr double timeoutSeconds = 120;

class DebianPackage : public ::testing::Test {
  protected:
    void SetUp() override {
        std::error_code ec;
        for (const auto& file : fs::directory_iterator(JIGSAW_PACKAGE_DIR, ec))
            if (file.path().extension() == ".deb") deb = file.path();
        ASSERT_FALSE(deb.empty()) << "no package in " << JIGSAW_PACKAGE_DIR;
    }
    static std::string appId() { return JIGSAW_APP_ID; }
    std::string field(const std::string& name) {
        std::istringstream lines(eng::runProgram({"dpkg-deb", "--info", deb.string()}, 30).output);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind(" " + name + ": ", 0) == 0) return line.substr(name.size() + 3);
        return {};
    }
    fs::path deb;
};

TEST_F(DebianPackage, HoldsTheGameAndDependsOnWhatItLinksAndOpensByName) {
    EXPECT_EQ(deb.filename().string().rfind("jigsaw_", 0), 0u) << deb;
    EXPECT_EQ(field("Package"), "jigsaw");
    EXPECT_EQ(field("Section"), "games");
    std::set<std::string> depends;
    {
        std::istringstream list(field("Depends"));
        for (std::string item; std::getline(list, item, ',');) {
            item.erase(0, item.find_first_not_of(' '));
            depends.insert(item.substr(0, item.find(' ')));
        }
    }
    const auto libraries = linkedLibraries(fs::path(JIGSAW_BUILD_DIR) / "jigsaw");
    ASSERT_FALSE(libraries.empty());
    for (const fs::path& library : libraries) {
        // Opened by name instead, by the first request and by the sound device: linked, they
        // load two dozen and fourteen libraries more before the game's first line.
        for (const char* opened : {"libcurl", "libSDL2_mixer"})
            EXPECT_EQ(library.filename().string().rfind(opened, 0), std::string::npos) << library;
        const std::string package = packageOf(library);
        ASSERT_FALSE(package.empty()) << library << " belongs to no package";
        EXPECT_TRUE(depends.count(package)) << library << " from " << package;
    }
    // Fonts for the texts, the OpenGL that SDL loads without linking it, the libcurl that the
    // game opens for its first HTTP request, and the SDL_mixer it opens with its sound device.
    for (const char* package : {"fonts-dejavu-core", "fonts-noto-core", "libgl1", "libegl1",
                                "libsdl2-2.0-0", "libcurl4", "libsdl2-mixer-2.0-0"})
        EXPECT_TRUE(depends.count(package)) << package;

    // The game in /usr/games, as Debian keeps games, and nothing in /usr/bin.
    const std::string contents =
        eng::runProgram({"dpkg-deb", "--contents", deb.string()}, 30).output;
    for (const std::string& path : std::vector<std::string>{
             "./usr/games/jigsaw", "./usr/share/jigsaw/Pictures/sets.txt",
             "./usr/share/jigsaw/Languages/local_en", "./usr/share/jigsaw/window_icon.png",
             "./usr/share/man/man6/jigsaw.6.gz", "./usr/share/applications/" + appId() + ".desktop",
             "./usr/share/metainfo/" + appId() + ".metainfo.xml",
             "./usr/share/icons/hicolor/scalable/apps/" + appId() + ".svg",
             "./usr/share/doc/jigsaw/copyright", "./usr/share/doc/jigsaw/changelog.gz",
             "./usr/share/lintian/overrides/jigsaw"})
        EXPECT_NE(contents.find(" " + path + "\n"), std::string::npos) << path;
    EXPECT_EQ(contents.find(" ./usr/bin/"), std::string::npos);
    EXPECT_EQ(contents.find(".stamp"), std::string::npos);
}

// The members of the archive as Debian's tools and archive take them: the data compressed with
// xz, and the summary not the package's name again.
TEST_F(DebianPackage, IsMadeAsDebianMakesPackages) {
    auto members = eng::runProgram({"ar", "t", deb.string()}, 30);
    ASSERT_EQ(members.exitCode, 0);
    EXPECT_EQ(members.output, "debian-binary\ncontrol.tar.gz\ndata.tar.xz\n");
    const std::string description = field("Description");
    EXPECT_NE(description, "");
    EXPECT_NE(description.rfind("jigsaw", 0), 0u) << description;
}

// The changelog the package ships is the one its version comes from.
TEST_F(DebianPackage, ShipsTheChangelogOfItsVersion) {
    TempFolder folder;
    ASSERT_EQ(eng::runProgram({"dpkg-deb", "-x", deb.string(), folder.path.string()}, 60).exitCode,
              0);
    auto changelog = eng::runProgram(
        {"gzip", "-dc", (folder / "usr/share/doc/jigsaw/changelog.gz").string()}, 30);
    ASSERT_EQ(changelog.exitCode, 0);
    EXPECT_EQ(changelog.output.rfind("jigsaw (" + field("Version") + ") ", 0), 0u)
        << changelog.output.substr(0, changelog.output.find('\n'));
}

// The game of the package, unpacked, runs from /usr/games and finds its assets in /usr/share.
TEST_F(DebianPackage, TheGameInUsrGamesFindsItsAssets) {
    TempFolder folder;
    const fs::path root = folder / "root";
    ASSERT_EQ(eng::runProgram({"dpkg-deb", "-x", deb.string(), root.string()}, 60).exitCode, 0);
    const fs::path shot = folder / "shot.png";
    // Sanitized builds: the OpenGL driver's own leftovers are not the game's leaks.
    auto run =
        eng::runProgram({"env", "-u", "JIGSAW_ASSETS", "LSAN_OPTIONS=detect_leaks=0",
                         (root / "usr/games/jigsaw").string(), "--headless", "--frames", "1",
                         "--data-dir", (folder / "data").string(), "--screenshot", shot.string()},
                        timeoutSeconds);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(fs::exists(shot));
}

// lintian, Debian's package checker, pedantic: no error and no warning. Its notes (I:) are
// allowed; those the package overrides say why in usr/share/lintian/overrides/jigsaw.
TEST_F(DebianPackage, LintianFindsNoErrorAndNoWarning) {
    if (!eng::programExists("lintian")) GTEST_SKIP() << "lintian is not installed";
    auto lintian = eng::runProgram(
        {"sh", "-c", "lintian --pedantic --display-info \"$1\" 2>&1", "sh", deb.string()},
        timeoutSeconds);
    ASSERT_TRUE(lintian.started);
    std::istringstream lines(lintian.output);
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(line.rfind("E: ", 0) != 0 && line.rfind("W: ", 0) != 0) << line;
    EXPECT_EQ(lintian.exitCode, 0) << lintian.output;
}

// apt, told that nothing at all is installed, finds everything the package needs in the
// archive: what `apt-get install ./jigsaw_*.deb` does on a clean machine. Its Depends alone
// must be enough, recommended packages or not.
TEST_F(DebianPackage, ResolvesOnAMachineWithNothingInstalled) {
    std::error_code ec;
    if (fs::is_empty("/var/lib/apt/lists", ec) || ec)
        GTEST_SKIP() << "apt has no package lists here (apt-get update)";
    TempFolder folder;
    const fs::path nothing = folder.write("status", "");
    auto plan = eng::runProgram({"apt-get", "install", "--simulate", "--no-install-recommends",
                                 "-o", "Dir::State::status=" + nothing.string(), deb.string()},
                                timeoutSeconds);
    ASSERT_EQ(plan.exitCode, 0) << plan.output;
    for (const char* package :
         {"jigsaw", "libsdl2-2.0-0", "fonts-dejavu-core", "fonts-noto-core", "libgl1-mesa-dri"})
        EXPECT_NE(plan.output.find(std::string("\nInst ") + package + " "), std::string::npos)
            << package;
}

} // namespace
