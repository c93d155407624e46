// What the desktop reads of the installed game: the menu entry, the icons, the metadata of
// software centres, and the manual page.
#include "installed_game.h"

#include <fstream>
#include <sstream>

#include "platform/render/texture.h"

namespace {

namespace fs = std::filesystem;

// The value of `key=` in a desktop entry.
std::string entryValue(const fs::path& entry, const std::string& key) {
    // The file is read whole and scanned line by line from the top, so the first line that carries
    // the key wins, whichever group of the entry it stands in.
    std::istringstream lines(readFile(entry));
    // The match is anchored at the start of the line and includes the equals sign: asking for Exec
    // skips a TryExec= line, and asking for Name skips a translated Name[de]= line.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    // A missing key and a key with nothing after its equals sign both come back as the empty
    // string.
    return {};
}

// GoogleTest builds a new fixture for each test, so each one checks its own fresh installation in
// its own temporary folder.
class DesktopFiles : public InstalledGame {
  protected:
    // A failed assertion inside install() only returns from install(), but GoogleTest then skips
    // the test body because the fatal failure happened during SetUp.
    void SetUp() override { install(prefix); }
    // Declaration order matters here: the base class has already made folder, and the two paths
    // below are built from prefix, so prefix must stay ahead of them.
    fs::path prefix = folder / "prefix";
    fs::path entry = shared(prefix, "applications/" + appId() + ".desktop");
    fs::path metainfo = shared(prefix, "metainfo/" + appId() + ".metainfo.xml");
};

TEST_F(DesktopFiles, TheMenuEntryAndTheMetadataPassTheirValidators) {
    auto desktop =
        eng::runProgram({"desktop-file-validate", entry.string()}, installTimeoutSeconds);
    ASSERT_TRUE(desktop.started) << "desktop-file-validate is missing (scripts/deps.sh)";
    EXPECT_EQ(desktop.exitCode, 0);
    // A validator can print remarks and still exit with 0, so the output has to be empty as well.
    EXPECT_EQ(desktop.output, "") << "hints count too";

    // Without --no-net the validator would look up the links in the metadata, and the result would
    // depend on the network.
    auto appstream = eng::runProgram({"appstreamcli", "validate", "--no-net", metainfo.string()},
                                     installTimeoutSeconds);
    ASSERT_TRUE(appstream.started) << "appstreamcli is missing (scripts/deps.sh)";
    EXPECT_EQ(appstream.exitCode, 0) << appstream.output;
    // The tree as a whole: the metadata's launchable names the installed menu entry.
    auto tree = eng::runProgram({"appstreamcli", "validate-tree", "--no-net", prefix.string()},
                                installTimeoutSeconds);
    EXPECT_EQ(tree.exitCode, 0) << tree.output;
}

TEST_F(DesktopFiles, TheMenuEntryStartsTheInstalledGameWithItsIcon) {
    EXPECT_EQ(entryValue(entry, "Categories"), "Game;LogicGame;");
    const std::string exec = entryValue(entry, "Exec");
    EXPECT_TRUE(eng::programExists((prefix / "bin" / exec).string())) << exec;
    // /usr/games and lintian's notes are the Debian package's alone.
    EXPECT_FALSE(fs::exists(prefix / "games"));
    EXPECT_FALSE(fs::exists(shared(prefix, "lintian")));

    const std::string icon = entryValue(entry, "Icon");
    ASSERT_EQ(icon, appId());
    const fs::path theme = shared(prefix, "icons/hicolor");
    EXPECT_NE(readFile(theme / "scalable/apps" / (icon + ".svg")).find("<svg"), std::string::npos);
    for (int size : iconSizes()) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        auto png = eng::loadImageFile(theme / name / "apps" / (icon + ".png"));
        ASSERT_TRUE(png) << name << ": " << png.error;
        EXPECT_EQ(png.texture->width(), size);
        EXPECT_EQ(png.texture->height(), size);
        // A tile with room around it: the corners are clear, the middle is drawn.
        const auto& px = png.texture->pixels();
        EXPECT_EQ(px[3], 0) << name;
        EXPECT_EQ(px[(size_t(size / 2) * size_t(size) + size_t(size / 2)) * 4 + 3], 255) << name;
    }
}

// The SVG is written as text by the icon's generator; drawn by librsvg, as desktops draw it, it
// shows the picture the PNGs show.
TEST_F(DesktopFiles, TheScalableIconDrawsWhatThePngsShow) {
    const fs::path theme = shared(prefix, "icons/hicolor");
    // The last size in the build's list is the one compared; the list must not be empty.
    const int size = iconSizes().back();
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const fs::path drawn = folder / "drawn.png";
    auto convert = eng::runProgram({"rsvg-convert", "-w", std::to_string(size), "-h",
                                    std::to_string(size), "-o", drawn.string(),
                                    (theme / "scalable/apps" / (appId() + ".svg")).string()},
                                   installTimeoutSeconds);
    ASSERT_TRUE(convert.started) << "rsvg-convert is missing (scripts/deps.sh)";
    ASSERT_EQ(convert.exitCode, 0);
    auto svg = eng::loadImageFile(drawn);
    auto png = eng::loadImageFile(theme / name / "apps" / (appId() + ".png"));
    ASSERT_TRUE(svg && png);
    // The loop below indexes both pictures with the length of the first, so unequal sizes would
    // read past the end of the shorter one.
    ASSERT_EQ(svg.texture->pixels().size(), png.texture->pixels().size());
    double difference = 0;
    const auto &a = svg.texture->pixels(), &b = png.texture->pixels();
    for (size_t i = 0; i < a.size(); ++i)
        difference += std::abs(int(a[i]) - int(b[i]));
    // The average runs over all bytes, alpha included, which leaves room for small differences in
    // smoothing at edges. At 256 by 256 there are 262144 bytes, so the summed difference must stay
    // below 1048576.
    EXPECT_LT(difference / double(a.size()), 4.0) << "mean difference of a channel, of 255";
}

// The manual page of the installed tree, as roff source.
std::string manualSource(const fs::path& prefix) {
    auto manual =
        eng::runProgram({"gzip", "-dc", (prefix / "share/man/man6/jigsaw.6.gz").string()}, 30);
    EXPECT_EQ(manual.exitCode, 0);
    return manual.output;
}

// The section `name` of a manual page, up to the next one.
std::string section(const std::string& page, const std::string& name) {
    const size_t start = page.find(".SH " + name + "\n");
    if (start == std::string::npos) return {};
    return page.substr(start, page.find("\n.SH ", start + 1) - start);
}

// Every option --help prints is in the manual, in OPTIONS when --help lists it for players and in
// DEVELOPMENT OPTIONS when it lists it under "Development options:", and the manual lists no more.
TEST_F(DesktopFiles, TheManualListsEveryOptionThatHelpPrintsInItsSection) {
    auto help =
        eng::runProgram({(prefix / "bin/jigsaw").string(), "--help"}, installTimeoutSeconds);
    ASSERT_EQ(help.exitCode, 0);
    // roff's escaped hyphens read as hyphens.
    std::string page = manualSource(prefix);
    for (size_t at; (at = page.find("\\-")) != std::string::npos;)
        page.replace(at, 2, "-");
    ASSERT_EQ(page.rfind(".TH JIGSAW 6 ", 0), 0u);
    const std::string sections[] = {section(page, "OPTIONS"), section(page, "DEVELOPMENT OPTIONS")};
    ASSERT_NE(sections[0], "");
    ASSERT_NE(sections[1], "");

    std::istringstream lines(help.output);
    size_t options[2] = {0, 0};
    int audience = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line == "Development options:") audience = 1;
        std::istringstream words(line);
        std::string name, value;
        words >> name >> value;
        if (name.rfind("--", 0) != 0) continue;
        ++options[audience];
        // Value names are capitals (FILE, WxH); help texts start in lower case.
        const bool takesValue =
            !value.empty() && std::isupper(static_cast<unsigned char>(value[0]));
        const std::string expected =
            takesValue ? ".BI \"" + name + " \" " + value + "\n" : ".B " + name + "\n";
        EXPECT_NE(sections[audience].find(".TP\n" + expected), std::string::npos) << name;
    }
    EXPECT_GT(options[0], 0u) << help.output;
    EXPECT_GT(options[1], 0u) << help.output;
    for (int audience : {0, 1}) {
        size_t entries = 0;
        for (size_t at = 0; (at = sections[audience].find(".TP\n", at)) != std::string::npos; ++at)
            ++entries;
        EXPECT_EQ(entries, options[audience]) << "the manual lists options that --help does not";
    }
}

// man formats the page at a terminal's width without a word from groff about it.
TEST_F(DesktopFiles, TheManualRendersWithoutWarnings) {
    ASSERT_TRUE(eng::programExists("man")) << "man is missing (scripts/deps.sh)";
    const fs::path page = folder.write("jigsaw.6", manualSource(prefix));
    // groff's warnings, on standard error, are what the test reads.
    auto man = eng::runProgram(
        {"sh", "-c", "MANWIDTH=80 man --warnings -l \"$1\" 2>&1 >/dev/null", "sh", page.string()},
        installTimeoutSeconds);
    EXPECT_EQ(man.exitCode, 0);
    EXPECT_EQ(man.output, "");
}

// The licences and the changelog stand where Debian keeps a package's, in every install.
TEST_F(DesktopFiles, TheLicencesAndTheChangelogAreInstalledWithTheGame) {
    const fs::path documents = shared(prefix, "doc/jigsaw");
    EXPECT_EQ(readFile(documents / "copyright"),
              readFile(fs::path(JIGSAW_SOURCE_DIR) / "packaging/copyright"));
    auto changelog = eng::runProgram({"gzip", "-dc", (documents / "changelog.gz").string()},
                                     installTimeoutSeconds);
    EXPECT_EQ(changelog.exitCode, 0);
    EXPECT_EQ(changelog.output, readFile(fs::path(JIGSAW_SOURCE_DIR) / "packaging/changelog"));
    // The game's licence in the software centres' metadata is the one of the copyright file.
    EXPECT_NE(readFile(metainfo).find("<project_license>GPL-3.0-or-later</project_license>"),
              std::string::npos);
}

} // namespace
