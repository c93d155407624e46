// The installed game runs from anywhere: it finds its assets from its own place, with the build
// tree out of reach and the installed tree moved after installing.
#include "installed_game.h"

#include <set>

#include "platform/render/texture.h"

namespace {

namespace fs = std::filesystem;

// Runs `program` from `workingFolder` with the build and source trees hidden behind empty
// folders where the machine lets a test make a mount namespace of its own, and with the
// variables that would point the game at assets elsewhere removed.
eng::ProgramResult runAway(const fs::path& workingFolder, std::vector<std::string> program,
                           bool& hidden) {
    hidden = eng::runProgram({"unshare", "-rm", "true"}, 30).exitCode == 0;
    std::vector<std::string> argv{"env", "-u", "JIGSAW_ASSETS", "-u", "JIGSAW_DATA"};
    if (hidden) {
        // The build tree first: it may lie inside the source tree.
        argv.insert(argv.end(), {"unshare", "-rm", "sh", "-c",
                                 "mount -t tmpfs none \"$1\" && mount -t tmpfs none \"$2\" && "
                                 "cd \"$3\" && shift 3 && exec \"$@\"",
                                 "sh", JIGSAW_BUILD_DIR, JIGSAW_SOURCE_DIR});
    } else {
        argv.insert(argv.end(), {"sh", "-c", "cd \"$1\" && shift && exec \"$@\"", "sh"});
    }
    argv.push_back(workingFolder.string());
    argv.insert(argv.end(), program.begin(), program.end());
    return eng::runProgram(argv, installTimeoutSeconds);
}

bool inside(const fs::path& path, const fs::path& folder) {
    const fs::path relative =
        fs::weakly_canonical(path).lexically_relative(fs::weakly_canonical(folder));
    return !relative.empty() && *relative.begin() != "..";
}

class InstalledGameRun : public InstalledGame {
  protected:
    void SetUp() override {
        ASSERT_FALSE(inside(folder.path, JIGSAW_BUILD_DIR) ||
                     inside(folder.path, JIGSAW_SOURCE_DIR))
            << "the temporary folder must lie outside the trees the run hides";
        install(folder / "prefix");
        // A moved install still finds its assets: nothing in it points at where it was made.
        fs::rename(folder / "prefix", moved);
        fs::create_directories(elsewhere);
    }
    eng::ProgramResult play(std::vector<std::string> args, bool& hidden) {
        args.insert(args.begin(), {(moved / "bin/jigsaw").string(), "--headless", "--data-dir",
                                   (folder / "data").string()});
        return runAway(elsewhere, args, hidden);
    }
    fs::path moved = folder / "moved";
    fs::path elsewhere = folder / "elsewhere";
    fs::path shot = folder / "shot.png";
};

TEST_F(InstalledGameRun, RunsFromAnUnrelatedFolderWithTheBuildTreeOutOfReach) {
    bool hidden = false;
    auto result = play({"--frames", "1", "--screenshot", shot.string()}, hidden);
    ASSERT_EQ(result.exitCode, 0);
    if (!hidden)
        std::fprintf(stderr, "note: no mount namespace here; the build tree stayed visible\n");

    auto picture = eng::loadImageFile(shot);
    ASSERT_TRUE(picture) << picture.error;
    std::set<uint32_t> colours;
    const auto& px = picture.texture->pixels();
    for (size_t i = 0; i + 3 < px.size(); i += 4 * 97)
        colours.insert(px[i] | px[i + 1] << 8 | px[i + 2] << 16);
    EXPECT_GT(colours.size(), 50u) << "the picture looks blank";
}

TEST_F(InstalledGameRun, WithoutItsAssetsItSaysSoInsteadOfOpeningAnEmptyWindow) {
    fs::remove_all(moved / "share/jigsaw");
    bool hidden = false;
    auto result = play({"--frames", "1", "--screenshot", shot.string()}, hidden);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_FALSE(fs::exists(shot));
}

} // namespace
